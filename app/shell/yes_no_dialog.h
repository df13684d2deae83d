#pragma once
// YesNoDialog: a dialog with a yes and a no button. A button runs its action at once, clicks, then closes.
#include <functional>

#include "shell/dialog.h"

class YesNoDialog : public Dialog {
public:
    // "OnYesClick" and "OnNoClick", bound to the template's buttons.
    static void Methods(engine::MethodTable<YesNoDialog>& m);

    std::function<void()> onYesClick, onNoClick;

    virtual void OnYesClick();
    virtual void OnNoClick();
};
