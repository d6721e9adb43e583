/*
 * Registers the file entries that every element shares in a file section. Each Add function puts
 * one keyed entry into an FLSet, bound through OnElement to a pair of read and write lambdas on
 * GXElement. Position and size are each one entry carrying two accessors, x/y and width/height.
 * The show-animation entry is the exception: it binds straight to a member of GXAnimElement.
 */
#include "elemententries.h"

#include <string>

#include "accessor.h"
#include "flebool.h"
#include "flecolor.h"
#include "fleinteger.h"
#include "fleintxy.h"
#include "flestring.h"
#include "flset.h"
#include "gxanimelement.h"

namespace gaugix {

namespace {

using E = GXElement;

// Wraps a read callable and a write callable into an Accessor of V on GXElement. Writes through an
// entry therefore go through the element's setters rather than assigning its fields.
template <class V, class Read, class Write>
Accessor<V> OnElement(Read read, Write write) {
    return Access<E, V>(std::move(read), std::move(write));
}

}  // namespace

void AddDisabledEntry(FLSet& set) {
    // The key strings are the names the entries carry in the section; "disabled" reads the field
    // and writes through SetDisabled.
    set.Add<FLEBool>("disabled", OnElement<bool>([](const E& e) { return e.Disabled; },
                                                 [](E& e, bool v) { e.SetDisabled(v); }));
}

void AddDenomEntry(FLSet& set) {
    set.Add<FLEString>("denom", OnElement<std::string>([](const E& e) { return e.Denom; },
                                                       [](E& e, std::string v) { e.SetDenom(v); }));
}

void AddSourceEntry(FLSet& set) {
    set.Add<FLEString>("source",
                       OnElement<std::string>([](const E& e) { return e.Source; },
                                              [](E& e, std::string v) { e.SetSource(v); }));
}

// One "position" entry holds both coordinates: the first accessor reads x() and sets X, the second
// reads y() and sets Y.
void AddPositionEntry(FLSet& set) {
    set.Add<FLEIntXY>("position",
                      OnElement<std::int32_t>([](const E& e) { return e.x(); },
                                              [](E& e, std::int32_t v) { e.SetPositionX(v); }),
                      OnElement<std::int32_t>([](const E& e) { return e.y(); },
                                              [](E& e, std::int32_t v) { e.SetPositionY(v); }));
}

// Same shape as position, with width() and height() feeding SetSizeX and SetSizeY.
void AddSizeEntry(FLSet& set) {
    set.Add<FLEIntXY>("size",
                      OnElement<std::int32_t>([](const E& e) { return e.width(); },
                                              [](E& e, std::int32_t v) { e.SetSizeX(v); }),
                      OnElement<std::int32_t>([](const E& e) { return e.height(); },
                                              [](E& e, std::int32_t v) { e.SetSizeY(v); }));
}

// The key is spelled "bckGndColor" as it stands; both colours go through the element's getter and
// setter.
void AddBackColorEntry(FLSet& set) {
    set.Add<FLEColor>("bckGndColor", OnElement<Color>([](const E& e) { return e.BackColor(); },
                                                      [](E& e, Color v) { e.SetBackColor(v); }));
}

void AddFrameColorEntry(FLSet& set) {
    set.Add<FLEColor>("frameColor", OnElement<Color>([](const E& e) { return e.FrameColor(); },
                                                     [](E& e, Color v) { e.SetFrameColor(v); }));
}

// Key "framewidth" is all lower case, unlike the other keys.
void AddFrameWidthEntry(FLSet& set) {
    set.Add<FLEInteger>("framewidth",
                        OnElement<std::int32_t>([](const E& e) { return e.FrameWidth(); },
                                                [](E& e, std::int32_t v) { e.SetFrameWidth(v); }));
}

void AddShowAnimEntry(FLSet& set) {
    // Bound through Field to the ShowAnim member of GXAnimElement, not to a GXElement getter and
    // setter.
    set.Add<FLEBool>("showAnim", Field(&GXAnimElement::ShowAnim));
}

}  // namespace gaugix
