/*
 * Runs the level maker's form, turning cells switched on and off on the board into the positions
 * and pieces texts of a level and saving them. The steps build on each other: OnLoadClick sets
 * gameLevel, GeneratePositions records the active cells, and GeneratePieces groups cells switched
 * off since then, first into pieces that cover the map and afterwards into extra pieces. gameLevel
 * points into assets_, which owns every level read or started here, while listSlots, pieceTiles
 * and listExtraTile carry the progress from click to click.
 */
#include "sixsided/editor/make_level_controller.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "services/dev_asset_writer.h"
#include "sixsided/editor/piece2.h"
#include "sixsided/editor/tile_region2.h"
#include "sixsided/hex_board_templates.h"
#include "sixsided/level_state_prefs.h"
#include "sixsided/mono_utils.h"
#include "sixsided/model/level_rules.h"
#include "sixsided/model/level_text.h"
#include "sixsided/tile.h"

namespace HivoPuzzle {
namespace {

constexpr const char* kWorldKey = "level_editor_world";
constexpr const char* kLevelKey = "level_editor_level";

// A decimal integer; 0 when the text does not read as one.
int ParseInt(const std::string& s) {
    // The whole text has to be used up, so "12a" gives 0, as does a number too large for int.
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

// Column first: column 3, row 2 gives "3,2". Callers add the separators.
std::string ColRow(const Tile& t) { return std::to_string(t.position.col) + "," + std::to_string(t.position.row); }

}  // namespace

std::string MakeLevelController::LoadPath(int world, int level) {
    return "Levels/World_" + std::to_string(world) + "/Level_" + std::to_string(level);
}

// The result serves three purposes: the path to read, the key in assets_ and, with ".json" added,
// the file SaveAsset writes.
std::string MakeLevelController::ResourcePath(int world, int level) {
    return world == 1 ? LevelAssetPath(level) : LoadPath(world, level);
}

std::string MakeLevelController::GetLevelAssetPath(int world, int level) {
    return "Assets/Hivo_Puzzle/Resources/Levels/World_" + std::to_string(world) + "/Level_" + std::to_string(level) +
           ".asset";
}

void MakeLevelController::OnCreated() {
    BaseController::OnCreated();
    instance = this;
    LevelStatePrefs::levelMakerActive = true;
}

void MakeLevelController::OnDestroy() {
    // A destroyed controller's instance already reads null; a later maker that is still alive keeps the flag.
    if (!instance || instance.get() == this) LevelStatePrefs::levelMakerActive = false;
}

void MakeLevelController::OnStart() {
    BaseController::OnStart();
    if (TileRegion2* r = tileRegion.get()) r->LoadBottomBackground();
    // The form reopens on the world and level last loaded, or 1 and 1 the first time, with a grid
    // of 6 columns by 5 rows.
    const int w = engine::Prefs::GetInt(kWorldKey, 1);
    const int l = engine::Prefs::GetInt(kLevelKey, 1);
    if (worldInput) worldInput->setText(std::to_string(w));
    if (levelInput) levelInput->setText(std::to_string(l));
    if (numRowInput) numRowInput->setText("5");
    if (numColInput) numColInput->setText("6");
    UpdateButtons();
}

void MakeLevelController::OnInputValueChanged() {
    // A lone minus, the start of a negative number, is wiped from whichever field holds it.
    for (engine::InputField* f : {worldInput.get(), levelInput.get(), numColInput.get(), numRowInput.get()})
        if (f && f->text() == "-") f->setText("");
    if (!worldInput || !levelInput || !numRowInput || !numColInput) return;
    // World and level are taken as a pair: while either field is empty, both keep their last
    // values.
    if (!worldInput->text().empty() && !levelInput->text().empty()) {
        world = ParseInt(worldInput->text());
        level = ParseInt(levelInput->text());
    }
    if (!numRowInput->text().empty()) {
        numRow = ParseInt(numRowInput->text());
        if (numRow <= 0) numRowInput->setText("1");
        else if (numRow >= 8) numRowInput->setText("7");
    }
    if (!numColInput->text().empty()) {
        numCol = ParseInt(numColInput->text());
        if (numCol <= 0) numColInput->setText("1");
        else if (numCol >= 8) numColInput->setText("9");
    }
    UpdateLoadLevelText();
}

GameLevel* MakeLevelController::FindLevel(int w, int l) {
    // The cache comes first, so a level changed in memory is found again with its changes, not as
    // its file has it.
    const std::string path = ResourcePath(w, l);
    if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
    // A missing level returns null without a log entry, since UpdateLoadLevelText asks on every
    // edit of the form.
    if (!engine::assets::isSafeAssetPath(path) || !engine::assets::resolve(path, engine::assets::kTextExtensions))
        return nullptr;
    // The texts as written, checked by nothing: a level half made (cells without pieces) loads too.
    const auto text = engine::assets::readText(path);
    auto file = text ? ParseLevelFile(*text) : Parsed<LevelTexts>{};
    if (!file) {
        engine::logError("level maker: " + path + " does not read" + (file.error.empty() ? "" : ": " + file.error));
        return nullptr;
    }
    auto level = std::make_unique<GameLevel>(GameLevel{file.value->positions, file.value->pieces});
    // The pointer stays valid after the move, because only ownership passes to the map and the
    // level stays where it is on the heap.
    GameLevel* out = level.get();
    assets_[path] = std::move(level);
    return out;
}

void MakeLevelController::UpdateLoadLevelText() {
    if (loadLevelText) loadLevelText->setText(FindLevel(world, level) ? "Load" : "Add");
}

// Each button waits for the step before it: Map needs a loaded level, Pieces needs recorded
// positions and Apply needs a finished set of pieces.
void MakeLevelController::UpdateButtons() {
    if (mapButton) mapButton->setInteractable(gameLevel != nullptr);
    if (piecesButton) piecesButton->setInteractable(gameLevel && !gameLevel->positions.empty());
    if (applyButton) applyButton->setInteractable(gameLevel && doneGeneratePieces);
}

void MakeLevelController::OnLoadClick() {
    gameLevel = FindLevel(world, level);
    if (!gameLevel) {
        // A level without an asset starts as a new empty level of the form's size, kept in memory until a step
        // writes it.
        auto fresh = std::make_unique<GameLevel>();
        gameLevel = fresh.get();
        assets_[ResourcePath(world, level)] = std::move(fresh);
    }
    // Progress of the previous level is dropped before the board is rebuilt; otherwise its tiles
    // would count towards the new level's pieces.
    piecesText.clear();
    totalTiles = 0;
    pieceTiles.clear();
    listExtraTile.clear();
    doneGeneratePieces = false;
    lastFindings.clear();
    if (findingsText) findingsText->setText("");
    TileRegion2* region = tileRegion.get();
    if (region) region->LoadBoardBackground(*gameLevel, numCol, numRow);
    if (region) {
        if (gameLevel->pieces.empty()) {
            region->ClearPieces();
        } else {
            region->LoadPieces(*gameLevel);
            // The groups are rebuilt from the loaded pieces and marked as done, so the next use of
            // GeneratePieces adds an extra piece.
            for (auto& p : region->pieces)
                if (p) pieceTiles.push_back(p->tiles);
            piecesText = gameLevel->pieces;
            doneGeneratePieces = true;
        }
    }
    // Has to follow LoadBoardBackground, as the slots are read from the tiles on the board.
    RefreshSlots();
    UpdateButtons();
    UpdateLoadLevelText();
    engine::Prefs::SetInt(kWorldKey, world);
    engine::Prefs::SetInt(kLevelKey, level);
}

// Records the cells active at this moment. A cell switched off later stays in listSlots, which is
// how GeneratePieces recognises the ones picked for a piece.
void MakeLevelController::RefreshSlots() {
    listSlots.clear();
    MonoUtils* u = MonoUtils::instance.get();
    if (!u || !u->backgroundTilesTransform) return;
    engine::GameObject* cells = u->backgroundTilesTransform.get();
    for (int i = 0; i < cells->childCount(); ++i)
        if (Tile* t = cells->child(i)->getComponent<Tile>(); t && t->isActive && t->type == TileType::Background)
            listSlots.push_back(t);
}

void MakeLevelController::GeneratePositions() {
    if (!gameLevel) return;
    RefreshSlots();
    std::string text;
    // Two cells give, for example, "0,0|1,0|", with a separator after the last one too.
    for (auto& t : listSlots)
        if (t) text += ColRow(*t) + "|";
    gameLevel->positions = text;
    engine::logInfo(text);
    SaveAsset(*gameLevel, GetLevelAssetPath(world, level));
    UpdateLoadLevelText();
    UpdateButtons();
}

bool MakeLevelController::IsTileInPieces(const Tile* tile) const {
    for (const auto& group : pieceTiles)
        for (const auto& t : group)
            if (t.get() == tile) return true;
    return false;
}

// Cells 2,3 and 2,4 in one group give "2,3-2,4-0,0|". The closing 0,0 fills the place where
// AdjustPieces writes a piece's first board position.
std::string MakeLevelController::BuildPiecesString() const {
    std::string s;
    for (const auto& group : pieceTiles) {
        for (const auto& t : group)
            if (t) s += ColRow(*t) + "-";
        s += "0,0|";
    }
    return s;
}

void MakeLevelController::GeneratePieces() {
    if (!gameLevel) return;
    TileRegion2* region = tileRegion.get();
    if (!doneGeneratePieces) {
        std::vector<engine::Ref<Tile>> group;
        // A new piece is made of the slots switched off since the last one; those already in a
        // group are off too and are skipped.
        for (auto& t : listSlots)
            if (t && !t->isActive && !IsTileInPieces(t.get())) group.push_back(t);
        if (group.empty()) return;
        totalTiles += int(group.size());
        pieceTiles.push_back(group);
        piecesText = BuildPiecesString();
        engine::logInfo(piecesText);
        // The level gets its pieces only when they cover the map. With 10 slots, groups of 4 and 3
        // make 7 and return here; another 3 completes the set.
        if (totalTiles != int(listSlots.size())) return;
        doneGeneratePieces = true;
        gameLevel->pieces = piecesText;
        if (region) region->LoadPieces(*gameLevel);
        // All slots are switched on again so that the next ones switched off can form an extra
        // piece.
        for (auto& t : listSlots)
            if (t) t->SetActive(true);
        UpdateButtons();
        SaveAsset(*gameLevel, GetLevelAssetPath(world, level));
        return;
    }
    // Extra pieces may reuse cells of the regular ones, so only cells of earlier extras are left
    // out. Each click adds one piece.
    std::vector<engine::Ref<Tile>> group;
    for (auto& t : listSlots) {
        if (!t || t->isActive) continue;
        bool used = false;
        for (auto& e : listExtraTile) used = used || e.get() == t.get();
        if (!used) group.push_back(t);
    }
    if (group.empty()) return;
    std::string entry;
    for (auto& t : group) {
        listExtraTile.push_back(t);
        entry += ColRow(*t) + "-";
    }
    // The "-r" marks the extra piece: cells 1,2 and 1,3 give "1,2-1,3-0,0-r|".
    entry += "0,0-r|";
    engine::logInfo(entry);
    piecesText += entry;
    gameLevel->pieces = piecesText;
    if (region) region->LoadPieces(*gameLevel);
    SaveAsset(*gameLevel, GetLevelAssetPath(world, level));
}

// Rewrites the pieces text from the region's pieces instead of the clicked groups: default cells,
// then the first board position, then "-r" for an extra.
void MakeLevelController::AdjustPieces() {
    if (!gameLevel || !tileRegion) return;
    std::string text;
    for (auto& p : tileRegion->pieces) {
        if (!p) continue;
        for (Cell c : p->defaultPositions) text += CellToText(c) + "-";
        if (!p->boardPositions.empty()) text += CellToText(p->boardPositions.front());
        if (p->isExtra) text += "-r";
        text += "|";
    }
    gameLevel->pieces = text;
    SaveAsset(*gameLevel, GetLevelAssetPath(world, level));
    piecesText = gameLevel->pieces;
}

void MakeLevelController::SaveAsset(const GameLevel& asset, const std::string& path) {
    std::string resource;
    // The level is matched by address, so one that assets_ does not hold is not saved. The path
    // argument appears only in the log.
    for (auto& [key, value] : assets_)
        if (value.get() == &asset) resource = key;
    if (resource.empty()) return;
    const LevelTexts texts{asset.positions, asset.pieces};
    const std::string file = resource + ".json";
    std::string shown;
    if (!DevAssetWriter::Write(file, WriteLevelFile(texts))) {
        lastFindings = {"not written: " + file};
        shown = "Not written: " + file + " (see the log)";
    } else {
        engine::logInfo("level maker: " + path + " saved as " + file);
        // The check comes after the write and only reports, so an unfinished level, such as a map
        // without pieces, is still saved.
        lastFindings = ValidateShippedLevel(texts, HexTemplates::kTileColourCount);
        shown = "Saved " + file;
        if (lastFindings.empty()) shown += "\nReady to play.";
        for (const std::string& f : lastFindings) {
            engine::logWarning("level maker: " + file + ": " + f);
            shown += "\n- " + f;
        }
    }
    if (findingsText) findingsText->setText(shown);
}

}  // namespace HivoPuzzle
