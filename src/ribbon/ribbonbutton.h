#pragma once

#include <QPixmap>
#include <QWidget>

namespace gaugix {

// The large gradient button of the ribbon: a picture and a caption on a vertical gradient that
// follows hover, press and keyboard focus. Enter runs the click while it has the focus.
// Dragged off while pressed it shows the normal colours, and the pressed ones again when the
// pointer comes back. User-interface thread only; owned by its Qt parent.
class RibbonButton : public QWidget {
    Q_OBJECT
  public:
    explicit RibbonButton(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    // Whether the caption fits the room the button gives it (beside or under the picture).
    bool CaptionFits() const;
    // Caption beside the picture (true, default) or both centred above each other.
    void SetAlignHorz(bool horizontal);
    void SetTextLeft(int x) { textLeft_ = x; }
    void SetTextTop(int y) { textTop_ = y; }
    void SetPicPosition(int left, int top);

    // The gradient's current colours ($00BBGGRR-free: plain QColor), for tests.
    QColor TopColor() const { return top_; }
    QColor BorderColor() const { return border_; }

    static const QColor kNormalTop, kNormalBottom, kNormalBorder;
    static const QColor kHoverTop, kHoverBottom, kHoverBorder;
    static const QColor kPressedTop, kPressedBottom, kPressedBorder;
    static const QColor kFocusBorder;

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void SetColors(const QColor& top, const QColor& bottom, const QColor& border);

    QPixmap picture_;
    QString caption_;
    bool alignHorz_ = true;
    int textLeft_ = 30;
    int textTop_ = 30;
    int picLeft_ = 1;
    int picTop_ = 1;
    QColor top_ = kNormalTop;
    QColor bottom_ = kNormalBottom;
    QColor border_ = kNormalBorder;
    bool mouseDown_ = false;
    bool mouseInside_ = false;
    bool keyDown_ = false;
};

}  // namespace gaugix
