/*
 * Runs and builds two screens, the game's home and its level selection, plus the shop dialog's
 * template. The build functions lay out the nodes, hand them to the controller components through
 * their fields and bind the clicks; RegisterHomeScene puts the builders under their scene and
 * template keys. Choices are written to BlockGameSettings and WorldLevelPrefs as soon as they are
 * made, and the route loaded afterwards relies on them, so a handler must store mode, world and
 * level before it calls GameRoutes::Load. The level buttons also read the current world from those
 * prefs rather than from their controller.
 */
#include "fallingbricks/home_controller.h"
#include "fallingbricks/mono_utils.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/block_game_tables.h"
#include "fallingbricks/bricks_look.h"
#include "fallingbricks/drobix_scenes.h"
#include "fallingbricks/game_routes.h"
#include "fallingbricks/world_level_prefs.h"
#include "services/scene_audio.h"
#include "services/sound.h"
#include "services/sound_bank.h"
#include "shell/app_utils.h"
#include "shell/back_key.h"
#include "shell/coin_wallet.h"
#include "shell/config_controller.h"
#include "shell/delayed_call.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_templates.h"
#include "shell/shop_dialog.h"
#include "shell/screen_fader.h"

using engine::Color;
using engine::ui::Node;

namespace Drobix {

// ---- Home ----

void HomeController::OnCreated() {
    // Set ahead of the base call, so whatever BaseController::OnCreated reaches already finds this
    // controller through instance.
    instance = this;
    BaseController::OnCreated();
}

void HomeController::OnPlayClick() {
    Sound::PlayButtonSound();
    // The mode comes from the settings, not from the GameMode component; the two agree because
    // SelectMode stores each choice at once.
    GameRoutes::Load(GameMode::IsClassicMode(BlockGameSettings::GetGameMode()) ? GameRoutes::Call::HomePlayClassic
                                                                                  : GameRoutes::Call::HomePlayChallenge);
}

void HomeController::OnBackClick() {
    Sound::PlayButtonSound();
    GameRoutes::Load(GameRoutes::Call::HomeBack);
}

namespace {

// The back key, once, for a screen with no dialog up.
bool TakeBackKey() {
    // A press made while a dialog is up is left unconsumed here, so it stays available to other
    // readers of the key. Consuming happens only when the screen is going to act on the press.
    if (!BackKey::Pressed() || DialogController::IsDialogShowing()) return false;
    BackKey::Consume();
    return true;
}

}  // namespace

void HomeController::Update() {
    if (TakeBackKey()) OnBackClick();
}

void HomeController::OnFacebookClick() {
    Sound::PlayButtonSound();
    AppUtils::OpenFacebookPage(ConfigController::Config().facebookPageID);
}

void HomeController::OnRemoveAdsClick() { engine::logError("HomeController: there is nothing to buy to remove ads"); }

// Brings the stored choices onto the screen. The start level is clamped to 1..kDifficulties, so a
// stored 0 shows as 1; the clamp touches only this copy, and the setting is written again when an
// arrow changes it.
void GameMode::Start() {
    difficultyIndex = std::clamp(BlockGameSettings::GetDifficultyIndex(), 1, kDifficulties);
    SelectMode(BlockGameSettings::GetGameMode());
    UpdateDifficultyImage();
}

void GameMode::OnSelectMode(int mode) {
    Sound::PlayButtonSound();
    SelectMode(mode);
}

// Shared by Start and the mode buttons, which is why the click sound sits in OnSelectMode and not
// here: opening the screen stays silent. The start level applies to classic only, so its block is
// drawn at half alpha in challenge mode, matching the arrows, which then do nothing.
void GameMode::SelectMode(int mode) {
    selectedIndex = mode;
    if (classicSelected) classicSelected->setActive(mode == CLASSIC_MODE);
    if (challengeSelected) challengeSelected->setActive(mode == CHALLENGE_MODE);
    if (difficulty) difficulty->setAlpha(mode == CLASSIC_MODE ? 1.f : 0.5f);
    BlockGameSettings::SetGameMode(mode);
}

// Stops at 1 without wrapping, and returns before the sound, so a press that changes nothing is
// silent. The decrement comes before the store: from 4, both the setting and the text become 3.
void GameMode::OnPrevClick() {
    if (selectedIndex != CLASSIC_MODE || difficultyIndex <= 1) return;
    Sound::PlayButtonSound();
    BlockGameSettings::SetDifficultyIndex(--difficultyIndex);
    UpdateDifficultyImage();
}

// Mirror of OnPrevClick with kDifficulties as the upper stop.
void GameMode::OnNextClick() {
    if (selectedIndex != CLASSIC_MODE || difficultyIndex >= kDifficulties) return;
    Sound::PlayButtonSound();
    BlockGameSettings::SetDifficultyIndex(++difficultyIndex);
    UpdateDifficultyImage();
}

void GameMode::UpdateDifficultyImage() {
    if (difficultyText) difficultyText->setText(std::to_string(difficultyIndex));
}

// ---- Level selection ----

void SelectLevelController::OnStart() {
    BaseController::OnStart();
    // World numbers start at 1 and index the tables as world - 1, so this clamp, together with the
    // stops in OnPrevWorld and OnNextWorld, keeps the lookups in UpdateInfor within range.
    world = std::clamp(WorldLevelPrefs::GetUnlockedWorld(), 1, BlockGameTables::NUM_WORLD);
    UpdateInfor();
    UpdateTotalStar();
    if (levelMissing && notice) {
        // The flag is static and outlives the scene, so it is cleared here; otherwise each later
        // visit would show the notice again.
        levelMissing = false;
        notice->setActive(true);
        // The delayed call captures its own Ref and tests it when it fires, as the notice may be
        // gone by then.
        engine::Ref<engine::GameObject> n = notice;
        DelayedCall::Schedule(this, kNoticeSeconds, [n] { if (n) n->setActive(false); });
    }
}

void SelectLevelController::OnPrevWorld() {
    if (world <= 1) return;
    Sound::PlayButtonSound();
    --world;
    UpdateInfor();
}

// Locked worlds can be browsed too: the only limit is the last world, and UpdateInfor lays the
// locked panel over a world not yet reached.
void SelectLevelController::OnNextWorld() {
    if (world >= BlockGameTables::NUM_WORLD) return;
    Sound::PlayButtonSound();
    ++world;
    UpdateInfor();
}

void SelectLevelController::OnPlayClick() {
    Sound::PlayButtonSound();
    BlockGameSettings::SetGameMode(GameMode::CHALLENGE_MODE);
    // The unlocked level is shared with the six-sided game, which has many more levels: past this world's last
    // level, play its last one rather than a level that does not exist.
    const int last = BlockGameSettings::GetLevelCount(world);
    // With 20 levels in the world and 35 unlocked, level 20 is stored; the outer max keeps the
    // result at 1 or more even if the count or the unlocked level is 0.
    WorldLevelPrefs::SetCurrentLevel(world, std::max(1, std::min(WorldLevelPrefs::GetUnlockedLevel(world), last)));
    GameRoutes::Load(GameRoutes::Call::LevelSelectPlay);
}

void SelectLevelController::OnBackClick() {
    Sound::PlayButtonSound();
    GameRoutes::Load(GameRoutes::Call::LevelSelectBack);
}

void SelectLevelController::Update() {
    if (TakeBackKey()) OnBackClick();
}

// Does nothing when no DialogController exists. The dialog type resolves to the template that
// buildLevels enters in the baseDialogs table.
void SelectLevelController::OnShopClick() {
    if (DialogController* dc = DialogController::instance.get()) dc->ShowDialog(DialogType::Shop, DialogShow::REPLACE_CURRENT);
}

// Rebuilds the grid for the world in view: old buttons out, one new button per level, then the
// lock panel, price and name, and last the state of each button. It runs on start and after each
// world change.
void SelectLevelController::UpdateInfor() {
    engine::GameObject* content = levelContent.get();
    if (!content) return;
    // At once, last first: the new buttons read their place among the children.
    for (int i = content->childCount(); i-- > 0;) {
        engine::GameObject* c = content->child(i);
        // Detaching takes the child out of the count immediately, whenever the destruction itself
        // takes effect. With 16 old buttons still attached, the first new one would have index 16
        // and show level 17.
        c->setParent(nullptr, false);
        engine::destroy(c);
    }
    const int count = BlockGameSettings::GetLevelCount(world);
    for (int i = 0; i < count && levelButtonPrefab; ++i) levelButtonPrefab(content);
    if (lockedContent) lockedContent->setActive(WorldLevelPrefs::GetUnlockedWorld() < world);
    if (collectTxt) collectTxt->setText("Collect " + std::to_string(BlockGameTables::UNLOCK_STARS[size_t(world - 1)]));
    // Must come before the loop below, because UpdateLevelState asks the prefs for the current
    // world; set later, the buttons would show the previous world's locks and stars.
    WorldLevelPrefs::SetCurrentWorld(world);
    if (worldName) worldName->setText(BlockGameTables::WORLD_NAMES[size_t(world - 1)]);
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* b = content->child(i)->getComponent<LevelButton>()) b->UpdateLevelState();
}

