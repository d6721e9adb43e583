#pragma once

namespace gaugix {

// Base of every object kind that a set (FLSet) reads, writes or copies: instruments, sheets,
// ports and the two settings objects. It carries no data; it only gives the sets one static
// type to hand to their accessors, which recover the concrete kind with a checked cast (see
// accessor.h). Objects derive from it next to their GUI base; the set never owns them.
class Persistent {
  public:
    Persistent() = default;
    Persistent(const Persistent&) = default;
    Persistent& operator=(const Persistent&) = default;
    virtual ~Persistent() = default;

    // A set is about to fill the object from a file block or from another object (a paste),
    // and has finished. Between the two, setters only store and the object keeps the size the
    // block gives it; kinds whose setters resize themselves lay out once at the end.
    virtual void BeginFill() {}
    virtual void EndFill() {}
};

}  // namespace gaugix
