#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "comm/numberformat.h"
#include "instruments/filerec/gxfilerec.h"
#include "instruments/framework/elementwalks.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "support/filesizelimit.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"
#include "support/streamingclients.h"

namespace gaugix::testing {

// Pins the decimal mark the program took from the operating system at start-up (QApplication
// fixes QLocale::system() before any test runs, so the test sets what the program derived
// from it), and restores it.
class SystemSeparatorScope {
  public:
    explicit SystemSeparatorScope(char separator) : saved_(SystemDecimalSeparator()) {
        SetSystemDecimalSeparator(separator);
    }
    ~SystemSeparatorScope() { SetSystemDecimalSeparator(saved_); }
    SystemSeparatorScope(const SystemSeparatorScope&) = delete;
    SystemSeparatorScope& operator=(const SystemSeparatorScope&) = delete;

  private:
    char saved_;
};

// A recorder in a project directory of its own; its hub receives from a peer on 127.0.0.1
// through a real UDP port and runs the connect sequence's calls into the instruments. The
// display tick is the test's: Refresh() runs it.
class RecorderRig {
  public:
    RecorderRig() {
        rig.hub->SetPorts(&ports);
        rig.hub->SetDisplayClients(&clients);
        rig.hub->SetView(&view);
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", peer.PortText());
        recorder = rig.Add<GXFileRec>("#5");
        recorder->SetProjectPath([this] { return ProjectPath(); });
    }
    ~RecorderRig() { rig.hub->Disconnect(); }
    RecorderRig(const RecorderRig&) = delete;
    RecorderRig& operator=(const RecorderRig&) = delete;

    std::string ProjectPath() const { return project.path().toStdString() + "/"; }
    std::string InProject(const std::string& name) const { return ProjectPath() + name; }

    // Compiles every instrument and connects the hub.
    void Connect() {
        rig.manager.CompileAll();
        rig.hub->Connect();
        ASSERT_TRUE(rig.hub->Connected);
    }
    // What the device sends to the program's port.
    void Arrive(const std::string& command) const { peer.SendTo(port.BoundPort(), command); }
    void Refresh() { rig.walks.RefreshChanged(); }

    // The lines of `file` ("" reads the recorder's own), without their line ends.
    std::vector<std::string> Lines(std::string file = {}) const {
        if (file.empty()) file = recorder->RecordPath();
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Runs display ticks until the recorder's file holds `count` lines (or a while passed).
    std::vector<std::string> WaitForLines(std::size_t count, int timeoutMs = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::vector<std::string> lines;
        while (std::chrono::steady_clock::now() < end) {
            Refresh();
            lines = Lines();
            if (lines.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return lines;
    }
    // Waits until `done` holds, for values that write no line.
    static bool WaitUntil(const std::function<bool()>& done) { return WaitFor(done, 5000); }

    QTemporaryDir project;
    RecordingView view;  // the main window's labels
    InstrumentRig rig;
    StreamingClients clients{rig.walks};
    PortList ports{*rig.hub};
    UdpPort& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
    LoopbackPeer peer;
    GXFileRec* recorder = nullptr;
};

}  // namespace gaugix::testing
