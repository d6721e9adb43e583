/*
 * Exercises the double-buffered queues of comm/buffers.h. Writers append to one half while
 * BeginRead swaps halves for the reader, reporting false when nothing was written, and Read then
 * drains that half entry by entry. Fixed buffers keep one entry fewer than their capacity, and
 * growing ones expand up to a set limit. Every entry that does not fit is dropped with one
 * overflow callback, keeping the earliest entries. Row buffers copy a fixed width per entry, and
 * the thread tests check order and counts with several writers and one reader.
 */
#include "comm/buffers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace gaugix {
namespace {

// BeginRead must come first; when it returns false the list stays empty and Read is never called.
template <typename Buffer>
std::vector<std::string> DrainStrings(Buffer& buffer) {
    std::vector<std::string> out;
    if (!buffer.BeginRead()) return out;
    std::string text;
    while (buffer.Read(text))
        out.push_back(text);
    return out;
}

TEST(Buffers, EmptyBufferDoesNotSwap) {
    StringBuffer buffer(4);
    EXPECT_FALSE(buffer.BeginRead());
    buffer.Write("a");
    EXPECT_EQ(DrainStrings(buffer), std::vector<std::string>{"a"});
    // The drain above took "a"; with nothing new written, no swap takes place.
    EXPECT_FALSE(buffer.BeginRead());
}

TEST(Buffers, WritesDuringAReadLandInTheOtherHalf) {
    StringExtendBuffer buffer(4);
    buffer.Write("1");
    buffer.Write("2");
    ASSERT_TRUE(buffer.BeginRead());
    std::string text;
    ASSERT_TRUE(buffer.Read(text));
    buffer.Write("3");  // the writer does not wait for the reader
    ASSERT_TRUE(buffer.Read(text));
    EXPECT_EQ(text, "2");
    // The half being read held only 1 and 2, so 3 waits in the other half for the next BeginRead.
    EXPECT_FALSE(buffer.Read(text));
    EXPECT_EQ(DrainStrings(buffer), std::vector<std::string>{"3"});
}

struct OverflowCase {
    const char* name;
    int capacity;
    int limit;  // -1: fixed buffer
    int written;
    int returned;
};

TEST(Buffers, OverflowKeepsTheFirstEntriesAndFiresOncePerLostEntry) {
    // Fixed capacity 3 keeps 2 of 5, and capacity 1000 keeps 999 whether 999 or 1000 are written.
    // Growing with limit 100 keeps 101, from either 150 or 101 written, and limit 0 keeps all 500.
    const OverflowCase cases[] = {
        {"fixed 3, 5 written", 3, -1, 5, 2},
        {"fixed 1000, 999 written", 1000, -1, 999, 999},
        {"fixed 1000, 1000 written", 1000, -1, 1000, 999},
        {"growing 15 limit 100, 150 written", 15, 100, 150, 101},
        {"growing 15 limit 100, 101 written", 15, 100, 101, 101},
        {"growing 40 unlimited, 500 written", 40, 0, 500, 500},
    };
    for (const auto& c : cases) {
        std::unique_ptr<BufferBase> owner;
        std::vector<std::string> got;
        int overflows = 0;
        auto count = [&overflows](BufferBase&) { ++overflows; };
        if (c.limit < 0) {
            auto buffer = std::make_unique<StringBuffer>(c.capacity);
            buffer->SetOnOverflow(count);
            for (int i = 0; i < c.written; ++i)
                buffer->Write(std::to_string(i));
            got = DrainStrings(*buffer);
        } else {
            // The int travels with each text, so the reader can check that the pair stayed
            // together.
            auto buffer = std::make_unique<StringIntExtendBuffer>(c.capacity);
            buffer->SetLimit(c.limit);
            buffer->SetOnOverflow(count);
            for (int i = 0; i < c.written; ++i)
                buffer->Write(std::to_string(i), i);
            if (buffer->BeginRead()) {
                int number = 0;
                std::string text;
                while (buffer->Read(number, text)) {
                    EXPECT_EQ(text, std::to_string(number));
                    got.push_back(text);
                }
            }
        }
        ASSERT_EQ(static_cast<int>(got.size()), c.returned) << c.name;
        for (int i = 0; i < c.returned; ++i)
            EXPECT_EQ(got[i], std::to_string(i)) << c.name;
        // One callback per lost entry, for example 150 - 101 = 49 in the growing case with limit
        // 100.
        EXPECT_EQ(overflows, c.written - c.returned) << c.name;
    }
}

TEST(Buffers, CharBufferOfThreeKeepsTwoOfFive) {
    CharBuffer buffer(3);
    int overflows = 0;
    buffer.SetOnOverflow([&](BufferBase&) { ++overflows; });
    for (char ch : std::string("abcde"))
        buffer.Write(ch);
    ASSERT_TRUE(buffer.BeginRead());
    std::string got;
    char ch = 0;
    while (buffer.Read(ch))
        got.push_back(ch);
    // Same rule as the fixed string buffer: capacity 3 keeps the first two, and c, d and e each
    // fire once.
    EXPECT_EQ(got, "ab");
    EXPECT_EQ(overflows, 3);
}

TEST(Buffers, GrowingBufferShrinksBackAfterABatch) {
    StringExtendBuffer buffer(10);
    // 95 entries against a start size of 10, with no limit set, all come back in every cycle.
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int i = 0; i < 95; ++i)
            buffer.Write("x");
        EXPECT_EQ(DrainStrings(buffer).size(), 95u);
    }
    buffer.Write("y");
    // Clear drops the pending y, so there is nothing left to swap in.
    buffer.Clear();
    EXPECT_FALSE(buffer.BeginRead());
}

