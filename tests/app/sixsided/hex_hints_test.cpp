// Hints as a player gets them (the hint button, the rewarded video, a copy of a piece growing onto its place),
// which piece and place a hint picks, and the gift that adds to the hint count.
#include <set>
#include <string>

#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "sdk/ads/ad_network.h"
#include "shell/secure_prefs.h"
#include "sixsided/gift_dialog.h"
#include "sixsided/mono_utils.h"
#include "slidingball/rewarded_dialog.h"
#include "hex_game_fixture.h"

namespace HivoPuzzle::testing {
namespace {

// Column 0 rows 0-2 and column 2 rows 0-2: P the pair (0,0)-(0,1), Q the single (0,2), R the column 2 triple,
// and E an extra pair of P's shape.
const char* kMisplaceLevel =
    R"({"positions":"0,0|0,1|0,2|2,0|2,1|2,2|","pieces":"0,0-0,1-0,0|0,2-2,0|2,0-2,1-2,2-4,0|0,0-0,1-6,0-r|"})";

class HexHintsTest : public HexGameTest {
protected:
    HexHintsTest() : HexGameTest({{1, kPairsLevel}, {2, kMisplaceLevel}}) {}
    // The hint pieces on show as (id, centre cell).
    std::vector<std::pair<int, Cell>> hints() {
        std::vector<std::pair<int, Cell>> out;
        for (auto& h : region().hintPieces)
            if (h) out.push_back({h->id, h->center});
        return out;
    }
};

TEST_F(HexHintsTest, TheHintButtonPlaysAVideoThenGrowsACopyOntoThePlace) {
    openLevel(1);
    host.advance(1.1f);  // the button follows the video's readiness every second
    auto* button = host.find("Canvas/TopBar/Hint")->getComponent<engine::Button>();
    ASSERT_TRUE(button->interactable());
    EXPECT_EQ(host.find("Canvas/TopBar/Hint/Count/Text")->getComponent<engine::Text>()->text(), "5");
    EXPECT_TRUE(host.tap("Canvas/TopBar/Hint"));
    host.advance(0.5f);
    ASSERT_TRUE(dialogShowing(DialogType::RewardedConfirm));
    EXPECT_TRUE(host.tap("RewardedConfirm(Clone)/Panel/Watch"));
    for (int i = 0; i < 30 && hints().empty(); ++i) host.step();
    ASSERT_EQ(hints().size(), 1u);
    EXPECT_EQ(hints()[0], (std::pair<int, Cell>{0, {0, 0}}));
    Piece& copy = *region().hintPieces[0];
    EXPECT_GT(copy.transform()->localScale().x, 4.f) << "the copy starts seven times too large";
    host.advance(0.4f);
    EXPECT_NEAR(copy.transform()->localScale().x, 1.f, 1e-3f);
    EXPECT_EQ(copy.gameObject()->parent(), MonoUtils::instance->hintPiecesTransform.get());
    EXPECT_EQ(PuzzleState::hints().Value(), 5) << "a hint paid by a video spends no stored hint";
}

// Opened first (quartet --scene 3), without passing home, the game still has the ads helper home leaves running.
TEST_F(HexHintsTest, OpenedFirstTheGameStillOffersTheVideoHint) {
    PuzzleState::currentLevel = 1;
    host.loadScene(3);
    host.advance(1.6f);
    ASSERT_NE(host.find("Canvas/TopBar/Hint"), nullptr);
    EXPECT_TRUE(host.find("Canvas/TopBar/Hint")->getComponent<engine::Button>()->interactable());
}

TEST_F(HexHintsTest, WithoutAVideoTheButtonIsOffAndConfirmingShowsNothing) {
    for (int i = 0; i < 8; ++i) network.queueLoadOutcome(sdk::AdFormat::Rewarded, sdk::LoadOutcome::failure("no fill"));
    openLevel(1);
    host.advance(1.1f);
    EXPECT_FALSE(host.find("Canvas/TopBar/Hint")->getComponent<engine::Button>()->interactable());
    RilvoBall::RewardedDialog::OnConfirmClick.raise();
    host.advance(0.5f);
    EXPECT_TRUE(hints().empty());
}

TEST_F(HexHintsTest, SameShapedTrayPiecesAreHintedInLevelOrderAndExtrasNever) {
    openLevel(1);
    EXPECT_TRUE(region().ShowHint());
    EXPECT_TRUE(region().ShowHint());
    EXPECT_FALSE(region().ShowHint()) << "only the extra piece is left";
    EXPECT_EQ(hints(), (std::vector<std::pair<int, Cell>>{{0, {0, 0}}, {1, {1, 0}}}));
}

TEST_F(HexHintsTest, APieceOnThePlaceOfItsTwinCountsAsWellPlaced) {
    openLevel(1);
    place(piece(0), {1, 0});  // A on B's place
    ASSERT_EQ(piece(0).status, PieceStatus::OnBoard);
    EXPECT_TRUE(region().ShowHint());
    // B is hinted, at the free place of the shape: A's own.
    EXPECT_EQ(hints(), (std::vector<std::pair<int, Cell>>{{1, {0, 0}}}));
}

TEST_F(HexHintsTest, EveryPieceInPlaceGivesNoHint) {
    openLevel(1);
    place(piece(0), {0, 0});
    place(piece(1), {1, 0});
    EXPECT_FALSE(region().ShowHint());
    EXPECT_TRUE(hints().empty());
}

TEST_F(HexHintsTest, AMisplacedPieceIsHintedFirst) {
    openLevel(2);
    place(piece(0), {0, 1});  // P covers (0,1)-(0,2): Q has no room
    ASSERT_EQ(piece(0).status, PieceStatus::OnBoard);
    EXPECT_TRUE(region().ShowHint());
    EXPECT_EQ(hints(), (std::vector<std::pair<int, Cell>>{{0, {0, 0}}}));
}

TEST_F(HexHintsTest, AMisplacedPieceWithNoFreePlaceGivesWayToTheNextHint) {
    openLevel(2);
    place(piece(3), {0, 0});  // the extra pair on P's place
    place(piece(0), {2, 0});  // P on R's cells
    ASSERT_EQ(piece(3).status, PieceStatus::OnBoard);
    ASSERT_EQ(piece(0).status, PieceStatus::OnBoard);
    // P's only free place would be its extra twin's: no copy for P, and the paid hint goes to the tray's Q.
    EXPECT_TRUE(region().ShowHint());
    EXPECT_EQ(hints(), (std::vector<std::pair<int, Cell>>{{1, {0, 2}}}));
}

TEST_F(HexHintsTest, HintPiecesTakeNoTouchesAndGoAwayAtTheEnd) {
    openLevel(1);
    ASSERT_TRUE(region().ShowHint());
    host.advance(0.5f);
    Piece& copy = *region().hintPieces[0];
    const engine::Vector3 at = copy.transform()->position();
    // A drag started on the copy moves nothing (the board cell under it takes no touches either).
    host.drag(host.screenPointOf(copy.tileCenter()->gameObject()), {600, 300});
    host.advance(0.5f);
    EXPECT_EQ(copy.status, PieceStatus::OnBoard);
    EXPECT_NEAR(copy.transform()->position().x, at.x, 1e-4f);
    EXPECT_FALSE(region().BoardTileAt({0, 0})->hasCover);

    place(piece(0), {0, 0});
    place(piece(1), {1, 0});
    EXPECT_TRUE(region().hintPieces.empty());
    host.step();
    EXPECT_EQ(MonoUtils::instance->hintPiecesTransform->childCount(), 0);
}

// ---- The gift ----

class HexGiftTest : public HexGameTest {
protected:
    GiftDialog* openGift(int hints) {
        openLevel(1);
        Dialog* d = DialogController::instance->ShowDialog(DialogType::LevelGift, DialogShow::REPLACE_CURRENT);
        auto* gift = dynamic_cast<GiftDialog*>(d);
        EXPECT_NE(gift, nullptr);
        if (!gift) return nullptr;
        gift->minHint = gift->maxHint = hints;
        host.advance(0.5f);
        return gift;
    }
};

TEST_F(HexGiftTest, OneHintShowsTheSingleView) {
    GiftDialog* gift = openGift(1);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->oneHint->activeSelf());
    EXPECT_FALSE(gift->multipleHints->activeSelf());
    EXPECT_FALSE(gift->before->activeSelf());
    EXPECT_TRUE(gift->after->activeSelf());
    EXPECT_EQ(gift->oneHintText->text(), "You got 1 keys!");
    EXPECT_EQ(gift->hintCount, 1);
}

TEST_F(HexGiftTest, SeveralHintsShowTheCountAndAreGrantedOnce) {
    GiftDialog* gift = openGift(2);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->multipleHints->activeSelf());
    EXPECT_FALSE(gift->oneHint->activeSelf());
    EXPECT_EQ(gift->multipleHintNumberText->text(), "2 x");
    EXPECT_EQ(gift->multipleHintText->text(), "You got 2 keys!");
    int raised = 0;
    auto c = PuzzleState::hints().changed.addScoped([&] { ++raised; });
    // The button and the back key together: one grant.
    EXPECT_TRUE(host.tap("GiftDialog(Clone)/Panel/Ok"));
    gift->Close();
    host.pressKey(engine::Key::Back);
    host.advance(0.5f);
    EXPECT_EQ(PuzzleState::hints().Value(), 7);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(host.find("Canvas/TopBar/Hint/Count/Text")->getComponent<engine::Text>()->text(), "7");
}

TEST_F(HexGiftTest, TheDrawIsBetweenTheBoundsBothIncluded) {
    openLevel(1);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        auto* gift = dynamic_cast<GiftDialog*>(DialogController::instance->GetDialog(DialogType::LevelGift));
        ASSERT_NE(gift, nullptr);
        gift->OpenBox();
        seen.insert(gift->hintCount);
        host.world().destroy(gift->gameObject());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace HivoPuzzle::testing
