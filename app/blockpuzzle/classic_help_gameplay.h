#pragma once
// The classic tutorial on the "GamePlay_help" screen: two guided steps, first a lit row 2 filled with the left
// shape, then a lit column 2 filled with the right one, each demonstrated by the pointing hand while help texts
// explain the step; then the tutorial-end screen "Classic_HelpIntro_3". The block game controller hands it the
// drops (PlaceObject), the drags (StophandAnimation) and the full lines (OnRowComplete, OnColumnComplete).
//
// The tutorial plays on a scratch game of the saved-game manager from the moment its screen is made until the
// screen goes, so it neither reads nor leaves anything in the saved classic game; the scratch game starts from
// the tutorial's own board (TutorialBoard).
#include <string>

#include "blockpuzzle/game_play.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

class BlockManager;
class BlockTrayManager;
class TutorialHand;

class ClassicHelp_Gameplay : public engine::Component, public GamePlayHelpHooks {
public:
    static void Methods(engine::MethodTable<ClassicHelp_Gameplay>& m) {
        m.add("PlaceObject", &ClassicHelp_Gameplay::PlaceObject);
        m.add("ChangeBlockColor", &ClassicHelp_Gameplay::ChangeBlockColor);
        m.add("HandAnimation", &ClassicHelp_Gameplay::HandAnimation);
        m.add("RepeatHandAnimation", &ClassicHelp_Gameplay::RepeatHandAnimation);
        m.add("StophandAnimation", &ClassicHelp_Gameplay::StophandAnimation);
        m.add("OnRowComplete", &ClassicHelp_Gameplay::OnRowComplete);
        m.add("OnColumnComplete", &ClassicHelp_Gameplay::OnColumnComplete);
        m.add("ResetBlockContainer", &ClassicHelp_Gameplay::ResetBlockContainer);
        m.add("helpComplete", &ClassicHelp_Gameplay::helpComplete);
        m.add("SettleSlidShapes", &ClassicHelp_Gameplay::SettleSlidShapes);
    }

    static constexpr const char* kHorizontal = "Horizontal";
    static constexpr const char* kVertical = "Verticle";
    static inline const engine::Color kLitColor{1, 1, 1, 1};
    static inline const engine::Color kDimColor{0.77f, 0.82f, 0.87f, 0.3f};

    engine::Ref<BlockManager> blockManager;
    engine::Ref<BlockTrayManager> blockTrayManager;
    std::string helpMode;
    float moveTime = 0.5f;
    engine::Ref<engine::GameObject> trayContainer;
    engine::Ref<engine::GameObject> helpTexts;
    engine::Ref<engine::GameObject> hand;
    engine::Vector3 handStart{};
    engine::Vector3 handTarget{};

    // Begins the scratch game with the tutorial's board and takes the tray over, before any Start of the screen.
    void Awake() override;
    // Fills the tray, lights row 2 (0.1 s later), shows the first help text and starts the hand (1 s later).
    void Start() override;
    // Ends the scratch game.
    void OnDestroy() override;

    // An empty tray gets the step's three shapes (only the demonstrated slot can be picked up); a tray left with
    // two shapes moves them to the left and gets shape 2 on the right. Any other tray stays as it is.
    void PlaceObject() override;
    // The step's line lit and open to drops, every other cell dimmed and closed.
    void ChangeBlockColor();
    void HandAnimation();
    void RepeatHandAnimation();
    void StophandAnimation() override;
    // Row done: the texts between the steps, the board closed to drops, and the second step 1 s later.
    void OnRowComplete() override;
    // Column done: the last text, and the end 1 s later.
    void OnColumnComplete() override;
    // The second step: column 2 lit, the tray emptied and refilled 0.2 s later, the hand 1 s later.
    void ResetBlockContainer();
    // Closes the tutorial screen, clears the tutorial flag and opens "Classic_HelpIntro_3".
    void helpComplete();
    // Makes shape a child of slot and slides it to the slot's centre, drawn above the tray's cards on its way.
    void swapObject(engine::GameObject* slot, engine::GameObject* shape);
    // The slid shapes, home, draw in their slots' places again (under the hand).
    void SettleSlidShapes();

    // The slot's object (0 to 2) and the shape it holds.
    engine::GameObject* slot(int s) const;
    engine::GameObject* shapeIn(int s) const;

private:
    bool firstStep() const { return helpMode == kHorizontal; }
    engine::GameObject* helpText(int n) const;
    void showHelpText(int n, bool on) const;
    engine::GameObject* content(const char* name) const;
    TutorialHand* handComponent() const;
    // A copy of tray template i in slot s at its centre, scale 0.6, shown; null when there is none.
    engine::GameObject* placeCopy(int s, int templateIndex);
    void setSlotTouch(int s, bool on) const;
    void resolveParts();
    void endScratch();

    bool scratch_ = false;
    int lockedSlots_[2] = {-1, -1};  // the slots closed at the start of the step
};
