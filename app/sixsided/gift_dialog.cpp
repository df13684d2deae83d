/*
 * Builds the gift dialog's objects and runs its life: Start draws a number of hints and shows it
 * on an already open box, and Close pays that number into the shared hint counter. OpenBox sets
 * the text and hintCount from the same draw, so the player gets the number shown. Close grants
 * only while the dialog is showing; otherwise it goes straight to the base.
 */
#include "sixsided/gift_dialog.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/math/random.h"
#include "engine/ui/ui_builder.h"
#include "sdk/i18n/localization.h"
#include "services/sound.h"
#include "shell/dialog_templates.h"
#include "sixsided/hex_look.h"
#include "sixsided/puzzle_state.h"

namespace HivoPuzzle {

namespace {

// The box rests closed; "open" pops the opened box in.
engine::ControllerPtr boxController() {
    auto c = std::make_shared<engine::AnimatorController>("GiftBox");
    c->state("Closed")
        .state("open", engine::AnimClip("open", 0.35f)
                           .scale("", {{0, {0.8f, 0.8f, 1}, engine::easeOutBack}, {0.35f, {1, 1, 1}}}));
    // The trigger has the same name as the state it leads to; OnOkDialog fires it.
    c->onTrigger("", "open", "open");
    return c;
}

engine::GameObject* build(engine::World& w) {
    using namespace DialogTemplates;
    engine::ui::Node panel;
    auto* d = Shell<GiftDialog>(w, "GiftDialog", sdk::Localization::get("hex_gift_title"), "", panel, kPanelWidth, 600);
    // The shell's own message label is hidden because the two hint rows below carry the text.
    engine::ui::wrap(d->message.get()).active(false);
    engine::ui::Node box = engine::ui::node(panel, "Box").anchor({0.5f, 1}).pos(0, -250).size(240, 240);
    d->boxAnimator = box.add<engine::Animator>(boxController());
    d->before = box.child("Before").stretch().image("sixsided/ui/gift_closed").preserveAspect().raycastTarget(false).go();
    d->after = box.child("After").stretch().image("sixsided/ui/gift_open").preserveAspect().raycastTarget(false)
                   .active(false).go();

    // This row and the next share one place and both start hidden; OpenBox turns one on and the
    // other off.
    engine::ui::Node one = engine::ui::node(panel, "OneHint").stretchX(0, 80, 40, 40).pos(0, 190).active(false);
    d->oneHintText = look::label(one, "Text", "", 36).stretch().bestFit(22, 36).text();
    d->oneHint = one.go();

    engine::ui::Node many = engine::ui::node(panel, "MultipleHints").stretchX(0, 80, 40, 40).pos(0, 190).active(false);
    d->multipleHintNumberText = look::label(many, "Number", "", 44, look::honey).anchor({0, 0.5f}).pivot({0, 0.5f})
                                    .pos(20, 0).size(110, 80).text();
    d->multipleHintText = look::label(many, "Text", "", 36).stretch(130, 0, 0, 0).bestFit(22, 36).text();
    d->multipleHints = many.go();

    // The box is open from the start, so the button takes the gift.
    Button<GiftDialog>(d, panel, "Ok", "OK", "shell/dialog_button_ok", 0, 260, &GiftDialog::Close);
    return d->gameObject();
}

}  // namespace

void GiftDialog::Methods(engine::MethodTable<GiftDialog>& m) {
    Dialog::Methods(m);
    m.add("OnOkDialog", &GiftDialog::OnOkDialog);
    m.add("OpenBox", &GiftDialog::OpenBox);
    m.add("Close", &GiftDialog::Close);
}

void GiftDialog::Register(engine::World& world) { world.templates().add(kTemplate, build); }

void GiftDialog::Start() {
    Dialog::Start();
    // Set before anything else can call OnOkDialog, which then returns at once instead of
    // scheduling a second draw.
    isOpened = true;
    OpenBox();
    Sound::PlayEffect(SoundType::Gift);
}

void GiftDialog::OnOkDialog() {
    if (isOpened) return;
    isOpened = true;
    if (boxAnimator) boxAnimator->setTrigger("open");
    // Called by the name registered in Methods, after a second, which leaves the 0.35 s clip time
    // to finish before the pictures swap.
    invoke("OpenBox", 1.f);
}

void GiftDialog::OpenBox() {
    if (before) before->setActive(false);
    if (after) after->setActive(true);
    // The min and max accept limits set in either order, and the added one lets the larger limit
    // itself be drawn: the defaults 1 and 2 give range(1, 3), so 1 or 2.
    const int n = engine::Random::shared().range(std::min(minHint, maxHint), std::max(minHint, maxHint) + 1);
    const std::string message = sdk::Localization::format("you_got_keys", {std::to_string(n)});
    if (n > 1) {
        if (multipleHints) multipleHints->setActive(true);
        if (oneHint) oneHint->setActive(false);
        if (multipleHintText) multipleHintText->setText(message);
        // A draw of 2 shows "2 x" beside the message.
        if (multipleHintNumberText) multipleHintNumberText->setText(std::to_string(n) + " x");
    } else {
        if (multipleHints) multipleHints->setActive(false);
        if (oneHint) oneHint->setActive(true);
        if (oneHintText) oneHintText->setText(message);
    }
    // Kept for Close, which may run much later and must not draw again.
    hintCount = n;
}

void GiftDialog::Close() {
    // The base ignores a close of a dialog that is not showing (a second close, or one shown while its
    // animator was busy): grant only when this close is the one that takes effect.
    if (!isShowing || granted_) return Dialog::Close();
    // Set before the counter changes, so a close that arrives while its listeners run cannot grant
    // twice.
    granted_ = true;
    Sound::PlayButtonSound(ButtonSoundType::Default);
    PuzzleState::hints().Add(hintCount);
    Dialog::Close();
}

}  // namespace HivoPuzzle
