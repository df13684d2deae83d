#pragma once
// OkDialog: a message with one button; the click is heard before and after its action, then it closes.
#include <functional>

#include "shell/dialog.h"

class OkDialog : public Dialog {
public:
    // "OnOkClick", bound to the template's button.
    static void Methods(engine::MethodTable<OkDialog>& m);

    std::function<void()> onOkClick;

    virtual void OnOkClick();
};
