#pragma once
// The rules of line clearing and scoring as plain functions: which lines of the board are full, what they
// score, when a thousand-point stage or a new record is announced, and how the score labels count up.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "blockpuzzle/block_board.h"
#include "blockpuzzle/game_play_mode_type.h"
#include "blockpuzzle/row_column_data.h"

namespace LineRules {

// Slant: a line of the six-sided board's two lists; Column and Row: a column or a row of the board.
enum class LineKind { Slant, Column, Row };

struct FullLine {
    LineKind kind = LineKind::Row;
    int index = 0;  // the column or row; for a slanted line its place in column1List then column2List
    std::vector<std::pair<int, int>> cells;  // (row, column) in walk order
};

// Every full line, in the order they are checked: on the six-sided board the walks of column1List then of
// column2List, on the square board the columns 0 to TotalColumns - 1; then, on every board, the rows. A line
// needs at least one cell and no empty one; positions without a cell are skipped. A cell on two full lines is
// in both.
std::vector<FullLine> FindFullLines(const BlockBoard& board, bool sixSided, std::span<const RowColumnData> column1List,
                                    std::span<const RowColumnData> column2List);
// The cells of one six-sided line when all of its existing cells are filled, else none. A record whose walk
// would never end has no cells.
std::vector<std::pair<int, int>> FullWalk(const BlockBoard& board, const RowColumnData& line);

// A record's walk ends only when it steps towards rowLastElement or columnLastElement.
bool IsWalkable(const RowColumnData& line);
// Keeps the records whose walks end, logging each one dropped with its list's name and place.
std::vector<RowColumnData> CheckedLineList(std::vector<RowColumnData> list, std::string_view listName);

// 50 * n * (n + 1) for n lines cleared by one drop; 0 for none.
int LinePoints(int lines);

// The line-count banner's term: "RemoveLine_2" for two lines, "RemoveLine_3" for three or more, none else.
std::optional<std::string_view> LineBannerTerm(int lines);

enum class LineSound { None, Single, Double, Multi };
LineSound LineSoundFor(int lines);

// The stage a game starts at: the thousands its restored score already holds.
inline int StageOf(int score) { return score > 0 ? score / 1000 : 0; }
// The stage after a gain: one more when score reached the next thousand; never more than one per gain.
int NextStage(int currentStage, int score);

// The count-up steps: the score label by points / 10, the game-over label by score / 100, each at least 1 so
// that every count ends.
int ScoreCountStep(int points);
int GameOverCountStep(int score);
// The numbers a label shows counting from `from` to `to` by step: from, from + step, ... while at most to,
// then to itself (so it always ends on to).
std::vector<int> CountUp(int from, int to, int step);

// The record banner shows when "session_break_" + mode reads 0 (absent reads 1).
constexpr int kSessionBreakDefault = 1;
inline bool RecordBannerArmed(int sessionBreak) { return sessionBreak == 0; }

std::string LastScoreKey(GamePlayModeType mode);
std::string BestScoreKey(GamePlayModeType mode);
std::string SessionBreakKey(GamePlayModeType mode);

// One score gain as the game applies it.
struct ScoreState {
    int score = 0;
    int best = 0;
    int stage = 0;
    bool recordArmed = false;  // "session_break_" read 0
};
struct GainOutcome {
    ScoreState after;
    bool newBest = false;       // best score raised to the score
    bool recordBanner = false;  // the once-per-game record banner runs (and disarms)
    bool stagePassed = false;   // a stage was passed: after.stage is one more
    bool stageBanner = false;   // the stage is announced (not when the record banner ran)
};
GainOutcome ApplyGain(ScoreState before, int points);

}  // namespace LineRules
