#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class AnchoredRect;

/// Lines up the rectangles of its object's active children, and so owns their anchors and anchored positions.
class Stack : public Widget {
public:
    static void Describe(Fields<Stack>& fields);

    /// Lines them up now, rather than at the end of the frame.
    void Rebuild() { Fit(Bounds()); }

protected:
    explicit Stack(int axis) : _axis(axis) {}

private:
    void Arrange(const Area& bounds) override;
    void Fit(const Area& bounds) override;
    template <class Visit>
    void ForEachMember(Visit visit) const;

    int _axis;
    float _spacing = 0;
    Insets _padding;
    Anchors _align;
    bool _stretch = false;
    bool _fitWidth = false;
    bool _fitHeight = false;
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

}  // namespace Engine
