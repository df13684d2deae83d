// Six-sided level files and texts, and the level-state record. The input is read as a level file when it starts
// with '{', else as the two texts split at the first newline. What parses must write back to the same level, and
// the shipped-level rules, the fit over every cell and the record must take it without fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sixsided/model/board_cover.h"
#include "sixsided/model/level_prefs.h"
#include "sixsided/model/level_rules.h"
#include "sixsided/model/level_text.h"

namespace {

using namespace HivoPuzzle;

void check(bool ok) {
    if (!ok) std::abort();
}

void level(std::string_view positions, std::string_view pieces, std::string_view record) {
    (void)ValidateShippedLevel({std::string(positions), std::string(pieces)}, 12);
    auto parsed = ParseLevel(positions, pieces);
    if (!parsed) {
        check(!parsed.error.empty());
        return;
    }
    const ParsedLevel& l = *parsed.value;
    auto again = ParseLevel(WritePositions(l.entries), WritePieces(l.pieces));
    check(again && again.value->entries == l.entries && again.value->pieces == l.pieces);
    BoardCover cover(l.BoardCells());
    check(cover.Size() == int(l.BoardCells().size()));
    if (l.pieces.size() * cover.Cells().size() < 4096)
        for (const PieceDef& p : l.pieces)
            for (Cell c : cover.Cells()) {
                FitResult fit = cover.Fit(p.tiles, BoardToLocal(c));
                check(!fit.fits || fit.matched.size() == p.tiles.size());
            }
    if (auto prefs = LevelPrefsFromJson(record)) {
        check(LevelPrefsFromJson(ToJson(*prefs)) == prefs);
        if (auto at = ResolveRecord(*prefs, l)) check(at->size() == l.pieces.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    if (!in.empty() && in.front() == '{') {
        auto file = ParseLevelFile(in);
        if (!file) return 0;
        check(ParseLevelFile(WriteLevelFile(*file.value)).value->pieces == file.value->pieces);
        level(file.value->positions, file.value->pieces, "");
        return 0;
    }
    const size_t nl = in.find('\n');
    const std::string_view positions = in.substr(0, nl);
    std::string_view rest = nl == std::string_view::npos ? std::string_view{} : in.substr(nl + 1);
    const size_t nl2 = rest.find('\n');
    const std::string_view pieces = rest.substr(0, nl2);
    const std::string_view record = nl2 == std::string_view::npos ? std::string_view{} : rest.substr(nl2 + 1);
    level(positions, pieces, record);
    return 0;
}
