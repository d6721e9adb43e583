#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace gaugix {

// The interface language: the program's own catalogue (":/i18n/gaugix_<code>.qm", built from
// translations/gaugix_<code>.ts) and Qt's own catalogue for its dialogs and context menus,
// both installed in the application. Every widget then receives QEvent::LanguageChange and
// sets its texts again. The texts are written in German in the code; the German catalogue
// maps every text to itself.
class Language {
  public:
    // Installs Qt's German catalogue, so that Qt's dialogs match the German interface from
    // the start; the program's texts need no catalogue for German.
    Language();
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Installs the catalogues of `code` ("de", "en" or "zh"). For a code without catalogue
    // nothing changes and false is returned: the texts in effect stay.
    bool Apply(const QString& code);
    // The code of the catalogue in effect ("" before the first Apply that found one).
    QString Current() const { return current_; }

    // The resource name of the program's catalogue for `code`.
    static QString CataloguePath(const QString& code);

  private:
    void InstallQt(const QString& code);

    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
    QString current_;
};

}  // namespace gaugix
