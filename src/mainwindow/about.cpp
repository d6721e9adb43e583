#include "mainwindow/about.h"

#include <QLabel>
#include <QVBoxLayout>

#include "project/cmdargs.h"

namespace gaugix {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

About::About(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormAbout"));
    name_ = new QLabel(this);
    QFont big = name_->font();
    big.setPointSize(24);
    big.setBold(true);
    name_->setFont(big);
    version_ = new QLabel(this);
    date_ = new QLabel(this);
    notices_ = new QLabel(this);
    notices_->setWordWrap(true);
    notices_->setTextFormat(Qt::RichText);
    notices_->setOpenExternalLinks(true);
    notices_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(6);
    layout->addWidget(name_);
    layout->addWidget(version_);
    layout->addWidget(date_);
    layout->addSpacing(10);
    layout->addWidget(notices_, 1);
    Retranslate();
    resize(500, 330);
}

void About::Retranslate() {
    name_->setText(NameText());
    version_->setText(VersionText());
    date_->setText(DateText());
    notices_->setText(NoticesText());
}

QString About::NameText() const {
    return FromView(kProgramName);
}

QString About::VersionText() const {
    return tr("Version: ") + FromView(kProgramVersion) + QStringLiteral(" (") +
           QString::fromStdString(PlatformName()) + QStringLiteral(")");
}

QString About::DateText() const {
    return tr("Datum: ") + FromView(kProgramDate);
}

QString About::NoticesText() const {
    return tr("<p>Gaugix verwendet diese Bibliotheken:</p>"
              "<p><b>Qt %1</b> (Qt Core, Qt GUI, Qt Widgets), © The Qt Company Ltd. und "
              "weitere Autoren, unter der GNU Lesser General Public License Version 3 "
              "(LGPLv3). Quelltext und Lizenz: "
              "<a href=\"https://www.qt.io/licensing/\">www.qt.io/licensing</a>.</p>"
              "<p><b>QCustomPlot</b> (Diagramme), © Emanuel Eichhammer, unter der GNU General "
              "Public License Version 3 (GPLv3). Quelltext und Lizenz: "
              "<a href=\"https://www.qcustomplot.com/\">www.qcustomplot.com</a>.</p>")
        .arg(QString::fromLatin1(qVersion()));
}

}  // namespace gaugix
