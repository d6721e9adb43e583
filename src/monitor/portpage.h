#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "monitor/rangeedit.h"
#include "ports/deviceport.h"

namespace gaugix {

// Base of the settings pages of the three port kinds, shown on the right of the interface page
// for the selected box. The settings panel holds a heading with the enabled box at its top
// right, the kind's own rows, "Automatisch neu verbinden" for kinds that can lose their
// connection, and the channel filter ("Kanalfilter" with "aktiv", "Bereich 1"
// fixed at #0 bis #49, "Bereich 2" with its two bounds); a side area right of it takes the
// kind's helper lists. Every edit is written to the port at once and reported by `changed`.
//
// User-interface thread only. The page does not own its port: Load attaches one and Detach
// forgets it before the port goes away. Settings written here are read by the port threads
// only through the port's own thread-safe setters.
class PortPage : public QWidget {
    Q_OBJECT
  public:
    explicit PortPage(QWidget* parent = nullptr);

    // Fills every control from `port`; later edits go to it.
    void Load(DevicePort& port);
    void Detach();
    DevicePort* Port() const { return port_; }

    // Texts again after a language switch.
    virtual void Retranslate();

    QCheckBox* EnabledBox() const { return enabled_; }
    // "Automatisch neu verbinden", shown for kinds that can lose their connection.
    QCheckBox* ReconnectBox() const { return reconnect_; }
    // The settings panel's height with and without the range rows.
    int PanelHeight(bool filterShown) const {
        return (filterShown ? kPanelWithFilter : kPanelWithoutFilter) + extraHeight_;
    }
    QCheckBox* FilterBox() const { return filter_; }
    RangeEdit* LowEdit() const { return low_; }
    RangeEdit* HighEdit() const { return high_; }
    QWidget* SettingsPanel() const { return panel_; }
    bool RangeRowsShown() const { return !rangeRows_->isHidden(); }

    static constexpr int kPanelWithFilter = 344;
    static constexpr int kPanelWithoutFilter = 270;
    static constexpr int kPanelWidth = 420;

  signals:
    // A setting of `port` was written; its box should show it.
    void changed(DevicePort& port);

  protected:
    // The kind's rows: caption in column 0, control in column 1.
    QGridLayout& Fields() { return *fields_; }
    // Room right of the settings panel.
    QVBoxLayout& Side() { return *side_; }
    void SetHeading(const QString& text) { heading_->setText(text); }
    QLabel* AddRow(QWidget* control);
    // Kinds with more rows than the serial page make the panel taller by `pixels`.
    void SetExtraHeight(int pixels);

    // Fills the kind's controls from `port` (the page is loading; nothing is written back).
    virtual void LoadKind(DevicePort& port) = 0;
    // Brackets a change of the kind's own settings: the last connect result no longer
    // applies, so the port's indicator is hidden first; the box follows at the end.
    void BeginKindChange();
    void EndChange();
    bool Loading() const { return loading_; }

  private:
    void EnabledChanged(bool checked);
    void ReconnectChanged(bool checked);
    void FilterChanged(bool checked);
    void BoundChanged(bool low, int bound);
    void ShowEnabled(bool enabled);
    void ShowFilter(bool active);

    DevicePort* port_ = nullptr;
    bool loading_ = false;
    QWidget* panel_;
    QLabel* heading_;
    QCheckBox* enabled_;
    QWidget* fieldsArea_;
    QGridLayout* fields_;
    QCheckBox* reconnect_;
    int extraHeight_ = 0;
    QWidget* filterArea_;
    QLabel* filterTitle_;
    QCheckBox* filter_;
    QWidget* rangeRows_;
    QLabel* range1_;
    QLabel* range2_;
    QLabel* to1_;
    QLabel* to2_;
    RangeEdit* low_;
    RangeEdit* high_;
    QWidget* sideArea_;
    QVBoxLayout* side_;
};

}  // namespace gaugix
