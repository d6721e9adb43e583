/*
 * Text conversion for the number fields. The int32 and double specialisations pass to the integer
 * and real parse and format functions.
 */
#include "eenumbertext.h"

#include <QLocale>

#include "valuetext.h"

namespace gaugix {

std::optional<std::int32_t> EENumberText<std::int32_t>::Parse(const QString& text) {
    return ParseInteger(text.toStdString());
}

QString EENumberText<std::int32_t>::Format(std::int32_t value) {
    return QString::fromStdString(FormatInteger(value));
}

std::optional<double> EENumberText<double>::Parse(const QString& text) {
    return ParseReal(text.toStdString());
}

QString EENumberText<double>::Format(double value) {
    QString text = QString::fromStdString(FormatReal(value));
    // A comma from FormatReal becomes the locale's decimal point, so 13,3 shows as 13.3 under an
    // English locale. Parse receives the text unchanged.
    return text.replace(QLatin1Char(','), QLocale().decimalPoint());
}

}  // namespace gaugix
