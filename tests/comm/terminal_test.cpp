/*
 * Tests the hub's command parser and its channel bookkeeping. A command is '#', the channel
 * digits, a type letter (F for a number, S for text), the payload and ';'. A valid command stores
 * its value and, when forwarding is on, calls each reader registered on the channel through the
 * calc sink. Channel 0 instead hands the raw payload to the console. The fixture wires a
 * RecordingCalc and a RecordingConsole into a fresh hub so tests can see what reached readers; two
 * tests parse from several threads and are meant for thread-sanitizer runs.
 */
#include "comm/terminal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/recording.h"

namespace gaugix {
namespace {

using testing::RecordingCalc;
using testing::RecordingConsole;
using testing::RecordingUser;

class TerminalTest : public ::testing::Test {
  protected:
    // calc holds a reference to the hub, which is declared before it and so is already built.
    TerminalTest() : calc(*hub) {
        hub->SetCalcSink(&calc);
        hub->SetConsole(&console);
    }

    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingCalc calc;
    RecordingConsole console;
};

TEST_F(TerminalTest, ParsesCommandsAndKeepsOldValueOnBadOnes) {
    struct Case {
        const char* command;
        int channel;     // channel to look at afterwards
        double value;    // expected number there (old value 7 unless stored)
        bool forwarded;  // a reader sits on channels 5, 12 and 999
    };
    // Accepted: leading zeros, a comma or point as decimal sign, an exponent, spaces around the
    // number. Refused: an empty or non-numeric payload, a number with both a point and a comma,
    // channel 1000, a missing channel, a lower-case type letter, a space or sign before the
    // digits, a missing '#' or ';', an unknown type letter.
    const Case cases[] = {
        {"#5F12;", 5, 12.0, true},        {"#005F12;", 5, 12.0, true},
        {"#05F-1,5;", 5, -1.5, true},     {"#5F12.5;", 5, 12.5, true},
        {"#999F1e3;", 999, 1000.0, true}, {"#12F 3 ;", 12, 3.0, true},
        {"#5F;", 5, 7.0, false},          {"#5Fabc;", 5, 7.0, false},
        {"#5F1.234,5;", 5, 7.0, false},   {"#1000F1;", 100, 7.0, false},
        {"#F5;", 5, 7.0, false},          {"#5f12;", 5, 7.0, false},
        {"# 5F1;", 5, 7.0, false},        {"#-5F1;", 5, 7.0, false},
        {"#5F12", 5, 7.0, false},         {"5F12;", 5, 7.0, false},
        {"#5X12;", 5, 7.0, false},        {"#;", 5, 7.0, false},
        {"#40F2;", 40, 2.0, false},  // stored, but nobody reads channel 40
    };
    RecordingUser r5(5), r12(12), r999(999);
    hub->RegisterInput(5, &r5);
    hub->RegisterInput(12, &r12);
    hub->RegisterInput(999, &r999);
    for (const auto& c : cases) {
        // Every watched channel is reset to 7, so a refused command shows as 7 left in place.
        // Channel 100 is checked for #1000F1; and shows that the overlong channel number is not
        // cut to its first three digits.
        for (int ch : {5, 12, 40, 100, 999})
            hub->Channel(ch).Value = 7.0;
        // True only when a reader was called. A value stored on a channel no one reads returns
        // false, as for channel 40.
        EXPECT_EQ(hub->ParseCommand(c.command, nullptr, true), c.forwarded) << c.command;
        EXPECT_EQ(hub->Value(c.channel), c.value) << c.command;
    }
}

TEST_F(TerminalTest, TypeLetterIsFirstFOrSAtPositionsThreeToFive) {
    RecordingUser r1(1), r12(12);
    hub->RegisterInput(1, &r1);
    hub->RegisterInput(12, &r12);
    // The type letter is the first F or S among the third to fifth characters. In #1S3F; the S is
    // third, so the text is 3F. In #12SF; the S is fourth, so the text is F.
    EXPECT_TRUE(hub->ParseCommand("#1S3F;", nullptr, true));
    EXPECT_TRUE(hub->ParseCommand("#12SF;", nullptr, true));
    EXPECT_EQ(r1.texts, std::vector<std::string>{"3F"});
    EXPECT_EQ(r12.texts, std::vector<std::string>{"F"});
}

TEST_F(TerminalTest, TextsAreStoredAsTheyStandAndEmptyTextForwards) {
    RecordingUser reader(25);
    hub->RegisterInput(25, &reader);
    EXPECT_TRUE(hub->ParseCommand("#25STest;", nullptr, true));
    EXPECT_TRUE(hub->ParseCommand("#25S;", nullptr, true));
    // The backslash and n stay as two characters and the CR is kept: no escapes are decoded and no
    // whitespace is trimmed.
    EXPECT_TRUE(hub->ParseCommand("#25Sa\\nb\r;", nullptr, true));
    EXPECT_EQ(reader.texts, (std::vector<std::string>{"Test", "", "a\\nb\r"}));
    EXPECT_TRUE(reader.numbers.empty());
}

TEST_F(TerminalTest, SilentUpdateStoresWithoutCallingReaders) {
    RecordingUser reader(5);
    hub->RegisterInput(5, &reader);
    // With forwarding off the value is still stored, but no reader runs and ParseCommand returns
    // false.
    EXPECT_FALSE(hub->ParseCommand("#5F12;", nullptr, false));
    EXPECT_EQ(hub->Value(5), 12.0);
    EXPECT_TRUE(reader.numbers.empty());
}

TEST_F(TerminalTest, ReadersAreCalledOnceEachInRegistrationOrderWithTheNewValue) {
    RecordingUser first(5), second(5);
    hub->RegisterInput(5, &first);
    hub->RegisterInput(5, &second);
    hub->RegisterInput(5, &first);  // a second registration is ignored
    // Inputs keeps registration order and holds no duplicates.
    EXPECT_EQ(hub->Channel(5).Inputs, (std::vector<ChannelUser*>{&first, &second}));
    hub->ParseCommand("#5F3;", nullptr, true);
    EXPECT_EQ(first.numbers, std::vector<double>{3.0});
    EXPECT_EQ(second.numbers, std::vector<double>{3.0});
}

TEST_F(TerminalTest, PortFilterBlocksOnlyNonBroadcastChannelsOutsideBounds) {
    ChannelFilter filter;
    filter.FilterActive = true;
    filter.Low = 100;
    filter.High = 200;
    const struct {
        const char* command;
        int channel;
        bool stored;
    } cases[] = {
        {"#150F1;", 150, true}, {"#100F1;", 100, true},  {"#200F1;", 200, true},
        {"#99F1;", 99, false},  {"#201F1;", 201, false}, {"#49F1;", 49, true},
        {"#50F1;", 50, false},
    };
    // With the filter active, channels 50 and up are stored only within Low to High inclusive: 99
    // and 201 are blocked, while 49 passes because channels below 50 are never filtered.
    for (const auto& c : cases) {
        hub->Channel(c.channel).Value = 0.0;
        hub->ParseCommand(c.command, &filter, true);
        EXPECT_EQ(hub->Value(c.channel), c.stored ? 1.0 : 0.0) << c.command;
    }
    // An inactive filter lets every channel through, whatever its bounds.
    filter.FilterActive = false;
    hub->ParseCommand("#99F1;", &filter, true);
    EXPECT_EQ(hub->Value(99), 1.0);
    hub->ParseCommand("#201F1;", nullptr, true);  // no port: no filter
    EXPECT_EQ(hub->Value(201), 1.0);
}

TEST_F(TerminalTest, ChannelZeroGoesToTheConsoleUnconverted) {
    // Channel 0 passes everything after the channel digits, type letter included, to the console
    // unchanged. The leading zeros in #000 still select channel 0.
    EXPECT_TRUE(hub->ParseCommand("#0SEins\\n;", nullptr, true));
    EXPECT_TRUE(hub->ParseCommand("#0F12,3;", nullptr, true));
    EXPECT_TRUE(hub->ParseCommand("#000S;", nullptr, true));
    EXPECT_EQ(console.texts, (std::vector<std::string>{"SEins\\n", "F12,3", "S"}));
    // Nothing is stored as a value on channel 0 itself.
    EXPECT_EQ(hub->Value(0), 0.0);
    console.takes = false;
    // The result is the console's answer, so it is false when the console refuses the text. It is
    // also false when no console is set.
    EXPECT_FALSE(hub->ParseCommand("#0SZwei;", nullptr, true));
    hub->SetConsole(nullptr);
    EXPECT_FALSE(hub->ParseCommand("#0SDrei;", nullptr, true));
}

TEST_F(TerminalTest, ResetValuesKeepsTextsAndRegistrations) {
    RecordingUser reader(8);
    hub->RegisterInput(8, &reader);
    hub->ParseCommand("#8F4;", nullptr, true);
    hub->ParseCommand("#8SHallo;", nullptr, true);
    // ResetValues zeroes only the numbers; texts and readers remain.
    hub->ResetValues();
    EXPECT_EQ(hub->Value(8), 0.0);
    EXPECT_EQ(hub->TextCopy(8), "Hallo");
    EXPECT_EQ(hub->Channel(8).Inputs.size(), 1u);
}

TEST_F(TerminalTest, ClearAndUnregisterEmptyTheLists) {
    RecordingUser a(3), b(3);
    hub->RegisterInput(3, &a);
    hub->RegisterInput(4, &b);
    hub->RegisterOutput(3, &a);
    hub->RegisterOutput(3, &b);
    // a is removed from every input and output list it is in, while b keeps its place.
    hub->Unregister(&a);
    EXPECT_TRUE(hub->Channel(3).Inputs.empty());
    EXPECT_EQ(hub->Channel(3).Outputs, std::vector<ChannelUser*>{&b});
    hub->ParseCommand("#3F1;", nullptr, true);
    // a was unregistered before this parse, so it records nothing.
    EXPECT_TRUE(a.numbers.empty());
    hub->ClearInputs();
    hub->ClearOutputs();
    EXPECT_TRUE(hub->Channel(4).Inputs.empty());
    EXPECT_TRUE(hub->Channel(3).Outputs.empty());
}

// Unregistering skips users the hub knows are in no list; a user cleared from one kind of
// list but still in the other must still be found and removed.
TEST_F(TerminalTest, UnregisterFindsUsersAfterPartialClears) {
    RecordingUser a(5), b(5);
    // a is first cleared from the inputs while it is still in the outputs of channel 6. It is then
    // cleared from the outputs and added again as an input. Each Unregister must find it wherever
    // it now is.
    hub->RegisterInput(5, &a);
    hub->RegisterOutput(6, &a);
    hub->ClearInputs();
    hub->RegisterInput(7, &b);
    hub->Unregister(&a);
    EXPECT_TRUE(hub->Channel(6).Outputs.empty());
    hub->ClearOutputs();
    hub->RegisterInput(8, &a);
    hub->Unregister(&a);
    hub->Unregister(&a);  // twice is harmless
    EXPECT_TRUE(hub->Channel(8).Inputs.empty());
    EXPECT_EQ(hub->Channel(7).Inputs, std::vector<ChannelUser*>{&b});
}

TEST_F(TerminalTest, OverLongCommandIsRefused) {
    std::string command = "#7S" + std::string(251, 'x') + ";";  // 255 characters
    ASSERT_EQ(command.size(), kMaxCommandLength);
    // 3 + 251 + 1 = 255 characters, exactly kMaxCommandLength, is still accepted: the 251 x are
    // stored. The result is false only because no reader sits on channel 7.
    EXPECT_FALSE(hub->ParseCommand(command, nullptr, true));
    EXPECT_EQ(hub->TextCopy(7), std::string(251, 'x'));
    // At 256 characters the command is refused, and the stored text stays as it was.
    command.insert(3, "y");
    EXPECT_FALSE(hub->ParseCommand(command, nullptr, true));
    EXPECT_EQ(hub->TextCopy(7), std::string(251, 'x'));
}

TEST_F(TerminalTest, FormatNumberFollowsTheDecimalSetting) {
    // The decimal setting chooses the separator FormatNumber writes.
    hub->SetDecimalSetting(DecimalSetting::Comma);
    EXPECT_EQ(hub->FormatNumber(12.5), "12,5");
    hub->SetDecimalSetting(DecimalSetting::Point);
    EXPECT_EQ(hub->FormatNumber(12.5), "12.5");
}

// Values written by port threads are read outside the lock by the display; run under TSan.
TEST_F(TerminalTest, ConcurrentParsersAndLockFreeReaders) {
    RecordingUser reader(9);
    hub->RegisterInput(9, &reader);
    std::atomic<bool> stop{false};
    // Reads without any lock. Any value other than 0 or one of the two values sent would be a torn
    // write.
    std::thread display([&] {
        while (!stop) {
            const double v = hub->Value(9);
            ASSERT_TRUE(v == 0.0 || v == 1.5 || v == -2.25);
        }
    });
    std::vector<std::thread> ports;
    // One thread sends with a comma as decimal sign, the other with a point; both are valid
    // numbers.
    for (const char* command : {"#9F1,5;", "#9F-2.25;"}) {
        ports.emplace_back([&, command] {
            for (int i = 0; i < 20000; ++i)
                hub->ParseCommand(command, nullptr, true);
        });
    }
    for (auto& t : ports)
        t.join();
    stop = true;
    display.join();
    // All 2 × 20000 forwarded commands reached the reader, so no call was lost while the two
    // threads competed.
    EXPECT_EQ(reader.numbers.size(), 40000u);
}

// What the quick view lists: channels that received a valid value after the filter, in order
// of their first value, with the kind of that value; nothing for channel 0 or refused input.
TEST_F(TerminalTest, ArrivalsListChannelsInOrderOfTheirFirstValidValue) {
    ChannelFilter filter;
    filter.FilterActive = true;
    filter.Low = 100;
    filter.High = 199;
    struct Sent {
        const char* command;
        const ChannelFilter* filter;
        bool forward;
    };
    // Trace: #12F1; lists 12 as Number. #0 goes to the console and is not listed. #7S lists 7 as
    // Text. The later text on 12 changes neither its place nor its kind. #5Fabc; is refused and
    // #250 is filtered away, but 150 passes. The silent #3F2; is listed. #1000 is out of range.
    // The order is therefore 12, 7, 150, 3.
    const Sent sent[] = {
        {"#12F1;", nullptr, true},     {"#0SHallo;", nullptr, true},  // console
        {"#7Sfertig;", nullptr, true}, {"#12Sjetzt Text;", nullptr, true},
        {"#5Fabc;", nullptr, true},                                // not a number: refused
        {"#250F1;", &filter, true},                                // filtered away
        {"#150F1;", &filter, true},    {"#3F2;", nullptr, false},  // silent update counts
        {"#1000F1;", nullptr, true},                               // no such channel
    };
    for (const Sent& s : sent)
        hub->ParseCommand(s.command, s.filter, s.forward);

    const ChannelArrivals& arrivals = hub->Arrivals();
    std::vector<int> order;
    for (int i = 0; i < arrivals.Count(); ++i)
        order.push_back(arrivals.At(i));
    EXPECT_EQ(order, (std::vector<int>{12, 7, 150, 3}));
    EXPECT_EQ(arrivals.KindOf(12), ChannelArrivals::Kind::Number);  // the first value's kind
    EXPECT_EQ(arrivals.KindOf(7), ChannelArrivals::Kind::Text);
    EXPECT_EQ(arrivals.KindOf(5), ChannelArrivals::Kind::None);
    EXPECT_EQ(arrivals.KindOf(0), ChannelArrivals::Kind::None);
}

// The list is read by the display while port threads add to it; run under TSan.
TEST_F(TerminalTest, ArrivalsAreReadWhileParsersAddThem) {
    std::atomic<bool> stop{false};
    std::thread display([&] {
        while (!stop) {
            const ChannelArrivals& arrivals = hub->Arrivals();
            // Count is read once, so entries added during the loop are skipped. Every entry
            // already counted must have its kind set.
            const int count = arrivals.Count();
            for (int i = 0; i < count; ++i)
                ASSERT_NE(arrivals.KindOf(arrivals.At(i)), ChannelArrivals::Kind::None);
        }
    });
    std::vector<std::thread> ports;
    for (int first : {1, 2}) {
        ports.emplace_back([&, first] {
            // One thread takes the odd channels and the other the even ones, from 1 to
            // kChannelCount - 1. Together they send every channel except 0 once, which makes
            // kChannelCount - 1 entries.
            for (int channel = first; channel < kChannelCount; channel += 2)
                hub->ParseCommand("#" + std::to_string(channel) + "F1;", nullptr, true);
        });
    }
    for (auto& t : ports)
        t.join();
    stop = true;
    display.join();
    EXPECT_EQ(hub->Arrivals().Count(), kChannelCount - 1);
}

// After a run of silent updates every reader hears once of its texts and once of its numbers,
// also a reader of both kinds of channel.
TEST_F(TerminalTest, RecalculateHandsEachReaderItsTextsAndNumbersOnce) {
    RecordingUser both(5), numbers(6);
    hub->RegisterInput(5, &both);
    hub->RegisterInput(7, &both);
    hub->RegisterInput(6, &numbers);
    // both reads text channel 5 and number channel 7; numbers reads number channels 6 and 7.
    // Channel 7 is shared by both readers.
    hub->RegisterInput(7, &numbers);
    hub->ParseCommand("#5SText;", nullptr, false);
    hub->ParseCommand("#7F2;", nullptr, false);
    hub->ParseCommand("#6F3;", nullptr, false);
    std::bitset<kChannelCount> numberChannels;
    std::bitset<kChannelCount> textChannels;
    numberChannels.set(6).set(7);
    textChannels.set(5);
    // Recalculate gets the changed channels as one bitset per kind and calls each affected reader
    // at most once per kind.
    hub->Recalculate(numberChannels, textChannels);
    EXPECT_EQ(both.texts, (std::vector<std::string>{"Text"}));
    EXPECT_EQ(both.numbers.size(), 1u);
    // numbers heard of 6 and 7 in one call, and records the value of its own channel, 3.
    EXPECT_EQ(numbers.numbers, (std::vector<double>{3}));
    EXPECT_TRUE(numbers.texts.empty());
}

}  // namespace
}  // namespace gaugix
