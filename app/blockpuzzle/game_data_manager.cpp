/*
 * Keeps the block games as an XML tree in memory and moves it to and from the preferences as one
 * text. OnEnable loads, checks and completes the tree; the current-mode accessors then edit it in
 * place, and nothing reaches the store until saveData. Those accessors find their element through
 * getCurrentModeElement, which is also where a scratch game takes the place of the saved one.
 * Lookups that fail give empty pugixml nodes, which can be chained and read without a null check.
 */
#include "blockpuzzle/game_data_manager.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "blockpuzzle/game_play.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/blob.h"
#include "engine/storage/file_io.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings_store.h"
#include "shell/window_stack_events.h"

engine::Ref<GameDataManager> GameDataManager::instance;

namespace {

constexpr const char* kFixed[] = {"totalScore", "currentScore", "suggestedObject1", "suggestedObject2",
                                  "suggestedObject3"};

const char* attributeOf(std::string_view element) {
    return element.starts_with("suggestedObject") ? "objectName" : "score";
}

// The value an element has in a new document.
const char* freshValue(std::string_view element) { return element == "currentScore" ? "0" : ""; }

// Compares the numbers as text, so the callers convert row and column once per scan; a stored "03"
// would not match row 3.
bool isBlockAt(pugi::xml_node n, const std::string& row, const std::string& col) {
    return std::string_view(n.name()) == "block" && row == n.attribute("row").value() &&
           col == n.attribute("col").value();
}

// The deepest element below the document (the root element is 1), walked without recursion.
int elementDepth(const pugi::xml_document& doc) {
    // depth is the number of levels below the document's top nodes, so an element counts as depth
    // + 1: resources is 1, mode 2 and block 3. Text and comments are walked too but never raise
    // the result.
    int deepest = 0, depth = 0;
    pugi::xml_node n = doc.first_child();
    while (n) {
        if (n.type() == pugi::node_element) deepest = std::max(deepest, depth + 1);
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling. Leaving the last top node reaches the document
        // itself, where depth becomes -1 and the walk ends.
        while (n && !n.next_sibling()) {
            n = n.parent();
            --depth;
            if (depth < 0) return deepest;
        }
        if (n) n = n.next_sibling();
    }
    return deepest;
}

// Why the stored text is not a saved game this manager could have written, or "" when it may be one (its size
// is checked once it is complete). A text far larger than any saved game is not even parsed.
std::string refusal(const std::string& text, pugi::xml_document& doc) {
    // A rough limit of 256 KB ahead of the parse. Indented text can shrink a lot in compact form,
    // so the 64 KB limit is applied to the compact text later, in OnEnable.
    if (text.size() > 4 * GameDataManager::kMaxStoredBytes)
        return std::to_string(text.size()) + " bytes, more than a saved game can hold";
    pugi::xml_parse_result parsed = doc.load_string(text.c_str());
    if (!parsed) return std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    if (!doc.child("resources")) return "no resources element";
    if (elementDepth(doc) > GameDataManager::kMaxDepth) return "elements nested deeper than a saved game's";
    return "";
}

// A copy of text the manager could not read, kept beside the settings before a new game replaces it; named by
// its checksum so that reading the same text again keeps no second copy. Where it went, or "" when no store is
// installed. When no file can be written the copy stays in the store under a key of its own.
std::string keepUnreadable(const std::string& text) {
    engine::SettingsStore* store = engine::Prefs::current();
    if (!store) return "";
    char name[64];
    std::snprintf(name, sizeof name, "GameData.unreadable-%08x.txt", unsigned(engine::crc32(text)));
    const std::filesystem::path file = store->file().parent_path() / name;
    std::error_code ec;
    // The error_code overload does not throw: a lookup that fails counts as absent and the write
    // is tried. An existing file of this name already holds the text by its checksum, so it is not
    // written again.
    if (std::filesystem::exists(file, ec) || engine::writeFileAtomic(file, text)) return file.string();
    engine::Prefs::SetString(GameDataManager::kUnreadableKey, text);
    return std::string("the stored value \"") + GameDataManager::kUnreadableKey + "\"";
}

}  // namespace

void GameDataManager::Awake() {
    GameDataManager* current = instance.get();
    if (current && current != this) {
        engine::destroy(gameObject());
        return;
    }
    instance = this;
}

