#pragma once

#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "comm/hubinterfaces.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"

namespace gaugix::testing {

// A rig whose hub connects through a real UDP port on 127.0.0.1 and, like the main window,
// starts and stops the timed instruments on connect and disconnect. The device is `device`:
// what it sends reaches the hub through the port's receive thread.
class LinkedRig : public InstrumentRig, private DisplayClients {
  public:
    LinkedRig() {
        hub->SetPorts(&ports);
        hub->SetDisplayClients(this);
        udp = &static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*hub)));
        udp->OwnIP = "127.0.0.1";
        udp->OwnPort = "0";
        udp->SetPeer("127.0.0.1", device.PortText());
    }
    ~LinkedRig() {
        hub->Disconnect();
        hub->SetDisplayClients(nullptr);
    }
    // Compiles every formula and connects.
    bool Connect() {
        manager.CompileAll();
        hub->Connect();
        return hub->Connected.load();
    }
    void DeviceSends(const std::string& datagram) const {
        device.SendTo(udp->BoundPort(), datagram);
    }

    PortList ports{*hub};
    LoopbackPeer device;
    UdpPort* udp = nullptr;

  private:
    void RefreshChanged() override { walks.RefreshChanged(); }
    void StreamStartAll() override { walks.StreamStartAll(); }
    void StreamStopAll() override { walks.StreamStopAll(); }
    void HideAllCompileStates() override { walks.HideAllCompileStates(); }
    void TerminalUpdateStatus() override {}
    void TerminalRefresh() override {}
    void ConsoleStartRecording() override {}
    void ConsoleStopRecording() override {}
    void ConsoleRefresh() override {}
};

// A project file in the temporary directory, removed with the object.
class ScratchFile {
  public:
    explicit ScratchFile(const std::string& stem)
        : path_(std::filesystem::temp_directory_path() /
                ("gaugix-" + stem + "-" + std::to_string(::getpid()))) {}
    ~ScratchFile() { std::filesystem::remove(path_); }
    std::string Name() const { return path_.string(); }

    // The keys of `section`'s block, in the order written.
    std::vector<std::string> Keys(const std::string& section) const {
        std::vector<std::string> keys;
        std::ifstream in(path_);
        bool inSection = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] == 'G') {
                inSection = line == section;
            } else if (inSection && !line.empty()) {
                keys.push_back(line.substr(0, line.find(' ')));
            }
        }
        return keys;
    }
    void Write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }

  private:
    std::filesystem::path path_;
};

// Saves `instrument` alone through its kind's file set into `file`.
template <class Kind>
bool SaveAlone(const ScratchFile& file, Kind& instrument) {
    ProjectFile fileLoad;
    FLSet& set = Kind::AddFileSet(fileLoad, [] { return nullptr; });
    fileLoad.SetProjectFileName(file.Name());
    return fileLoad.SaveProject({{&set, &instrument}});
}

// Loads `file` into `rig` with only `Kind`'s set registered; returns the instruments read.
template <class Kind>
std::vector<Kind*> LoadInto(const ScratchFile& file, InstrumentRig& rig) {
    std::vector<Kind*> loaded;
    ProjectFile fileLoad;
    Kind::AddFileSet(fileLoad, [&] {
        loaded.push_back(rig.Add<Kind>());
        return loaded.back();
    });
    fileLoad.SetProjectFileName(file.Name());
    fileLoad.LoadProject();
    return loaded;
}

}  // namespace gaugix::testing
