/*
 * Registers one named key set per port kind in a ProjectFile, and says which set a given port is
 * saved with. Each set has a provider that builds a new port of its kind on the hub and appends it
 * to the PortList. Its entries carry accessors that read and write either plain port fields or the
 * port's lock-guarded Config record. Config values go through Update, so each one copies the whole
 * record, changes one member and stores the record back. Blocks then pairs every listed port with
 * its kind's set for saving.
 */
#include "ports/portfilesets.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "ports/mqttport.h"
#include "ports/portlist.h"
#include "ports/replay/replayport.h"
#include "ports/serialport.h"
#include "ports/tcpport.h"
#include "ports/udpport.h"
#include "ports/urlport.h"
#include "project/accessor.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/integerentry.h"
#include "project/pointentry.h"
#include "project/projectfile.h"
#include "project/stringentry.h"

namespace gaugix {

namespace {

// Makes a set's provider: each call builds a Port on the list's hub, appends it to the list (which
// numbers it) and hands it back for the set to fill. The list is captured by reference, so it must
// outlive the registered set.
template <class Port>
FLSet::Provider Creator(PortList& ports) {
    return [&ports]() -> Persistent* { return &ports.Add(std::make_unique<Port>(ports.Hub())); };
}

void AddDisabled(FLSet& set) {
    // Every kind starts with this key; it maps straight onto the Disabled field that ConnectAll,
    // StartAll and StreamsStarted skip ports by.
    set.Add<BoolEntry>("disabled", Field(&DevicePort::Disabled));
}

void AddFilter(FLSet& set) {
    set.Add<BoolEntry>(
        "filterActive",
        Access<DevicePort, bool>([](const DevicePort& p) { return p.Filter.FilterActive.load(); },
                                 [](DevicePort& p, bool on) { p.Filter.FilterActive = on; }));
    // One entry holds both filter bounds as a pair, Low first and High second; each half loads or
    // stores its own atomic.
    set.Add<PointEntry>(
        "filterBounds",
        Access<DevicePort, std::int32_t>([](const DevicePort& p) { return p.Filter.Low.load(); },
                                         [](DevicePort& p, std::int32_t v) { p.Filter.Low = v; }),
        Access<DevicePort, std::int32_t>([](const DevicePort& p) { return p.Filter.High.load(); },
                                         [](DevicePort& p, std::int32_t v) { p.Filter.High = v; }));
}

// Written only when on, so projects without it keep their exact text.
void AddAutoReconnect(FLSet& set) {
    set.Add<BoolEntry>("autoReconnect", Field(&DevicePort::AutoReconnect))
        .SetStoredWhen(
            StoredIf<DevicePort>([](const DevicePort& p, int) { return p.AutoReconnect; }));
}

// Applies one change to the settings of a port that keeps them behind a lock.
template <class Port, class Change>
void Update(Port& port, Change change) {
    // Copy, change, write back: the change sees the whole current record, and SetSettings may
    // still adjust it, as ReplayPort does with an unknown speed or a negative port filter.
    typename Port::Config config = port.Settings();
    change(config);
    port.SetSettings(std::move(config));
}

// A string setting of a locked settings record, read and written as one accessor.
template <class Port>
Accessor<std::string> ConfigText(std::string Port::Config::*member) {
    // The member pointer is captured by value, so one accessor serves every port of the kind; the
    // reader copies the whole record to return one string.
    return Access<Port, std::string>([member](const Port& p) { return p.Settings().*member; },
                                     [member](Port& p, std::string text) {
                                         Update(p, [&](auto& c) { c.*member = std::move(text); });
                                     });
}

template <class Port>
Accessor<std::int32_t> ConfigInteger(int Port::Config::*member) {
    // The record's int field is handed out as std::int32_t; a value read from a file goes in
    // through Update like the text settings.
    return Access<Port, std::int32_t>(
        [member](const Port& p) { return p.Settings().*member; },
        [member](Port& p, std::int32_t value) { Update(p, [&](auto& c) { c.*member = value; }); });
}

// The password is a secret: always written empty; a value in an older file is still read.
template <class Port>
void AddPassword(FLSet& set) {
    set.Add<StringEntry>(
        "passwort",
        Access<Port, std::string>([](const Port&) { return std::string(); },
                                  [](Port& p, std::string password) {
                                      // An empty or missing value keeps the password already set,
                                      // so loading a file saved with the empty value leaves an
                                      // earlier password unchanged.
                                      if (password.empty()) return;
                                      Update(p, [&](auto& c) { c.password = std::move(password); });
                                  }));
}

void AddComKeys(FLSet& set) {
    using P = SerialPort;
    AddDisabled(set);
    set.Add<StringEntry>("port", ConfigText<P>(&P::Config::portName));
    set.Add<IntegerEntry>("baudrate", ConfigInteger<P>(&P::Config::baud));
    set.Add<IntegerEntry>("databit", ConfigInteger<P>(&P::Config::dataBits));
    // Parity is one character: it is written as a one-letter string, and of a longer value read
    // back only the first character counts; an empty one leaves the setting as it was.
    set.Add<StringEntry>(
        "parity",
        Access<P, std::string>([](const P& p) { return std::string(1, p.Settings().parity); },
                               [](P& p, std::string parity) {
                                   if (!parity.empty())
                                       Update(p, [&](auto& c) { c.parity = parity[0]; });
                               }));
    set.Add<IntegerEntry>("stopbit", ConfigInteger<P>(&P::Config::stopBits));
    AddFilter(set);
    AddAutoReconnect(set);
}

void AddUdpKeys(FLSet& set) {
    using P = UdpPort;
    AddDisabled(set);
    set.Add<StringEntry>("ip", Field(&P::OwnIP));
    set.Add<StringEntry>("port", Field(&P::OwnPort));
    // The own address and port are plain fields; each peer half goes through SetPeer with the
    // other half as it is now, so the two keys may come in either order.
    set.Add<StringEntry>("clientIp", Access<P, std::string>([](const P& p) { return p.PeerIP(); },
                                                            [](P& p, std::string ip) {
                                                                p.SetPeer(ip, p.PeerPort());
                                                            }));
    set.Add<StringEntry>(
        "clientPort",
        Access<P, std::string>([](const P& p) { return p.PeerPort(); },
                               [](P& p, std::string port) { p.SetPeer(p.PeerIP(), port); }));
    AddFilter(set);
}

void AddUrlKeys(FLSet& set) {
    using P = UrlPort;
    AddDisabled(set);
    set.Add<StringEntry>("url", ConfigText<P>(&P::Config::url));
    set.Add<IntegerEntry>("timeout", ConfigInteger<P>(&P::Config::timeoutMs));
    set.Add<StringEntry>("username", ConfigText<P>(&P::Config::userName));
    AddPassword<P>(set);
    AddFilter(set);
}

void AddTcpKeys(FLSet& set) {
    using P = TcpPort;
    AddDisabled(set);
    set.Add<StringEntry>("host", ConfigText<P>(&P::Config::host));
    set.Add<IntegerEntry>("port", ConfigInteger<P>(&P::Config::port));
    AddFilter(set);
    AddAutoReconnect(set);
}

void AddReplayKeys(FLSet& set) {
    using P = ReplayPort;
    AddDisabled(set);
    set.Add<StringEntry>("file", ConfigText<P>(&P::Config::file));
    set.Add<IntegerEntry>("portFilter", ConfigInteger<P>(&P::Config::portFilter));
    set.Add<IntegerEntry>("speed", ConfigInteger<P>(&P::Config::speed));
    set.Add<BoolEntry>("loop", Access<P, bool>([](const P& p) { return p.Settings().loop; },
                                               [](P& p, bool loop) {
                                                   Update(p, [&](auto& c) { c.loop = loop; });
                                               }));
    AddFilter(set);
}

void AddMqttKeys(FLSet& set) {
    using P = MqttPort;
    AddDisabled(set);
    set.Add<StringEntry>("host", ConfigText<P>(&P::Config::host));
    set.Add<IntegerEntry>("port", ConfigInteger<P>(&P::Config::port));
    // Only a typed id is kept; a generated one is new at every connect.
    set.Add<StringEntry>("clientId", ConfigText<P>(&P::Config::clientId));
    set.Add<StringEntry>("username", ConfigText<P>(&P::Config::userName));
    AddPassword<P>(set);
    set.Add<StringEntry>("subscribeTopic", ConfigText<P>(&P::Config::subscribeTopic));
    set.Add<StringEntry>("publishTopic", ConfigText<P>(&P::Config::publishTopic));
    AddFilter(set);
    AddAutoReconnect(set);
}

}  // namespace

// Each set is added with its key name and provider, then filled with its entries; the pointers
// kept here point into the ProjectFile registry.
PortFileSets::PortFileSets(ProjectFile& fileLoad, PortList& ports) {
    com_ = &fileLoad.AddSet("GXCOMPORT", Creator<SerialPort>(ports));
    AddComKeys(*com_);
    udp_ = &fileLoad.AddSet("GXUDPPORT", Creator<UdpPort>(ports));
    AddUdpKeys(*udp_);
    url_ = &fileLoad.AddSet("GXURLPORT", Creator<UrlPort>(ports));
    AddUrlKeys(*url_);
    tcp_ = &fileLoad.AddSet("GXTCPPORT", Creator<TcpPort>(ports));
    AddTcpKeys(*tcp_);
    mqtt_ = &fileLoad.AddSet("GXMQTTPORT", Creator<MqttPort>(ports));
    AddMqttKeys(*mqtt_);
    // The replay provider also hands the new port a function that asks fileLoad for the project
    // path each time it is called, so the path in force then is used and fileLoad is captured by
    // reference.
    replay_ = &fileLoad.AddSet("GXREPLAYPORT", [&ports, &fileLoad]() -> Persistent* {
        auto port = std::make_unique<ReplayPort>(ports.Hub());
        port->SetProjectPath([&fileLoad] { return fileLoad.ProjectPath(); });
        return &ports.Add(std::move(port));
    });
    AddReplayKeys(*replay_);
}

const FLSet* PortFileSets::SetFor(const DevicePort& port) const {
    // The first kind in this order that the port is, or derives from, decides; a port of none of
    // these kinds gets null.
    if (dynamic_cast<const SerialPort*>(&port) != nullptr) return com_;
    if (dynamic_cast<const UdpPort*>(&port) != nullptr) return udp_;
    if (dynamic_cast<const UrlPort*>(&port) != nullptr) return url_;
    if (dynamic_cast<const TcpPort*>(&port) != nullptr) return tcp_;
    if (dynamic_cast<const MqttPort*>(&port) != nullptr) return mqtt_;
    if (dynamic_cast<const ReplayPort*>(&port) != nullptr) return replay_;
    return nullptr;
}

std::vector<SetBlock> PortFileSets::Blocks(const PortList& ports) const {
    std::vector<SetBlock> blocks;
    for (int i = 0; i < ports.Count(); ++i) {
        // Ports without a set are left out, so the result may be shorter than the list; each block
        // points at the set and at the port itself.
        if (const FLSet* set = SetFor(ports.At(i))) blocks.push_back({set, &ports.At(i)});
    }
    return blocks;
}

}  // namespace gaugix
