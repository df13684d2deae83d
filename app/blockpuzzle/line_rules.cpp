/*
 * Reads the board's filled flags to find complete lines, and turns line counts and points into
 * scores, banners, sounds and stages. The number of lines found feeds LinePoints, LineBannerTerm
 * and LineSoundFor, and points feed ApplyGain, which works on a copy of the score state and
 * reports what changed. The functions keep no state and leave the board as it is, so storing
 * results and showing banners is up to the caller.
 */
#include "blockpuzzle/line_rules.h"

#include <algorithm>

#include "engine/core/log.h"

namespace LineRules {

namespace {

// The cells of a board line when it has at least one cell and none is empty.
bool collectFull(const BlockBoard& board, bool byColumn, int i, std::vector<std::pair<int, int>>& out) {
    for (const CellSlotData& c : board.BlockList()) {
        if ((byColumn ? c.columnId : c.rowId) != i) continue;
        // Cells gathered so far stay in out, so the result is usable only after true;
        // FindFullLines gives each line a fresh list and drops it on false.
        if (!c.isFilled) return false;
        out.emplace_back(c.rowId, c.columnId);
    }
    return !out.empty();
}

}  // namespace

bool IsWalkable(const RowColumnData& line) { return line.ends(); }

std::vector<std::pair<int, int>> FullWalk(const BlockBoard& board, const RowColumnData& line) {
    std::vector<std::pair<int, int>> cells;
    for (auto [r, c] : line.positions()) {
        const CellSlotData* cell = board.cellAt(r, c);
        // A slanted walk can cross grid positions that hold no cell, so a gap is stepped over and
        // does not end the line.
        if (!cell) continue;
        // An empty result stands for "not full", and a walk that meets no cell at all gives the
        // same.
        if (!cell->isFilled) return {};
        cells.emplace_back(r, c);
    }
    return cells;
}

std::vector<FullLine> FindFullLines(const BlockBoard& board, bool sixSided, std::span<const RowColumnData> column1List,
                                    std::span<const RowColumnData> column2List) {
    std::vector<FullLine> lines;
    if (sixSided) {
        // Runs on across both lists and also counts lines that are not full, so it stays the
        // record's place: after nine records in column1List, the first of column2List is 9.
        int index = 0;
        for (auto list : {column1List, column2List}) {
            for (const RowColumnData& record : list) {
                auto cells = FullWalk(board, record);
                if (!cells.empty()) lines.push_back({LineKind::Slant, index, std::move(cells)});
                ++index;
            }
        }
    } else {
        for (int i = 0; i < board.TotalColumns(); ++i) {
            FullLine line{LineKind::Column, i, {}};
            if (collectFull(board, true, i, line.cells)) lines.push_back(std::move(line));
        }
    }
    for (int i = 0; i < board.TotalRows(); ++i) {
        FullLine line{LineKind::Row, i, {}};
        if (collectFull(board, false, i, line.cells)) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<RowColumnData> CheckedLineList(std::vector<RowColumnData> list, std::string_view listName) {
    std::vector<RowColumnData> kept;
    kept.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const RowColumnData& r = list[i];
        if (IsWalkable(r)) {
            kept.push_back(r);
            continue;
        }
        // The index is the place in the incoming list, not among the kept records, so it points at
        // the entry to correct.
        engine::logError("RowColumnData " + std::string(listName) + "[" + std::to_string(i) + "] dropped: steps (" +
                         std::to_string(r.AddtoRow) + ", " + std::to_string(r.AddtoColumn) +
                         ") never pass the last row or column");
    }
    return kept;
}

// One line scores 100, two 300, three 600: each further line adds 100 more than the one before it.
int LinePoints(int lines) { return lines > 0 ? 50 * lines * (lines + 1) : 0; }

std::optional<std::string_view> LineBannerTerm(int lines) {
    if (lines == 2) return "RemoveLine_2";
    if (lines >= 3) return "RemoveLine_3";
    return std::nullopt;
}

LineSound LineSoundFor(int lines) {
    if (lines <= 0) return LineSound::None;
    if (lines == 1) return LineSound::Single;
    if (lines == 2) return LineSound::Double;
    return LineSound::Multi;
}

// From stage 0 a score of 2500 gives stage 1, not 2; the next gain moves it on to 2.
int NextStage(int currentStage, int score) {
    // Compared in 64 bits: a stage near the top of int must not wrap into a false pass.
    return static_cast<long long>(score) >= (static_cast<long long>(currentStage) + 1) * 1000 ? currentStage + 1
                                                                                              : currentStage;
}

// Integer division makes 45 points count in steps of 4, and gains under 10 would give 0 without
// the lower bound.
int ScoreCountStep(int points) { return std::max(1, points / 10); }
int GameOverCountStep(int score) { return std::max(1, score / 100); }

std::vector<int> CountUp(int from, int to, int step) {
    std::vector<int> shown;
    step = std::max(1, step);
    // The wide counter keeps the last addition from overflowing when to is near the top of int.
    // Counting 0 to 25 by 10 shows 0, 10, 20, 25; a from above to shows just to.
    for (long long n = from; n <= to; n += step) shown.push_back(static_cast<int>(n));
    shown.push_back(to);
    return shown;
}

// Each mode has its own three keys. Changing a prefix or a mode's name makes values saved under
// the old key unreachable.
std::string LastScoreKey(GamePlayModeType mode) { return "lastscore_" + std::string(ModeName(mode)); }
std::string BestScoreKey(GamePlayModeType mode) { return "bestscore_" + std::string(ModeName(mode)); }
std::string SessionBreakKey(GamePlayModeType mode) { return "session_break_" + std::string(ModeName(mode)); }

GainOutcome ApplyGain(ScoreState before, int points) {
    GainOutcome out;
    out.after = before;
    out.after.score = before.score + points;
    // Equalling the best is no record. With score 950, best 1000, stage 0 and the banner armed, a
    // gain of 100 gives 1050: best becomes 1050, the record banner runs and disarms, and stage 1
    // is reached without its own banner.
    if (out.after.score > before.best) {
        out.newBest = true;
        out.after.best = out.after.score;
        if (before.recordArmed) {
            out.recordBanner = true;
            out.after.recordArmed = false;
        }
    }
    // The stage advances even when the record banner suppresses its announcement, so that stage is
    // not announced by a later gain.
    out.after.stage = NextStage(before.stage, out.after.score);
    out.stagePassed = out.after.stage != before.stage;
    out.stageBanner = out.stagePassed && !out.recordBanner;
    return out;
}

}  // namespace LineRules
