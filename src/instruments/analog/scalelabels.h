#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QFontMetrics;

namespace gaugix {

// A text an instrument paints itself: what it says, where, and whether it is shown.
struct TextItem {
    QString text;
    QRect rect;
    bool shown = false;
};

// The value labels along a scale, one per main mark, from the minimum up. Placing them hides
// the inner labels that would crowd their neighbours, but the label of the maximum takes the
// place of the last inner one shown. User-interface thread.
class ScaleLabels {
  public:
    // One label per mark (`spacing` + 1): the minimum, then the minimum plus the step added
    // up, each formatted by `format` and measured with `metrics`. All hidden.
    void SetValues(double min, double max, int spacing,
                   const std::function<QString(double)>& format, const QFontMetrics& metrics);
    void HideAll();
    // Along a horizontal scale whose first mark stands at x0 and whose marks span `span`
    // pixels: each label centred on its mark, and shown when it keeps 5 pixels to the last one
    // shown. Tops are set with SetTop.
    void PlaceAlongX(int x0, int span);
    // Along a vertical scale from the mark at y0 (the minimum, at the bottom) up over `span`:
    // each label centred on its mark, and shown when its height is less than the distance to
    // the last one shown. Lefts are set with SetLeft.
    void PlaceAlongY(int y0, int span);
    void SetTop(int top);
    void SetLeft(int left);
    // The widest label shown (0 when none is).
    int MaxShownWidth() const;

    const std::vector<TextItem>& Items() const { return items_; }

  private:
    // Shows the last label in place of the last inner one when it was crowded out.
    void KeepLast(int lastShown, const std::function<void(TextItem&, int)>& place);

    std::vector<TextItem> items_;
};

}  // namespace gaugix
