/*
 * Divides a rectangle among child rectangles along one axis, 0 for x and 1 for y, so that `1 -
 * _axis` is the other. Arrange resets their anchors and settles sizes before the children lay out
 * their own contents. Fit settles them again, may take on the content's length, and then writes
 * the positions.
 */
#include "engine/ui/layout/Stack.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Codecs.h"

namespace Engine {

void Stack::Describe(Fields<Stack>& fields) {
    fields.Add("spacing", &Stack::_spacing);
    fields.Add("padding", &Stack::_padding);
    fields.Add("align", &Stack::_align);
    fields.Add("stretch", &Stack::_stretch);
    fields.Add("fitWidth", &Stack::_fitWidth);
    fields.Add("fitHeight", &Stack::_fitHeight);
}

template <class Visit>
void Stack::ForEachMember(Visit visit) const {
    for (const SceneObject* child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        const auto rect = child->GetComponent<AnchoredRect>();
        if (rect && !rect->_ignoreLayout) visit(*rect);
    }
}

void Stack::Arrange(const Area& bounds) {
    const Vec2 room = _padding.Shrink(bounds).Size();
    // One spacing is added up front because each member subtracts one, though n members have n - 1
    // gaps. A room of 100 with spacing 10 and two members of 30 leaves 110 - 40 - 40 = 30.
    float spare = room[_axis] + _spacing;
    float growth = 0;
    ForEachMember([&](AnchoredRect& member) {
        member._anchors = {{0, 1}, {0, 1}};
        member._margin = {};
        if (!member._pivot) member._pivot = Vec2(0.5F);
        spare -= _spacing + (member._grow > 0 ? 0 : member._size[_axis]);
        growth += std::max(member._grow, 0.0F);
    });
    ForEachMember([&](AnchoredRect& member) {
        if (_stretch) member._size[1 - _axis] = room[1 - _axis];
        // A spare length of 30 shared by members that grow by 1 and 2 gives them 10 and 20.
        if (member._grow > 0) member._size[_axis] = std::max(spare, 0.0F) * member._grow / growth;
    });
}

void Stack::Fit(const Area& bounds) {
    // The members' own sizes may have changed since, and with them what is left for those that grow.
    Arrange(bounds);

    const int across = 1 - _axis;
    Vec2 content(0);
    float gap = 0;
    ForEachMember([&](const AnchoredRect& member) {
        // The gap is 0 for the first member and the spacing for those after it.
        content[_axis] += std::exchange(gap, _spacing) + member._size[_axis];
        content[across] = std::max(content[across], member._size[across]);
    });

    Vec2 room = _padding.Shrink(bounds).Size();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? _fitWidth : _fitHeight)) continue;
        // Room now equals content, so alignment has nothing left to shift on this axis.
        room[axis] = content[axis];
        if (const auto rect = GetComponent<AnchoredRect>()) rect->SetLength(axis, (content + _padding.Total())[axis]);
    }

    // From here on, distances run right and down from the top left corner.
    const Vec2 align(_align.Center().x, 1 - _align.Center().y);
    float along = (room - content)[_axis] * align[_axis];
    ForEachMember([&](AnchoredRect& member) {
        Vec2 corner = (room - member._size) * align;
        corner[_axis] = along;
        corner += Vec2(_padding.left, _padding.top);
        // Turns the corner back to y upwards, measured from the top left anchor to the pivot: a
        // corner 10 down, a height of 30 and a pivot of 0.5 give -10 - 30 + 15 = -25.
        member._position = Vec2(corner.x, -corner.y - member._size.y) + member._size * member.Pivot();
        along += member._size[_axis] + _spacing;
    });
}

}  // namespace Engine
