#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "instruments/framework/gxelement.h"

namespace gaugix {

// An instrument's stand-in on the edit overlay: a snapshot of exactly its size and position.
// All mouse work of edit mode happens on these; the overlay forwards it to EditMode.
// Design name: EditStandIn.
class EditStandIn : public QWidget {
    Q_OBJECT
  public:
    EditStandIn(GXElement& element, QWidget* overlay);

    GXElement* Element() const { return element_; }
    // Takes the instrument's bounds again; the new snapshot is taken when the component is
    // next painted, so components of sheets nobody looks at cost nothing.
    void Refresh();

  signals:
    void pressed(EditStandIn* comp, QMouseEvent* event);
    void moved(EditStandIn* comp, QMouseEvent* event);
    void released(EditStandIn* comp, QMouseEvent* event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPointer<GXElement> element_;
    QPixmap snapshot_;
    bool stale_ = true;
};

}  // namespace gaugix
