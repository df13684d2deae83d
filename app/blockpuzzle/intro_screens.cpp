/*
 * Builds the three intro windows as node trees and registers their builders as templates. A
 * builder gets the common frame from card(), draws a mini board or loose shapes into its picture
 * node, and adds buttons that call handlers of the one IntroAndHelpScreen on the root. The root's
 * name matters beyond display, because that component compares it when it starts. Board cells are
 * found again by name after they are made, so a board has to exist before its cells are filled.
 */
#include "blockpuzzle/intro_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "blockpuzzle/intro_and_help_screen.h"
#include "blockpuzzle/intro_screen_fit.h"
#include "blockpuzzle/shape_template.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widget_builder.h"
#include "sdk/i18n/localization.h"
#include "shell/window_transition.h"

namespace IntroScreens {

namespace {

using engine::ui::Node;

constexpr float kCardWidth = 640, kCardHeight = 1060;

// Looked up while a window is being built; the labels receive the finished text, not the term.
std::string tr(std::string_view term) { return sdk::Localization::get(term); }

// The name is the only link between miniBoard, which creates a cell, and fillMiniCell, which finds
// it: row 2, column 3 is "Cell_2_3".
std::string miniCellName(int r, int c) { return "Cell_" + std::to_string(r) + "_" + std::to_string(c); }

// What card() hands back to a builder: the nodes still to be filled and the component the buttons
// call. It is a local of the builder, so nothing that runs later may refer to it.
struct Card {
    Node root;
    Node card;
    Node picture;
    IntroAndHelpScreen* screen = nullptr;
};

// The window: a dim back layer and the card that slides in, titled, with a picture area and a message.
Card card(const char* name, std::string_view title, std::string_view message) {
    Card c;
    c.root = engine::ui::node(nullptr, name).stretch();
    auto back = engine::ui::node(c.root, "BackLay").stretch().fill(palette::backLay);
    c.card = engine::ui::node(c.root, "Card").size(kCardWidth, kCardHeight).sliced("blockpuzzle/intro_panel");
    // The fit sits on the card and not on the root, so a small window shrinks the card while the
    // dim layer still stretches over everything. At 720 x 1280 the margin leaves 672 x 1232, and
    // the 640 x 1060 card keeps scale 1.
    c.card.add<IntroScreenFit>()->margin = 24;
    engine::ui::node(c.card, "Title").anchor({0.5f, 1}).pos(0, -100).size(560, 100)
        .text(title, 58, palette::ink).font("OpenSans-Bold").bestFit(30, 58).noWrap().raycastTarget(false);
    c.picture = engine::ui::node(c.card, "Picture").pos(0, 140).size(540, 430);
    engine::ui::node(c.card, "Message").pos(0, -178).size(560, 150)
        .text(message, 33, palette::muted).bestFit(22, 33).lineSpacing(1.1f).raycastTarget(false);
    auto* transition = c.root.add<WindowTransition>();
    transition->BackLay = back.image();
    transition->WindowContent = c.card.go();
    c.screen = c.root.add<IntroAndHelpScreen>();
    return c;
}

// A pill button on the card that runs the screen's handler.
void cardButton(Card& c, std::string name, std::string_view label, const char* sprite, float y, float height,
                void (IntroAndHelpScreen::*handler)()) {
    auto b = engine::ui::button(c.card, std::move(name), "", sprite).pos(0, y).size(440, height).sliced(sprite);
    // The button's own label is left empty and this child carries the text instead, with its own
    // insets and size range. Heights above 96 get the large type: the 104 and 110 pills use 44,
    // the 84 pill 36.
    engine::ui::node(b, "Text").stretch(16, 0, 16, 8).text(label, height > 96 ? 44 : 36, palette::ink)
        .font("OpenSans-Bold").bestFit(22, height > 96 ? 44 : 36).noWrap().raycastTarget(false);
    // The click handler captures copies of this reference and of the member pointer, since the
    // Card is gone by the time anyone clicks. The reference is checked at each click, and an empty
    // one makes the click do nothing.
    engine::Ref<IntroAndHelpScreen> screen(c.screen);
    c.screen->listen(b.get<engine::Button>()->onClick, [screen, handler] {
        if (IntroAndHelpScreen* s = screen.get()) (s->*handler)();
    });
}

// The shape's blocks laid out at cell size, centred on (x, y) of parent.
void shapePicture(Node parent, const std::string& name, std::vector<BlockShapeDetails> cells, const char* colour,
                  float x, float y, float cell) {
    // The bounds start inverted so that the first cell replaces them. The list needs at least one
    // cell, with offsets inside -99 to 99, or the group's size is meaningless.
    int minR = 99, maxR = -99, minC = 99, maxC = -99;
    for (auto d : cells) {
        minR = std::min(minR, d.rowID), maxR = std::max(maxR, d.rowID);
        minC = std::min(minC, d.columnId), maxC = std::max(maxC, d.columnId);
    }
    auto group = engine::ui::node(parent, name).pos(x, y).size((maxC - minC + 1) * cell, (maxR - minR + 1) * cell);
    // The centre of the bounding box, which may fall between cells. Columns 0 to 2 give 1, so at
    // cell size 52 column 0 lands at x = -52; rows 0 and 1 give 0.5, so row 0 lands at y = 26.
    // Rows count downwards while y points up, hence the minus sign below.
    float cx = (minC + maxC) / 2.f, cy = (minR + maxR) / 2.f;
    int n = 0;
    for (auto d : cells)
        engine::ui::node(group, "Block_" + std::to_string(n++)).pos((d.columnId - cx) * cell, -(d.rowID - cy) * cell)
            .size(cell, cell).image(std::string("blockpuzzle/block_") + colour).raycastTarget(false);
}

// Before the tutorial: a row waiting for its last blocks, and the hand that shows where they go.
engine::GameObject* buildClassicHelpIntro(engine::World&) {
    Card c = card("Classic_HelpIntro", tr("intro_howto_title"), tr("intro_howto_message"));
    Node board = miniBoard(c.picture, 5, 5, 72);
    for (int col = 2; col < 5; ++col) fillMiniCell(board, 2, col, "blue");
    // These blocks leave every other row and column incomplete, so the framed row is the only one
    // that reads as about to clear.
    for (auto [r, col] : std::vector<std::pair<int, int>>{{3, 0}, {4, 0}, {4, 1}, {4, 3}, {3, 4}, {4, 4}})
        fillMiniCell(board, r, col, "blue");
    // Row 2 of 5 is the middle row and lies at y = 0, so its frame is centred on the board: 380 x
    // 92, 10 units beyond the cells on each side.
    engine::ui::node(board, "Frame").pos(0, 0).size(5 * 72 + 20, 72 + 20).sliced("blockpuzzle/tutorial_frame")
        .raycastTarget(false);
    // The gap is the row's first two cells; a two-block shape is on its way in, the hand under it.
    shapePicture(board, "Shape", {{0, 0}, {0, 1}}, "yellow", -96, -18, 66);
    // The pivot near the top edge makes pos place the upper end of the hand, 12 units right of and
    // 16 below the shape's centre. The shape itself hovers off its target: the gap's centre is
    // (-108, 0), the shape's (-96, -18). Move the two together.
    engine::ui::node(board, "Hand").pos(-84, -34).size(96, 124).pivot({0.42f, 0.97f})
        .image("blockpuzzle/tutorial_hand").raycastTarget(false);
    // The two pills' centres are 110 apart and their half heights are 52 and 42, which leaves 16
    // units between them.
    cardButton(c, "Start", tr("intro_start"), "blockpuzzle/button_play", -340, 104, &IntroAndHelpScreen::OnOkClick);
    cardButton(c, "Skip", tr("intro_skip"), "blockpuzzle/button_secondary", -450, 84, &IntroAndHelpScreen::OnClickSkip);
    return c.root.go();
}

// After the tutorial: a full row and a full column framed, the lines the player has just cleared.
engine::GameObject* buildClassicHelpIntro3(engine::World&) {
    Card c = card("Classic_HelpIntro_3", tr("intro_ready_title"), tr("intro_ready_message"));
    Node board = miniBoard(c.picture, 5, 5, 72);
    for (int col = 0; col < 5; ++col) fillMiniCell(board, 1, col, "yellow");
    // Row 1 is skipped because cell (1, 3) belongs to both lines and is already yellow; painting
    // it pink would break the row's single colour.
    for (int r = 0; r < 5; ++r)
        if (r != 1) fillMiniCell(board, r, 3, "pink");
    for (auto [r, col] : std::vector<std::pair<int, int>>{{4, 0}, {4, 1}, {3, 0}}) fillMiniCell(board, r, col, "blue");
    // The frame offsets follow from the cell positions: row 1 lies at y = (2 - 1) * 72 and column
    // 3 at x = (3 - 2) * 72. Filling another line means moving its frame as well.
    engine::ui::node(board, "RowFrame").pos(0, 72).size(5 * 72 + 20, 72 + 20).sliced("blockpuzzle/tutorial_frame")
        .raycastTarget(false);
    engine::ui::node(board, "ColumnFrame").pos(72, 0).size(72 + 20, 5 * 72 + 20).sliced("blockpuzzle/tutorial_frame")
        .raycastTarget(false);
    cardButton(c, "Play", tr("intro_play"), "blockpuzzle/button_play", -340, 104, &IntroAndHelpScreen::OnhelpComplete);
    cardButton(c, "Tutorial", tr("intro_replay"), "blockpuzzle/button_secondary", -450, 84,
               &IntroAndHelpScreen::OnTutorialClick);
    return c.root.go();
}

// Before the first plus game: the shapes only the plus mode deals.
engine::GameObject* buildPlusModeIntro(engine::World&) {
    Card c = card("PlusModeIntroScreen", tr("intro_plus_title"), tr("intro_plus_message"));
    constexpr float kCell = 52;
    // Positions are centres, chosen so that the tops line up. In the upper line a two-row shape at
    // 110 and the three-row one at 84 both reach y = 162; in the lower line -100 and -126 both
    // reach -48. Three cells are 156 wide, so columns 170 apart keep 14 units free.
    shapePicture(c.picture, "TUp", CellsFromPattern({".#.", "###"}), "red", -170, 110, kCell);
    shapePicture(c.picture, "SH", CellsFromPattern({".##", "##."}), "green", 0, 110, kCell);
    shapePicture(c.picture, "LUp", CellsFromPattern({"#.", "#.", "##"}), "orange", 170, 84, kCell);
    shapePicture(c.picture, "JRight", CellsFromPattern({"#..", "###"}), "pink", -170, -100, kCell);
    shapePicture(c.picture, "Rect2x3", CellsFromPattern({"###", "###"}), "yellow", 0, -100, kCell);
    shapePicture(c.picture, "ZV", CellsFromPattern({".#", "##", "#."}), "teal", 170, -126, kCell);
    cardButton(c, "Play", tr("intro_play"), "blockpuzzle/button_play", -390, 110,
               &IntroAndHelpScreen::OnPlusModeIntroScreen);
    return c.root.go();
}

}  // namespace

// The extra 28 units give the board a 14 unit border around the slots. Slots are placed from the
// centre, row 0 at the top: with five columns of 72 they run from x = -144 to 144.
Node miniBoard(engine::GameObject* parent, int rows, int columns, float cell) {
    Node board = engine::ui::node(parent, "Board").size(columns * cell + 28, rows * cell + 28)
                     .sliced("blockpuzzle/board").raycastTarget(false);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            engine::ui::node(board, miniCellName(r, c))
                .pos((c - (columns - 1) / 2.f) * cell, -(r - (rows - 1) / 2.f) * cell)
                .size(cell, cell).image("blockpuzzle/slot").raycastTarget(false);
    return board;
}

// Swaps the picture of the existing slot, so position and size stay as miniBoard set them and a
// later fill replaces an earlier one. A position outside the board finds no cell and is ignored.
void fillMiniCell(Node board, int row, int column, const char* colour) {
    if (engine::GameObject* cell = board->find(miniCellName(row, column)))
        engine::ui::wrap(cell).image(std::string("blockpuzzle/block_") + colour);
}

// The last part of each path equals the root name its builder uses. Keep the two in step, and for
// "Classic_HelpIntro" also the name tested in IntroAndHelpScreen::Start.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    registry.add("UIScreens/Classic_HelpIntro", buildClassicHelpIntro);
    registry.add("UIScreens/Classic_HelpIntro_3", buildClassicHelpIntro3);
    registry.add("UIScreens/PlusModeIntroScreen", buildPlusModeIntro);
}

}  // namespace IntroScreens
