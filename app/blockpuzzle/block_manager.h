#pragma once
// The board on a game screen: its object is the parent of the cell objects "Block_<row>_<column>". When it
// starts it sizes itself by the mode in force and reads the saved game of that mode into BlockList.
#include <string>
#include <vector>

#include "blockpuzzle/block_board.h"
#include "blockpuzzle/game_play_mode_type.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"

class GamePlay;

class BlockManager : public engine::Component {
public:
    int TotalRows = 10;
    int TotalColumns = 10;
    // The screen's controller: its blockImage is the sprite of a filled cell (none or empty: the mode's
    // default block sprite).
    engine::Ref<GamePlay> gamePlay;

    // Logs, sizes the board by GamePlay::GamePlayMode, then InitializeBlocks.
    void Start() override;
    void OnDestroy() override;
    // Rebuilds the records from the cell children and the saved game (GameDataManager::instance).
    void InitializeBlocks();
    void ResetGame();
    void CopyFrom(const engine::Component& original) override;

    const BlockBoard& board() const { return board_; }
    BlockBoard& board() { return board_; }
    const std::vector<CellSlotData>& BlockList() const { return board_.BlockList(); }
    // The image of the cell at (row, column), or null when there is no cell there.
    engine::Image* imageAt(int row, int column) const;

    static std::string CellName(int row, int column);
    static std::string DefaultBlockSprite(GamePlayModeType mode);
    static std::string SlotSprite(GamePlayModeType mode);
    // Builds the mode's cells under board, centred on it, each an empty-slot image with a box collider.
    static void BuildCells(engine::ui::Node board, GamePlayModeType mode);

private:
    BlockBoard board_;
    std::vector<engine::Image*> images_;  // beside board_.BlockList()
};