// The maximum counts three stars a level: with 40 levels in all and 25 stars won, the text is
// "25/120".
void SelectLevelController::UpdateTotalStar() {
    if (totalStarTxt)
        totalStarTxt->setText(std::to_string(BlockGameSettings::GetTotalStars()) + "/" +
                              std::to_string(BlockGameSettings::GetTotalLevelCount() * 3));
}

// Works on the fields that UpdateLevelState fills, so it is meaningful only after that call. A
// button is locked when its whole world is, or when its level lies above the unlocked one.
bool LevelButton::IsLocked() const { return WorldLevelPrefs::GetUnlockedWorld() < world || unlockedLevel < level; }

void LevelButton::UpdateLevelState() {
    // The position in the grid is the level number: index 0 is level 1. Any other child placed
    // among the buttons would shift the numbers after it.
    level = gameObject()->siblingIndex() + 1;
    world = WorldLevelPrefs::GetCurrentWorld();
    unlockedLevel = WorldLevelPrefs::GetUnlockedLevel(world);
    const bool locked = IsLocked();
    if (levelTxt) {
        levelTxt->setText(std::to_string(level));
        levelTxt->gameObject()->setActive(!locked);
    }
    // With level 5 unlocked in an open world, levels 1 to 4 get the passed sprite, 5 the current
    // one and 6 onwards the lock. In a locked world each button gets the lock.
    if (image) image->setSprite(locked ? lockSprite : level == unlockedLevel ? currentSprite : passSprite);
    const int got = WorldLevelPrefs::GetNumStar(world, level);
    // Stars fill from the left: a result of 2 turns on the first two and turns off the third.
    for (int i = 0; i < int(stars.size()); ++i)
        if (stars[size_t(i)]) stars[size_t(i)]->setActive(i < got);
}

