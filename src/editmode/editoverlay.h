#pragma once

#include <QWidget>

#include <unordered_map>
#include <vector>

namespace gaugix {

class EditStandIn;
class GXElement;
class Sheet;

// A sheet's edit overlay: covers the sheet above all instruments while edit mode is on, paints
// the sheet's background with the edit colour, and carries one EditStandIn per instrument; a
// component is deleted as soon as its instrument is.
// Design name: EditOverlay.
class EditOverlay : public QWidget {
    Q_OBJECT
  public:
    explicit EditOverlay(Sheet& sheet);

    Sheet& OwnerSheet() const { return sheet_; }
    // Brings the components in line with the sheet's instruments (new ones get a component,
    // those of deleted instruments go); `refreshAll` also takes every snapshot again.
    // Stacks the components like their instruments.
    void Restack();
    void Sync(bool refreshAll = true);
    EditStandIn* ComponentFor(const GXElement* element) const;
    const std::vector<EditStandIn*>& Components() const { return comps_; }

  signals:
    void componentCreated(EditStandIn* comp);
    void emptySpotPressed(QMouseEvent* event);
    void emptySpotReleased(QMouseEvent* event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Remove(const GXElement* element);

    Sheet& sheet_;
    std::vector<EditStandIn*> comps_;
    std::unordered_map<const GXElement*, EditStandIn*> byElement_;
};

}  // namespace gaugix
