#pragma once
// QuitGameDialog: a yes/no dialog whose yes quits the app, whatever yes action it was given before it started.
#include "shell/yes_no_dialog.h"

class QuitGameDialog : public YesNoDialog {
public:
    void Start() override;
    void QuitApplication();
};
