#pragma once

#include <QWidget>

#include <unordered_map>
#include <vector>

namespace gaugix {

class EditComp;
class GXElement;
class Sheet;

// A sheet's edit overlay: covers the sheet above all instruments while edit mode is on, paints
// the sheet's background with the edit colour, and carries one EditComp per instrument; a
// component is deleted as soon as its instrument is.
class EditPanel : public QWidget {
    Q_OBJECT
  public:
    explicit EditPanel(Sheet& sheet);

    Sheet& OwnerSheet() const { return sheet_; }
    // Brings the components in line with the sheet's instruments (new ones get a component,
    // those of deleted instruments go); `refreshAll` also takes every snapshot again.
    void Sync(bool refreshAll = true);
    EditComp* ComponentFor(const GXElement* element) const;
    const std::vector<EditComp*>& Components() const { return comps_; }

  signals:
    void componentCreated(EditComp* comp);
    void emptySpotPressed(QMouseEvent* event);
    void emptySpotReleased(QMouseEvent* event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Remove(const GXElement* element);

    Sheet& sheet_;
    std::vector<EditComp*> comps_;
    std::unordered_map<const GXElement*, EditComp*> byElement_;
};

}  // namespace gaugix
