/*
 * Turns the classic game's record into bytes and back, and keeps those bytes in one sealed file.
 * Encode and Decode walk the same eight members in the order of kMembers, so a change to one needs
 * the same change in the other. Decode checks only the form of the bytes; whether the values make
 * a playable game is for Validate, which Load does not call, so the caller has to.
 */
#include "fallingbricks/game_save_data.h"

#include <cmath>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/binary_serializer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

namespace Drobix {

namespace {

constexpr const char* kMagic = "DRBX";
constexpr uint32_t kVersion = 1;
// Declaration order, which is the stored order.
constexpr const char* kMembers[] = {"difficulty", "totalScore",    "clearedLine",           "goal",
                                    "passtime",   "brickPostions", "moveableBrickPosition", "moveableBrickType"};
// Written into each record and required to be equal on reading, so adding a member makes Decode
// refuse records stored before.
constexpr uint32_t kMemberCount = sizeof(kMembers) / sizeof(kMembers[0]);

void writePoint(engine::BinaryWriter& w, const Vector2Serializer& p) {
    w.f32(p.x);
    w.f32(p.y);
}

bool readPoint(engine::BinaryReader& r, Vector2Serializer& p) { return r.f32(p.x) && r.f32(p.y); }

// The save file, once the temporaries that an interrupted save left beside it are gone (the first time a run
// touches that file, as the settings store does when it opens its own).
std::filesystem::path fileInUse() {
    // Remembers the path cleaned last: the cleanup runs on the first call, and again only if the
    // data folder's path has changed since.
    static std::filesystem::path cleaned;
    std::filesystem::path file = GameSaveData::SaveFilePath();
    if (file != cleaned) {
        engine::removeStaleTemporaries(file);
        cleaned = file;
    }
    return file;
}

}  // namespace

std::filesystem::path GameSaveData::SaveFilePath() { return engine::dataFolder() / SAVE_FILE_NAME; }

bool GameSaveData::ExistSaveData() {
    std::error_code ec;
    // The error_code form does not throw; a failed query gives false and so counts as no save.
    bool exists = std::filesystem::is_regular_file(fileInUse(), ec);
    engine::logDebug(std::string("ExistSaveData: ") + (exists ? "True" : "False"));
    return exists;
}

// The verdict is read from why, so the caller has to pass it in empty. The first failed group of
// checks gives the reason and the later groups are skipped.
bool GameSaveData::Validate(const GameSaveData& d, std::string& why) {
    // A grid coordinate is stored as a float but has to be a whole number: 4 passes, while 4.5,
    // NaN and infinity fail.
    auto whole = [](float v, float lo, float hi) { return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi; };
    if (d.difficulty < 1 || d.totalScore < 0 || d.clearedLine < 0 || d.goal < 0)
        why = "a counter out of range";
    else if (!std::isfinite(d.passtime) || d.passtime < 0)
        why = "a play time out of range";
    else if (d.moveableBrickType < 0 || d.moveableBrickType > 6 || !whole(d.moveableBrickPosition.x, 0, 9) ||
             !whole(d.moveableBrickPosition.y, 1, 40))
        why = "no brick under control";
    else
        for (const Vector2Serializer& p : d.brickPostions)
            if (!whole(p.x, 0, 9) || !whole(p.y, 0, 40)) {
                why = "a cell off the field";
                break;
            }
    return why.empty();
}

void GameSaveData::ClearSaveData() {
    engine::logDebug("ClearSaveData");
    std::error_code ec;
    // Removing a file that does not exist sets no error, so a warning is logged only for a real
    // failure.
    std::filesystem::remove(SaveFilePath(), ec);
    if (ec) engine::logWarning("ClearSaveData: " + ec.message());
}

std::string GameSaveData::Encode(const GameSaveData& d) {
    engine::BinaryWriter w;
    w.string(kTypeName);
    w.u32(kMemberCount);
    // Writes the name that Decode expects in front of each value.
    auto member = [&](int i) { w.string(kMembers[i]); };
    member(0), w.i32(d.difficulty);
    member(1), w.i32(d.totalScore);
    member(2), w.i32(d.clearedLine);
    member(3), w.i32(d.goal);
    member(4), w.f32(d.passtime);
    // The number of cells goes ahead of the cells, since nothing else marks where the list ends.
    member(5), w.u32(uint32_t(d.brickPostions.size()));
    for (const Vector2Serializer& p : d.brickPostions) writePoint(w, p);
    member(6), writePoint(w, d.moveableBrickPosition);
    member(7), w.i32(d.moveableBrickType);
    return w.take();
}

bool GameSaveData::Decode(const std::string& payload, GameSaveData& out, std::string& error) {
    engine::BinaryReader r(payload);
    std::string text;
    if (!r.string(text, 64) || text != kTypeName) {
        error = "not a " + std::string(kTypeName);
        return false;
    }
    uint32_t count = 0;
    if (!r.u32(count) || count != kMemberCount) {
        error = "unexpected member count";
        return false;
    }
    // Filled apart from out, which is assigned only at the very end, so a refused record leaves
    // the caller's data unchanged.
    GameSaveData d;
    bool ok = true;
    // Returns false once anything has failed, so the remaining reads are skipped and the first
    // error is the one reported.
    auto member = [&](int i) {
        if (!ok) return false;
        std::string name;
        if (!r.string(name, 64) || name != kMembers[i]) {
            error = std::string("member ") + kMembers[i] + " missing";
            ok = false;
        }
        return ok;
    };
    if (member(0)) ok = r.i32(d.difficulty);
    if (member(1)) ok = r.i32(d.totalScore);
    if (member(2)) ok = r.i32(d.clearedLine);
    if (member(3)) ok = r.i32(d.goal);
    if (member(4)) ok = r.f32(d.passtime);
    if (member(5)) {
        uint32_t cells = 0;
        ok = r.u32(cells);
        // Checked before the resize, so that a damaged count cannot ask for a huge allocation. A
        // cell is two floats, 8 bytes: 3 cells need 24 bytes, and with 20 left the record is
        // refused.
        if (ok && (cells > kMaxCells || size_t(cells) * 8 > r.remaining())) {
            error = "brickPostions holds " + std::to_string(cells) + " cells";
            return false;
        }
        d.brickPostions.resize(cells);
        for (Vector2Serializer& p : d.brickPostions) ok = ok && readPoint(r, p);
    }
    if (member(6)) ok = readPoint(r, d.moveableBrickPosition);
    if (member(7)) ok = r.i32(d.moveableBrickType);
    // A missing name has set error already; with error still empty, it was the read of a value
    // that failed.
    if (!ok || r.failed()) {
        if (error.empty()) error = "the record is cut short";
        return false;
    }
    if (!r.atEnd()) {
        error = "bytes after the record";
        return false;
    }
    out = std::move(d);
    return true;
}

void GameSaveData::Save(const GameSaveData& data) {
    engine::logDebug("Save");
    if (!engine::saveBlobFile(fileInUse(), kMagic, kVersion, Encode(data))) {
        engine::logError("Save Error");
        engine::logError("GameSaveData: could not write " + SaveFilePath().string());
    }
}

GameSaveData GameSaveData::Load(bool* loaded) {
    engine::logDebug("Load");
    if (loaded) *loaded = false;
    engine::BlobError blobError = engine::BlobError::None;
    std::optional<std::string> payload =
        engine::loadBlobFile(fileInUse(), kMagic, kVersion, nullptr, &blobError);
    std::string error;
    GameSaveData data;
    // Two stages can fail: opening the blob gives no payload and a BlobError, while decoding gives
    // its own text. Both end in the same log lines below.
    if (!payload) {
        error = engine::blobErrorText(blobError);
    } else if (Decode(*payload, data, error)) {
        if (loaded) *loaded = true;
        return data;
    }
    engine::logError("Load Error");
    engine::logError("GameSaveData: " + SaveFilePath().string() + ": " + error);
    return GameSaveData{};
}

// A file that exists but cannot be loaded also gives 0, the total of the new record that Load
// returns.
int GameSaveData::GetSavedTotalScore() { return ExistSaveData() ? Load().totalScore : 0; }

}  // namespace Drobix
