#pragma once
// CommonDialog: the close handler of the block puzzle's message windows (not a Dialog). Both buttons close the
// top window of the home scene's window stack, when the touch gate lets them through.
#include "engine/core/component.h"
#include "engine/core/method_table.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class CommonDialog : public engine::Component {
public:
    static constexpr float kTouchBlock = 0.3f;

    static void Methods(engine::MethodTable<CommonDialog>& m) {
        m.add("OnOkButtonPressed", &CommonDialog::OnOkButtonPressed);
        m.add("OnCloseButtonPressed", &CommonDialog::OnCloseButtonPressed);
    }

    // Scene data: the message label of the window.
    engine::Ref<engine::Text> MessageText;

    void OnOkButtonPressed() { closeTopWindow(); }
    void OnCloseButtonPressed() { closeTopWindow(); }

private:
    // Gate, click, close the top window, then the gate's touch effect; nothing when the gate is shut.
    void closeTopWindow();
};
