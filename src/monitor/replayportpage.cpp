/*
 * Builds the replay settings page: a file row with a browse button, a port filter, a speed list
 * and a loop box, each wired to Apply. LoadKind copies a ReplayPort's Config into the controls,
 * and Apply reads them back and writes the Config only when it changed, between BeginKindChange
 * and EndChange. ChooseFile opens a file dialog and stores the chosen name relative to the project
 * path. Retranslate sets every text, including the speed labels derived from each item's data.
 */
#include "monitor/replayportpage.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>

#include "ports/replay/replayport.h"
#include "project/filenames.h"

namespace gaugix {

ReplayPortPage::ReplayPortPage(QWidget* parent)
    : PortPage(parent),
      file_(new QLineEdit(this)),
      browse_(new QToolButton(this)),
      portFilter_(new QSpinBox(this)),
      speed_(new QComboBox(this)),
      loop_(new QCheckBox(this)) {
    auto* fileRow = new QWidget(this);
    auto* fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->setSpacing(4);
    fileLayout->addWidget(file_, 1);
    fileLayout->addWidget(browse_);
    browse_->setText(QStringLiteral("…"));
    // captions_ follows the row order (0 file, 1 port filter, 2 speed), and Retranslate relies on
    // it.
    captions_[0] = AddRow(fileRow);
    // The lowest value 0 shows as the special value text "alle" set in Retranslate.
    portFilter_->setRange(0, 9999);
    captions_[1] = AddRow(portFilter_);
    for (int speed : ReplayPort::kSpeeds)
        speed_->addItem(QString(), speed);
    captions_[2] = AddRow(speed_);
    // The loop box has no caption; it takes column 1 of a new row below the others.
    Fields().addWidget(loop_, Fields().rowCount(), 1);
    connect(file_, &QLineEdit::editingFinished, this, &ReplayPortPage::Apply);
    connect(browse_, &QToolButton::clicked, this, &ReplayPortPage::ChooseFile);
    // This fires for every step or typed digit, so Apply runs often and relies on its early return
    // when nothing changed.
    connect(portFilter_, &QSpinBox::valueChanged, this, &ReplayPortPage::Apply);
    // activated fires only for the user's choice, not for setCurrentIndex in LoadKind.
    connect(speed_, &QComboBox::activated, this, &ReplayPortPage::Apply);
    connect(loop_, &QCheckBox::toggled, this, &ReplayPortPage::Apply);
    ReplayPortPage::Retranslate();
}

void ReplayPortPage::Retranslate() {
    PortPage::Retranslate();
    SetHeading(tr("Wiedergabe"));
    captions_[0]->setText(tr("Datei"));
    captions_[1]->setText(tr("Schnittstelle"));
    captions_[2]->setText(tr("Geschwindigkeit"));
    portFilter_->setSpecialValueText(tr("alle"));
    browse_->setToolTip(tr("Mitschnitt wählen"));
    for (int i = 0; i < speed_->count(); ++i) {
        const int speed = speed_->itemData(i).toInt();
        // A speed of 2 gives "2×"; only kFastest gets the words.
        speed_->setItemText(i, speed == ReplayPort::kFastest ? tr("so schnell wie möglich")
                                                             : QString::number(speed) + u'×');
    }
    loop_->setText(tr("Endlos"));
}

void ReplayPortPage::LoadKind(DevicePort& port) {
    const auto* replay = dynamic_cast<ReplayPort*>(&port);
    if (replay == nullptr) return;
    const ReplayPort::Config config = replay->Settings();
    file_->setText(QString::fromStdString(config.file));
    portFilter_->setValue(config.portFilter);
    const int index = speed_->findData(config.speed);
    // A stored speed that is not in the list falls back to the first item.
    speed_->setCurrentIndex(index < 0 ? 0 : index);
    loop_->setChecked(config.loop);
}

void ReplayPortPage::ChooseFile() {
    auto* replay = dynamic_cast<ReplayPort*>(Port());
    if (replay == nullptr) return;
    const QString projectPath = QString::fromStdString(replay->ProjectPath());
    const QString current = QString::fromStdString(replay->FilePath());
    // The current file's folder is preferred; without a file the dialog opens at the project path.
    const QString start = current.isEmpty() ? projectPath : QFileInfo(current).absolutePath();
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Mitschnitt wählen"), start,
        tr("Mitschnitte (*.txt *.cap)") + QStringLiteral(";;") + tr("Alle Dateien (*)"));
    // Cancelling the dialog gives an empty name and leaves the settings as they are.
    if (chosen.isEmpty()) return;
    file_->setText(
        QString::fromStdString(RelativeName(chosen.toStdString(), projectPath.toStdString())));
    Apply();
}

void ReplayPortPage::Apply() {
    auto* replay = dynamic_cast<ReplayPort*>(Port());
    // The Loading guard keeps the signals raised by LoadKind's setText, setValue and setChecked
    // from writing the loaded values back.
    if (Loading() || replay == nullptr) return;
    ReplayPort::Config config = replay->Settings();
    const ReplayPort::Config before = config;
    config.file = file_->text().trimmed().toStdString();
    config.portFilter = portFilter_->value();
    config.speed = speed_->currentData().toInt();
    config.loop = loop_->isChecked();
    // An unchanged Config returns before BeginKindChange, so leaving a field or re-picking the
    // same speed records no change.
    if (config == before) return;
    BeginKindChange();
    replay->SetSettings(std::move(config));
    EndChange();
}

}  // namespace gaugix
