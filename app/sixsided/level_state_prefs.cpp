/*
 * Stores each level's record and move counter under keys made from its world and level, and
 * converts cells to and from text. Missing values read as an empty string or 0, so a level never
 * played needs no setup.
 */
#include "sixsided/level_state_prefs.h"

#include <charconv>
#include <cmath>
#include <climits>

#include "engine/core/log.h"
#include "shell/secure_prefs.h"

namespace HivoPuzzle {

namespace {

// The underscore keeps pairs apart: world 1, level 12 ends in "1_12" and world 11, level 2 in
// "11_2".
std::string joinKey(const char* prefix, int world, int level) {
    return prefix + std::to_string(world) + "_" + std::to_string(level);
}

// The platform's float-to-text: whole values without a decimal point, others in the shortest exact form.
std::string floatText(float v) {
    // 3.0 becomes "3", while 2.5 goes on to to_chars. The limit of 1e9 keeps the cast within a
    // 32-bit long; infinities and NaN skip it too.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9f) return std::to_string(long(v));
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

int readField(const std::string& text, size_t from, size_t to) {
    while (from < to && text[from] == ' ') ++from;
    int v = 0;
    // Parsing stops at the first character that is not part of the integer, so "4x" reads as 4. An
    // empty or overflowing field fails and reads as 0.
    auto r = std::from_chars(text.data() + from, text.data() + to, v);
    if (r.ec != std::errc() || from == to) {
        engine::logWarning("LevelStatePrefs TextToPosition: '" + text + "' is not a cell; reading 0");
        return 0;
    }
    return v;
}

}  // namespace

std::string LevelStatePrefs::LevelDataKey(int world, int level) { return joinKey("level_data_", world, level); }
std::string LevelStatePrefs::PlayCountKey(int world, int level) { return joinKey("num_move_", world, level); }

std::string LevelStatePrefs::GetLevelData(int world, int level) {
    return SecurePrefs::GetString(LevelDataKey(world, level), "");
}

void LevelStatePrefs::SetLevelData(int world, int level, const std::string& data) {
    SecurePrefs::SetString(LevelDataKey(world, level), data);
}

int LevelStatePrefs::GetPlayCount(int world, int level) { return SecurePrefs::GetInt(PlayCountKey(world, level), 0); }

void LevelStatePrefs::IncreasePlayCount(int world, int level) {
    int count = GetPlayCount(world, level);
    // Stays at INT_MAX, since adding one there would be signed overflow.
    SecurePrefs::SetInt(PlayCountKey(world, level), count < INT_MAX ? count + 1 : count);
}

std::string LevelStatePrefs::PositionToText(engine::Vector2 p) { return floatText(p.x) + "," + floatText(p.y); }

engine::Vector2 LevelStatePrefs::TextToPosition(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) {
        engine::logWarning("LevelStatePrefs TextToPosition: '" + text + "' is not a cell; reading 0,0");
        return {0, 0};
    }
    // Later fields are ignored: "3,4,7" reads as (3, 4).
    size_t end = text.find(',', comma + 1);
    if (end == std::string::npos) end = text.size();
    return {float(readField(text, 0, comma)), float(readField(text, comma + 1, end))};
}

}  // namespace HivoPuzzle
