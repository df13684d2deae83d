/*
 * Passes show and finish requests on to the matching guides in the loaded scenes, refreshing the
 * cached list first.
 */
#include "blockpuzzle/guide_controller.h"

#include "engine/core/world.h"

void GuideController::RefreshGuides() {
    guides.clear();
    for (Guide* g : world().findObjectsOfType<Guide>()) guides.emplace_back(g);
}

void GuideController::Show(GuideType type) {
    RefreshGuides();
    // Walks a copy, so the loop stays valid if a guide's Show leads to another refresh of the
    // list.
    for (const engine::Ref<Guide>& g : std::vector<engine::Ref<Guide>>(guides))
        if (Guide* guide = g.get(); guide && guide->type == type) guide->Show();
}

void GuideController::Done(GuideType type) {
    RefreshGuides();
    for (const engine::Ref<Guide>& g : std::vector<engine::Ref<Guide>>(guides))
        if (Guide* guide = g.get(); guide && guide->type == type) guide->Done();
}

bool GuideController::IsShowing(GuideType type) const {
    for (const engine::Ref<Guide>& g : guides) {
        Guide* guide = g.get();
        // Destroyed guides stay in the cache as empty Refs until the next refresh and are skipped.
        if (!guide || guide->type != type) continue;
        engine::GameObject* c = guide->content.get();
        return c && c->activeSelf();
    }
    return false;
}
