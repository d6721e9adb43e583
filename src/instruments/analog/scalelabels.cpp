/*
 * Builds the value labels for a scale and decides which to show. SetValues makes and measures one
 * text per main mark at the origin. PlaceAlongX or PlaceAlongY then moves each label onto its
 * mark, hides those that would crowd the last one shown, and lets KeepLast swap in the maximum.
 * SetTop or SetLeft fixes the other coordinate. Each placement starts by hiding all labels, so it
 * can run again after a resize.
 */
#include "instruments/analog/scalelabels.h"

#include <QFontMetrics>

#include <algorithm>

namespace gaugix {

void ScaleLabels::SetValues(double min, double max, int spacing,
                            const std::function<QString(double)>& format,
                            const QFontMetrics& metrics) {
    // At least one step, so the division below never divides by zero; min 0, max 100 and spacing 4
    // give step 25 and labels 0, 25, 50, 75, 100.
    spacing = std::max(spacing, 1);
    items_.assign(static_cast<std::size_t>(spacing) + 1, TextItem{});
    const double step = (max - min) / spacing;
    double value = min;
    for (int i = 0; i <= spacing; ++i) {
        if (i > 0) value += step;
        TextItem& item = items_[static_cast<std::size_t>(i)];
        item.text = format(value);
        // The rect stays at the origin until a Place call moves it; TextItem{} above leaves each
        // label hidden.
        item.rect = QRect(0, 0, metrics.horizontalAdvance(item.text), metrics.height());
    }
}

void ScaleLabels::HideAll() {
    for (TextItem& item : items_)
        item.shown = false;
}

void ScaleLabels::PlaceAlongX(int x0, int span) {
    HideAll();
    if (items_.empty()) return;
    const int spacing = static_cast<int>(items_.size()) - 1;
    const auto place = [&](TextItem& item, int i) {
        // Widening to long long keeps i * span from overflowing; x0 10, span 200 and spacing 4 put
        // the marks at 10, 60, 110, 160, 210.
        const int x =
            x0 + static_cast<int>(static_cast<long long>(i) * span / std::max(spacing, 1));
        item.rect.moveLeft(x - item.rect.width() / 2);
        return x;
    };
    place(items_[0], 0);
    items_[0].shown = true;
    int lastShown = 0;
    int lastX = x0;
    for (int i = 1; i <= spacing; ++i) {
        TextItem& item = items_[static_cast<std::size_t>(i)];
        const int x = place(item, i);
        const int lastWidth = items_[static_cast<std::size_t>(lastShown)].rect.width();
        // Facing edges must stay more than 5 pixels apart: widths 30 and 30 need a mark distance
        // above 35, which 50 gives.
        if ((lastWidth + item.rect.width() + 10) / 2.0 < x - lastX) {
            item.shown = true;
            lastShown = i;
            lastX = x;
        }
    }
    KeepLast(lastShown, [&](TextItem& item, int i) { place(item, i); });
}

void ScaleLabels::PlaceAlongY(int y0, int span) {
    HideAll();
    if (items_.empty()) return;
    const int spacing = static_cast<int>(items_.size()) - 1;
    const auto place = [&](TextItem& item, int i) {
        // Subtracting moves up the widget, since y grows downward.
        const int y =
            y0 - static_cast<int>(static_cast<long long>(i) * span / std::max(spacing, 1));
        item.rect.moveTop(y - item.rect.height() / 2);
        return y;
    };
    place(items_[0], 0);
    items_[0].shown = true;
    int lastShown = 0;
    int lastY = y0;
    for (int i = 1; i <= spacing; ++i) {
        TextItem& item = items_[static_cast<std::size_t>(i)];
        const int y = place(item, i);
        // The distance is measured to the last label shown, not the previous mark, so skipped
        // labels widen the gap.
        if (item.rect.height() < lastY - y) {
            item.shown = true;
            lastShown = i;
            lastY = y;
        }
    }
    KeepLast(lastShown, [&](TextItem& item, int i) { place(item, i); });
}

void ScaleLabels::KeepLast(int lastShown, const std::function<void(TextItem&, int)>& place) {
    const int last = static_cast<int>(items_.size()) - 1;
    // When no inner label was shown, nothing is swapped and the maximum stays hidden.
    if (lastShown == last || lastShown == 0) return;
    items_[static_cast<std::size_t>(lastShown)].shown = false;
    TextItem& item = items_.back();
    place(item, last);
    item.shown = true;
}

void ScaleLabels::SetTop(int top) {
    for (TextItem& item : items_)
        item.rect.moveTop(top);
}

void ScaleLabels::SetLeft(int left) {
    for (TextItem& item : items_)
        item.rect.moveLeft(left);
}

int ScaleLabels::MaxShownWidth() const {
    int widest = 0;
    for (const TextItem& item : items_) {
        // Hidden labels are skipped, so the width covers only what is painted.
        if (item.shown) widest = std::max(widest, item.rect.width());
    }
    return widest;
}

}  // namespace gaugix
