#pragma once

#include <QWidget>

namespace gaugix {

// A paging arrow at one end of the sheet strip, 21 by 20 pixels, drawn by us: a dark triangle
// when active, a pale one when there is nothing to page to. A click while active reports
// clicked. Owned by its SheetTabStrip. User-interface thread.
class TabArrow : public QWidget {
    Q_OBJECT
  public:
    enum class Direction { Left, Right };
    static constexpr int kWidth = 21;
    static constexpr int kHeight = 20;

    TabArrow(Direction direction, QWidget* parent);

    Direction GetDirection() const { return direction_; }
    bool Active() const { return active_; }
    void SetActive(bool active);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Direction direction_;
    bool active_ = false;
};

}  // namespace gaugix
