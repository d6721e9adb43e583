/*
 * Turns a formula's text into tokens in one left-to-right pass. Tokenise trims trailing spaces and
 * control characters, then a LexerRun reads tokens one by one: after skipping blanks, the first
 * character chooses a number, a channel reference, a string or a word (an operator or a function
 * name). Each Add traces the token, appends it and moves the position past it. The first failure
 * records its message and position and ends the run, leaving the tokens already read in the list.
 * Channel numbers are collected in the order they appear, and each memory-function name creates a
 * fresh instance through the registry.
 */
#include "formula/lexer.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "formula/builtins.h"
#include "formula/dynafunction.h"
#include "formula/memfunctions.h"
#include "formula/trace.h"

namespace gaugix {

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
bool IsHexDigit(char ch) {
    return IsDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}
char LowerAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}
// Expects a hex digit; letters of either case map to 10 to 15.
int HexValue(char ch) {
    if (IsDigit(ch)) return ch - '0';
    return LowerAscii(ch) - 'a' + 10;
}

// Whether `name` (stored in lower case) stands at `pos`, comparing the formula's A..Z as lower
// case. What follows the name is not looked at.
bool NameAt(std::string_view text, std::size_t pos, std::string_view name) {
    // Only a prefix is compared, so with table order deciding, a name can match the start of a
    // longer word.
    if (name.empty() || text.size() - pos < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (LowerAscii(text[pos + i]) != name[i]) return false;
    }
    return true;
}

