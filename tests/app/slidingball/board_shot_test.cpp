// The board drawn by the real SDL software renderer on the dummy video driver: a shipped level mid-play and a
// Star level with its ball run under way. Set QUARTET_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "png_shot.h"
#include "slidingball/ball_level_loader.h"
#include "slidingball/level_check.h"

namespace {

using namespace RilvoBall;

// Loads a level into the scene's board once the scene has started, then plays the first `slides` slides of
// its solution.
class PlayLevel : public engine::Component {
public:
    int level = 0;
    int slides = 0;
    void Start() override {
        auto l = BallLevelLoader::LoadLevel("Classic", 0, level);
        Board* b = Board::instance.get();
        if (!l || !b) return;
        b->LoadLevel(*l);
        SolveResult s = SolveLevel(*l, false);
        for (int i = 0; i < slides && i < int(s.solution.size()); ++i) {
            Tile* t = b->TileAt(s.solution[std::size_t(i)].from);
            if (t) b->OnMoveTileComplete(t, s.solution[std::size_t(i)].to);
            if (t) t->transform()->setLocalPosition(t->localPosition());
        }
    }
};

class BoardShot : public shots::ShotTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    shots::Shot render(int level, int slides, int frames, const std::string& name) {
        engine::World world;
        world.scenes().add(0, "Board", [level, slides](engine::World& w) {
            ballfx::buildBoardScene(w);
            auto* p = w.createObject("Play")->addComponent<PlayLevel>();
            p->level = level;
            p->slides = slides;
        });
        auto [w, h] = GetParam();
        EXPECT_EQ(engine::runWindowed(world, window(w, h, frames), 0), 0);
        keep(name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        return shots::readShot(shot());
    }
};

TEST_P(BoardShot, AShippedLevelMidPlayDrawsEveryTile) {
    shots::Shot s = render(200, 3, 20, "ball_board_mid");
    EXPECT_EQ(s.magenta, 0) << "a tile without its sprite";
    EXPECT_GT(s.distinctColours, 60);
    EXPECT_GT(s.coveredFraction, 0.2);
}

TEST_P(BoardShot, TheBallRollsAlongTheRunWithItsStars) {
    // Level 4 is a Star level: solved, the ball runs and the stars fly.
    shots::Shot s = render(4, 99, 50, "ball_board_run");
    EXPECT_EQ(s.magenta, 0);
    EXPECT_GT(s.distinctColours, 60);
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardShot, ::testing::Values(std::pair{450, 800}, std::pair{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
