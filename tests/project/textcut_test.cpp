// Text limits count characters, and a cut never leaves a broken UTF-8 sequence behind.
#include "project/textcut.h"

#include <gtest/gtest.h>

#include <string>

namespace gaugix {
namespace {

TEST(CutToCharacters, CountsCharactersAndKeepsSequencesWhole) {
    const std::string aUmlauts = "a" + [] {
        std::string s;
        for (int i = 0; i < 16; ++i)
            s += "Ä";
        return s;
    }();
    const struct {
        std::string text;
        std::size_t limit;
        std::string cut;
    } cases[] = {
        {"Außentemperatur Kesselhaus Süd 1", 32, "Außentemperatur Kesselhaus Süd 1"},
        {"Außentemperatur Kesselhaus Süd 12", 32, "Außentemperatur Kesselhaus Süd 1"},
        {aUmlauts, 32, aUmlauts},
        {aUmlauts, 2, "aÄ"},
        {"°C", 1, "°"},
        {"µs", 10, "µs"},
        {"Grad °C/µs", 9, "Grad °C/µ"},
        {"x\xF0\x9F\x8C\xA1y", 2, "x\xF0\x9F\x8C\xA1"},  // a 4-byte character (U+1F321)
        {"x\xF0\x9F\x8C\xA1y", 1, "x"},
        {"", 5, ""},
        {"abc", 0, ""},
        // Damaged input: every stray byte is a character of its own, cut at a definite place.
        {"\xC3", 5, "\xC3"},
        {"a\xC3"
         "b",
         2, "a\xC3"},
        {"\x80\x80\x80", 2, "\x80\x80"},
        {"\xF0\x9F\x8C", 1, "\xF0"},  // a sequence cut short
        {"\xC0\xAF"
         "x",
         1, "\xC0"},                      // an overlong form is not one character
        {"\xED\xA0\x80", 1, "\xED"},      // a surrogate is not one character
        {"\xF4\x90\x80\x80", 1, "\xF4"},  // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutToCharacters(c.text, c.limit), c.cut) << c.text << " / " << c.limit;
    }
}

}  // namespace
}  // namespace gaugix