void LevelButton::OnClick() {
    if (unlockedLevel < level) return;
    Sound::PlayButtonSound();
    // Mode and level are stored before the route loads, as in SelectLevelController::OnPlayClick.
    BlockGameSettings::SetGameMode(GameMode::CHALLENGE_MODE);
    WorldLevelPrefs::SetCurrentLevel(world, level);
    GameRoutes::Load(GameRoutes::Call::LevelSelectPlay);
}

// ---- The scenes ----

namespace {

const Color kInk = Look::ink;
const Color kMuted = Look::muted;
const Color kAccent = Look::accent;

Node screen(engine::World& world) { return Look::Screen(world); }

Node label(Node parent, std::string name, const std::string& s, float size, Color c = kInk) {
    return Look::Label(parent, std::move(name), s, size, c);
}

template <class F>
Node button(Node parent, std::string name, const std::string& text, const char* sprite, float x, float y, float w,
            float h, engine::Component* owner, F&& onClick) {
    // The caption size follows the height: above 100 units it is 44, otherwise 34, so the 124-high
    // Play gets 44 and the 100-high Back gets 34. bestFit may shrink a long caption down to 24.
    Node b = parent.child(std::move(name)).pos(x, y).size(w, h).sliced(sprite);
    if (!text.empty()) label(b, "Text", text, h > 100 ? 44 : 34).stretch(16, 0, 16, 8).bestFit(24, h > 100 ? 44 : 34);
    owner->listen(b.get<engine::Button>()->onClick, std::forward<F>(onClick));
    return b;
}

Node arrow(Node parent, std::string name, const char* sprite, float x, float y, engine::Component* owner,
           std::function<void()> onClick) {
    Node b = parent.child(std::move(name)).pos(x, y).size(96, 96).image(sprite);
    owner->listen(b.get<engine::Button>()->onClick, std::move(onClick));
    return b;
}

// A little stack of bricks as the home's picture.
void logo(Node parent) {
    // Sixteen places of 60 units, four by four, fill the 240-unit square; x and y count from the
    // bottom left, so cell (3, 3) starts at 180, 180 and ends at the top right corner. Twelve of
    // them are used.
    Node art = parent.child("Logo").pos(0, 380).size(240, 240);
    const struct { const char* sprite; int x, y; } cells[] = {
        {"cell_teal", 0, 0}, {"cell_teal", 1, 0}, {"cell_teal", 2, 0}, {"cell_teal", 3, 0},
        {"cell_purple", 0, 1}, {"cell_purple", 1, 1}, {"cell_purple", 2, 1}, {"cell_purple", 1, 2},
        {"cell_orange", 3, 1}, {"cell_orange", 3, 2}, {"cell_orange", 3, 3}, {"cell_orange", 2, 3}};
    for (const auto& c : cells)
        art.child("Cell").anchor({0, 0}).pivot({0, 0}).pos(c.x * 60.f, c.y * 60.f).size(60, 60)
            .image(std::string("fallingbricks/") + c.sprite).raycastTarget(false);
}

void buildHome(engine::World& w) {
    Node content = screen(w);
    auto* home = content.add<HomeController>();
    // The start level is shown as a number, so the holder carries no pictures.
    content.add<MonoUtils>();
    logo(content);
    label(content, "Title", "Falling Bricks", 76).pos(0, 180).size(640, 110);
    auto* mode = content.add<GameMode>();
    // The click handlers capture Refs and test them before use, instead of holding the bare
    // component pointers.
    engine::Ref<GameMode> m(mode);
    // The two modes, the chosen one marked.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -150.f : 150.f;
        // The loop index is passed on as the mode, so CLASSIC_MODE has to be 0 and CHALLENGE_MODE
        // 1 for the buttons and their marks to match.
        Node b = button(content, i == 0 ? "Classic" : "Challenge", i == 0 ? "CLASSIC" : "CHALLENGE", "fallingbricks/box",
                        x, 30, 270, 110, home, [m, i] { if (m) m->OnSelectMode(i); });
        Node mark = b.child("Selected").stretch(-8, -8, -8, -8).sliced("fallingbricks/selected").raycastTarget(false);
        // The button helper has already added the Text child, so the mark is moved in front of it
        // in the child order.
        mark->setSiblingIndex(0);
        (i == 0 ? mode->classicSelected : mode->challengeSelected) = mark.go();
    }
    Node diff = content.child("Difficulty").pos(0, -130).size(520, 130).canvasGroup(1);
    mode->difficulty = diff.get<engine::CanvasGroup>();
    label(diff, "Title", "START LEVEL", 24, kMuted).anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, 0).size(300, 34);
    Node box = diff.child("Box").pos(0, -18).size(150, 90).sliced("fallingbricks/box_inset").raycastTarget(false);
    // The "1" is a placeholder until GameMode::Start writes the stored start level.
    mode->difficultyText = label(box, "Value", "1", 52, kAccent).stretch().text();
    arrow(diff, "Prev", "fallingbricks/btn_left", -150, -18, home, [m] { if (m) m->OnPrevClick(); });
    arrow(diff, "Next", "fallingbricks/btn_right", 150, -18, home, [m] { if (m) m->OnNextClick(); });
    engine::Ref<HomeController> ref(home);
    button(content, "Play", "PLAY", "shell/dialog_button_yes", 0, -330, 380, 124, home,
           [ref] { if (ref) ref->OnPlayClick(); });
    Node social = content.child("Social").anchor({1, 1}).pivot({1, 1}).pos(-30, -30).size(96, 96)
                      .image("fallingbricks/btn_social");
    home->listen(social.get<engine::Button>()->onClick, [ref] { if (ref) ref->OnFacebookClick(); });
    button(content, "Back", "BACK", "shell/dialog_button_no", 0, -480, 300, 100, home,
           [ref] { if (ref) ref->OnBackClick(); });
}

