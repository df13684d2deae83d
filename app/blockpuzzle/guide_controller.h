#pragma once
// Shows and finishes the guides of a type wherever they are in the loaded scenes. The guides are looked up
// afresh by Show and Done only; IsShowing reads what the last of those found.
#include <vector>

#include "blockpuzzle/guide.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class GuideController : public engine::Component {
public:
    // The last controller created.
    static inline engine::Ref<GuideController> instance;

    std::vector<engine::Ref<Guide>> guides;

    void Awake() override { instance = this; }

    // Every Guide on an active object of the loaded scenes.
    void RefreshGuides();
    // RefreshGuides, then Show on every guide of the type.
    void Show(GuideType type);
    // RefreshGuides, then Done on every guide of the type.
    void Done(GuideType type);
    // Whether the first cached guide of the type has its content up; false without one.
    bool IsShowing(GuideType type) const;
};
