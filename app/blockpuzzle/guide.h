#pragma once
// A one-time hint overlay: Show puts its content up, Done takes it down and remembers for good, per guide
// type, that the hint was done. Show does not look at that flag: callers that show a hint once ask IsDone.
#include <string>

#include "blockpuzzle/guide_type.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class Guide : public engine::Component {
public:
    static void Methods(engine::MethodTable<Guide>& m) {
        m.add("Show", &Guide::Show);
        m.add("Done", &Guide::Done);
    }

    GuideType type = GuideType::SwitchBalls;
    engine::Ref<engine::GameObject> content;
    // Seconds after which a shown guide finishes by itself; -1: never.
    float autoHideAfterTime = -1;

    // Shows content; with autoHideAfterTime set, Done that many seconds later (timed call "Done").
    void Show();
    // Hides content and stores the type's flag as done.
    void Done();

    // The stored flag of the type ("is_guide_" + name + "_done", default false).
    static bool IsDone(GuideType type);
    static void SetDone(GuideType type, bool done);
    static std::string StoredKey(GuideType type);
};
