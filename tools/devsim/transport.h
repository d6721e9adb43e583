#pragma once

#include <poll.h>

#include <string>
#include <vector>

#include "commandsink.h"

namespace gaugix::devsim {

// One link to the peer, driven by the simulator's poll loop: the loop asks for the descriptors
// to watch, waits, and hands the results back; received bytes go to the transport's receiver.
//
// Threads: one owner (the simulator's loop); nothing blocks.
class Transport : public CommandSink {
  public:
    // The first line printed on start, naming the link ("udp: ...", "serial: ...", "http: ...").
    virtual std::string Describe() const = 0;

    // Appends the descriptors to watch, with the events wanted now.
    virtual void AddPollFds(std::vector<pollfd>& fds) = 0;
    // Handles the results of the descriptors added by the last AddPollFds, starting at `first`.
    virtual void HandlePoll(const std::vector<pollfd>& fds, std::size_t first) = 0;

    // True when the link could take a signal at once without piling up a backlog; the loop
    // sends "as fast as the link allows" only while this holds.
    virtual bool Ready() const = 0;

    // Commands handed to the link so far (datagrams sent, bytes queued for the line, commands
    // put into replies).
    virtual long long CommandsSent() const = 0;
};

}  // namespace gaugix::devsim
