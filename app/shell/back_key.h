#pragma once
// The back key as the app's handlers read it: a press that closed a dialog is used up, so no handler that
// runs later in the same frame acts on it too.
class BackKey {
public:
    // The back key went down this frame and nothing has used the press yet.
    static bool Pressed();
    // Uses up this frame's press.
    static void Consume();
};
