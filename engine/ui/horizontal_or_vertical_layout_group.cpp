/*
 * Lays children out along a main axis picked by vertical_, so one body of code serves rows and
 * columns. arrange measures all the children first, derives the leftover space from the sum, then
 * walks a cursor over them and hands each rectangle to place. preferredSize applies the same
 * control flags, adding up sizes on the main axis and taking the largest on the cross axis.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Puts a child's top-left corner at (x, y) below-right of the parent's top-left corner, at size s.
void place(RectTransform* rt, float x, float y, Vector2 s) {
    // With both anchors on one point, sizeDelta is the size itself. Each setter is skipped when
    // its value already matches, so a settled layout writes nothing.
    if (rt->anchorMin() != Vector2{0, 1} || rt->anchorMax() != Vector2{0, 1}) rt->setAnchors({0, 1}, {0, 1});
    if (rt->sizeDelta() != s) rt->setSizeDelta(s);
    Vector2 p = rt->pivot();
    // Shifts from the corner to the pivot and flips y: a 40 x 20 child at (10, 30) with a centred
    // pivot gets (30, -40).
    Vector2 want{x + p.x * s.x, -(y + (1 - p.y) * s.y)};
    if (rt->anchoredPosition() != want) rt->setAnchoredPosition(want);
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::arrange() {
    auto* self = getComponent<RectTransform>();
    if (!self) return;
    collectChildren(children_);
    if (children_.empty()) return;
    Vector2 size = self->rect().size();
    float availW = size.x - padding_.left - padding_.right, availH = size.y - padding_.top - padding_.bottom;
    float availMain = vertical_ ? availH : availW, availCross = vertical_ ? availW : availH;
    bool controlMain = vertical_ ? controlH_ : controlW_, controlCross = vertical_ ? controlW_ : controlH_;
    bool expandMain = vertical_ ? expandH_ : expandW_, expandCross = vertical_ ? expandW_ : expandH_;
    int mainAxis = vertical_ ? 1 : 0, crossAxis = 1 - mainAxis;
    auto comp = [](Vector2 v, int axis) { return axis == 0 ? v.x : v.y; };
    // A controlled child is measured by its preferred size, because its current rect may already
    // hold an expanded size from an earlier pass.
    auto mainSize = [&](RectTransform* c) {
        return controlMain ? comp(layoutPreferredSize(c), mainAxis) : comp(c->rect().size(), mainAxis);
    };

    float used = spacing_ * float(children_.size() - 1);
    for (RectTransform* c : children_) used += mainSize(c);
    // Force-expand shares the leftover space: controlled children grow into it, others get a wider slot
    // and sit in it by the alignment.
    float share = expandMain ? std::max(0.f, availMain - used) / float(children_.size()) : 0;
    // Expanded slots fill the whole axis, so they start at 0. Two children of 50 with spacing 10
    // in 210 use 110; each gets a share of 50, giving slots of 100 at 0 and 110.
    float cursor = expandMain ? 0 : alignOffset(mainAxis, availMain, used);
    // Reads alignment_ as a 3 x 3 grid stored row by row: the remainder is the column, the
    // quotient the row, and each becomes 0, 0.5 or 1.
    float slotAlign = mainAxis == 0 ? 0.5f * float(int(alignment_) % 3) : 0.5f * float(int(alignment_) / 3);
    for (RectTransform* c : children_) {
        float m = mainSize(c);
        float slot = m + share;
        // Once the child fills its slot, the alignment term below becomes zero. An uncontrolled
        // child of 50 in a slot of 100 moves in by 25 when centred.
        if (controlMain) m = slot;
        float at = cursor + (slot - m) * slotAlign;
        // A controlled child never exceeds the available cross size; an uncontrolled one keeps its
        // size even if it overflows.
        float cross = controlCross ? (expandCross ? availCross : std::min(comp(layoutPreferredSize(c), crossAxis), availCross))
                                   : comp(c->rect().size(), crossAxis);
        float crossAt = alignOffset(crossAxis, availCross, cross);
        if (vertical_) place(c, padding_.left + crossAt, padding_.top + at, {cross, m});
        else place(c, padding_.left + at, padding_.top + crossAt, {m, cross});
        // Advances by the slot, not by the child's size, so alignment inside one slot does not
        // shift the next child.
        cursor += slot + spacing_;
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::preferredSize() {
    collectChildren(children_);
    float main = 0, cross = 0;
    for (RectTransform* c : children_) {
        // p is measured under the main axis's control flag and q under the cross axis's, since the
        // two can differ; only one component of each is used.
        Vector2 p = (vertical_ ? controlH_ : controlW_) ? layoutPreferredSize(c) : c->rect().size();
        Vector2 q = (vertical_ ? controlW_ : controlH_) ? layoutPreferredSize(c) : c->rect().size();
        main += vertical_ ? p.y : p.x;
        cross = std::max(cross, vertical_ ? q.x : q.y);
    }
    if (!children_.empty()) main += spacing_ * float(children_.size() - 1);
    float padMain = vertical_ ? padding_.top + padding_.bottom : padding_.left + padding_.right;
    float padCross = vertical_ ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    return vertical_ ? Vector2{cross + padCross, main + padMain} : Vector2{main + padMain, cross + padCross};
}

// vertical_ is left out because the constructor of the concrete class fixes it.
void HorizontalOrVerticalLayoutGroup::CopyFrom(const Component& original) {
    LayoutGroup::CopyFrom(original);
    auto& o = static_cast<const HorizontalOrVerticalLayoutGroup&>(original);
    spacing_ = o.spacing_;
    controlW_ = o.controlW_;
    controlH_ = o.controlH_;
    expandW_ = o.expandW_;
    expandH_ = o.expandH_;
}

}  // namespace engine
