/*
 * Builds the wire form of a command together with its channel and origin. NumberCommand formats
 * the number with the shared number formatter and a '.' decimal point, for example channel 10 and
 * 1.5 giving "#10F1.5;". TextCommand puts the text in as it stands.
 */
#include "outcommand.h"

#include "comm/numberformat.h"

namespace gaugix::devsim {

OutCommand NumberCommand(int channel, double value, Origin origin) {
    char number[kFormatNumberMax];
    const std::size_t length = FormatNumberTo(number, value, '.');
    std::string text = "#" + std::to_string(channel) + "F";
    text.append(number, length).push_back(';');
    return {channel, std::move(text), origin};
}

OutCommand TextCommand(int channel, std::string_view text, Origin origin) {
    std::string command = "#" + std::to_string(channel) + "S";
    command.append(text).push_back(';');
    return {channel, std::move(command), origin};
}

}  // namespace gaugix::devsim
