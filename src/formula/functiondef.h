#pragma once

#include <string>
#include <utility>

namespace gaugix {

// What a function name stands for. Built-in definitions are fixed at start-up, memory-function
// tokens refer to a fresh instance each (which owns the state of that one occurrence), dynamic
// definitions belong to lookup-table instruments.
enum class FunctionClass : unsigned char { Builtin, Memory, Dynamic };

// The common part of every formula function: its name (lower case, at most 20 characters) and
// the argument numbers that the parser checks a call against. `code` tells the members of one
// class apart (the BuiltinId of a built-in function, the MemKind of a memory function).
class FunctionDef {
  public:
    FunctionDef(FunctionClass cls, int code, std::string name, bool variadic, int argNumber,
                int maxArgs)
        : cls_(cls),
          code_(code),
          name_(std::move(name)),
          variadic_(variadic),
          argNumber_(argNumber),
          maxArgs_(maxArgs) {}

    FunctionClass Class() const { return cls_; }
    int Code() const { return code_; }
    const std::string& Name() const { return name_; }
    bool Variadic() const { return variadic_; }
    int ArgNumber() const { return argNumber_; }  // the count, or the minimum when variadic
    int MaxArgs() const { return maxArgs_; }      // variadic only; 0: no maximum

    // Whether a call with `count` arguments is allowed.
    bool AcceptsCount(int count) const {
        if (!variadic_) return count == argNumber_;
        return count >= argNumber_ && (maxArgs_ == 0 || count <= maxArgs_);
    }

  protected:
    ~FunctionDef() = default;  // never deleted through this base
    FunctionDef(const FunctionDef&) = default;
    FunctionDef& operator=(const FunctionDef&) = default;
    void AssignName(std::string name) { name_ = std::move(name); }

  private:
    FunctionClass cls_;
    int code_;
    std::string name_;
    bool variadic_;
    int argNumber_;
    int maxArgs_;
};

}  // namespace gaugix
