/*
 * Registers the project-file key sets of the three port kinds and maps each live port back to its
 * set for saving. The constructor adds one set per kind to the file loader, each with a provider
 * that appends a new port of that kind to the port list, and then fills the set with its keys.
 * Each key pairs a name with a getter and a setter on the port, and the keys shared by all kinds
 * come from common helpers. Blocks walks the port list and pairs each port with the set that
 * SetFor picks from the port's dynamic type.
 */
#include "portfilesets.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "accessor.h"
#include "comport.h"
#include "fileloader.h"
#include "flebool.h"
#include "fleinteger.h"
#include "fleintxy.h"
#include "flestring.h"
#include "flset.h"
#include "portlist.h"
#include "udpport.h"
#include "urlport.h"

namespace gaugix {

namespace {

// The provider captures the port list by reference, so the list must outlive the set. Each call
// builds a Port on the list's hub, hands ownership to the list and returns a pointer to the port
// now held there.
template <class Port>
FLSet::Provider Creator(PortList& ports) {
    return [&ports]() -> Persistent* { return &ports.Add(std::make_unique<Port>(ports.Hub())); };
}

void AddDisabled(FLSet& set) {
    set.Add<FLEBool>("disabled", Field(&GXPort::Disabled));
}

// The filter members are atomics, so the getters load them and the setters store into them.
// "filterBounds" is a single key that carries Low and High as one pair.
void AddFilter(FLSet& set) {
    set.Add<FLEBool>(
        "filterActive",
        Access<GXPort, bool>([](const GXPort& p) { return p.Filter.FilterActive.load(); },
                             [](GXPort& p, bool on) { p.Filter.FilterActive = on; }));
    set.Add<FLEIntXY>(
        "filterBounds",
        Access<GXPort, std::int32_t>([](const GXPort& p) { return p.Filter.Low.load(); },
                                     [](GXPort& p, std::int32_t v) { p.Filter.Low = v; }),
        Access<GXPort, std::int32_t>([](const GXPort& p) { return p.Filter.High.load(); },
                                     [](GXPort& p, std::int32_t v) { p.Filter.High = v; }));
}

void AddComKeys(FLSet& set) {
    using P = ComPort;
    AddDisabled(set);
    set.Add<FLEString>(
        "port", Access<P, std::string>([](const P& p) { return p.Settings.portName; },
                                       [](P& p, std::string name) { p.Settings.portName = name; }));
    set.Add<FLEInteger>("baudrate", Access<P, std::int32_t>(
                                        [](const P& p) { return p.Settings.baud; },
                                        [](P& p, std::int32_t baud) { p.Settings.baud = baud; }));
    set.Add<FLEInteger>(
        "databit",
        Access<P, std::int32_t>([](const P& p) { return p.Settings.dataBits; },
                                [](P& p, std::int32_t bits) { p.Settings.dataBits = bits; }));
    // The parity is held as one character but exposed as a one-character string. On reading, only
    // the first character is taken, and an empty value leaves the current parity unchanged.
    set.Add<FLEString>("parity", Access<P, std::string>(
                                     [](const P& p) { return std::string(1, p.Settings.parity); },
                                     [](P& p, std::string parity) {
                                         if (!parity.empty()) p.Settings.parity = parity[0];
                                     }));
    set.Add<FLEInteger>(
        "stopbit",
        Access<P, std::int32_t>([](const P& p) { return p.Settings.stopBits; },
                                [](P& p, std::int32_t bits) { p.Settings.stopBits = bits; }));
    AddFilter(set);
}

void AddUdpKeys(FLSet& set) {
    using P = UdpPort;
    AddDisabled(set);
    set.Add<FLEString>("ip", Field(&P::OwnIP));
    set.Add<FLEString>("port", Field(&P::OwnPort));
    // The peer address and peer port can only be set together through SetPeer, so each setter
    // passes the other half through unchanged. Either key may therefore come first in a block, and
    // both values end up set.
    set.Add<FLEString>("clientIp", Access<P, std::string>(
                                       [](const P& p) { return p.PeerIP(); },
                                       [](P& p, std::string ip) { p.SetPeer(ip, p.PeerPort()); }));
    set.Add<FLEString>("clientPort", Access<P, std::string>([](const P& p) { return p.PeerPort(); },
                                                            [](P& p, std::string port) {
                                                                p.SetPeer(p.PeerIP(), port);
                                                            }));
    AddFilter(set);
}

// Applies one change to a URL port's settings.
template <class Change>
void Update(UrlPort& port, Change change) {
    // Copy, change, write back: the whole config is copied, one field is changed, and the result
    // goes back through SetSettings. Each key therefore leaves the other URL settings as they
    // were.
    UrlPort::Config config = port.Settings();
    change(config);
    port.SetSettings(std::move(config));
}

void AddUrlKeys(FLSet& set) {
    using P = UrlPort;
    AddDisabled(set);
    set.Add<FLEString>(
        "url", Access<P, std::string>([](const P& p) { return p.Settings().url; },
                                      [](P& p, std::string url) {
                                          Update(p, [&](auto& c) { c.url = std::move(url); });
                                      }));
    set.Add<FLEInteger>("timeout",
                        Access<P, std::int32_t>([](const P& p) { return p.Settings().timeoutMs; },
                                                [](P& p, std::int32_t ms) {
                                                    Update(p, [&](auto& c) { c.timeoutMs = ms; });
                                                }));
    set.Add<FLEString>(
        "username",
        Access<P, std::string>([](const P& p) { return p.Settings().userName; },
                               [](P& p, std::string user) {
                                   Update(p, [&](auto& c) { c.userName = std::move(user); });
                               }));
    // The password is a secret: always written empty; a value in an older file is still read.
    set.Add<FLEString>("passwort", Access<P, std::string>([](const P&) { return std::string(); },
                                                          [](P& p, std::string password) {
                                                              // An empty value is skipped, so a file written with
                                                              // the blanked password does not overwrite the
                                                              // password already on the port.
                                                              if (password.empty()) return;
                                                              Update(p, [&](auto& c) {
                                                                  c.password = std::move(password);
                                                              });
                                                          }));
    AddFilter(set);
}

}  // namespace

// The set pointers refer to sets held in the file loader's registry, so the file loader must
// outlive this object. Keys are added right after each set is created.
PortFileSets::PortFileSets(FileLoad& fileLoad, PortList& ports) {
    com_ = &fileLoad.AddSet("GXCOMPORT", Creator<ComPort>(ports));
    AddComKeys(*com_);
    udp_ = &fileLoad.AddSet("GXUDPPORT", Creator<UdpPort>(ports));
    AddUdpKeys(*udp_);
    url_ = &fileLoad.AddSet("GXURLPORT", Creator<UrlPort>(ports));
    AddUrlKeys(*url_);
}

// The kinds are tested in the order COM, UDP, URL. A port of none of these kinds gets null, and
// Blocks then leaves it out of the saved file.
const FLSet* PortFileSets::SetFor(const GXPort& port) const {
    if (dynamic_cast<const ComPort*>(&port) != nullptr) return com_;
    if (dynamic_cast<const UdpPort*>(&port) != nullptr) return udp_;
    if (dynamic_cast<const UrlPort*>(&port) != nullptr) return url_;
    return nullptr;
}

std::vector<SetBlock> PortFileSets::Blocks(const PortList& ports) const {
    std::vector<SetBlock> blocks;
    for (int i = 0; i < ports.Count(); ++i) {
        // Each block keeps a pointer to the port in the list. The pointer stays valid only while
        // that port is still listed.
        if (const FLSet* set = SetFor(ports.At(i))) blocks.push_back({set, &ports.At(i)});
    }
    return blocks;
}

}  // namespace gaugix
