#pragma once
// ContinueDialog: the offer of more time for coins when a challenge's time runs out. Its yes button counts
// down "YES (7)" to "YES (0)" a second at a time and then declines. The first choice ends the countdown; yes
// and no each answer once; a close without a choice (the back key, another dialog in its place) declines.
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "shell/yes_no_dialog.h"

namespace engine {
class World;
}

namespace Drobix {

class ContinueDialog : public YesNoDialog {
public:
    static constexpr const char* kTemplate = "Drobix/Continue";
    static constexpr int kCountdownSeconds = 7;

    static void Methods(engine::MethodTable<ContinueDialog>& m);
    static void Register(engine::World& world);

    engine::Ref<engine::Text> yesText;

    void SetPrice(int price);
    void Start() override;
    void OnYesClick() override;
    void OnNoClick() override;
    engine::Routine IECountDown(int seconds);

private:
    bool answered_ = false;
    engine::RoutineHandle countdown_;
};

}  // namespace Drobix
