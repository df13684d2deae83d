#pragma once
// MakeLevelController: the six-sided level maker's screen. The designer picks a world and a level and loads it
// (or adds it), switches cells of the grid off to shape the board, writes the board (map), turns groups of
// switched-off cells into pieces (pieces; once all cells belong to pieces, further groups are extra pieces), and
// drags each piece to its tray place. Every step writes the level through the asset writer as the shipped file
// and shows what the game's level rules still find wrong with it.
//
// World 1 is the game's own tree: "Levels/World_1/Level_5" is "HivoLevels/Level_5", the file the game plays;
// other worlds are kept under "Levels/World_N/".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "sixsided/base_controller.h"
#include "sixsided/game_level.h"

namespace HivoPuzzle {

class Tile;
class TileRegion2;

class MakeLevelController : public BaseController {
public:
    static inline engine::Ref<MakeLevelController> instance;

    engine::Ref<TileRegion2> tileRegion;
    GameLevel* gameLevel = nullptr;  // the level asset being edited (owned by the maker's store), or none
    engine::Ref<engine::InputField> worldInput, levelInput, numColInput, numRowInput;
    engine::Ref<engine::Text> loadLevelText;
    engine::Ref<engine::Button> mapButton, piecesButton, applyButton;
    int world = 0, level = 0;
    int numRow = 0, numCol = 0;
    std::vector<engine::Ref<Tile>> listSlots;
    std::vector<engine::Ref<Tile>> listExtraTile;
    bool doneGeneratePieces = false;
    std::string piecesText;
    std::vector<std::vector<engine::Ref<Tile>>> pieceTiles;
    int totalTiles = 0;
    // Where the maker shows what the last save wrote and what the game's rules find in it.
    engine::Ref<engine::Text> findingsText;
    // The rules' findings on the last file written; empty when it is fit to ship.
    std::vector<std::string> lastFindings;

    void OnInputValueChanged();
    void OnLoadClick();
    void GeneratePositions();
    void GeneratePieces();
    void ApplyLevel() {}
    void AdjustPieces();
    void UpdateLoadLevelText();
    void UpdateButtons();
    void RefreshSlots();
    std::string BuildPiecesString() const;
    bool IsTileInPieces(const Tile* tile) const;
    // Writes the asset as the shipped file of its level (path is the level's asset path, for the log).
    void SaveAsset(const GameLevel& asset, const std::string& path);
    static std::string GetLevelAssetPath(int world, int level);
    // "Levels/World_" + world + "/Level_" + level.
    static std::string LoadPath(int world, int level);
    // The shipped resource behind a load path: world 1 maps onto the game's "HivoLevels/".
    static std::string ResourcePath(int world, int level);

    void OnDestroy() override;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    // The level at the load path: the one edited this session, else the shipped file; null when there is none.
    GameLevel* FindLevel(int world, int level);
    std::map<std::string, std::unique_ptr<GameLevel>> assets_;  // by resource path
};

}  // namespace HivoPuzzle
