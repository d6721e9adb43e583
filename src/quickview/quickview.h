#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

#include "quickview/axisrange.h"

class QLabel;

namespace gaugix {

class AppCore;
class GXElement;
class GXTimeChart;
class Sheet;
class SheetList;

// "Schnellansicht": while on, every channel that has received data (the hub's arrival list)
// gets an instrument on a transient sheet of its own, in channel order: a numeric display for
// a channel whose first value was a number, a remote label for one whose first value was a
// text; the first ten number channels to arrive also get a curve in one time chart below,
// whose value axis widens to the values seen. At most kMaxInstruments instruments (the chart
// among them); further channels are counted in a note. Channels are never taken away while the
// view is on; the grid follows the sheet's size.
//
// The view reads the hub on the display tick (Tick), never on the receive path: new
// instruments are compiled and registered late (AppCore::StartLate) and show the values their
// channels already hold. TakeOver turns the sheet into an ordinary sheet of the project.
//
// Ownership: the instruments belong to the sheet, the sheet to the sheet list; the view only
// points at them and notices when the sheet goes (a new project), which switches it off. The
// core and the sheet list outlive it. User-interface thread only.
class QuickView : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxInstruments = 200;

    QuickView(AppCore& core, SheetList& sheets);
    ~QuickView() override;

    bool IsOn() const;
    // On: adds the sheet "Schnellansicht" at the end, shows it and fills it with what has
    // arrived so far. Off: returns to the sheet shown before and removes the view's sheet with
    // its instruments. Reports `switched` when the state changes.
    void SetOn(bool on);
    // Adds instruments for the channels that arrived since the last tick.
    void Tick();
    // The view's sheet becomes an ordinary sheet of the project, named "Schnellansicht <n>"
    // (the first number no sheet uses), with everything on it; the view is off afterwards.
    // Returns that sheet, or nullptr while the view is off.
    Sheet* TakeOver();
    // Sets the sheet's caption and the note again after a language switch.
    void Retranslate();

    // What is on show, for tests and the screenshot tour.
    Sheet* ViewSheet() const;
    GXTimeChart* Chart() const;
    // The channels with an instrument, ascending.
    std::vector<int> Channels() const;
    // Channels that got no instrument because of the cap.
    int Unshown() const { return unshown_; }
    QLabel* Note() const { return note_; }

  signals:
    void switched(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Cell {
        int channel;
        QPointer<GXElement> instrument;
    };

    // Both add what they made to `started`, which Tick starts late in one go.
    void AddCell(int channel, bool text, std::vector<GXElement*>& started);
    void AddCurves(const std::vector<int>& channels, std::vector<GXElement*>& started);
    void WidenChartAxis();
    void Arrange();
    void UpdateNote();
    void SheetGone();
    void Forget();
    QString FreeCaption() const;

    AppCore& core_;
    SheetList& sheets_;
    QPointer<Sheet> sheet_;
    QPointer<Sheet> before_;   // the sheet shown when the view came on
    std::vector<Cell> cells_;  // ascending by channel
    QPointer<GXTimeChart> chart_;
    std::vector<int> curveChannels_;
    AxisRange chartRange_;
    bool chartRangeSet_ = false;
    QLabel* note_ = nullptr;  // on the sheet's surface
    int taken_ = 0;           // entries of the hub's arrival list handled
    int unshown_ = 0;
};

}  // namespace gaugix
