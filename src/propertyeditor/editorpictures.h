#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>

namespace gaugix {

// The pictures of the property editor, drawn by us: the arrow of the dialog and sub-listing
// buttons ("ArrowRight") and of "Zurück" ("ArrowLeft").
enum class ArrowDirection { Left, Right };
QIcon ArrowIcon(ArrowDirection direction, QSize size);

}  // namespace gaugix
