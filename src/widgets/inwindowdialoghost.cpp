/*
 * Runs in-window modal dialogs. Show takes a faded snapshot of the window, disables the window's
 * other children, places the form in a scroll area between caption and button bars, and runs a
 * nested event loop. Finish records the result and quits that loop. It is called by the buttons,
 * by Escape, by a click on the backdrop, by a close request from the form, and by Close. Show then
 * undoes every step in reverse. The item_, loop_, closed_ and result_ fields carry the open
 * dialog's state between these methods.
 */
#include "widgets/inwindowdialoghost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <vector>

#include "widgets/inwindowdialog.h"

namespace gaugix {

namespace {

constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 32;
constexpr int kButtonTop = 9;
constexpr int kButtonStep = 110;

// Builds one grey bar that paints its own background; it stays hidden until Show decides whether
// it is needed.
QWidget* Bar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(0xE4, 0xE4, 0xE4));
    bar->setPalette(palette);
    bar->hide();
    return bar;
}

}  // namespace

InWindowDialogHost::InWindowDialogHost(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("embeddedModalFormManager"));
    setAutoFillBackground(true);
    backdrop_ = new QLabel(this);
    backdrop_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A press on the backdrop cancels the dialog; see eventFilter.
    backdrop_->installEventFilter(this);
    host_ = new QScrollArea(this);
    host_->setFrameShape(QFrame::NoFrame);
    // The form keeps its design size and scrolls instead of stretching to the viewport.
    host_->setWidgetResizable(false);
    host_->setAutoFillBackground(true);
    QPalette white = host_->palette();
    white.setColor(QPalette::Window, Qt::white);
    host_->setPalette(white);
    host_->viewport()->setPalette(white);
    host_->viewport()->setAutoFillBackground(true);
    host_->hide();
    outline_ = new QFrame(this);
    outline_->setFrameShape(QFrame::Box);
    outline_->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #D4D4D4; }"));
    // The outline lies over the bars and host, so it must let clicks through to them.
    outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline_->hide();
    buttonBar_ = Bar(this);
    captionBar_ = Bar(this);
    okButton_ = new QPushButton(buttonBar_);
    cancelButton_ = new QPushButton(buttonBar_);
    for (QPushButton* button : {okButton_, cancelButton_}) {
        button->resize(kButtonWidth, kButtonHeight);
        button->setAutoDefault(true);  // Enter presses the button that has the focus
    }
    // Both buttons end the nested loop through Finish, which ignores any second call.
    connect(okButton_, &QPushButton::clicked, this, [this] { Finish(true); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Finish(false); });
    captionLabel_ = new QLabel(captionBar_);
    captionLabel_->move(12, 7);
    QFont bold = captionLabel_->font();
    bold.setBold(true);
    captionLabel_->setFont(bold);
    // Resizes of the main window are watched so an open dialog is laid out again.
    window->installEventFilter(this);
    hide();
}

InWindowDialogHost::~InWindowDialogHost() {
    // A host destroyed while Show waits must still let its nested loop return; Show then sees the
    // dead QPointer.
    if (loop_ != nullptr) loop_->quit();
}

void InWindowDialogHost::Adopt(QWidget& form) {
    form.setParent(this);
    // Qt::Widget turns a form made as a top-level window into a plain child widget.
    form.setWindowFlags(Qt::Widget);
    // The filter turns the form's own close requests into a cancel.
    form.installEventFilter(this);
    form.hide();
}

bool InWindowDialogHost::Show(InWindowDialog& item) {
    if (item_ != nullptr) return false;
    item_ = &item;
    // Held as a QPointer so a focus widget deleted while the dialog is open is not touched
    // afterwards.
    QPointer<QWidget> previousFocus = QApplication::focusWidget();
    TakeSnapshot(item.darkBackdrop);
    // Everything else in the window is switched off while the dialog is open, so that
    // neither the Tab key nor a key press reaches a control behind the backdrop.
    std::vector<QPointer<QWidget>> switchedOff;
    if (QWidget* window = parentWidget()) {
        for (QObject* child : window->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // Widgets already disabled are skipped, so on return only the ones switched off here
            // are enabled again.
            if (widget == nullptr || widget == this || widget->isWindow() || !widget->isEnabled()) {
                continue;
            }
            widget->setEnabled(false);
            switchedOff.emplace_back(widget);
        }
    }

    okButton_->setText(item.okText);
    cancelButton_->setText(item.cancelText);
    okButton_->setVisible(item.showOk);
    cancelButton_->setVisible(item.showCancel);
    captionLabel_->setText(item.caption);
    captionLabel_->adjustSize();
    // The form is reset to its design size each time, because the scroll area may have resized it
    // during a previous showing.
    item.Form().resize(item.DesignSize());
    host_->setWidget(&item.Form());
    item.Form().show();
    Layout();
    buttonBar_->setVisible(item.showOk || item.showCancel);
    captionBar_->setVisible(item.showCaption);
    outline_->show();
    host_->show();
    show();
    raise();
    if (item.showOk) {
        okButton_->setFocus();
    } else if (item.showCancel) {
        cancelButton_->setFocus();
    } else {
        item.Form().setFocus();
    }

    const QPointer<InWindowDialogHost> self(this);
    closed_ = false;
    // closed_ is cleared only now; until here Finish had no effect.
    result_ = false;
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    if (!self) return false;  // the window went away while the dialog was open
    // From here on the dialog is taken down in the reverse order of its setup.
    loop_ = nullptr;

    buttonBar_->hide();
    captionBar_->hide();
    outline_->hide();
    host_->hide();
    // The form is taken back from the scroll area so that the host keeps owning it and a later
    // Show can use it again.
    PutFormAway();
    hide();
    backdrop_->clear();
    item_ = nullptr;
    for (const QPointer<QWidget>& widget : switchedOff) {
        if (widget) widget->setEnabled(true);
    }
    if (previousFocus) {
        previousFocus->setFocus();
    } else if (parentWidget() != nullptr) {
        parentWidget()->setFocus();
    }
    return result_;
}

