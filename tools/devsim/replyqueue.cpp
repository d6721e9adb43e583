#include "replyqueue.h"

#include <algorithm>

namespace gaugix::devsim {

void ReplyQueue::Put(std::deque<OutCommand>& list, OutCommand command) {
    if (command.channel != 0) {
        const auto same = std::find_if(list.begin(), list.end(), [&](const OutCommand& held) {
            return held.channel == command.channel;
        });
        if (same != list.end()) {
            bytes_ = bytes_ - same->text.size() + command.text.size();
            same->text = std::move(command.text);
            return;
        }
    } else {
        const auto lines = std::count_if(list.begin(), list.end(),
                                         [](const OutCommand& held) { return held.channel == 0; });
        if (static_cast<std::size_t>(lines) >= kMaxConsoleLines) {
            const auto oldest = std::find_if(
                list.begin(), list.end(), [](const OutCommand& held) { return held.channel == 0; });
            bytes_ -= oldest->text.size();
            list.erase(oldest);
        }
    }
    bytes_ += command.text.size();
    list.push_back(std::move(command));
}

void ReplyQueue::Add(OutCommand command) {
    Put(command.origin == Origin::Reaction ? reactions_ : signals_, std::move(command));
}

std::string ReplyQueue::TakeReply() {
    std::string reply;
    for (std::deque<OutCommand>* list : {&reactions_, &signals_}) {
        // A command that could never fit is dropped rather than blocking the queue.
        while (!list->empty() && list->front().text.size() > replyLimit_) {
            bytes_ -= list->front().text.size();
            list->pop_front();
        }
        while (!list->empty() && reply.size() + list->front().text.size() <= replyLimit_) {
            reply += list->front().text;
            bytes_ -= list->front().text.size();
            list->pop_front();
        }
        if (!list->empty()) break;  // keep the order: nothing jumps a command that did not fit
    }
    return reply;
}

}  // namespace gaugix::devsim
