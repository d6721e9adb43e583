#pragma once

#include <QRect>

#include <functional>

class QWidget;

namespace gaugix {

// The three views of the main window: normal, full window (menu area hidden) and full screen
// (also without border, covering the monitor). Entering needs the normal view, so the two
// enlarged views cannot be combined.
class ViewMode {
  public:
    enum class View { Normal = 0, FullWindow = 1, FullScreen = 2 };

    // `window` the main window; `menu` the menu area; `fullWindowBar`/`fullScreenBar` the small
    // bars shown at the top right; `layout` re-places the work area for the current view.
    struct Parts {
        QWidget* window;
        QWidget* menu;
        QWidget* fullWindowBar;
        QWidget* fullScreenBar;
        QWidget* alive;
        std::function<void()> relayout;  // re-places the work area for the new view
    };
    explicit ViewMode(Parts parts) : parts_(parts) {}

    View Current() const { return view_; }
    void EnterFullWindow();
    void EnterFullScreen();
    // Leaves the enlarged view that is active.
    void Leave();
    // Places the bars and the blinker for the current view (after a resize).
    void PlaceBars();

  private:
    void Relayout();

    Parts parts_;
    View view_ = View::Normal;
    bool wasMaximized_ = false;
    QRect savedGeometry_;
};

}  // namespace gaugix
