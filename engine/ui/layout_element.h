#pragma once
// LayoutElement: overrides what a layout group reads of this child. A negative value means "not set".
#include "engine/core/game_object.h"

namespace engine {

class LayoutElement : public Component {
public:
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    // Skipped by the parent's layout group (it keeps its own rect).
    bool ignoreLayout = false;

    void CopyFrom(const Component& original) override {
        auto& o = static_cast<const LayoutElement&>(original);
        minWidth = o.minWidth;
        minHeight = o.minHeight;
        preferredWidth = o.preferredWidth;
        preferredHeight = o.preferredHeight;
        ignoreLayout = o.ignoreLayout;
    }
};

}  // namespace engine
