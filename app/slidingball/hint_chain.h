#pragma once
// HintChain: the board's hint, on its hint region. It builds one TileHint per cell of the level's hint path and
// keeps them hidden; the hint button opens the rewarded dialog until the hint is earned by a watched video,
// then shows the cells one by one (0.1 s apart) and hides them again on the next press. The earned hint lasts
// for this play of the level only.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/routine.h"
#include "slidingball/board.h"
#include "slidingball/level.h"

namespace RilvoBall {

class HintChain : public engine::Component, public BoardHints {
public:
    static constexpr float kRevealStep = 0.1f;
    // The hint cell template: a translucent image that takes no touches, with a TileHint.
    static constexpr const char* kCellTemplate = "RilvoBall/TileHint";
    static void RegisterTemplate(engine::World& world);
    static void Methods(engine::MethodTable<HintChain>& m) {
        m.routine("ShowHintRoutine", &HintChain::ShowHintRoutine);
        // The board forwards its hint button here by name.
        m.add("ShowHint", &HintChain::ShowHint);
    }

    std::string cellTemplate;  // the hint cell's template (a TileHint)
    bool hintBeginShowing = false;
    bool hintShowing = false;
    bool usedHint = false;

    // One hidden cell per point of the path, in path order; a path of fewer than two points builds none.
    void Build(const std::vector<Cell>& hintPath, float width) override;
    bool IsHintShowing() const override { return hintShowing; }
    // The hint button: nothing while revealing or once the level is complete; else the click, then hide the
    // shown path, reveal an earned one, or ask for a video.
    void ShowHint();
    void HideHint() override;
    // The rewarded dialog was confirmed: the video shows when one is ready.
    void ShowHintRewardedAd();
    // The video paid: the hint is earned and revealed.
    void OnHintRewardEarned();
    engine::Routine ShowHintRoutine();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedConnection confirm_, earned_;
};

}  // namespace RilvoBall
