// libFuzzer target: arbitrary bytes through both framing modes and the parser.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "comm/channeluser.h"
#include "comm/framer.h"
#include "comm/terminal.h"

namespace {

// Sinks that discard everything, so only the framer and the parser do work.
struct NullCalc : gaugix::CalcSink {
    void Calculate(gaugix::ChannelUser&) override {}
    void StringArrived(gaugix::ChannelUser&) override {}
};
struct NullMonitor : gaugix::TerminalMonitor {
    void AddChar(char) override {}
    void AddReceived(std::string_view, bool) override {}
    void AddSent(std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // These statics live across inputs, so channel values carry over from one run to the next.
    static auto hub = std::make_unique<gaugix::Terminal>();
    static NullCalc calc;
    static NullMonitor monitor;
    static gaugix::ChannelUser user;
    // Runs once: it sets the calc sink and registers one user on every seventh channel from 1.
    static bool wired = [] {
        hub->SetCalcSink(&calc);
        for (int ch = 1; ch < gaugix::kChannelCount; ch += 7)
            hub->RegisterInput(ch, &user);
        return true;
    }();
    (void)wired;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    gaugix::ChannelFilter filter;
    // Even sizes run with the filter active, odd ones without.
    filter.FilterActive = size % 2 == 0;
    gaugix::Framer stream(*hub, &filter);
    // The first half goes with a monitor and the second without, so a command can be cut where the
    // monitor switches off.
    stream.FeedStream(bytes.substr(0, size / 2), &monitor);
    stream.FeedStream(bytes.substr(size / 2), nullptr);
    gaugix::Framer datagram(*hub);
    datagram.FeedDatagram(bytes, &monitor);
    hub->ParseCommand(bytes, nullptr, true);
    return 0;
}
