#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace gaugix {

class InWindowDialog;

// Design name: EmbeddedModalForm. The frame in which the program's dialogs appear inside the main
// window instead of as windows of their own: the window's picture frozen and faded behind, the form
// centred on a white host with a caption bar above and a button bar below. Show returns once the
// user confirmed or cancelled; meanwhile the event loop keeps running (timers, port displays).
//
// A child of the main window that covers its whole client area while shown; hidden otherwise.
// User-interface thread only. One dialog at a time: Show while another is open returns false.
class InWindowDialogHost : public QWidget {
    Q_OBJECT
  public:
    explicit InWindowDialogHost(QWidget* window);
    ~InWindowDialogHost() override;

    bool Show(InWindowDialog& item);
    // Closes an open dialog as cancelled (for example when the program closes).
    void Close();
    bool IsOpen() const { return item_ != nullptr; }

    // The backdrop from a picture of the window: each 16-bit colour channel halved (dark), or
    // mixed towards grey and lightened: R' = (6R + G + B) / 16 + 32767, likewise G' and B'.
    static QImage Recolour(const QImage& picture, bool dark);

    // The parts, for tests.
    QLabel& Backdrop() const { return *backdrop_; }
    QScrollArea& Host() const { return *host_; }
    QWidget& CaptionBar() const { return *captionBar_; }
    QWidget& ButtonBar() const { return *buttonBar_; }
    QLabel& CaptionLabel() const { return *captionLabel_; }
    QPushButton& OkButton() const { return *okButton_; }
    QPushButton& CancelButton() const { return *cancelButton_; }

    static constexpr int kCaptionHeight = 35;
    static constexpr int kButtonBarHeight = 50;
    // Space kept free above and below the dialog before its host starts to scroll.
    static constexpr int kVerticalMargin = 160;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class InWindowDialog;
    void Adopt(QWidget& form);
    void Finish(bool confirmed);
    void Layout();
    void TakeSnapshot(bool dark);
    void PutFormAway();

    QLabel* backdrop_ = nullptr;
    QScrollArea* host_ = nullptr;
    QFrame* outline_ = nullptr;
    QWidget* buttonBar_ = nullptr;
    QWidget* captionBar_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* captionLabel_ = nullptr;

    InWindowDialog* item_ = nullptr;
    QEventLoop* loop_ = nullptr;
    bool closed_ = true;
    bool result_ = false;
};

}  // namespace gaugix
