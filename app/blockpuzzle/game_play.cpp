#include "blockpuzzle/game_play.h"

GamePlayModeType GamePlay::GamePlayMode = GamePlayModeType::classic;
