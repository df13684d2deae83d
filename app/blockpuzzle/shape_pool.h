#pragma once
// The tray's deal: a shuffled pool of template indices, each repeated by its weight, and the restore of saved
// slot names. Plain functions; the random source is passed in so that a deal can be replayed.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "blockpuzzle/game_play_mode_type.h"
#include "blockpuzzle/shape_template.h"
#include "engine/math/random.h"

constexpr int kClassicTemplateCount = 19;

// Appends each drawn template's index weight times, then shuffles the whole pool. The hivo mode, the plus
// mode and the tutorial draw from every template; the classic mode from the first 19 (or fewer, when the list
// is shorter). Negative weights count as 0.
void BuildShapePool(std::vector<int>& pool, const std::vector<ShapeTemplate>& templates, GamePlayModeType mode,
                    bool helpRunning, engine::Random& random);
// Fisher-Yates: while n > 1, pick k in [0, n), lower n, swap items k and n.
void ShuffleGenericList(std::vector<int>& list, engine::Random& random);
// The name with every "(Clone)" removed.
std::string StripClone(std::string_view name);
// The index of the template that a saved slot name names, or -1.
int TemplateIndexForSavedName(const std::vector<ShapeTemplate>& templates, std::string_view savedName);
// A new tray: each slot takes the template its saved name names, else a uniformly random pool entry; -1 for a
// slot when neither exists (an empty pool).
std::array<int, 3> DealTray(const std::array<std::string, 3>& savedNames, const std::vector<ShapeTemplate>& templates,
                            const std::vector<int>& pool, engine::Random& random);
