#pragma once

#include <QObject>

#include <atomic>

#include "formula/sheetswitch.h"

namespace gaugix {

class SheetTabStrip;

// The sheet strip as the formula function `sheet` sees it.
//
// Threads: SheetCount, ShownSheet and RequestSheet may be called from any thread, notably from
// port threads inside the hub's receive lock while the user-interface thread waits for that
// lock. They only read or write atomics; RequestSheet records the sheet as shown at once and
// posts the selection to the user-interface thread, where the strip's SelectIndex runs later.
// The atomics follow the strip through its signals (user-interface thread).
// The strip must outlive this object; a request still queued when this object is destroyed is
// dropped.
class SheetSwitcher : public QObject, public SheetSwitch {
    Q_OBJECT
  public:
    explicit SheetSwitcher(SheetTabStrip& strip);

    int SheetCount() const override { return count_.load(std::memory_order_relaxed); }
    int ShownSheet() const override { return shown_.load(std::memory_order_relaxed); }
    void RequestSheet(int number) override;

  private:
    void Follow();

    SheetTabStrip& strip_;
    std::atomic<int> count_{0};
    std::atomic<int> shown_{0};
};

}  // namespace gaugix