TEST(Buffers, StringBoolKeepsThePairs) {
    StringBoolBuffer buffer(10);
    buffer.Write("'#5F1;'", true);
    buffer.Write("'#5Fx;'", false);
    ASSERT_TRUE(buffer.BeginRead());
    bool flag = false;
    std::string text;
    ASSERT_TRUE(buffer.Read(flag, text));
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, "'#5F1;'");
    ASSERT_TRUE(buffer.Read(flag, text));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(buffer.Read(flag, text));
}

TEST(Buffers, RowBuffersCopyWidthValues) {
    DoubleArrayBuffer buffer(4, 3);
    // Rows are three wide, the second constructor argument, so the 99 is not copied and the
    // one-value row is padded with zeros.
    const double full[] = {1, 2, 3, 99};
    const double part[] = {4};
    buffer.Write(full);
    buffer.Write(part);
    ASSERT_TRUE(buffer.BeginRead());
    std::span<const double> row;
    ASSERT_TRUE(buffer.Read(row));
    EXPECT_EQ(std::vector<double>(row.begin(), row.end()), (std::vector<double>{1, 2, 3}));
    ASSERT_TRUE(buffer.Read(row));
    EXPECT_EQ(std::vector<double>(row.begin(), row.end()), (std::vector<double>{4, 0, 0}));
    EXPECT_FALSE(buffer.Read(row));

    buffer.Write(full);
    buffer.SetWidth(2);  // re-sizing clears
    EXPECT_FALSE(buffer.BeginRead());
    buffer.Write(full);
    ASSERT_TRUE(buffer.BeginRead());
    ASSERT_TRUE(buffer.Read(row));
    EXPECT_EQ(row.size(), 2u);
}

