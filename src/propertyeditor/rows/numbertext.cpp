/*
 * Converts the number fields' texts between QString and the project's own integer and real text
 * forms. Real values are shown with the system's decimal separator.
 */
#include "propertyeditor/rows/numbertext.h"

#include <QLocale>

#include "project/valuetext.h"

namespace gaugix {

std::optional<std::int32_t> NumberText<std::int32_t>::Parse(const QString& text) {
    return ParseInteger(text.toStdString());
}

QString NumberText<std::int32_t>::Format(std::int32_t value) {
    return QString::fromStdString(FormatInteger(value));
}

std::optional<double> NumberText<double>::Parse(const QString& text) {
    return ParseReal(text.toStdString());
}

QString NumberText<double>::Format(double value) {
    QString text = QString::fromStdString(FormatReal(value));
    // A comma from FormatReal becomes the locale's separator, so "2,5" shows as "2.5" under an
    // English locale.
    return text.replace(QLatin1Char(','), QLocale().decimalPoint());
}

}  // namespace gaugix
