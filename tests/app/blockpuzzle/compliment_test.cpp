// The praise pop-up: shown only from rest, with the sprite of its type, and back at rest after its animation.
#include "blockpuzzle/compliment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/math/random.h"

namespace {

// The scene builder creates one object with its renderer, animator and Compliment wired by hand.
// It also assigns compliment, which the tests use without a null check, so the constructor has to
// load the scene before a test body runs.
class ComplimentTest : public ::testing::Test {
protected:
    ComplimentTest() {
        host.registerScene(0, "Board", [this](engine::World& w) {
            engine::GameObject* go = w.createObject("Compliment");
            auto* renderer = go->addComponent<engine::SpriteRenderer>();
            auto* anim = go->addComponent<engine::Animator>(Compliment::controller());
            compliment = go->addComponent<Compliment>();
            compliment->anim = anim;
            compliment->sRenderer = renderer;
            compliment->sprites = Compliment::defaultSprites();
        });
        host.loadScene(0);
    }
    std::string shownSprite() const {
        // A renderer without a sprite gives "", so a comparison fails instead of reading through a
        // null pointer.
        const engine::Sprite* s = compliment->sRenderer->sprite();
        return s ? s->key : "";
    }

    engine::TestHost host;
    Compliment* compliment = nullptr;
};

TEST_F(ComplimentTest, ShowsTheTypeFromRestAndIgnoresRequestsUntilItRestsAgain) {
    ASSERT_TRUE(compliment->IsIdle());
    compliment->Show(ComplimentType::Great);
    host.step();
    EXPECT_FALSE(compliment->IsIdle());
    EXPECT_EQ(shownSprite(), "blockpuzzle/compliment_great");
    compliment->Show(ComplimentType::Awesome);  // busy: ignored
    compliment->ShowRandom();
    host.step();
    EXPECT_EQ(shownSprite(), "blockpuzzle/compliment_great");
    // Long enough for the animation to return to rest; only then can the next request count.
    host.advance(1.5f);
    EXPECT_TRUE(compliment->IsIdle());
    compliment->Show(ComplimentType::Threehit);
    host.step();
    EXPECT_EQ(shownSprite(), "blockpuzzle/compliment_threehit");
}

TEST_F(ComplimentTest, RandomPicksComeFromTheWholeListAndATypeWithoutASpriteIsIgnored) {
    std::set<std::string> seen;
    // The fixed seed makes the 60 draws repeatable, and the final count holds only if every sprite
    // turns up among them.
    engine::Random::shared().setSeed(3);
    for (int i = 0; i < 60; ++i) {
        compliment->ShowRandom();
        host.step();
        seen.insert(shownSprite());
        // Each round must end at rest, or the next request would be ignored and the old sprite
        // counted again.
        host.advance(1.5f);
    }
    EXPECT_EQ(seen.size(), Compliment::defaultSprites().size());
    // With two sprites left, Awesome has no entry, and staying idle shows that no animation was
    // started.
    compliment->sprites.resize(2);
    compliment->Show(ComplimentType::Awesome);
    host.step();
    EXPECT_TRUE(compliment->IsIdle());
}

}  // namespace
