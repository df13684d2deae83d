#pragma once
// SelectLevelControler: the level selection screen. It logs the screen when it starts and, at the end of its
// first frame, scrolls the list so that the unlocked level's button sits in the middle of the viewport.
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "shell/base_controller.h"

namespace RilvoBall {

class SelectLevelControler : public BaseController {
public:
    static constexpr const char* kScreenName = "GamePlayLevelRilvoSelect";

    static void Methods(engine::MethodTable<SelectLevelControler>& m) {
        m.routine("ScrollToCurrentLevel", &SelectLevelControler::ScrollToCurrentLevel);
    }

    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<engine::RectTransform> scrollRect;

    // Brings the unlocked level's button into view (after the layout of the first frame).
    engine::Routine ScrollToCurrentLevel();
    // The same at once, for a list already laid out.
    void ScrollToLevel(int level);

protected:
    void OnStart() override;
};

}  // namespace RilvoBall
