#pragma once
// The controller of a block-puzzle game screen. For now it carries the mode in force, which the home and
// intro screens set before they open a game screen and which the board, the tray and the saved game read.
#include "blockpuzzle/game_play_mode_type.h"
#include "engine/core/game_object.h"

class GamePlay : public engine::Component {
public:
    static GamePlayModeType GamePlayMode;
};
