/*
 * Builds the "Globale Einstellungen" form as a grid of four label and control rows and moves
 * values between its controls and a GlobalSettings. Fill copies the settings into the controls,
 * Apply copies the controls back, and Edit runs Fill, shows the dialog and runs Apply only when
 * the dialog's Show returns true. Retranslate sets every caption and refills the two lists while
 * keeping their selected index, and the constructor calls it before choosing the start values,
 * because the lists are empty until then.
 */
#include "mainwindow/globalsettingsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "project/globalsettings.h"
#include "widgets/inwindowdialog.h"
#include "widgets/inwindowdialoghost.h"

namespace gaugix {

namespace {

// The index is read before clear() and set again after the refill, so a language switch changes
// the captions but keeps the choice; this relies on the new texts coming in the same order. On the
// constructor's first call the box is empty and the saved index is -1, which is why the
// constructor sets the start choices afterwards.
void Refill(QComboBox* box, const QStringList& texts) {
    const int index = box->currentIndex();
    box->clear();
    box->addItems(texts);
    box->setCurrentIndex(index);
}

}  // namespace

GlobalSettingsForm::GlobalSettingsForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormGlobalSettings"));
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    decSep_ = new QComboBox(this);
    decSep_->setObjectName(QStringLiteral("ComboBoxDecSep"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    loadLastProject_ = new QCheckBox(this);
    loadLastProject_->setObjectName(QStringLiteral("CheckBoxLoadLastProject"));
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    modeOnStart_ = new QComboBox(this);
    modeOnStart_->setObjectName(QStringLiteral("ComboBoxModeOnStart"));
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    captureLimit_ = new QSpinBox(this);
    captureLimit_->setObjectName(QStringLiteral("SpinBoxCaptureLimit"));
    // The range starts at 1, so a limit of zero cannot be entered; a stored value outside the
    // range is clamped by QSpinBox when Fill sets it.
    captureLimit_->setRange(1, GlobalSettings::kMaxCaptureLimitMiB);
    captureLimit_->setSuffix(QStringLiteral(" MiB"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(decSep_, 0, 1);
    grid->addWidget(label2_, 1, 0);
    grid->addWidget(loadLastProject_, 1, 1);
    grid->addWidget(label3_, 2, 0);
    grid->addWidget(modeOnStart_, 2, 1);
    grid->addWidget(label4_, 3, 0);
    grid->addWidget(captureLimit_, 3, 1);
    // Column 1 takes the spare width, and the empty row 4 takes the spare height, so the four rows
    // stay packed at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    Retranslate();
    // Runs after Retranslate because only then do the lists have items; the separator index counts
    // in the list order "System", "Punkt", "Komma".
    decSep_->setCurrentIndex(GlobalSettings::kSystemSeparator);
    modeOnStart_->setCurrentIndex(0);
    captureLimit_->setValue(GlobalSettings::kDefaultCaptureLimitMiB);
    resize(440, 200);
}

bool GlobalSettingsForm::Edit(GlobalSettings& settings, InWindowDialog& item) {
    Fill(settings);
    // Any close other than "OK" returns here before Apply, so the settings keep their values.
    if (!item.Show()) return false;
    Apply(settings);
    return true;
}

void GlobalSettingsForm::Fill(const GlobalSettings& settings) {
    decSep_->setCurrentIndex(settings.DecimalChoice());
    loadLastProject_->setChecked(settings.autoLoadProject);
    // Index 0 is "Bearbeiten" and 1 is "Ausführen", as Retranslate fills the list.
    modeOnStart_->setCurrentIndex(settings.startInRunMode ? 1 : 0);
    captureLimit_->setValue(settings.captureLimitMiB);
}

void GlobalSettingsForm::Apply(GlobalSettings& settings) const {
    settings.SetDecimalChoice(decSep_->currentIndex());
    // Any index other than 1, including -1 with nothing selected, stores edit mode.
    settings.startInRunMode = modeOnStart_->currentIndex() == 1;
    settings.autoLoadProject = loadLastProject_->isChecked();
    settings.captureLimitMiB = captureLimit_->value();
}

void GlobalSettingsForm::Retranslate() {
    label1_->setText(tr("Dezimaltrenner"));
    label2_->setText(tr("Beim Programmstart"));
    loadLastProject_->setText(tr("Letztes Projekt laden"));
    label3_->setText(tr("Modus nach Programmstart"));
    label4_->setText(tr("Größe eines Mitschnitts höchstens"));
    Refill(decSep_, {tr("System"), tr("Punkt"), tr("Komma")});
    Refill(modeOnStart_, {tr("Bearbeiten"), tr("Ausführen")});
}

}  // namespace gaugix
