/*
 * Builds the about widget: a large bold name label, version and date labels, and a word-wrapped
 * rich-text notices label, stacked in a vertical layout. Retranslate fills all four labels from
 * the text methods, so the constructor calls it once and a language switch calls it again.
 */
#include "mainwindow/about.h"

#include <QLabel>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include "ports/mqttport.h"
#include "project/cmdargs.h"

namespace gaugix {

namespace {

// Copies exactly text.size() bytes, so the view needs no terminating null.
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
    // Stretch 1 gives the notices all the height the other labels leave over.
    layout->addWidget(notices_, 1);
    Retranslate();
    resize(560, 380);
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
    // Reads as "Version: " (translated), then the program version, then the platform name in
    // brackets.
    return tr("Version: ") + FromView(kProgramVersion) + QStringLiteral(" (") +
           QString::fromStdString(PlatformName()) + QStringLiteral(")");
}

QString About::DateText() const {
    return tr("Datum: ") + FromView(kProgramDate);
}

// Every library the program links, with the version in use and its licence.
QString About::NoticesText() const {
    struct Library {
        QString name;
        const char* licence;
        const char* site;
    };
    // Qt's version comes from qVersion() at run time, QCustomPlot's from its header's version
    // macro, and libmosquitto's from the MQTT port.
    const Library libraries[] = {
        {QStringLiteral("Qt %1 (Core, GUI, Widgets, Network, Serial Port, Multimedia, "
                        "Print Support)")
             .arg(QString::fromLatin1(qVersion())),
         "GNU Lesser General Public License 3 (LGPL-3.0)", "https://www.qt.io/licensing/"},
        {QStringLiteral("QCustomPlot %1").arg(QStringLiteral(QCUSTOMPLOT_VERSION_STR)),
         "GNU General Public License 3 (GPL-3.0-or-later)", "https://www.qcustomplot.com/"},
        {QStringLiteral("libmosquitto %1").arg(QString::fromStdString(MqttPort::LibraryVersion())),
         "Eclipse Public License 2.0 / Eclipse Distribution License 1.0 (EPL-2.0 OR "
         "BSD-3-Clause)",
         "https://mosquitto.org/"},
    };
    QString text =
        tr("<p>Gaugix ist freie Software unter der GNU General Public License "
           "Version 3 oder neuer (GPL-3.0-or-later), ohne jede Gewährleistung.</p>"
           "<p>Gaugix verwendet diese Bibliotheken:</p>");
    text += QStringLiteral("<ul>");
    for (const Library& library : libraries) {
        // The multi-argument arg fills %1 to %3 in one pass, so a "%" inside a filled-in text is
        // not replaced again. %3 appears twice, making the site both the link target and the link
        // text. Only the name is HTML-escaped.
        text += QStringLiteral("<li><b>%1</b>, %2 <a href=\"%3\">%3</a></li>")
                    .arg(library.name.toHtmlEscaped(),
                         tr("unter der %1.").arg(QString::fromLatin1(library.licence)),
                         QString::fromLatin1(library.site));
    }
    return text + QStringLiteral("</ul>");
}

}  // namespace gaugix
