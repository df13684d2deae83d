/*
 * Looks up the build index for a call site's reason to change scene and loads it, so a destination
 * is changed in the table and not at the callers.
 */
#include "fallingbricks/game_routes.h"

#include <array>
#include <utility>

#include "fallingbricks/drobix_scenes.h"
#include "shell/app_utils.h"

namespace Drobix::GameRoutes {

namespace {

constexpr int kAppHome = 0;

constexpr std::array<std::pair<Call, int>, 10> kTable{{
    {Call::Menu, kAppHome},
    {Call::Replay, Scenes::kGame},
    {Call::NextLevel, Scenes::kGame},
    {Call::NextAfterLastLevel, Scenes::kLevelSelection},
    {Call::LevelMissing, Scenes::kLevelSelection},
    {Call::HomePlayClassic, Scenes::kGame},
    {Call::HomePlayChallenge, Scenes::kLevelSelection},
    {Call::HomeBack, kAppHome},
    {Call::LevelSelectPlay, Scenes::kGame},
    {Call::LevelSelectBack, Scenes::kHome},
}};

}  // namespace

int SceneFor(Call call) {
    for (auto [c, scene] : kTable)
        if (c == call) return scene;
    // Every Call has a row at present; a value added to the enum without one would lead to the
    // app's home.
    return kAppHome;
}

void Load(Call call) { AppUtils::LoadScene(SceneFor(call), false); }

}  // namespace Drobix::GameRoutes