// A run of decimal digits as a 32-bit signed value; false when it does not fit.
bool DecimalToInt32(std::string_view digits, std::int32_t& out) {
    std::int64_t value = 0;
    for (char ch : digits) {
        // Checked after every digit, so the int64 never overflows: "2147483648" fails at its last
        // digit and "2147483647" fits.
        value = value * 10 + (ch - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

// A run of digits with "." or "," as a real: the first separator is the decimal point, and the
// conversion must take the whole run (so a second separator is rejected).
bool RunToReal(std::string_view run, double& out) {
    std::string text(run);
    // Only ever called for a run holding a separator, so find_first_of succeeds. "12,5" becomes
    // 12.5; "1.2.3" fails because from_chars stops at the second ".".
    text[text.find_first_of(".,")] = '.';
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

// One Tokenise call: the text being read, the position and the output lists.
class LexerRun {
  public:
    LexerRun(const Lexer& lexer, std::string_view text, TokenList& tokens,
             std::vector<int>& channels)
        : lexer_(lexer), text_(text), tokens_(tokens), channels_(channels) {}

    LexResult Run();

  private:
    bool Number();
    bool ChannelRef();
    bool StringLiteral();
    bool Word();
    void Add(Token token, std::size_t length, std::string_view traceLabel);
    bool Fail(std::string_view message, std::size_t position);

    const Lexer& lexer_;
    std::string_view text_;
    TokenList& tokens_;
    std::vector<int>& channels_;
    std::size_t pos_ = 0;
    LexResult result_;
};

// Only space and tab are skipped; any other character goes to Word, which fails on it unless it
// begins a known operator or name.
LexResult LexerRun::Run() {
    const Trace& trace = lexer_.trace_;
    trace.Line(std::string("## Tokenise ").append(text_));
    for (;;) {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
        if (pos_ >= text_.size()) break;
        const char ch = text_[pos_];
        bool ok;
        if (IsDigit(ch)) {
            ok = Number();
        } else if (ch == '#') {
            ok = ChannelRef();
        } else if (ch == '\'' || ch == '"') {
            ok = StringLiteral();
        } else {
            ok = Word();
        }
        if (!ok) return std::move(result_);
    }
    trace.Line("## End Tokenise");
    result_.ok = true;
    return std::move(result_);
}

void LexerRun::Add(Token token, std::size_t length, std::string_view traceLabel) {
    const Trace& trace = lexer_.trace_;
    // Traced before `pos_` moves, so the substring is the token's own text.
    if (trace.On()) trace.Line(std::string(traceLabel).append(text_.substr(pos_, length)));
    tokens_.push_back(std::make_unique<Token>(std::move(token)));
    pos_ += length;
}

bool LexerRun::Fail(std::string_view message, std::size_t position) {
    lexer_.trace_.Line("Fehler");
    lexer_.trace_.Error(message, text_, position);
    result_.error = message;
    result_.position = position;
    return false;
}

bool LexerRun::Number() {
    const std::size_t start = pos_;
    const std::size_t n = text_.size();
    // "0b" needs a binary digit after it; "0b" alone or "0b2" is read as the decimal 0, and what
    // follows goes to Word. "0b101" gives 5.
    if (text_[start] == '0' && start + 2 < n && text_[start + 1] == 'b' &&
        (text_[start + 2] == '0' || text_[start + 2] == '1')) {
        std::size_t end = start + 2;
        while (end < n && (text_[end] == '0' || text_[end] == '1'))
            ++end;
        // Weights 1, 2, 4, ... from the right; a 32nd digit sets the sign bit, more add nothing.
        std::uint32_t value = 0;
        // Digits are weighted from the right, so beyond 32 digits the leftmost are ignored: 33
        // ones give all 32 bits set, which reads as -1.
        for (std::size_t i = 0; i < end - start - 2 && i < 32; ++i) {
            if (text_[end - 1 - i] == '1') value |= std::uint32_t{1} << i;
        }
        Add(Token::Integer(static_cast<std::int32_t>(value)), end - start, "Bin-Integer ");
        return true;
    }
    if (text_[start] == '0' && start + 2 < n && text_[start + 1] == 'x' &&
        IsHexDigit(text_[start + 2])) {
        std::size_t end = start + 2;
        // The low 32 bits of the 64-bit sum, i.e. of the last eight digits.
        std::uint32_t value = 0;
        while (end < n && IsHexDigit(text_[end])) {
            value = value * 16u + static_cast<std::uint32_t>(HexValue(text_[end]));
            ++end;
        }
        Add(Token::Integer(static_cast<std::int32_t>(value)), end - start, "Hex-Integer ");
        return true;
    }
    std::size_t end = start;
    bool real = false;
    // A single "." or "," anywhere in the run makes it a real, so "3," is read as a real and not
    // as the integer 3.
    while (end < n && (IsDigit(text_[end]) || text_[end] == '.' || text_[end] == ',')) {
        real = real || !IsDigit(text_[end]);
        ++end;
    }
    const std::string_view run = text_.substr(start, end - start);
    if (real) {
        double value = 0.0;
        if (!RunToReal(run, value)) return Fail(Lexer::kBadNumber, start);
        Add(Token::Real(value), run.size(), "Float ");
    } else {
        std::int32_t value = 0;
        if (!DecimalToInt32(run, value)) return Fail(Lexer::kBadNumber, start);
        Add(Token::Integer(value), run.size(), "Integer ");
    }
    return true;
}

bool LexerRun::ChannelRef() {
    const std::size_t start = pos_;
    std::size_t end = start + 1;
    while (end < text_.size() && IsDigit(text_[end]))
        ++end;
    // "#" alone, or "#" followed by a non-digit, is an incomplete channel.
    if (end == start + 1) return Fail(Lexer::kIncompleteChannel, start);
    std::int32_t channel = 0;
    // A number beyond 32 bits is beyond 999 as well; it gets the same message.
    if (!DecimalToInt32(text_.substr(start + 1, end - start - 1), channel) || channel >= 1000)
        return Fail(Lexer::kChannelTooHigh, start);
    // Duplicates are kept, so "#1+#1" adds 1 twice.
    channels_.push_back(channel);
    Add(Token::Channel(channel), end - start, "Channel ");
    return true;
}

bool LexerRun::StringLiteral() {
    const std::size_t start = pos_;
    std::string collected;
    // Either quote ends the string, whichever one opened it. At i = start + 1 the character before
    // is the opening quote, so "''" yields an empty string.
    for (std::size_t i = start + 1; i < text_.size(); ++i) {
        const char ch = text_[i];
        if (ch != '\'' && ch != '"') {
            collected += ch;
        } else if (text_[i - 1] == '/') {
            // The "/" was collected on the previous step, so it is replaced by the quote.
            collected.back() = ch;  // "/" + quote: the quote belongs to the text
        } else {
            Add(Token::String(std::move(collected)), i + 1 - start, "String ");
            return true;
        }
    }
    return Fail(Lexer::kUnterminatedString, start);
}

bool LexerRun::Word() {
    // Operators are matched first, case-sensitive, the first table entry that is a prefix winning;
    // then built-ins, then memory functions, by NameAt in table order.
    for (const OperatorEntry& entry : kOperatorTable) {
        if (text_.substr(pos_).starts_with(entry.spelling)) {
            Add(Token::Operator(entry.id), entry.spelling.size(), "Operator ");
            return true;
        }
    }
    for (const BuiltinFunction& def : Builtins()) {
        if (NameAt(text_, pos_, def.Name())) {
            Add(Token::Function(def), def.Name().size(), "Function:");
            return true;
        }
    }
    for (const MemFunctionDef& def : MemFunctionDefs()) {
        if (NameAt(text_, pos_, def.Name())) {
            // Create makes a new instance for this occurrence, so two uses of one memory function
            // keep separate state.
            Add(Token::Function(lexer_.memFunctions_.Create(def)), def.Name().size(), "Function:");
            return true;
        }
    }
    for (const DynaFunction* def : lexer_.dynamic_) {
        const std::size_t after = pos_ + def->Name().size();
        // Dynamic names alone need a boundary, so a name cannot match the start of a longer word.
        if (NameAt(text_, pos_, def->Name()) &&
            (after >= text_.size() || !Lexer::IsWordChar(text_[after]))) {
            Add(Token::Function(*def), def->Name().size(), "Function:");
            return true;
        }
    }
    return Fail(Lexer::kUnclassifiable, pos_);
}

LexResult Lexer::Tokenise(std::string_view source, TokenList& tokens,
                          std::vector<int>& channels) const {
    std::size_t end = source.size();
    // Trailing characters below 33 (space and control characters) are cut; leading blanks are left
    // for Run to skip.
    while (end > 0 && static_cast<unsigned char>(source[end - 1]) < 33)
        --end;
    if (end == 0) {
        LexResult result;
        // Text that is empty after trimming yields no tokens and no error, flagged by `empty`.
        result.empty = true;
        return result;
    }
    return LexerRun(*this, source.substr(0, end), tokens, channels).Run();
}

}  // namespace gaugix
