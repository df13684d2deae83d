#pragma once
// LayoutGroup: the base of the components that place their children (Horizontal, Vertical, Grid). The UI
// layout pass calls arrange() every frame, parents before children; call UiSystem::layoutNow() to see the
// result within the same frame. Children that are inactive, or have a LayoutElement with ignoreLayout, are
// skipped.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding p) { padding_ = p; }
    // Where the block of children sits in the rect when it is smaller.
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor a) { alignment_ = a; }

    // Places the children now.
    virtual void arrange() = 0;
    // Size the children want together (for ContentSizeFitter); min and preferred per axis.
    virtual Vector2 preferredSize() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

protected:
    // Active children that take part, in sibling order.
    void collectChildren(std::vector<RectTransform*>& out) const;
    // Offset of a block of size `used` inside `avail` along one axis, by the alignment (0 start, 0.5, 1 end).
    float alignOffset(int axis, float avail, float used) const;

    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;  // scratch, reused

private:
    bool retained_ = false;
};

// Preferred size of a child for layout: a LayoutElement's values where set, else a Text's or a layout group's
// preferred size, else its current rect size.
Vector2 layoutPreferredSize(RectTransform* rt);
Vector2 layoutMinSize(RectTransform* rt);

}  // namespace engine
