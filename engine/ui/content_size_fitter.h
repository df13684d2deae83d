#pragma once
// ContentSizeFitter: sizes its own rect to its content on the axes asked, in the layout pass: the preferred
// (or min) size of its layout group, else of its text.
#include "engine/core/game_object.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now.
    void fit();
    void Awake() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override {
        auto& o = static_cast<const ContentSizeFitter&>(original);
        horizontalFit = o.horizontalFit;
        verticalFit = o.verticalFit;
    }
};

}  // namespace engine
