#pragma once
// Places the children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), first child at the
// left or top, with spacing between them. With childControlWidth/Height the group sets the children's sizes
// to their preferred sizes (childForceExpand spreads the leftover space, or fills the cross axis); without, it
// only moves them. Children are anchored to the group's top-left corner.
#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    bool childControlWidth() const { return controlW_; }
    bool childControlHeight() const { return controlH_; }
    void setChildControlSize(bool width, bool height) { controlW_ = width, controlH_ = height; }
    bool childForceExpandWidth() const { return expandW_; }
    bool childForceExpandHeight() const { return expandH_; }
    void setChildForceExpand(bool width, bool height) { expandW_ = width, expandH_ = height; }

    void arrange() override;
    Vector2 preferredSize() override;
    void CopyFrom(const Component& original) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0;
    bool controlW_ = false, controlH_ = false;
    bool expandW_ = false, expandH_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
