#pragma once

#include <QColor>
#include <QWidget>

namespace gaugix {

// A flat panel with a light inner border line: the bottom bar of the property editor that
// holds "Zurück".
class FramePanel : public QWidget {
    Q_OBJECT
  public:
    explicit FramePanel(QWidget* parent, const QColor& color = QColor(0xE4, 0xE4, 0xE4));

    QColor Color() const { return color_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor color_;
};

}  // namespace gaugix
