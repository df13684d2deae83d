#pragma once
// BoardEditor: the sliding-tile level editor's board. The designer selects a cell by pressing on it, places,
// replaces or deletes tiles from the palette screen, puts up to three stars on tiles, slides tiles as in the game,
// generates the hint path from the current arrangement (the run from start to goal) and saves the level. The
// workflow it supports: build the solved board, generate the hint, then scramble it by sliding; every slide after
// the hint was generated raises the move target by one. Saving writes the level file through the asset writer and
// shows what the level rules find in it.
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "slidingball/level.h"
#include "slidingball/tile.h"
#include "slidingball/tile_hint.h"

namespace RilvoBall {

class BoardEditor : public engine::Component, public engine::IPointerDownHandler, public TileSlideRules {
public:
    static inline engine::Ref<BoardEditor> instance;
    // The palette entries chosen by Space and D.
    static constexpr int kSpaceEntry = 18, kDeleteEntry = 0;
    // Seconds from a right-button press to the palette screen.
    static constexpr float kPaletteDelay = 0.1f;

    std::map<std::pair<int, int>, engine::Ref<Tile>> tiles;
    std::map<std::pair<int, int>, engine::Ref<TileHint>> hints;
    int size = 4;
    float cellSize = 100;
    engine::Ref<engine::GameObject> backsRegion, tilesRegion, hintRegion;
    std::string backTilePrefab, selectedTilePrefab;
    std::string tilePrefab;
    engine::Ref<engine::GameObject> listTilesScreen, listHintsScreen;
    engine::Ref<engine::GameObject> listTilesRoot;
    engine::Ref<engine::Text> addTileText, addStarText;
    engine::Ref<engine::InputField> targetMoveInput;
    engine::Ref<engine::GameObject> buttonAddStar;
    engine::Ref<engine::GameObject> gridTiles;
    engine::Ref<engine::GameObject> gridHints;
    engine::Ref<engine::RectTransform> boardRect;
    engine::Ref<engine::GameObject> selectionMarker;
    Cell selectedCell;
    std::vector<engine::Ref<Tile>> pathTiles;
    engine::Ref<Tile> startTile, goalTile;
    int starCount = 0;
    bool isAddingLevel = false, isLevelLoaded = false;
    bool hintGenerated = false;
    Level level;
    bool hintShowing = false;
    // Where the last messages and the level rules' findings on the last save are shown.
    engine::Ref<engine::Text> messageText;
    std::vector<std::string> lastFindings;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // A new level of the form's size and mode, in a record of its own.
    void AddLevel();
    void LoadLevel(const Level& record);
    void OnTileSelected(int index);
    void AddStar();
    void AddHint();
    void RemoveHint();
    void ShowHint();
    void HideHint();
    void HideHintForDrag() override { HideHint(); }
    void GenerateHintPath();
    void SaveLevel();
    void OpenListTileScreen();
    void CloseListTileScreen();
    void OpenListHintScreen();
    void CloseListHintScreen();
    bool CanMove(const Tile* tile, Cell step) const override;
    void OnMoveTileComplete(Tile* tile, Cell target);

    void OnPointerDown(engine::PointerEventData& e) override;

    Tile* TileAt(Cell c) const;
    // The level file a level number is written to: "Star/World_0/Level_" + level + ".json".
    static std::string LevelFile(int level);

private:
    bool LevelOpenCheck();
    void Clear();
    void BuildGrid();
    Tile* CreateTile(const TileP& record, Cell cell);
    void PlaceStar(Tile* tile);
    TileHint* CreateHint(const std::string& prefab, Cell cell);
    void RefreshLabels();
    void Message(const std::string& line, bool error);
    int StarsPlaced() const;
    std::list<TileP> records_;  // every tile's record; a list, so the tiles' pointers stay put
};

}  // namespace RilvoBall
