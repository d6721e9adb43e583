#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include "project/valuetypes.h"

namespace gaugix {

// One tab of the sheet strip: a custom-drawn control with a slanted left edge, cut out by a
// mask. The selected tab is filled with the strip colour and captioned in bold; the others are
// grey with a shorter slant.
//
// Mouse rules: a press records the position; moving more than 10 pixels away from it in
// either direction marks the gesture as a drag, which then neither selects nor opens the
// context menu. A release without such a move reports a left click (clicked) or a right click
// (menuRequested, at the global mouse position). Owned by its SheetTabStrip. User-interface thread.
class Tab : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kMoveThreshold = 10;
    static constexpr int kMinWidth = 80;
    static constexpr int kMaxWidth = 200;
    static constexpr Color kOutline = 0x00808080;
    static constexpr Color kInnerOutline = 0x00A0A0A0;
    static constexpr Color kUnselectedFill = 0x00C0C0C0;

    Tab(const QString& caption, QWidget* parent);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    void SetFillColor(Color color);
    bool Moved() const { return moved_; }

    // The unselected width for a strip `stripHeight` high: the caption's bold width plus half
    // the strip height plus 6, kept within 80..200.
    int NormalWidth(int stripHeight) const;

  signals:
    void clicked(Tab* tab);
    void menuRequested(Tab* tab, QPoint globalPosition);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPolygon Outline() const;
    void UpdateMask();

    QString caption_;
    // The caption's bold width, measured once per caption and font (a strip lays out its page
    // of tabs on every change; measuring text each time made thousands of sheets slow).
    mutable int textWidth_ = -1;
    bool selected_ = false;
    Color fill_ = 0x00D2EAEC;
    QPoint pressPosition_;
    bool pressed_ = false;
    bool moved_ = false;
};

}  // namespace gaugix
