#pragma once
// Dialog: the base of every modal dialog. Shown, it pops in through its animator; closed, it plays its hiding
// animation, then raises onDialogClosed, destroys its object and raises onDialogCompleteClosed. The back key
// closes every active dialog. Subclasses act after the close in OnDialogCompleteClosed and extend Start.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "shell/dialog_type.h"

class Dialog : public engine::Component {
public:
    // "Show", "Close", "Hide" and "OnDialogCompleteClosed", for buttons and timed calls.
    static void Methods(engine::MethodTable<Dialog>& m);

    engine::Ref<engine::Animator> anim;  // taken from the object when created if left empty
    float hidingAnimation = 0;           // seconds the closing waits for its animation; 0: no hiding clip
    engine::Ref<engine::GameObject> title, message;
    engine::Event<Dialog*> onDialogOpened;   // a show started
    engine::Event<Dialog*> onDialogClosed;   // the close completed, before the destroy request
    engine::Event<> onDialogCompleteClosed;  // last, after the destroy request
    engine::Event<Dialog*> onButtonCloseClicked;  // for subclasses; never raised here
    DialogType dialogType = DialogType::HivoLevelPause;
    bool enableAd = true;
    std::string stateInfo;
    bool isShowing = false;

    // Activates the object; only an idle animator plays "show" (isShowing set, onDialogOpened raised).
    virtual void Show();
    virtual void OnDialogCompleteClosed();
    // Starts closing a showing dialog; a second close, or one of a dialog that never really showed, does nothing.
    virtual void Close();
    // Deactivates the object and clears isShowing.
    void Hide();
    bool IsShowing() const { return isShowing; }
    // The animator rests in "Idle".
    bool IsIdle();
    // A close has started and not yet completed.
    bool IsClosing() const { return closing_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CompleteClose();
    engine::Connection ownCompleteClosed_;
    bool closing_ = false;
    bool completed_ = false;
};
