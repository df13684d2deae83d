// One-time guides: shown by type, finished by hand or by time, remembered for good under "is_guide_<type>_done".
#include "blockpuzzle/guide.h"

#include <gtest/gtest.h>

#include "blockpuzzle/guide_controller.h"
#include "engine/backend/null/test_host.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace {

class GuideTest : public ::testing::Test {
protected:
    GuideTest() {
        // The cached key is static and would outlive this host's settings, so it is dropped here
        // and again in the destructor.
        PrefsCipher::ForgetCachedKey();
        host.registerScene(0, "Guides", [](engine::World& w) {
            w.createObject("GuideController")->addComponent<GuideController>();
            auto guide = [&](const char* name, GuideType type, float autoHide, bool contentShown) {
                engine::GameObject* go = w.createObject(name);
                engine::GameObject* content = w.createObject("Content", go);
                content->setActive(contentShown);
                Guide* g = go->addComponent<Guide>();
                g->type = type;
                g->content = content;
                g->autoHideAfterTime = autoHide;
            };
            // Two guides share one type, so a call by type has to reach both, while their hide
            // times differ.
            guide("SkipTip", GuideType::TipSkipBall, 2.5f, false);
            guide("SkipTipToo", GuideType::TipSkipBall, -1, false);
            guide("SwitchTip", GuideType::TipSwitchBalls, -1, true);  // visible from the start
        });
        host.loadScene(0);
    }
    ~GuideTest() override { PrefsCipher::ForgetCachedKey(); }
    // A later run of the app: the store and the cipher key are read again.
    void restart() {
        // The scene is not reloaded: only what is kept in the settings is read afresh, and the
        // guides stay as they were.
        host.reopenSettings();
        PrefsCipher::ForgetCachedKey();
    }
    GuideController& controller() { return *GuideController::instance; }
    bool contentUp(const char* guide) {
        return host.find(std::string(guide) + "/Content")->activeSelf();
    }

    engine::TestHost host;
};

TEST_F(GuideTest, TheStoredKeysNameTheType) {
    EXPECT_EQ(Guide::StoredKey(GuideType::SwitchBalls), "is_guide_SwitchBalls_done");
    EXPECT_EQ(Guide::StoredKey(GuideType::TipSkipBall), "is_guide_TipSkipBall_done");
    EXPECT_EQ(Guide::StoredKey(GuideType::TipSwitchBalls), "is_guide_TipSwitchBalls_done");
}

TEST_F(GuideTest, AShownGuideHidesItselfAfterItsTimeAndIsDoneForGood) {
    EXPECT_FALSE(Guide::IsDone(GuideType::TipSkipBall));
    controller().Show(GuideType::TipSkipBall);
    EXPECT_TRUE(contentUp("SkipTip"));
    EXPECT_TRUE(contentUp("SkipTipToo"));
    EXPECT_TRUE(controller().IsShowing(GuideType::TipSkipBall));
    // 2.4 s stays under the hide time of 2.5 s, and 0.2 s more passes it.
    host.advance(2.4f);
    EXPECT_TRUE(contentUp("SkipTip"));
    EXPECT_FALSE(Guide::IsDone(GuideType::TipSkipBall));
    host.advance(0.2f);
    EXPECT_FALSE(contentUp("SkipTip"));
    EXPECT_TRUE(contentUp("SkipTipToo"));  // -1: up until Done
    // The flag belongs to the type, so the first guide to time out marks it done while the second
    // is still up.
    EXPECT_TRUE(Guide::IsDone(GuideType::TipSkipBall));
    EXPECT_TRUE(SecurePrefs::GetBool("is_guide_TipSkipBall_done"));
    EXPECT_FALSE(Guide::IsDone(GuideType::TipSwitchBalls));
    host.advance(10);
    EXPECT_TRUE(contentUp("SkipTipToo"));

    controller().Done(GuideType::TipSkipBall);
    EXPECT_FALSE(contentUp("SkipTipToo"));
    restart();
    EXPECT_TRUE(Guide::IsDone(GuideType::TipSkipBall));
}

TEST_F(GuideTest, EachGuideIsShownOnceByACallerThatAsksFirst) {
    // How a screen puts a hint up once: ask the flag, show, and let the player finish it.
    int shown = 0;
    // Show does not look at the flag, so the caller has to. After Done the second call returns
    // early and shown stays 1, even across a restart.
    auto showOnce = [&] {
        if (Guide::IsDone(GuideType::TipSwitchBalls)) return;
        controller().Show(GuideType::TipSwitchBalls);
        ++shown;
    };
    showOnce();
    controller().Done(GuideType::TipSwitchBalls);
    EXPECT_FALSE(contentUp("SwitchTip"));
    restart();
    showOnce();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(contentUp("SwitchTip"));
    // Clearing the flag makes the guide available again, so the next call raises shown to 2.
    Guide::SetDone(GuideType::TipSwitchBalls, false);
    showOnce();
    EXPECT_EQ(shown, 2);
}

TEST_F(GuideTest, ShowIgnoresTheFlagAndIsShowingReadsOnlyTheCache) {
    EXPECT_FALSE(controller().IsShowing(GuideType::TipSwitchBalls));  // visible, but nothing cached yet
    // The type is marked done beforehand, yet Show still puts its content up.
    Guide::SetDone(GuideType::TipSkipBall, true);
    controller().Show(GuideType::TipSkipBall);
    EXPECT_TRUE(contentUp("SkipTip"));
    // Showing another type was enough to fill the cache with this guide too, and its content has
    // been active since the scene was built.
    EXPECT_TRUE(controller().IsShowing(GuideType::TipSwitchBalls));  // now cached
    EXPECT_FALSE(controller().IsShowing(GuideType::SwitchBalls));    // no guide of that type
    // Hidden behind the controller's back: IsShowing has to read the content's present state, not
    // a remembered answer.
    host.find("SwitchTip/Content")->setActive(false);
    EXPECT_FALSE(controller().IsShowing(GuideType::TipSwitchBalls));
}

}  // namespace
