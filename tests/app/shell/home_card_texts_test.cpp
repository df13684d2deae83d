// The home window's words measured with the shipped fonts, as the desktop host draws them: in every language and
// window shape, locked and unlocked, the card names share one size and so do the notes, nothing is drawn too small
// to read on a phone, and every text keeps inside its box with its lines broken only between words.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <pugixml.hpp>

#include "blockpuzzle/game_data_manager.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/backend/sdl/ttf_font_metrics.h"
#include "engine/render/text_layout.h"
#include "engine/storage/assets.h"
#include "engine/ui/text.h"
#include "sdk/ads/ad_network.h"
#include "sdk/i18n/localization.h"
#include "shell/home_scene.h"
#include "shell/home_screens.h"
#include "shell/prefs_cipher.h"

namespace {

struct Shape {
    int width, height;
    // The smallest text allowed, in window pixels: 12 on a 450 x 800 phone, the same share of the column elsewhere.
    float minPixels;
};

const Shape kShapes[] = {{450, 800, 12}, {360, 640, 9.6f}, {1000, 700, 10.5f}};

void collectShownTexts(engine::GameObject* go, std::vector<engine::Text*>& out) {
    if (!go || !go->activeInHierarchy()) return;
    if (auto* t = go->getComponent<engine::Text>(); t && t->enabled() && !t->text().empty()) out.push_back(t);
    for (int i = 0; i < go->childCount(); ++i) collectShownTexts(go->child(i), out);
}

// Every mode open, a classic best above the level games' threshold.
void storeUnlocked(engine::TestHost& host) {
    host.settings().setInt("modeLocked", 0);
    pugi::xml_document doc;
    GameDataManager::CreateGameDocument(doc);
    doc.child("resources").child("mode").child("totalScore").attribute("score") = "6120";
    std::ostringstream out;
    doc.save(out);
    host.settings().setString("GameData", out.str());
}

using Param = std::tuple<const char*, Shape, bool>;

class HomeCardTexts : public ::testing::TestWithParam<Param> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    HomeCardTexts() {
        PrefsCipher::ForgetCachedKey();
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        const auto& [language, shape, unlocked] = GetParam();
        sdk::Localization::setLanguage(language);
        render.setScreen({float(shape.width), float(shape.height), 96, {}});
        render.context().fontMetrics = &fonts;
        if (unlocked) storeUnlocked(host);
        registerHomeScreens(host.world());
        host.registerScene(0, "Home", buildHomeScene);
        host.loadScene(0);
        host.step(2);
    }
    ~HomeCardTexts() override {
        sdk::Localization::reset();
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }

    // The drawn sizes of one text of every card shown.
    std::set<float> cardSizes(const char* part) {
        std::set<float> sizes;
        for (const char* menu : {"Menu-Endless", "Menu-Level"}) {
            engine::GameObject* m = host.find(std::string("UICanvas/MainScreen/") + menu);
            if (!m) {
                ADD_FAILURE() << menu << " missing";
                continue;
            }
            for (int i = 0; i < m->childCount(); ++i) {
                engine::GameObject* card = m->child(i);
                engine::GameObject* text = card->find(part);
                if (card->activeInHierarchy() && text) sizes.insert(text->getComponent<engine::Text>()->drawnFontSize());
            }
        }
        return sizes;
    }

    engine::TestHost host;
    engine::NullRenderBinding render{host.world()};
    engine::TtfFontMetrics fonts{std::filesystem::path(QUARTET_SOURCE_ASSETS) / "fonts"};
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};

private:
    std::filesystem::path oldRoot_;
};

TEST_P(HomeCardTexts, CardsReadAlikeAndEveryTextIsReadableAndFitsItsBox) {
    const bool unlocked = std::get<2>(GetParam());
    EXPECT_EQ(cardSizes("Name").size(), 1u) << "card names drawn at different sizes";
    EXPECT_EQ(cardSizes("Note").size(), unlocked ? 0u : 1u) << "locked cards' notes drawn at different sizes";

    const float minPixels = std::get<1>(GetParam()).minPixels;
    std::multiset<std::string> drawn;
    // The frame's whole list: the canvases append to it after the binding hands the layers to its backend.
    for (const engine::TextCommand& t : render.context().list().texts()) {
        SCOPED_TRACE(t.text);
        drawn.insert(t.text);
        EXPECT_GE(t.size, minPixels) << "too small to read";
        const engine::TextLayout l = engine::layoutText(fonts, t.text, {t.font, t.size, t.wrapWidth, t.lineSpacing});
        const float slack = 1;  // a pixel of antialiased edge
        EXPECT_LE(l.width, t.box.width + slack) << "wider than its box";
        EXPECT_LE(l.height, t.box.height + slack) << "taller than its box";
        for (size_t i = 0; i + 1 < l.lines.size(); ++i) {
            const char after = t.text[l.lines[i].end];
            EXPECT_TRUE(after == ' ' || after == '\n') << "a line breaks inside a word";
        }
    }
    // Nothing dropped for want of room: every text shown is drawn whole.
    std::vector<engine::Text*> shown;
    collectShownTexts(host.find("UICanvas/MainScreen"), shown);
    ASSERT_FALSE(shown.empty());
    for (engine::Text* t : shown) EXPECT_TRUE(drawn.contains(t->text())) << "'" << t->text() << "' not drawn whole";
}

std::string paramName(const ::testing::TestParamInfo<Param>& info) {
    const auto& [language, shape, unlocked] = info.param;
    return std::string(language) + "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) +
           (unlocked ? "_unlocked" : "_fresh");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, HomeCardTexts,
                         ::testing::Combine(::testing::Values("en", "de", "fr"), ::testing::ValuesIn(kShapes),
                                            ::testing::Bool()),
                         paramName);

}  // namespace
