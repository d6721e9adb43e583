/*
 * Draws a row of tabs from a caption list and turns left clicks into a selection. TabRect is the
 * one source of tab geometry for both painting and hit testing, so the selected tab's wider,
 * full-height rectangle is also where it takes clicks. SelectIndex is the only method that changes
 * selected_; it repaints and emits selectionChanged. SetCaptions only repaints and leaves
 * selected_ as it was.
 */
#include "mainwindow/modetabbar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace gaugix {

ModeTabBar::ModeTabBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(30);
}

void ModeTabBar::SetCaptions(const QStringList& captions) {
    captions_ = captions;
    update();
}

void ModeTabBar::SelectIndex(int index) {
    if (index == selected_ || index < 0 || index >= Count()) return;
    selected_ = index;
    update();
    emit selectionChanged(index);
}

QRect ModeTabBar::TabRect(int index) const {
    // Tabs are 101 pixels apart (their width plus a 1-pixel gap) after a 2-pixel margin, so tab 2
    // starts at x = 2 + 2 * 101 = 204.
    const int x = 2 + index * (kTabWidth + 1);
    // The selected tab grows 2 pixels on each side and reaches the top edge; for index 2 at height
    // 30 it is QRect(202, 0, 104, 30), covering the edges of its neighbours.
    if (index == selected_) return QRect(x - 2, 0, kTabWidth + 4, height());
    return QRect(x, 4, kTabWidth, height() - 4);
}

void ModeTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    for (int i = 0; i < Count(); ++i) {
        // Tabs are tested in index order, so on a pixel shared by the selected tab's widened
        // rectangle and a neighbour, the lower index wins.
        if (TabRect(i).contains(event->position().toPoint())) {
            SelectIndex(i);
            return;
        }
    }
}

void ModeTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Unselected tabs first, so the selected one lies on top of its neighbours.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < Count(); ++i) {
            const bool selected = i == selected_;
            if (selected != (pass == 1)) continue;
            // The half-pixel inset puts the antialiased 1-pixel outline on pixel centres; the
            // bottom moves down rather than in.
            const QRectF r = QRectF(TabRect(i)).adjusted(0.5, 0.5, -0.5, 0.5);
            QLinearGradient face(r.topLeft(), r.bottomLeft());
            face.setColorAt(0, selected ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xF4, 0xF4, 0xF4));
            face.setColorAt(1, selected ? QColor(0xF3, 0xF6, 0xFA) : QColor(0xE2, 0xE2, 0xE2));
            QPainterPath path;
            // The path reaches 4 pixels below the widget, where painting is clipped, so only the
            // top corners appear rounded and no bottom outline shows.
            path.addRoundedRect(r.adjusted(0, 0, 0, 4), 4, 4);
            p.setPen(QColor(0x8F, 0x8F, 0x8F));
            p.setBrush(face);
            p.drawPath(path);
            QFont font = p.font();
            font.setBold(selected);
            p.setFont(font);
            p.setPen(QColor(0x20, 0x20, 0x20));
            p.drawText(r, Qt::AlignCenter, captions_.at(i));
        }
    }
}

}  // namespace gaugix
