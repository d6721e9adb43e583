#pragma once

#include <QWidget>

namespace gaugix {

// The start marker right of the left arrow. While the first tab is in view it shows a pattern
// of short diagonal lines on the strip colour; while tabs are hidden to the left it is a plain
// grey box, and a click on it reports clicked. Owned by its SheetTabStrip. User-interface thread.
// Design name: TabStartMarker.
class TabStartMarker : public QWidget {
    Q_OBJECT
  public:
    explicit TabStartMarker(QWidget* parent);

    bool AtStart() const { return atStart_; }
    void SetAtStart(bool atStart);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool atStart_ = true;
};

}  // namespace gaugix
