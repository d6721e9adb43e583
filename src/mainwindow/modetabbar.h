#pragma once

#include <QStringList>
#include <QWidget>

namespace gaugix {

// The five mode tabs of the main window ("Ausführen", "Bearbeiten", ...), drawn by us: the
// selected tab is full height and a little wider, the others sit 4 pixels lower.
// Design name: ModeTabBar.
class ModeTabBar : public QWidget {
    Q_OBJECT
  public:
    explicit ModeTabBar(QWidget* parent = nullptr);

    void SetCaptions(const QStringList& captions);
    int Count() const { return static_cast<int>(captions_.size()); }
    const QStringList& Captions() const { return captions_; }
    int SelectedIndex() const { return selected_; }
    // Selects tab `index` and fires selectionChanged; an index equal to the selected one or
    // outside the tabs is ignored.
    void SelectIndex(int index);
    QRect TabRect(int index) const;

    static constexpr int kTabWidth = 100;

  signals:
    void selectionChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QStringList captions_;
    int selected_ = -1;
};

}  // namespace gaugix
