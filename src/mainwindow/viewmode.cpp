/*
 * Switches the main window between three views: normal, full window with the menu hidden, and full
 * screen with the menu hidden and the window shown full screen. Either special view can be entered
 * only from normal. Leave returns to normal, restoring the maximized state or the saved geometry.
 * Every change ends in Relayout, which runs the owner's callback and then places the current
 * view's corner bar, with the alive indicator moved into it.
 */
#include "mainwindow/viewmode.h"

#include <QWidget>

namespace gaugix {

void ViewMode::EnterFullWindow() {
    if (view_ != View::Normal) return;
    view_ = View::FullWindow;
    parts_.menu->hide();
    Relayout();
}

void ViewMode::EnterFullScreen() {
    if (view_ != View::Normal) return;
    view_ = View::FullScreen;
    parts_.menu->hide();
    // Read before showFullScreen, which changes the window's geometry and state.
    wasMaximized_ = parts_.window->isMaximized();
    savedGeometry_ = parts_.window->geometry();
    parts_.window->showFullScreen();
    Relayout();
}

void ViewMode::Leave() {
    if (view_ == View::Normal) return;
    const View left = view_;
    view_ = View::Normal;
    if (left == View::FullScreen) {
        if (wasMaximized_) {
            parts_.window->showMaximized();
        } else {
            parts_.window->showNormal();
            parts_.window->setGeometry(savedGeometry_);
        }
    }
    parts_.menu->show();
    Relayout();
}

void ViewMode::PlaceBars() {
    QWidget* window = parts_.window;
    parts_.fullWindowBar->setVisible(view_ == View::FullWindow);
    parts_.fullScreenBar->setVisible(view_ == View::FullScreen);
    QWidget* bar = view_ == View::FullWindow   ? parts_.fullWindowBar
                   : view_ == View::FullScreen ? parts_.fullScreenBar
                                               : nullptr;
    // setParent hides a widget, so the indicator's shown state is read before the move and set
    // again afterwards.
    const bool aliveShown = parts_.alive->isVisibleTo(parts_.alive->parentWidget());
    if (bar != nullptr) {
        // The bar sits in the window's top right corner, raised above the widgets beneath it.
        bar->move(window->width() - bar->width(), 0);
        bar->raise();
        parts_.alive->setParent(bar);
        parts_.alive->move(22, 2);
    } else {
        parts_.alive->setParent(parts_.menu);
        // Without a bar, the indicator returns to the menu bar, 36 pixels from its right edge.
        parts_.alive->move(parts_.menu->width() - 36, 6);
    }
    parts_.alive->setVisible(aliveShown);
}

void ViewMode::Relayout() {
    if (parts_.relayout) parts_.relayout();
    PlaceBars();
}

}  // namespace gaugix
