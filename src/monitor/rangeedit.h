#pragma once

#include <QLineEdit>

namespace gaugix {

// One bound of a port's channel filter ("Bereich 2"). Shows "#" + number while it is not being
// edited and the digits alone while it has the focus. Typed characters other than the digits
// are refused; navigation, editing and shortcut keys work as usual. When editing is done
// (Enter) and again when the field is left, the text becomes a channel by ParseBound and
// `boundChanged` reports it; after Enter the field shows the number alone, after leaving it
// "#" + number.
// User-interface thread only.
class RangeEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit RangeEdit(QWidget* parent = nullptr);

    // Shows `bound` as "#" + number without reporting it (filling the page from the port).
    void SetBound(int bound);
    int Bound() const { return bound_; }

    // A non-number, a value below 1 and 0 give 1; 1000 or more gives 999.
    static int ParseBound(const QString& text);

  signals:
    void boundChanged(int bound);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Finish(bool withHash);

    int bound_ = 1;
};

}  // namespace gaugix
