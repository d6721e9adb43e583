#pragma once

#include <QAbstractButton>
#include <QColor>

namespace gaugix {

// A button that shows one colour (a framed rectangle, painted by us); clicking it opens the
// entry's colour dialog.
// Design name: EEColorSwatch.
class ColorSwatch : public QAbstractButton {
    Q_OBJECT
  public:
    explicit ColorSwatch(QWidget* parent);

    QColor Shown() const { return color_; }
    void Show(const QColor& color);

    QSize sizeHint() const override { return {28, 28}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor color_ = Qt::black;
};

}  // namespace gaugix
