#pragma once

#include "engine/assets/Fields.h"
#include "engine/ui/Area.h"

// The data forms of the interface's small types, for the `Describe` of a widget.
namespace Engine {

class BoundCalls;

template <>
struct Codec<Insets> {
    static void Read(Insets& target, const Value& value, const Reader& reader);
    static Value Write(const Insets& source);
};

template <>
struct Codec<Anchors> {
    static void Read(Anchors& target, const Value& value, const Reader& reader);
    static Value Write(const Anchors& source);
};

template <>
struct Codec<BoundCalls> {
    static void Read(BoundCalls& target, const Value& value, const Reader& reader);
    static Value Write(const BoundCalls&) { return {}; }
};

}  // namespace Engine
