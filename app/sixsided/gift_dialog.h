#pragma once
// GiftDialog: a box that opens to give one or more hints (between minHint and maxHint, drawn when it opens);
// closing the dialog adds them to the hint counter, once.
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "shell/dialog.h"

namespace HivoPuzzle {

class GiftDialog : public Dialog {
public:
    static constexpr const char* kTemplate = "HivoPuzzle/GiftDialog";
    // "OnOkDialog", "OpenBox" (a timed call) and "Close" (the template's button).
    static void Methods(engine::MethodTable<GiftDialog>& m);
    static void Register(engine::World& world);

    engine::Ref<engine::GameObject> before, after, oneHint, multipleHints;
    engine::Ref<engine::Text> multipleHintText, multipleHintNumberText, oneHintText;
    engine::Ref<engine::Animator> boxAnimator;
    int minHint = 1;
    int maxHint = 2;
    bool isOpened = false;
    int hintCount = 1;

    void Start() override;
    // Opens a closed box (the "open" animation, then OpenBox a second later); nothing once open.
    void OnOkDialog();
    void OpenBox();
    // Grants hintCount when the close really begins, and only the first time.
    void Close() override;

private:
    bool granted_ = false;
};

}  // namespace HivoPuzzle
