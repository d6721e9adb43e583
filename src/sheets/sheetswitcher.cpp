/*
 * Mirrors the strip's tab count and selected tab, as a one-based sheet number, into atomics for
 * any thread, and turns a sheet request into a selection queued on the user-interface thread.
 */
#include "sheets/sheetswitcher.h"

#include "sheets/tabstrip/sheettabstrip.h"

namespace gaugix {

SheetSwitcher::SheetSwitcher(SheetTabStrip& strip) : strip_(strip) {
    connect(&strip_, &SheetTabStrip::selectionChanged, this, &SheetSwitcher::Follow);
    connect(&strip_, &SheetTabStrip::stateChanged, this, &SheetSwitcher::Follow);
    Follow();
}

void SheetSwitcher::Follow() {
    count_.store(strip_.Count(), std::memory_order_relaxed);
    // One-based: selected index 0 is reported as sheet 1.
    shown_.store(strip_.SelectedIndex() + 1, std::memory_order_relaxed);
}

void SheetSwitcher::RequestSheet(int number) {
    // Stored at once so ShownSheet reports the request before the queued selection runs.
    // SelectIndex ignores an out-of-range number without a signal, so the later Follow puts the
    // strip's real selection back.
    shown_.store(number, std::memory_order_relaxed);
    QMetaObject::invokeMethod(
        this,
        [this, number] {
            strip_.SelectIndex(number - 1);
            Follow();  // the request may have become void meanwhile (a tab was deleted)
        },
        Qt::QueuedConnection);
}

}  // namespace gaugix
