/*
 * Registers itself as the instance on creation; on start it replaces the children of content with
 * fresh level buttons and reports the screen to analytics. Without content no buttons are made,
 * but the report still goes out if the helper exists.
 */
#include "sixsided/select_level_controller.h"

#include "engine/core/world.h"
#include "services/analytics_helper.h"

namespace HivoPuzzle {

void SelectLevelController::OnCreated() {
    BaseController::OnCreated();
    instance = this;
}

void SelectLevelController::OnStart() {
    BaseController::OnStart();
    if (engine::GameObject* parent = content.get()) {
        // Gone at once, so the buttons made next number themselves from 1.
        while (parent->childCount() > 0) world().destroyImmediate(parent->child(parent->childCount() - 1));
        for (int i = 0; i < kLevelButtons; ++i)
            world().instantiate(levelPrefab, engine::Vector3{}, engine::Vector3{}, parent);
    }
    if (auto* analytics = Tavik::AnalyticsHelper::instance.get()) analytics->SetCurrentScreen("GamePlayLevelHivoSelect");
}

}  // namespace HivoPuzzle
