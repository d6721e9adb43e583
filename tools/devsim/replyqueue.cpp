/*
 * Holds outgoing commands in two queues, reactions and signals, and drains them into size-limited
 * replies. Add routes each command by origin. Put replaces a channel's held value or caps the
 * console lines, keeping the byte total current. TakeReply empties reactions before signals and
 * stops at the first command that does not fit.
 */
#include "replyqueue.h"

#include <algorithm>

namespace gaugix::devsim {

bool ReplyQueue::Put(std::deque<OutCommand>& list, OutCommand command) {
    const auto onChannel = [&](const OutCommand& held) { return held.channel == command.channel; };
    bool fresh = true;
    if (command.channel != 0) {
        const auto same = std::find_if(list.begin(), list.end(), onChannel);
        if (same != list.end()) {
            // The text is replaced in place, so the channel keeps its queue position; a held
            // 10-byte text replaced by a 12-byte one raises bytes_ by 2.
            bytes_ = bytes_ - same->text.size() + command.text.size();
            same->text = std::move(command.text);
            return false;
        }
    } else if (static_cast<std::size_t>(std::count_if(list.begin(), list.end(), onChannel)) >=
               kMaxConsoleLines) {
        const auto oldest = std::find_if(list.begin(), list.end(), onChannel);
        bytes_ -= oldest->text.size();
        list.erase(oldest);
        fresh = false;
    }
    bytes_ += command.text.size();
    list.push_back(std::move(command));
    return fresh;
}

void ReplyQueue::Add(OutCommand command) {
    if (command.origin == Origin::Reaction) {
        Put(reactions_, std::move(command));
    } else if (!Put(signals_, std::move(command))) {
        signalsFull_ = true;
    }
}

std::string ReplyQueue::TakeReply() {
    std::string reply;
    for (std::deque<OutCommand>* list : {&reactions_, &signals_}) {
        while (!list->empty()) {
            const std::string& text = list->front().text;
            if (text.size() <= replyLimit_) {
                if (reply.size() + text.size() > replyLimit_) break;
                reply += text;
                ++taken_;
            }  // else it could never fit: dropped rather than blocking the queue
            // Subtracted before pop_front, since `text` refers into the element being popped.
            bytes_ -= text.size();
            list->pop_front();
        }
        if (!list->empty()) break;  // keep the order: nothing jumps a command that did not fit
    }
    signalsFull_ = false;
    return reply;
}

}  // namespace gaugix::devsim