void GameDataManager::OnEnable() {
    std::string text = engine::Prefs::GetString(kKey, "");
    // Every enabling starts over from the stored text, so edits made since the last saveData are
    // dropped here.
    gameDoc_.reset();
    if (text.empty()) {
        CreateGameDocument(gameDoc_);
        return;
    }
    std::string why = refusal(text, gameDoc_);
    // Completing comes before the size test because the added parts count towards the limit. A
    // refused document is never completed.
    bool completed = why.empty() && completeDocument();
    if (why.empty() && documentText().size() > kMaxStoredBytes)
        why = std::to_string(documentText().size()) + " bytes, more than a saved game can hold";
    if (!why.empty()) {
        std::string kept = keepUnreadable(text);
        engine::logError("GameDataManager: the saved games are not readable (" + why + "); " +
                         (kept.empty() ? std::string() : "the text is kept in " + kept + "; ") + "starting new games");
        // A refused text can leave a partly or fully parsed tree behind; without the reset the new
        // resources element would be appended next to it.
        gameDoc_.reset();
        CreateGameDocument(gameDoc_);
        return;
    }
    if (completed) engine::logWarning("GameDataManager: added the missing parts of the saved games");
}

bool GameDataManager::completeDocument() {
    bool added = false;
    pugi::xml_node root = gameDoc_.child("resources");
    for (GamePlayModeType mode : {GamePlayModeType::classic, GamePlayModeType::plus, GamePlayModeType::hivo}) {
        pugi::xml_node m = modeElement(mode);
        if (!m) {
            CreateModeElement(root, mode);
            added = true;
            continue;
        }
        pugi::xml_node after;  // keeps the fixed children in their order, ahead of the blocks
        for (const char* name : kFixed) {
            pugi::xml_node c = m.child(name);
            if (!c) {
                // after is empty only for the first name, so a missing totalScore goes to the
                // front, while a missing suggestedObject1 goes right behind currentScore.
                c = after ? m.insert_child_after(name, after) : m.prepend_child(name);
                c.append_attribute(attributeOf(name)) = freshValue(name);
                added = true;
            } else if (!c.attribute(attributeOf(name))) {
                c.append_attribute(attributeOf(name)) = freshValue(name);
                added = true;
            }
            after = c;
        }
    }
    return added;
}

void GameDataManager::CreateGameDocument(pugi::xml_document& doc) {
    pugi::xml_node root = doc.append_child("resources");
    for (GamePlayModeType mode : {GamePlayModeType::classic, GamePlayModeType::plus, GamePlayModeType::hivo})
        CreateModeElement(root, mode);
}

pugi::xml_node GameDataManager::CreateModeElement(pugi::xml_node root, GamePlayModeType mode) {
    pugi::xml_node m = root.append_child("mode");
    m.append_attribute("modeId") = std::to_string(ModeNumber(mode)).c_str();
    for (const char* name : kFixed) m.append_child(name).append_attribute(attributeOf(name)) = freshValue(name);
    return m;
}

// The first element with the mode's number wins; a second one with the same modeId is kept in the
// document but never used.
pugi::xml_node GameDataManager::modeElement(GamePlayModeType mode) {
    std::string id = std::to_string(ModeNumber(mode));
    for (pugi::xml_node m : gameDoc_.child("resources").children("mode"))
        if (id == m.attribute("modeId").value()) return m;
    return {};
}

// Looked up anew on each call, so a change of GamePlayMode redirects the very next read or write.
// During a scratch game the mode is not consulted, as the scratch document holds a single mode
// element.
pugi::xml_node GameDataManager::getCurrentModeElement() {
    if (scratchOn_) return scratchDoc_.child("resources").child("mode");
    return modeElement(GamePlay::GamePlayMode);
}

// Beginning again while a scratch game runs discards it for an empty one. EndScratchGame only
// clears the flag, so the old scratch tree stays in memory, unused, until the next beginning.
void GameDataManager::BeginScratchGame() {
    scratchDoc_.reset();
    CreateModeElement(scratchDoc_.append_child("resources"), GamePlay::GamePlayMode);
    scratchOn_ = true;
}

pugi::xml_node GameDataManager::child(const char* name) { return getCurrentModeElement().child(name); }

