#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

// Where the formula engine's diagnostic trace goes. Nothing is attached in normal operation, so
// the trace is discarded (and the interpreter takes its untraced fast path).
class TraceSink {
  public:
    virtual ~TraceSink() = default;
    virtual void Line(std::string_view text) = 0;
};

// Keeps every traced line; for tests and for looking into one formula.
class TraceCapture final : public TraceSink {
  public:
    void Line(std::string_view text) override { lines_.emplace_back(text); }
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view line) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

// The engine's trace switch: one per engine, shared by lexer, parser, interpreter and the
// memory functions. Attach or detach a sink only while no formula is compiled or evaluated (the
// interpreter reads the pointer inside the hub's receive lock without further synchronisation).
class Trace {
  public:
    void SetSink(TraceSink* sink) { sink_ = sink; }
    TraceSink* Sink() const { return sink_; }
    bool On() const { return sink_ != nullptr; }
    void Line(std::string_view text) const {
        if (sink_ != nullptr) sink_->Line(text);
    }
    // An error in the four-line form: the message, the source text before the error position,
    // the text from that position to the end, and an empty line.
    void Error(std::string_view message, std::string_view source, std::size_t position) const;

  private:
    TraceSink* sink_ = nullptr;
};

}  // namespace gaugix