// Makes one grid entry in its locked look, without a level number of its own; UpdateLevelState
// must run once the button has its place among its siblings.
engine::GameObject* makeLevelButton(engine::GameObject* parent) {
    Node b = engine::ui::node(parent, "LevelButton").size(118, 118).image("fallingbricks/level_locked");
    auto* lb = b.add<LevelButton>();
    lb->image = b.image();
    lb->lockSprite = &engine::Sprites::get("fallingbricks/level_locked");
    lb->currentSprite = &engine::Sprites::get("fallingbricks/level_current");
    lb->passSprite = &engine::Sprites::get("fallingbricks/level_passed");
    lb->levelTxt = label(b, "levelTxt", "1", 44).stretch(0, 0, 0, 20).text();
    // Three stars side by side, centred: x is -28, 0 and 28. They start hidden and
    // UpdateLevelState shows the ones won.
    for (int i = 0; i < 3; ++i)
        lb->stars[size_t(i)] = b.child("Star").anchor({0.5f, 0}).pos(-28.f + 28.f * float(i), 24).size(28, 28)
                                   .image("fallingbricks/star_best").raycastTarget(false).active(false).go();
    engine::Ref<LevelButton> ref(lb);
    lb->listen(b.get<engine::Button>()->onClick, [ref] { if (ref) ref->OnClick(); });
    return b.go();
}

