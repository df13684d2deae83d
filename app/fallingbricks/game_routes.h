#pragma once
// Where each scene load of the falling-bricks screens goes. The game's own menus count their scenes their own
// way (0 its home, 1 the level selection, 2 the game); this one table maps every call site to the app's build
// indexes, so that the game's home and level selection are reached from the app's home and lead back to it.
namespace Drobix::GameRoutes {

enum class Call {
    Menu,                // the game's menu buttons: the app's home
    Replay,              // the game again
    NextLevel,           // the next challenge level: the game
    NextAfterLastLevel,  // after a world's last level with no next world open: the level selection
    LevelMissing,        // a challenge level that cannot be read: the level selection
    HomePlayClassic,     // the game's home, play in the classic mode: the game
    HomePlayChallenge,   // ... in the challenge mode: the level selection
    HomeBack,            // the game's home, back: the app's home
    LevelSelectPlay,     // the level selection's play and level buttons: the game
    LevelSelectBack,     // the level selection, back: the game's home
};

// The app's build index for the call.
int SceneFor(Call call);
// Loads it, without the fader.
void Load(Call call);

}  // namespace Drobix::GameRoutes
