#pragma once

namespace gaugix {

// The tab bar as the formula function `sheet` sees it; implemented by the main window's tab
// bar, by a stand-in in tests.
//
// Threads: `sheet` is evaluated wherever formulas are, i.e. also in port threads inside the
// hub's receive lock, while the user-interface thread may itself be waiting for that lock. So
// none of these may block or wait for the user-interface thread: SheetCount and ShownSheet are
// plain reads (atomics that the tab bar keeps up to date), and RequestSheet posts the change to
// the user-interface thread and returns at once. It records the requested sheet as the shown one
// right away, so that `sheet` returns the number of the sheet shown once the change is done.
class SheetSwitch {
  public:
    virtual ~SheetSwitch() = default;
    virtual int SheetCount() const = 0;
    // The shown (or last requested) sheet, counted from 1.
    virtual int ShownSheet() const = 0;
    // Asks for sheet `number` (1..SheetCount(), not the shown one) to be shown.
    virtual void RequestSheet(int number) = 0;
};

}  // namespace gaugix