void buildLevels(engine::World& w) {
    Node content = screen(w);
    auto* sel = content.add<SelectLevelController>();
    engine::Ref<SelectLevelController> ref(sel);
    Node top = content.child("WorldBar").pos(0, 500).size(640, 120);
    sel->worldName = label(top, "worldName", "BEGINNER", 54).stretch(100, 0, 100, 0).bestFit(30, 54).text();
    arrow(top, "PrevWorld", "fallingbricks/btn_left", -270, 0, sel, [ref] { if (ref) ref->OnPrevWorld(); });
    arrow(top, "NextWorld", "fallingbricks/btn_right", 270, 0, sel, [ref] { if (ref) ref->OnNextWorld(); });
    Node total = content.child("Total").pos(0, 410).size(260, 64).sliced("fallingbricks/box_inset");
    total.child("Star").anchor({0, 0.5f}).pos(36, 0).size(40, 40).image("fallingbricks/star_best").raycastTarget(false);
    sel->totalStarTxt = label(total, "totalStarTxt", "0/0", 32, kAccent).stretch(60, 0, 10, 0).text();
    Node grid = content.child("Levels").pos(0, -20).size(640, 660).sliced("fallingbricks/box");
    // Inside the 30-unit margins the grid is 580 wide, exactly four 118-unit cells with three
    // 36-unit gaps. In height, 600 units hold four rows (562); a fifth would need 710.
    Node levels = grid.child("levelContent").stretch(30, 30, 30, 30).grid({118, 118}, {36, 30}, 4,
                                                                          engine::TextAnchor::UpperCenter);
    sel->levelContent = levels.go();
    // A plain function pointer serves as the prefab: UpdateInfor calls it once per level with the
    // grid as parent.
    sel->levelButtonPrefab = makeLevelButton;
    // Over a locked world: the grid dimmed and its price in stars; level 1 can still be started through it.
    Node locked = grid.child("lockedContent").stretch(6, 6, 6, 6).sliced("fallingbricks/box_inset").color(Look::lockShade)
                      .raycastTarget(false)
                      .active(false);
    Node price = locked.child("Price").size(460, 84).sliced("fallingbricks/banner").raycastTarget(false);
    sel->collectTxt = label(price, "collectTxt", "Collect 30", 40).stretch(0, 0, 0, 10).text();
    sel->lockedContent = locked.go();
    Node notice = content.child("Notice").pos(0, 300).size(600, 90).sliced("fallingbricks/banner")
                      .raycastTarget(false).active(false);
    label(notice, "Text", "That level could not be opened.", 30).stretch(16, 0, 16, 10).bestFit(20, 30);
    sel->notice = notice.go();
    button(content, "Play", "PLAY", "shell/dialog_button_yes", 0, -440, 380, 124, sel,
           [ref] { if (ref) ref->OnPlayClick(); });
    button(content, "Back", "BACK", "shell/dialog_button_no", 0, -580, 300, 100, sel,
           [ref] { if (ref) ref->OnBackClick(); });
    Node shop = content.child("Shop").pos(250, -580).size(100, 100)
                    .image("fallingbricks/btn_shop");
    sel->listen(shop.get<engine::Button>()->onClick, [ref] { if (ref) ref->OnShopClick(); });
    // Links the Shop dialog type to the template key under which RegisterHomeScene adds buildShop;
    // without this entry OnShopClick would have no template from here to show.
    Look::Dialogs(w)->baseDialogs[size_t(DialogType::Shop)] = kShopTemplate;
}

engine::GameObject* buildShop(engine::World& w) {
    using namespace DialogTemplates;
    engine::ui::Node panel;
    // Shell fills in panel, which the Close button then needs as its parent, so the order of the
    // two calls matters. The coin balance is put into the text at this moment and is not updated
    // by this function later.
    auto* d = Shell<ShopDialog>(w, "Shop", "Shop",
                                "Coins buy more time when a challenge runs out.\nYou have " +
                                    std::to_string(CoinWallet::GetCoins()) + " coins.",
                                panel);
    auto b = Button<ShopDialog>(d, panel, "Close", "Close", "shell/dialog_button_ok", 0, 260, &ShopDialog::Close);
    (void)b;
    return d->gameObject();
}

}  // namespace

void RegisterHomeScene(engine::World& world) {
    world.scenes().add(Scenes::kHome, "FallingBricksHome", [](engine::World& w) { buildHome(w); });
    world.scenes().add(Scenes::kLevelSelection, "FallingBricksLevels", [](engine::World& w) { buildLevels(w); });
    world.templates().add(kShopTemplate, buildShop);
}

}  // namespace Drobix
