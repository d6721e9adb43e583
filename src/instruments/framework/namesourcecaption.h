#pragma once

#include <QString>
#include <QStringView>

namespace gaugix {

// The caption of an instrument that may show its name, its channel or both: the name, then
// `mark` and the source ("Licht =>#5" with the mark " =>"); the source alone follows the mark
// without its leading blanks ("=>#5"); empty when neither is shown.
inline QString NameSourceCaption(const QString& denom, const QString& source, bool showDenom,
                                 bool showSource, QStringView mark) {
    if (showDenom && showSource) return denom + mark.toString() + source;
    if (showDenom) return denom;
    if (showSource) return mark.trimmed().toString() + source;
    return {};
}

}  // namespace gaugix
