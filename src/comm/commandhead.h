#pragma once

#include <cstddef>
#include <string_view>

namespace gaugix {

// The head of a framed command ("#5F12;", "#13SText;"): "#", 1 to 3 channel digits and the
// type letter, which is the first "F" or "S" at index 2, 3 or 4. The hub reads every command
// by it; a replay's jump reads the commands it skips by it, so both agree on the channel.
struct CommandHead {
    std::size_t typeIndex = 0;  // where the type letter stands
    int channel = 0;
    bool number = false;  // "F"; "S" is a text

    // False when `command` has no such head. The "#" and the rest are not checked.
    static bool Read(std::string_view command, CommandHead& head) {
        std::size_t type = 0;
        for (std::size_t i = 2; i <= 4 && i < command.size(); ++i) {
            if (command[i] == 'F' || command[i] == 'S') {
                type = i;
                break;
            }
        }
        if (type == 0) return false;
        int channel = 0;
        for (std::size_t i = 1; i < type; ++i) {
            if (command[i] < '0' || command[i] > '9') return false;
            channel = channel * 10 + (command[i] - '0');
        }
        head = {type, channel, command[type] == 'F'};
        return true;
    }
};

}  // namespace gaugix
