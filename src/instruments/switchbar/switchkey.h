#pragma once

#include <QString>
#include <QWidget>

namespace gaugix {

// One toggle switch of a switch bar: a face that looks raised while released and sunk and
// tinted while pressed, with its caption centred. It only reports clicks; the bar decides what
// a click does to the switches. A click is a left-button press and release on the switch, or,
// once it has the focus (Tab), Space, Select or Enter going down; a held key's repeats are no
// clicks. User-interface thread only.
// Design name: SwitchKey.
class SwitchKey : public QWidget {
    Q_OBJECT
  public:
    // `index`: the switch's place in its bar, 0 to 9.
    SwitchKey(int index, QWidget* parent);

    int Index() const { return index_; }
    bool Pressed() const { return pressed_; }
    void SetPressed(bool pressed);
    // The look drawn: 1 pressed, 2 released.
    int State() const { return pressed_ ? 1 : 2; }
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

  signals:
    void clicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void PaintReleased(QPainter& painter) const;
    void PaintPressed(QPainter& painter) const;

    int index_;
    bool pressed_ = false;
    bool mouseDown_ = false;
    QString caption_;
};

}  // namespace gaugix
