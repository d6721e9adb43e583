/*
 * Carries the terminal port's traffic to the terminal sheet. AddChar, AddReceived and AddSent only
 * write into the three buffers and set dirty_; Refresh drains whatever they hold into the sheet's
 * box and lists, but only while the monitor is active. Clear sets clearing_ so AddChar drops
 * input, waits, then empties both the sheet and the buffers. ApplyChoice and FillPortChoice keep
 * the port list's terminal port in step with the chosen combo entry and the active check box.
 */
#include "monitor/porttrafficmonitor.h"

#include <chrono>
#include <thread>

#include "comm/terminal.h"
#include "monitor/statusframe.h"
#include "monitor/termsheet.h"
#include "ports/portlist.h"

namespace gaugix {

PortTrafficMonitor::PortTrafficMonitor(Terminal& hub, PortList& ports, TerminalSheet& sheet,
                                       Controls controls)
    : hub_(hub), ports_(ports), sheet_(sheet), controls_(controls) {
    // A full buffer raises a warning on the hub: receive loss for incoming data and send loss for
    // sent commands.
    chars_.SetOnOverflow([&hub](BufferBase&) { hub.SetWarning(Warning::ReceiveLoss); });
    received_.SetOnOverflow([&hub](BufferBase&) { hub.SetWarning(Warning::ReceiveLoss); });
    sent_.SetLimit(kSentLimit);
    sent_.SetOnOverflow([&hub](BufferBase&) { hub.SetWarning(Warning::SendLoss); });
    // Reserved once so the batches Refresh builds need no reallocation up to kCharCapacity.
    charBatch_.reserve(kCharCapacity);
    UpdateStatus();
}

void PortTrafficMonitor::AddChar(char ch) {
    // Only characters are dropped while clearing; received and sent commands still go into their
    // buffers.
    if (clearing_.load(std::memory_order_relaxed)) return;
    chars_.Write(ch);
    dirty_.store(true, std::memory_order_relaxed);
}

void PortTrafficMonitor::AddReceived(std::string_view quotedCommand, bool forwarded) {
    received_.Write(quotedCommand, forwarded);
    dirty_.store(true, std::memory_order_relaxed);
}

void PortTrafficMonitor::AddSent(std::string_view quotedCommand) {
    sent_.Write(quotedCommand);
    dirty_.store(true, std::memory_order_relaxed);
}

void PortTrafficMonitor::Refresh() {
    // exchange clears dirty_ before draining, so data written during the drain sets it again and
    // is picked up by the next Refresh. While inactive, dirty_ stays set.
    if (!active_ || clearing_.load() || !dirty_.exchange(false)) return;
    if (chars_.BeginRead()) {
        charBatch_.clear();
        char ch = 0;
        while (chars_.Read(ch))
            charBatch_.push_back(ch);
        // All characters gathered in this pass reach the box in a single Append.
        sheet_.Box().Append(charBatch_);
    }
    if (received_.BeginRead()) {
        TerminalSheet::ListBatch batch(sheet_.Received(), *sheet_.ReceivedView());
        bool forwarded = false;
        // text_ is reused for every entry.
        while (received_.Read(forwarded, text_))
            sheet_.Received().Add(text_, forwarded);
    }
    if (sent_.BeginRead()) {
        TerminalSheet::ListBatch batch(sheet_.Sent(), *sheet_.SentView());
        while (sent_.Read(text_))
            sheet_.Sent().Add(text_, false);
    }
}

void PortTrafficMonitor::Clear() {
    clearing_.store(true);
    // Characters a port thread is handing over right now are dropped rather than shown after
    // the clear.
    std::this_thread::sleep_for(std::chrono::milliseconds(kClearWaitMs));
    sheet_.Box().Clear();
    sheet_.Received().Clear();
    sheet_.Sent().Clear();
    chars_.Clear();
    received_.Clear();
    sent_.Clear();
    clearing_.store(false);
}

void PortTrafficMonitor::UpdateStatus() {
    statusColor_ = StatusFrameColor(active_, hub_.Connected.load());
    if (controls_.active != nullptr) ShowStatusFrame(*controls_.active, statusColor_);
}

void PortTrafficMonitor::ApplyChoice() {
    active_ = controls_.active != nullptr && controls_.active->isChecked();
    UpdateStatus();
    // Reset to 0 first, then set to the one-based number of the chosen port only while active; the
    // third entry (index 2) gives SetTerminalPort(3).
    ports_.SetTerminalPort(0);
    if (active_) ports_.SetTerminalPort(selectedPort_ + 1);
}

void PortTrafficMonitor::FillPortChoice() {
    QComboBox* choice = controls_.portChoice;
    if (choice != nullptr) {
        choice->clear();
        for (int i = 0; i < ports_.Count(); ++i) {
            choice->addItem(QStringLiteral("%1: %2").arg(i + 1).arg(
                QString::fromStdString(ports_.At(i).Name())));
        }
    }
    // A selection beyond a shrunk list falls back to the first port; with no ports the combo gets
    // index -1.
    if (selectedPort_ >= ports_.Count()) selectedPort_ = 0;
    if (choice != nullptr) choice->setCurrentIndex(ports_.Count() > 0 ? selectedPort_ : -1);
    ApplyChoice();
}

void PortTrafficMonitor::ChoiceChanged(int index) {
    // A negative index from a cleared combo and a reselection of the same port are ignored, so the
    // sheet is cleared only on a real switch.
    if (index < 0 || index == selectedPort_) return;
    selectedPort_ = index;
    ApplyChoice();
    // Cleared after the switch so the sheet starts over with the new port's traffic.
    Clear();
}

}  // namespace gaugix