void InWindowDialogHost::Close() {
    // isVisible keeps Close harmless when no dialog is shown.
    if (isVisible() && !closed_) Finish(false);
}

void InWindowDialogHost::Finish(bool confirmed) {
    // closed_ is true from construction, so calls before a Show, or a second click after the
    // first, change nothing.
    if (item_ == nullptr || closed_) return;
    closed_ = true;
    result_ = confirmed;
    if (loop_ != nullptr) loop_->quit();
}

void InWindowDialogHost::PutFormAway() {
    // takeWidget releases the scroll area's ownership; without reparenting, the form would have no
    // owner.
    QWidget* form = host_->takeWidget();
    if (form == nullptr) return;
    form->hide();
    form->setParent(this);
}

void InWindowDialogHost::TakeSnapshot(bool dark) {
    QWidget* window = parentWidget();
    if (window == nullptr) return;
    // The host is still hidden here, so the grab pictures the window without the dialog.
    setGeometry(window->rect());
    const QPixmap picture = window->grab(window->rect());
    QPixmap backdrop = QPixmap::fromImage(Recolour(picture.toImage(), dark));
    // Copying the pixel ratio keeps the backdrop sharp on high-density screens.
    backdrop.setDevicePixelRatio(picture.devicePixelRatio());
    backdrop_->setPixmap(backdrop);
}

void InWindowDialogHost::Layout() {
    if (parentWidget() != nullptr) setGeometry(parentWidget()->rect());
    backdrop_->setGeometry(rect());
    if (item_ == nullptr) return;
    QSize hostSize = item_->DesignSize();
    // With a design height of 300 and a window 400 high, 400 < 460, so the host shrinks to 240 and
    // widens by the scroll bar's width.
    if (height() < hostSize.height() + kVerticalMargin) {
        hostSize.setHeight(std::max(0, height() - kVerticalMargin));
        hostSize.setWidth(hostSize.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    // Centred: in that example the host starts at y 80, the caption bar at 45 and the button bar
    // at 320.
    const QRect host(QPoint((width() - hostSize.width()) / 2, (height() - hostSize.height()) / 2),
                     hostSize);
    host_->setGeometry(host);
    captionBar_->setGeometry(host.left(), host.top() - kCaptionHeight, host.width(),
                             kCaptionHeight);
    buttonBar_->setGeometry(host.left(), host.bottom() + 1, host.width(), kButtonBarHeight);
    const int right = host.width();
    // For a host 400 wide, Cancel sits at x 290 and OK at 180, or at 290 alone.
    cancelButton_->move(right - kButtonStep, kButtonTop);
    okButton_->move(right - (item_->showCancel ? 2 * kButtonStep : kButtonStep), kButtonTop);
    const int top = item_->showCaption ? captionBar_->y() : host.top();
    const int bottom =
        item_->showOk || item_->showCancel ? buttonBar_->geometry().bottom() : host.bottom();
    // The frame starts one pixel above and left of the bars and reaches one pixel past them, so it
    // surrounds the bars and host.
    outline_->setGeometry(host.left() - 1, top - 1, host.width() + 2, bottom - top + 3);
}

void InWindowDialogHost::keyPressEvent(QKeyEvent* event) {
    // Escape reaches the frame from any control of the dialog that does not use it itself.
    if (event->key() == Qt::Key_Escape && IsOpen()) {
        Finish(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool InWindowDialogHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        if (IsOpen()) Layout();
    } else if (watched == backdrop_ && event->type() == QEvent::MouseButtonPress) {
        Finish(false);
        return true;
    } else if (item_ != nullptr && watched == &item_->Form() && event->type() == QEvent::Close) {
        // The form asked to close itself: that is a cancel; the frame hides it.
        event->ignore();
        Finish(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QImage InWindowDialogHost::Recolour(const QImage& picture, bool dark) {
    // RGB32 gives one QRgb per pixel, so each scan line can be read as an array.
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // Channels are widened to 16 bits (x 257) so that the mix is the one of a 16-bit picture.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]) * 257;
            const int g = qGreen(line[x]) * 257;
            const int b = qBlue(line[x]) * 257;
            int r2 = 0;
            int g2 = 0;
            int b2 = 0;
            if (dark) {
                // Dark: a white channel, 65535, becomes 32767, which is 127 after scaling back.
                r2 = r / 2;
                g2 = g / 2;
                b2 = b / 2;
            } else {
                // Light: white gives 32767 + 32767 = 65534, which is 254; black gives 32767, which
                // is 127, so every result lies between them.
                r2 = (6 * r + g + b) / 16 + 32767;
                g2 = (r + 6 * g + b) / 16 + 32767;
                b2 = (r + g + 6 * b) / 16 + 32767;
            }
            line[x] = qRgb(r2 / 257, g2 / 257, b2 / 257);
        }
    }
    return image;
}

}  // namespace gaugix
