/*
 * Tests the devsim receiver. It frames incoming bytes into commands, logs each framed command as
 * one line, and hands the answers from its ReactionRules to the sink set by SetSink. Datagram
 * input is framed per call, while stream input keeps an unfinished command until the next piece.
 */
#include "receiver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace gaugix::devsim {
namespace {

// Records every offered text and accepts it.
struct RecordingSink : CommandSink {
    std::vector<std::string> offered;
    bool Offer(OutCommand command) override {
        EXPECT_EQ(command.origin, Origin::Reaction);
        offered.push_back(command.text);
        return true;
    }
};

// A log file in memory, read back as text.
class MemoryLog {
  public:
    // open_memstream yields a FILE whose buffer pointer and size are updated on flush and close,
    // which is why Text flushes first.
    MemoryLog() : file_(open_memstream(&data_, &size_)) {}
    ~MemoryLog() {
        // fclose comes first because closing may still write to data_.
        std::fclose(file_);
        std::free(data_);
    }
    std::FILE* File() const { return file_; }
    std::string Text() {
        std::fflush(file_);
        return std::string(data_, size_);
    }

  private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

TEST(ReceiverTest, AnswersValidNumbersAndLogsEveryFramedCommand) {
    MemoryLog log;
    RecordingSink sink;
    Receiver receiver(ReactionRules(Options{}), log.File());
    receiver.SetSink(&sink);

    struct Case {
        std::string input;
        bool stream;
        std::vector<std::string> answers;
    };
    // A decimal comma is answered with a dot. Bad number text, a text type on a number channel and
    // a leading zero in the channel are logged but not answered. A text's carriage return is
    // logged as backslash r, and the line feed does not appear.
    const Case cases[] = {
        {"noise#20F5;#21F6;", false, {"#21F5;"}},
        {"#20F1,5;#22F1;", false, {"#21F1.5;", "#23F1;"}},
        {"/#20F9;", false, {}},  // a silent update is stored, not answered
        {"#20Fabc;#20S7;#020F7;", false, {"#21F7;"}},
        {"#20F", true, {}},  // the rest follows in the next piece
        {"8;", true, {"#21F8;"}},
        {"#20F3", false, {}},  // incomplete at the end of a datagram
        {"#0SHallo\r\n;", false, {}},
        {"#24SHallo Welt;#24F3;", false, {"#25SHallo Welt;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        sink.offered.clear();
        if (c.stream) {
            receiver.FeedStream(c.input);
        } else {
            receiver.FeedDatagram(c.input);
        }
        EXPECT_EQ(sink.offered, c.answers);
    }
    EXPECT_EQ(log.Text(),
              "#20F5;\n#21F6;\n#20F1,5;\n#22F1;\n#20F9;\n#20Fabc;\n#20S7;\n#020F7;\n#20F8;\n"
              "#0SHallo\\r;\n#24SHallo Welt;\n#24F3;\n");
    // Twelve commands were logged, the stream command counted once it was whole. The unfinished
    // #20F3 at the end of its datagram is neither logged nor counted.
    EXPECT_EQ(receiver.CommandsReceived(), 12);
}

}  // namespace
}  // namespace gaugix::devsim
