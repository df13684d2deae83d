#pragma once
// The demonstration scene's settings: a gear button in the top-right corner opens a panel with the home
// screen's sound button and music switch, a row of three choices with a Save button that stays greyed out
// until the choice differs from the stored one, and a Close button. Every button clicks through Sound.
#include "engine/core/world.h"

void buildSettingsDemo(engine::World& world);
