/*
 * Lays out the cell objects of a board and, at run time, turns them back into records joined with
 * the saved game. BuildCells and InitializeBlocks meet only through CellName: the first names the
 * children, the second finds them by that name. Start and ResetGame both go through
 * InitializeBlocks, which rebuilds the records and the list of images together, so that one index
 * serves both.
 */
#include "blockpuzzle/block_manager.h"

#include <functional>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/shape_templates.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"

namespace {

std::string hashOf(const void* p) { return std::to_string(std::hash<const void*>{}(p)); }

}  // namespace

std::string BlockManager::CellName(int row, int column) {
    return "Block_" + std::to_string(row) + "_" + std::to_string(column);
}

std::string BlockManager::DefaultBlockSprite(GamePlayModeType mode) {
    return mode == GamePlayModeType::hivo ? "blockpuzzle/hex_block_blue" : "blockpuzzle/block_blue";
}

std::string BlockManager::SlotSprite(GamePlayModeType mode) {
    return mode == GamePlayModeType::hivo ? "blockpuzzle/hex_slot" : "blockpuzzle/slot";
}

void BlockManager::BuildCells(engine::ui::Node board, GamePlayModeType mode) {
    const bool sixSided = mode == GamePlayModeType::hivo;
    const int side = BlockBoard::RowsFor(mode);
    // The middle of the grid sits on the board's centre.
    const float mid = (side - 1) / 2.f;
    // Each six-sided row is shifted half a cell further than the one before, hence the extra half
    // of mid. With 9 rows mid is 4, so the centre lies 4 + 2 = 6 cells across, on cell (4, 4);
    // with 10 rows mid is 4.5 and the centre falls between cells.
    const float cx = sixSided ? (mid + 0.5f * mid) * BlockShapes::kCell : mid * BlockShapes::kCell;
    const float cy = -mid * (sixSided ? BlockShapes::kHexRow : BlockShapes::kCell);
    const float h = sixSided ? BlockShapes::kHexHeight : BlockShapes::kCell;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if (!BlockBoard::CellExists(mode, r, c)) continue;
            engine::Vector2 p = BlockShapes::CellPosition({r, c}, sixSided);
            engine::ui::Node cell = board.child(CellName(r, c))
                                        .pos(p.x - cx, p.y - cy)
                                        .size(BlockShapes::kCell, h)
                                        .image(SlotSprite(mode))
                                        .raycastTarget(false);
            // A row step is shorter than a six-sided cell: the drop target keeps to the row's own band.
            cell.add<engine::BoxCollider2D>()->size = {BlockShapes::kCell, sixSided ? BlockShapes::kHexRow : h};
        }
    }
}

void BlockManager::Start() {
    engine::logDebug("BlockManager Start BlockList: " + std::to_string(BlockList().size()) + ", " + hashOf(this));
    // Set before InitializeBlocks, which takes the search range and the row stride of its image
    // table from these two.
    TotalRows = TotalColumns = BlockBoard::RowsFor(GamePlay::GamePlayMode);
    InitializeBlocks();
}

void BlockManager::OnDestroy() { engine::logDebug("BlockManager OnDestroy"); }

void BlockManager::ResetGame() {
    engine::logDebug("ResetGame");
    InitializeBlocks();
}

void BlockManager::InitializeBlocks() {
    engine::logDebug("InitializeBlocks: " + std::to_string(BlockList().size()) + ", " + hashOf(this));
    GameDataManager* data = GameDataManager::instance.get();
    GamePlay* controller = gamePlay.get();
    const std::string filledSprite = controller && !controller->blockImage.empty()
                                         ? controller->blockImage
                                         : DefaultBlockSprite(GamePlay::GamePlayMode);
    std::vector<engine::Image*> found(static_cast<size_t>(TotalRows * TotalColumns), nullptr);
    auto exists = [&](int r, int c) {
        engine::GameObject* go = gameObject()->find(CellName(r, c));
        engine::Image* img = go ? go->getComponent<engine::Image>() : nullptr;
        // Remembered so that the loop below needs no second search by name. A child without an
        // Image counts as no cell.
        found[static_cast<size_t>(r * TotalColumns + c)] = img;
        return img != nullptr;
    };
    // Any non-empty saved element means filled; without a saved-game manager the whole board
    // starts empty.
    auto filled = [&](int r, int c) { return data && !data->getBlockElement(r, c).empty(); };
    board_ = BlockBoard::InitializeBlocks(TotalRows, TotalColumns, exists, filled);
    images_.clear();
    for (const CellSlotData& cell : board_.BlockList()) {
        // Not null here, since a record is made only where exists found an image. Pushing in
        // record order is what lets imageAt share the index.
        engine::Image* img = found[static_cast<size_t>(cell.rowId * TotalColumns + cell.columnId)];
        if (cell.isFilled) img->setSprite(filledSprite);
        images_.push_back(img);
    }
}

engine::Image* BlockManager::imageAt(int row, int column) const {
    const CellSlotData* cell = board_.cellAt(row, column);
    if (!cell) return nullptr;
    // The cell points into the contiguous record list, so its distance from the start is the index
    // of its image.
    return images_[static_cast<size_t>(cell - board_.BlockList().data())];
}

void BlockManager::CopyFrom(const engine::Component& original) {
    const auto& o = static_cast<const BlockManager&>(original);
    TotalRows = o.TotalRows;
    TotalColumns = o.TotalColumns;
    // The records and images are not copied, as the images belong to the original's cells; Start
    // finds the copy's own.
    gamePlay = o.gamePlay;
}