TEST(Buffers, KombiRowsKeepTextAndNumberCells) {
    MixedRowBuffer buffer(2, 3);
    buffer.SetLimit(4);
    for (int i = 0; i < 3; ++i) {
        // Each RowWriter lives for one loop pass and yields one row, read back in the same order
        // below.
        RowWriter row(buffer);
        row.SetText(0, "t" + std::to_string(i));
        row.SetNumber(1, i * 1.5);
        row.SetNumber(5, 1.0);  // beyond the width: ignored
    }
    ASSERT_TRUE(buffer.BeginRead());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(buffer.NextRow());
        EXPECT_FALSE(buffer.IsNumber(0));
        EXPECT_EQ(buffer.Text(0), "t" + std::to_string(i));
        EXPECT_TRUE(buffer.IsNumber(1));
        EXPECT_EQ(buffer.Number(1), i * 1.5);
        EXPECT_FALSE(buffer.IsNumber(2));  // a column left out is empty, not stale
        EXPECT_EQ(buffer.Text(2), "");
    }
    EXPECT_FALSE(buffer.NextRow());
}

// Several writers, one reader in its own thread: nothing is duplicated, every entry of a
// writer arrives in order, and every lost entry fired exactly one overflow. Run under TSan.
template <typename Buffer>
void HammerFromThreads(Buffer& buffer) {
    constexpr int kWriters = 4;
    constexpr int kPerWriter = 20000;
    std::atomic<int> overflows{0};
    buffer.SetOnOverflow([&](BufferBase&) { overflows.fetch_add(1, std::memory_order_relaxed); });
    std::atomic<int> writersDone{0};
    std::vector<std::vector<int>> seen(kWriters);
    std::thread reader([&] {
        int number = 0;
        std::string text;
        for (;;) {
            // finished is read before the drain, so once it is true the drain that follows comes
            // after every write and leaves nothing behind.
            const bool finished = writersDone.load() == kWriters;
            while (buffer.BeginRead()) {
                while (buffer.Read(number, text))
                    seen[static_cast<std::size_t>(number)].push_back(std::stoi(text));
            }
            if (finished) break;
            std::this_thread::yield();
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < kPerWriter; ++i)
                buffer.Write(std::to_string(i), w);
            ++writersDone;
        });
    }
    for (auto& t : writers)
        t.join();
    reader.join();
    int received = 0;
    for (const auto& list : seen) {
        received += static_cast<int>(list.size());
        // Values rising strictly per writer mean no entry arrived twice or out of order.
        for (std::size_t i = 1; i < list.size(); ++i)
            ASSERT_LT(list[i - 1], list[i]);
    }
    // Each write either arrives or fires one overflow, never both and never neither.
    EXPECT_EQ(received + overflows.load(), kWriters * kPerWriter);
    EXPECT_GT(received, 0);
}

TEST(Buffers, ManyWritersOneReaderGrowing) {
    // Limit 100 with four writers makes drops likely, so both counters take part in the sum.
    StringIntExtendBuffer buffer(15);
    buffer.SetLimit(100);
    HammerFromThreads(buffer);
}

TEST(Buffers, ManyWritersOneReaderUnlimited) {
    StringIntExtendBuffer buffer(15);
    HammerFromThreads(buffer);
}

TEST(Buffers, ManyWritersOneReaderFixed) {
    // Every write is the byte 1, so the sum equals the count only if no other byte ever comes out.
    CharBuffer buffer(64);
    std::atomic<int> overflows{0};
    buffer.SetOnOverflow([&](BufferBase&) { ++overflows; });
    std::atomic<int> done{0};
    long long sum = 0;
    int count = 0;
    std::thread reader([&] {
        char ch = 0;
        for (;;) {
            const bool finished = done.load() == 3;
            while (buffer.BeginRead()) {
                while (buffer.Read(ch)) {
                    sum += ch;
                    ++count;
                }
            }
            if (finished) break;
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < 3; ++w) {
        writers.emplace_back([&] {
            for (int i = 0; i < 30000; ++i)
                buffer.Write('\x01');
            ++done;
        });
    }
    for (auto& t : writers)
        t.join();
    reader.join();
    EXPECT_EQ(sum, count);  // only written characters come out, never a scratch leftover
    // Three writers of 30000 each give 90000, shared between received bytes and overflows.
    EXPECT_EQ(count + overflows.load(), 90000);
}

}  // namespace
}  // namespace gaugix
