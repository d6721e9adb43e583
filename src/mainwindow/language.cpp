/*
 * Keeps two translators installed in the application, one for the program's own catalogue and one
 * for Qt's. Apply loads the program catalogue into a new translator first and changes nothing
 * unless that load works; only then is the old translator swapped out and Qt's catalogue replaced.
 * InstallQt always removes the previous Qt translator and installs the new one only if its file
 * was found.
 */
#include "mainwindow/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace gaugix {

namespace {

// Qt ships its Chinese as "zh_CN"; English exists only in newer Qt releases.
QString QtCatalogueName(const QString& code) {
    // Any code other than "zh" is used unchanged, e.g. "en" gives "qtbase_en".
    return QStringLiteral("qtbase_") +
           (code == QLatin1String("zh") ? QStringLiteral("zh_CN") : code);
}

}  // namespace

Language::Language() {
    InstallQt(QStringLiteral("de"));
}

Language::~Language() {
    // The translators remove themselves from the application when they go.
    own_.reset();
    qt_.reset();
}

QString Language::CataloguePath(const QString& code) {
    return QStringLiteral(":/i18n/gaugix_") + code + QStringLiteral(".qm");
}

bool Language::Apply(const QString& code) {
    auto own = std::make_unique<QTranslator>();
    // The new translator is discarded on failure, so the installed catalogues and current_ stay as
    // they were.
    if (code.isEmpty() || !own->load(CataloguePath(code))) return false;
    if (own_ != nullptr) QCoreApplication::removeTranslator(own_.get());
    own_ = std::move(own);
    QCoreApplication::installTranslator(own_.get());
    InstallQt(code);
    current_ = code;
    return true;
}

void Language::InstallQt(const QString& code) {
    auto qt = std::make_unique<QTranslator>();
    const bool found =
        qt->load(QtCatalogueName(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qt_ != nullptr) QCoreApplication::removeTranslator(qt_.get());
    qt_.reset();
    // When Qt's catalogue is missing, no Qt translator stays installed, not even the previous one.
    if (!found) return;
    qt_ = std::move(qt);
    QCoreApplication::installTranslator(qt_.get());
}

}  // namespace gaugix