int GameDataManager::readScore(const char* element) {
    return WindowStackEvents::ParseInt(child(element).attribute("score").value(), 0);
}

void GameDataManager::writeScore(const char* element, int score) {
    pugi::xml_node n = child(element);
    if (!n) return;
    pugi::xml_attribute a = n.attribute("score");
    if (!a) a = n.append_attribute("score");
    a = std::to_string(score).c_str();
}

int GameDataManager::getCurrentScore() { return readScore("currentScore"); }
void GameDataManager::setCurrentScore(int score) { writeScore("currentScore", score); }
int GameDataManager::getBestScore() { return readScore("totalScore"); }
void GameDataManager::setBestScore(int score) { writeScore("totalScore", score); }

// Slot 2 reads "suggestedObject2". A slot without an element reads as "", the same as an unset
// one.
std::string GameDataManager::getCurrentModeSuggestedObject(int slot) {
    return child(("suggestedObject" + std::to_string(slot)).c_str()).attribute("objectName").value();
}

void GameDataManager::setCurrentModeSuggestedObject(int slot, const std::string& name) {
    pugi::xml_node n = child(("suggestedObject" + std::to_string(slot)).c_str());
    if (!n) return;
    pugi::xml_attribute a = n.attribute("objectName");
    if (!a) a = n.append_attribute("objectName");
    a = name.c_str();
}

pugi::xml_node GameDataManager::getBlockElement(int row, int column) {
    std::string r = std::to_string(row), c = std::to_string(column);
    for (pugi::xml_node n : getCurrentModeElement().children("block"))
        if (isBlockAt(n, r, c)) return n;
    return {};
}

pugi::xml_node GameDataManager::createBlockElement(int row, int column) {
    // Reusing the element keeps a cell from being listed twice, however often it is filled.
    if (pugi::xml_node existing = getBlockElement(row, column)) return existing;
    pugi::xml_node m = getCurrentModeElement();
    if (!m) return {};
    pugi::xml_node n = m.append_child("block");
    n.append_attribute("row") = std::to_string(row).c_str();
    n.append_attribute("col") = std::to_string(column).c_str();
    return n;
}

void GameDataManager::removeBlockElement(int row, int column) {
    std::string r = std::to_string(row), c = std::to_string(column);
    pugi::xml_node m = getCurrentModeElement();
    for (pugi::xml_node n = m.first_child(); n;) {
        // Taken before the removal, since remove_child destroys the node and its link to the next
        // one.
        pugi::xml_node next = n.next_sibling();
        if (isBlockAt(n, r, c)) m.remove_child(n);
        n = next;
    }
}

// Works on the saved document even while a scratch game runs. The cleared game is only in memory
// until a saveData follows; without one, the next load brings the old game back.
void GameDataManager::ResetGameData(GamePlayModeType mode) {
    engine::logDebug("ResetGameData");
    if (pugi::xml_node m = modeElement(mode)) {
        int blocks = 0;
        for ([[maybe_unused]] pugi::xml_node b : m.children("block")) ++blocks;
        engine::logDebug(std::string("ResetGameData mode: ") + m.child_value() + ", count: " + std::to_string(blocks));
        // In pugixml, assigning to a missing attribute does nothing. Creating or completing the
        // document on load gave each mode these attributes, so the clearing takes effect.
        m.child("currentScore").attribute("score") = "";
        for (const char* name : {"suggestedObject1", "suggestedObject2", "suggestedObject3"})
            m.child(name).attribute("objectName") = "";
        while (pugi::xml_node b = m.child("block")) m.remove_child(b);
    }
    engine::Prefs::SetInt("session_break_" + std::string(ModeName(mode)), 0);
    engine::logDebug("ResetGameData GameDoc: " + std::string(gameDoc_.child("resources").child_value()));
}

std::string GameDataManager::documentText() const {
    std::ostringstream out;
    // Compact: indenting text that an edited store may nest deeply makes each save grow with the square of it.
    gameDoc_.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

void GameDataManager::saveData() {
    engine::logDebug("saveData");
    // The text comes from gameDoc_ alone, so a save during a scratch game stores the real games.
    engine::Prefs::SetString(kKey, documentText());
    // Written now rather than by the store's delayed write: an app killed right after a drop keeps that drop.
    engine::Prefs::Save();
}
