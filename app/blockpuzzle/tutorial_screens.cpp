/*
 * Builds the tutorial screen in code and registers it with the shapes and intro screens it belongs
 * with. The builder creates the nodes from the header down to the hand, then wires the tutorial,
 * the game controller, the board and the tray to each other. The tutorial and the controller
 * receive the same board and tray managers, so both work on one game state. Components are added
 * to the root in a deliberate order, with the tutorial first.
 */
#include "blockpuzzle/tutorial_screens.h"

#include <string>

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/classic_help_gameplay.h"
#include "blockpuzzle/destroy_block.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/game_play_screens.h"
#include "blockpuzzle/intro_and_help_screen.h"
#include "blockpuzzle/intro_screens.h"
#include "blockpuzzle/play_area_fit.h"
#include "blockpuzzle/shape_templates.h"
#include "blockpuzzle/tutorial_board.h"
#include "blockpuzzle/tutorial_hand.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"
#include "sdk/i18n/localization.h"
#include "services/sound_bank.h"

namespace TutorialScreens {

namespace {

using engine::ui::Node;

// Vertical positions are measured from the centre of the content, y up.
constexpr float kBoardY = 20;
// 10 cells of 64 make 640, and the extra 40 gives a border of 20 on each side.
constexpr float kBoardSide = 10 * BlockShapes::kCell + 40;
constexpr float kTrayY = -460, kTrayHeight = 210;
constexpr float kTextsY = 455;

// Resolves a term while the screen is being built; the text nodes receive the finished string.
std::string tr(std::string_view term) { return sdk::Localization::get(term); }

const engine::Color kInk = engine::Color::hex("#ffffff");
const engine::Color kCheer = engine::Color::hex("#f7d046");

// The help texts, all hidden: the tutorial shows the one of its step.
Node helpTexts(Node parent) {
    // All five lines share one bubble, so showing one means hiding the one before it unless their
    // areas are apart.
    auto texts = engine::ui::node(parent, "Content").pos(0, kTextsY).size(660, 160);
    engine::ui::node(texts, "Bubble").stretch().sliced("blockpuzzle/tray_slot").raycastTarget(false);
    // Gives a line the whole bubble by default and returns its node, so that single lines can
    // change margins or font. The given size is also the upper limit of the fitting, which lets
    // long translations shrink down to 20.
    auto line = [&](const char* name, std::string_view term, float size, engine::Color colour) {
        return engine::ui::node(texts, name).stretch(30, 16, 30, 20).text(tr(term), size, colour)
            .bestFit(20, size).lineSpacing(1.05f).raycastTarget(false).active(false);
    };
    line("txt-help1", "tutorial_help_row", 36, kInk);
    // This line and the next divide the bubble's height of 160 into bands of 60 and 72 units, one
    // above the other, so both can be read at once.
    line("txt-help2", "tutorial_well_done", 46, kCheer).stretch(30, 14, 30, 86).font("OpenSans-Bold");
    line("txt-help3", "tutorial_row_cleared", 32, kInk).stretch(30, 70, 30, 18);
    line("txt-help4", "tutorial_help_column", 36, kInk);
    line("txt-help5", "tutorial_column_cleared", 36, kCheer).font("OpenSans-Bold");
    return texts;
}

}  // namespace

engine::GameObject* BuildHelpScreen(engine::World&) {
    auto root = engine::ui::node(nullptr, "GamePlay_help").stretch().fill(IntroScreens::palette::backLay);
    // The tutorial first: its Awake takes the tray and the saved game over before anything of the screen starts.
    auto* help = root.add<ClassicHelp_Gameplay>();
    // The block game controller, beside the tutorial so that it hands it the drops, drags and full lines.
    auto* play = root.add<GamePlay>();
    // The tray's lower edge lies 460 + 210 / 2 = 565 units below the centre, and that is the
    // distance handed to PlayAreaFit. Moving or resizing the tray through its constants carries
    // over to the fit.
    auto content = engine::ui::node(root, "GamePlay-Content").size(720, 1280);
    // Fitted as the game screens are, its tray kept above the bottom banner.
    content.add<PlayAreaFit>()->keepClearBelow = -kTrayY + kTrayHeight / 2;

    // A header bar: the title on the left, the skip button on the right, both in line with the texts below.
    engine::ui::node(content, "Title").anchor({0, 1}).pivot({0, 0.5f}).pos(34, -64).size(440, 70)
        .text(tr("tutorial_title"), 44, kInk, engine::TextAnchor::MiddleLeft).font("OpenSans-Bold").bestFit(24, 44)
        .noWrap().raycastTarget(false);
    helpTexts(content);

    auto board = engine::ui::node(content, "Board").pos(0, kBoardY).size(kBoardSide, kBoardSide)
                     .sliced("blockpuzzle/board").raycastTarget(false);
    // The same centre as the board, so the 640 grid sits evenly within the 680 frame.
    auto cells = engine::ui::node(board, "Cells").size(10 * BlockShapes::kCell, 10 * BlockShapes::kCell);
    BlockManager::BuildCells(cells, GamePlayModeType::classic);
    auto* blocks = cells.add<BlockManager>();
    // Every component that needs the controller gets this same instance.
    blocks->gamePlay = play;

    // Debris of cleared cells flies from here and falls below the board.
    auto blast = engine::ui::node(content, "BlastLayer").pos(0, kBoardY).size(kBoardSide, kBoardSide);
    // Hidden itself; the controller receives it below as sampleBlock.
    auto sample = engine::ui::node(blast, "SampleBlock").size(BlockShapes::kCell, BlockShapes::kCell)
                      .image(BlockManager::DefaultBlockSprite(GamePlayModeType::classic)).raycastTarget(false)
                      .active(false);
    sample.add<DestroyBlock>();

    // Turned a quarter round the board's centre, the frame around row 2 stands around column 2.
    auto frame = engine::ui::node(content, "img-rect").pos(0, kBoardY).size(kBoardSide, kBoardSide);
    // The board's middle lies between rows 4 and 5, so row r has its centre at (4.5 - r) * 64. Row
    // 2 gives 160. A quarter turn counterclockwise takes (0, 160) to (-160, 0), which is the
    // centre of column 2.
    float rowY = (4.5f - TutorialBoard::kLitRow) * BlockShapes::kCell;
    // The frame is 668 x 88, so it reaches 14 units past the row at each end and 12 above and
    // below.
    engine::ui::node(frame, "Frame").pos(0, rowY).size(10 * BlockShapes::kCell + 28, BlockShapes::kCell + 24)
        .sliced("blockpuzzle/tutorial_frame").raycastTarget(false);

    auto tray = engine::ui::node(content, "NextBlocks-Container").pos(0, kTrayY).size(660, kTrayHeight);
    // Slots of 200 placed 220 apart leave gaps of 20. The numbers 0 to 2 agree with kRowSlot and
    // kColumnSlot, the left and the right slot.
    for (int s = 0; s < 3; ++s)
        engine::ui::node(tray, "objcontainer_" + std::to_string(s)).pos(-220.f + 220.f * s, 0).size(200, 200)
            .sliced("blockpuzzle/tray_slot");

    // 134 is half the button's width plus 34, the margin the title keeps on the left.
    auto skip = engine::ui::button(content, "Skip", "", "blockpuzzle/button_secondary").anchor({1, 1}).pos(-134, -64)
                    .size(200, 70).sliced("blockpuzzle/button_secondary");
    engine::ui::node(skip, "Text").stretch(14, 0, 14, 6).text(tr("intro_skip"), 30, kInk).font("OpenSans-Bold")
        .bestFit(18, 30).noWrap().raycastTarget(false);

    auto effects = engine::ui::node(content, "Effects").stretch();
    auto popup = engine::ui::node(effects, "PopupScore").size(240, 80).text("+0", 52, kCheer).font("OpenSans-Bold")
                     .noWrap().raycastTarget(false).active(false);

    // The pivot lies near the top edge, a little left of the middle, so the positions TutorialHand
    // sets apply to that point of the picture and not to its centre. The hand stays hidden until
    // HandAnimation activates it.
    auto hand = engine::ui::node(content, "img-hand").size(96, 124).pivot({0.42f, 0.97f})
                    .image("blockpuzzle/tutorial_hand").raycastTarget(false).active(false);
    hand.add<TutorialHand>();

    // The prefix has to be the one TutorialBoard::RegisterTemplates used, because the tutorial's
    // shapes are registered under prefix + name.
    auto* trayManager = root.add<BlockTrayManager>();
    trayManager->blockContainer = tray.go();
    trayManager->blockList = TutorialBoard::Shapes();
    trayManager->templatePrefix = TutorialBoard::TemplatePrefix();

    trayManager->gamePlay = play;

    // The tutorial and the controller must share these two managers; with separate ones, the
    // lesson would watch a different board from the one being played.
    help->blockManager = blocks;
    help->blockTrayManager = trayManager;

    play->blockManager = blocks;
    play->blockTrayManager = trayManager;
    // Uses the game screens' own touch offset, so that dragging feels the same here as in a real
    // game.
    play->blockTouchOffset = {0, GamePlayScreens::kTouchOffsetY, 0};
    play->blockImage = BlockManager::DefaultBlockSprite(GamePlayModeType::classic);
    play->slotImage = BlockManager::SlotSprite(GamePlayModeType::classic);
    // The tutorial has no picture of its own for this, so the ordinary block image stands in.
    play->dynamiteImage = play->blockImage;
    // Scores appear under the stretched "Effects" node, where the popup text also lives.
    play->content = effects.go();
    play->popupScoreTxt = popup.text();
    play->sampleBlock = sample.go();
    play->SFX_BlockPlace = SoundBank::clip("block_place");
    for (const char* n : {"line_single_1", "line_single_2", "line_single_3"})
        play->SFX_SingleLine.push_back(SoundBank::clip(n));

    auto* screen = root.add<IntroAndHelpScreen>();
    // The click handler holds a Ref instead of a plain pointer and tests it on each call, so a
    // click that arrives when the screen no longer exists does nothing.
    engine::Ref<IntroAndHelpScreen> self(screen);
    screen->listen(skip.get<engine::Button>()->onClick, [self] {
        if (IntroAndHelpScreen* s = self.get()) s->OnClickSkip();
    });
    return root.go();
}

}  // namespace TutorialScreens

// Only stores builders; the help screen itself is built when its template is created. The shapes
// go into the same registry, where the tray's prefix refers to them.
void registerTutorialScreens(engine::World& world) {
    engine::TemplateRegistry& t = world.templates();
    TutorialBoard::RegisterTemplates(t);
    IntroScreens::RegisterTemplates(t);
    t.add("UIScreens/GamePlay_help", TutorialScreens::BuildHelpScreen);
}
