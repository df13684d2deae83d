#pragma once
// The tray of three slots below the board. At the start of a game it restores the saved shapes by name, or
// deals; after every drop (OnPlacingBlock) it deals three new shapes once all slots are empty, and records
// which shape sits in which slot in the saved game.
#include <string>
#include <vector>

#include "blockpuzzle/shape_template.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/random.h"

class GamePlay;

class BlockTrayManager : public engine::Component {
public:
    static void Methods(engine::MethodTable<BlockTrayManager>& m) {
        m.add("OnPlacingBlock", &BlockTrayManager::OnPlacingBlock);
        m.routine("SlideTrayIn", &BlockTrayManager::SlideTrayIn);
        m.add("ResetGame", &BlockTrayManager::ResetGame);
    }

    // "NextBlocks-Container": three slots, each holding at most one shape as its first child.
    engine::Ref<engine::GameObject> blockContainer;
    // The mode's shapes; a copy comes from the template registered at templatePrefix + name.
    std::vector<ShapeTemplate> blockList;
    std::string templatePrefix = "BlockShapes/Square/";
    std::vector<int> shapePool;
    float moveTime = 0.5f;
    engine::Ref<GamePlay> gamePlay;
    // Set by the tutorial on its own screen: it fills this tray itself, so startGame deals nothing, and only
    // here does a running tutorial open the pool to every template.
    bool tutorialTray = false;

    void Start() override;
    void startGame();
    void OnPlacingBlock();
    void BuildShapePool();
    engine::Routine SlideTrayIn();
    // Builds the pool afresh, empties every slot, and deals again half a second later ("OnPlacingBlock").
    void ResetGame();
    // Makes shape a child of slot where it stands, then slides it to the slot's x.
    void swapObject(engine::GameObject* slot, engine::GameObject* shape);

    // The shape in slot s (0 to 2), or null.
    engine::GameObject* shapeIn(int slot) const;

private:
    // A copy of template i in the slot at (0, 0, 0), scale 0.6, shown.
    engine::GameObject* place(int slot, int templateIndex);
    bool helpRunning() const;
};
