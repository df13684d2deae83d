#pragma once
// Stand-in scenes for the games not built yet: a title and a back button to the home scene (the back key too),
// so every scene change of the app can be tried. A game's own scene replaces its stand-in by registering first.
#include <string_view>

namespace engine {
class World;
}

// Registers scenes 1 to 7 where no scene is registered yet.
void registerPlaceholderScenes(engine::World& world);
// The stand-in's objects in the world: the kept fader, a camera, and a canvas with the title and "Back".
void buildPlaceholderScene(engine::World& world, std::string_view title);
