#pragma once
// Every scene of the app by build index, for the program and for tests that play the whole app.
namespace engine {
class World;
}

void registerAppScenes(engine::World& world);
