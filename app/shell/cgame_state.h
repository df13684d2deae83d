#pragma once
// A marker with no fields and no behaviour.
#include "engine/core/game_object.h"

class CGameState : public engine::Component {};
