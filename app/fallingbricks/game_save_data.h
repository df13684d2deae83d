#pragma once
// The saved classic game: the record of the playfield and counters, kept in "drobix.save" in the data folder.
// The file is a sealed blob (magic "DRBX", version 1, checksummed) whose payload names the type and then each
// member by name, in declaration order, with its value, so that a file of anything else is refused. The first
// call of a run that touches the file removes what an interrupted save left beside it.
#include <filesystem>
#include <string>
#include <vector>

#include "fallingbricks/vector2_serializer.h"

namespace Drobix {

class GameSaveData {
public:
    static constexpr const char* SAVE_FILE_NAME = "drobix.save";
    static constexpr const char* kTypeName = "Drobix.GameSaveData";
    // More landed cells than a 10-column field can hold make a file foreign.
    static constexpr unsigned kMaxCells = 1000;

    int difficulty = 1;
    int totalScore = 0;
    int clearedLine = 0;
    int goal = 0;
    float passtime = 0;
    std::vector<Vector2Serializer> brickPostions;
    Vector2Serializer moveableBrickPosition;
    int moveableBrickType = 0;

    bool operator==(const GameSaveData&) const = default;

    static std::filesystem::path SaveFilePath();
    // Whether the file exists; logs "ExistSaveData: True" or "... False".
    static bool ExistSaveData();
    // Replaces the file with the record (atomically). A failure logs "Save Error" and its reason.
    static void Save(const GameSaveData& data);
    // The stored record. Without a file, or for a file that is not an intact record of this type, logs
    // "Load Error" and its reason and returns a new record; *loaded (when given) tells which it was.
    static GameSaveData Load(bool* loaded = nullptr);
    // Whether a loaded record can be played on: counters not negative, a level from 1, a finite play time, the
    // moving brick one of the seven shapes inside the field's columns, every cell whole and on the field (rows 0
    // to 40). False, with the reason, otherwise.
    static bool Validate(const GameSaveData& data, std::string& why);
    // Deletes the file (nothing without one); logs "ClearSaveData".
    static void ClearSaveData();
    // totalScore of the stored record, 0 without a file (and then nothing is loaded).
    static int GetSavedTotalScore();

    // The payload bytes of the record, and the record of payload bytes (false, with the reason, when they are
    // not one).
    static std::string Encode(const GameSaveData& data);
    static bool Decode(const std::string& payload, GameSaveData& out, std::string& error);
};

}  // namespace Drobix
