/*
 * Feed appends each chunk to raw_ and looks for the blank line that ends the head. Once that line
 * is found, ParseHead reads the request line and headers a single time. From then on Feed only
 * compares the bytes after bodyStart_ with bodyLength_. Fail records the status and puts the
 * parser in Failed, and any later Feed returns that state without taking bytes. Body slices raw_
 * from bodyStart_ for bodyLength_ bytes.
 */
#include "httprequestparser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "ports/httptext.h"

namespace gaugix::devsim {

namespace {

// The end of the head: the blank line after the headers, with CR LF or bare LF line ends.
// Returns the offset of the body, or 0 when the head is not complete yet.
std::size_t BodyOffset(std::string_view raw) {
    // Both forms are searched in the whole buffer and the earlier end wins. For "GET /
    // HTTP/1.1\n\n" there is no CR LF pair, lf is 14 and the body starts at 16.
    const std::size_t crlf = raw.find("\r\n\r\n");
    const std::size_t lf = raw.find("\n\n");
    const std::size_t a = crlf == std::string_view::npos ? std::string_view::npos : crlf + 4;
    const std::size_t b = lf == std::string_view::npos ? std::string_view::npos : lf + 2;
    const std::size_t end = std::min(a, b);
    // A real end is at least 2, so 0 can stand for "not found".
    return end == std::string_view::npos ? 0 : end;
}

}  // namespace

HttpRequestParser::State HttpRequestParser::Fail(int status) {
    failure_ = status;
    state_ = State::Failed;
    return state_;
}

HttpRequestParser::State HttpRequestParser::Feed(std::string_view bytes) {
    if (state_ != State::Incomplete) return state_;
    raw_.append(bytes);
    // bodyStart_ stays nonzero once set, so the head is parsed only once.
    if (bodyStart_ == 0) {
        bodyStart_ = BodyOffset(raw_);
        // With no end found yet, the request is refused with 431 once the buffered bytes pass
        // kMaxHead; otherwise Feed waits for more.
        if (bodyStart_ == 0) return raw_.size() > kMaxHead ? Fail(431) : state_;
        // The head ended within this chunk but is still longer than kMaxHead.
        if (bodyStart_ > kMaxHead) return Fail(431);
        if (ParseHead(std::string_view(raw_).substr(0, bodyStart_)) == State::Failed) {
            return state_;
        }
    }
    // Without a Content-Length header, bodyLength_ is 0 and the request is complete as soon as the
    // head is. Extra bytes stay in raw_, but Body cuts them off.
    if (raw_.size() - bodyStart_ >= bodyLength_) state_ = State::Complete;
    return state_;
}

HttpRequestParser::State HttpRequestParser::ParseHead(std::string_view head) {
    const std::size_t lineEnd = head.find('\n');
    const std::string_view requestLine = TrimHeaderField(head.substr(0, lineEnd));
    const std::size_t space1 = requestLine.find(' ');
    const std::size_t space2 =
        space1 == std::string_view::npos ? space1 : requestLine.find(' ', space1 + 1);
    // space1 == 0 means the method is empty, and a missing first space makes space2 npos too. The
    // line needs two spaces, followed by a version beginning "HTTP/1.".
    if (space1 == 0 || space2 == std::string_view::npos ||
        !requestLine.substr(space2 + 1).starts_with("HTTP/1.")) {
        return Fail(400);
    }
    method_ = requestLine.substr(0, space1);
    // The target is everything between the first two spaces; any further spaces stay in the
    // version part.
    target_ = requestLine.substr(space1 + 1, space2 - space1 - 1);

    bool lengthSeen = false;
    std::size_t pos = lineEnd + 1;
    while (pos < head.size()) {
        std::size_t next = head.find('\n', pos);
        if (next == std::string_view::npos) next = head.size();
        const std::string_view line = head.substr(pos, next - pos);
        pos = next + 1;
        const std::size_t colon = line.find(':');
        // Lines without a colon are skipped, not refused.
        if (colon == std::string_view::npos) continue;  // the blank line at the end
        const std::string_view name = TrimHeaderField(line.substr(0, colon));
        const std::string_view value = TrimHeaderField(line.substr(colon + 1));
        if (IEquals(name, "Content-Length")) {
            std::size_t length = 0;
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), length);
            // A value too large for size_t gets 413. A sign, any non-digit or trailing text gets
            // 400, since from_chars must consume the whole trimmed value.
            if (ec == std::errc::result_out_of_range) return Fail(413);
            if (ec != std::errc() || end != value.data() + value.size()) return Fail(400);
            // A repeated Content-Length is accepted only when it equals the earlier one.
            if (lengthSeen && length != bodyLength_) return Fail(400);
            if (length > kMaxBody) return Fail(413);
            bodyLength_ = length;
            lengthSeen = true;
        } else if (IEquals(name, "Transfer-Encoding")) {
            // Any Transfer-Encoding header is refused, whatever its value.
            return Fail(411);  // Length Required
        } else if (IEquals(name, "Expect") && IEquals(value, "100-continue")) {
            expectContinue_ = true;
        }
    }
    return state_;
}

std::string_view HttpRequestParser::Body() const {
    return std::string_view(raw_).substr(bodyStart_, bodyLength_);
}

}  // namespace gaugix::devsim
