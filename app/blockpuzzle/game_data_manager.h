#pragma once
// The saved block games: one XML document, stored as plain text under "GameData" in the engine's store, with
// one "mode" element per mode (best score, current score, the three tray names, the filled cells). Everything
// but ResetGameData and saveData works on the element of GamePlay::GamePlayMode; without one, readers return
// 0 or nothing and writers do nothing.
#include <string>

#include <pugixml.hpp>

#include "blockpuzzle/game_play_mode_type.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class GameDataManager : public engine::Component {
public:
    static engine::Ref<GameDataManager> instance;
    static constexpr const char* kKey = "GameData";
    // Where a text that could not be read is kept when no file beside the settings can hold it.
    static constexpr const char* kUnreadableKey = "GameData_unreadable";
    // Larger (in its compact form) or deeper than any document of three full boards (under 10 KB, three
    // levels): refused.
    static constexpr size_t kMaxStoredBytes = 64 * 1024;
    static constexpr int kMaxDepth = 3;

    // 1 while the classic tutorial runs.
    int isHelpRunning = 0;

    // The first manager becomes the instance; a later one destroys its own object.
    void Awake() override;
    // Loads "GameData". Absent or empty: a new document (stored only at the first saveData). Not well-formed, or
    // larger or deeper than kMaxStoredBytes and kMaxDepth: the text is kept aside ("GameData.unreadable-<crc>.txt"
    // beside the settings, once), logged, and a new document. A readable document missing a mode or one of a
    // mode's fixed elements gets them added, so that every mode can be saved.
    void OnEnable() override;

    pugi::xml_node getCurrentModeElement();
    int getCurrentScore();
    void setCurrentScore(int score);
    int getBestScore();
    void setBestScore(int score);
    // Slot 1 to 3; "" when unset.
    std::string getCurrentModeSuggestedObject(int slot);
    void setCurrentModeSuggestedObject(int slot, const std::string& name);
    // The first "block" at (row, column), or an empty node.
    pugi::xml_node getBlockElement(int row, int column);
    // The existing element, else a new one appended to the mode.
    pugi::xml_node createBlockElement(int row, int column);
    // Removes every "block" at (row, column).
    void removeBlockElement(int row, int column);
    // Clears the mode's game in memory (best score kept) and stores "session_break_" + mode name = 0.
    void ResetGameData(GamePlayModeType mode);
    // Stores the document's text under "GameData".
    void saveData();

    // A new document: the three modes, empty.
    static void CreateGameDocument(pugi::xml_document& doc);
    static pugi::xml_node CreateModeElement(pugi::xml_node root, GamePlayModeType mode);
    // The compact text form, without a declaration.
    std::string documentText() const;
    const pugi::xml_document& gameDoc() const { return gameDoc_; }

    // The tutorial's game: from Begin to End every current-mode operation works on a fresh scratch "mode"
    // element that no save stores, so the saved games are neither read nor changed meanwhile.
    void BeginScratchGame();
    void EndScratchGame() { scratchOn_ = false; }
    bool scratchGame() const { return scratchOn_; }

private:
    pugi::xml_node modeElement(GamePlayModeType mode);
    pugi::xml_node child(const char* name);
    int readScore(const char* element);
    void writeScore(const char* element, int score);
    // Adds what a readable document lacks; true when something was added.
    bool completeDocument();

    pugi::xml_document gameDoc_;
    pugi::xml_document scratchDoc_;
    bool scratchOn_ = false;
};
