#pragma once

#include <QPixmap>
#include <QWidget>

namespace gaugix {

// The small square picture button of the file toolbar and of the full-window and full-screen
// bars: a picture scaled to the button, a light highlight on hover and a darker one pressed.
class IconButton : public QWidget {
    Q_OBJECT
  public:
    explicit IconButton(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    QColor Background() const { return background_; }

    static const QColor kHover;
    static const QColor kPressed;

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Rescale();

    QPixmap picture_;
    QPixmap scaled_;
    QColor background_;
    QColor saved_;
    bool pressed_ = false;
};

}  // namespace gaugix
