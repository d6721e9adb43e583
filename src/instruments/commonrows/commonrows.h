#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

#include "project/accessor.h"
#include "project/valuetypes.h"

namespace gaugix {

class PropertyEditor;

// The rows every instrument listing shares, in the order of the common pattern: title with
// "Aktiv", name, input or output, position and size at the top; look and description at the
// bottom; the kind's own rows go between them. Accessors of the kind's own show flags and font
// are passed in, since their names differ from kind to kind.

enum class SourceRow { Input, Output };

struct ListingTexts {
    Q_DECLARE_TR_FUNCTIONS(ListingTexts)
};

// Title row, line, "Name" + "Zeigen", the input or output row + "Zeigen".
void AddHeadRows(PropertyEditor& editor, const QString& title, SourceRow sourceRow,
                 Accessor<bool> showName, Accessor<bool> showSource);
// Line, "Position", "Abmaße", line.
void AddPlacementRows(PropertyEditor& editor);
// "Schriftart", "Hintergrundfarbe", "Rahmenfarbe", "Rahmenbreite".
void AddLookRows(PropertyEditor& editor, Accessor<FontSpec> font);
// "Sendeanimation" + "Zeigen" (sending instruments).
void AddSendAnimationRow(PropertyEditor& editor);
// Line, the description row (140 pixels high), line.
void AddDescriptionRows(PropertyEditor& editor, const QString& description);

}  // namespace gaugix
