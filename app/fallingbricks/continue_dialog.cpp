/*
 * Assembles the offer from the shared yes/no shell and funnels the buttons, the countdown and an
 * unanswered close into OnYesClick or OnNoClick. Both share answered_: the first to run sets it,
 * stops the countdown and hands over to the base class, and a later one returns at once.
 */
#include "fallingbricks/continue_dialog.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"
#include "shell/dialog_templates.h"

namespace Drobix {

void ContinueDialog::Methods(engine::MethodTable<ContinueDialog>& m) { YesNoDialog::Methods(m); }

void ContinueDialog::Register(engine::World& world) {
    world.templates().add(kTemplate, [](engine::World& w) {
        using namespace DialogTemplates;
        engine::ui::Node panel;
        auto* d = Shell<ContinueDialog>(w, "Continue", "Time's up!", "", panel);
        auto no = Button<ContinueDialog>(d, panel, "No", "NO", "shell/dialog_button_no", -130, 230,
                                         &ContinueDialog::OnNoClick);
        auto yes = Button<ContinueDialog>(d, panel, "Yes", "YES (7)", "shell/dialog_button_yes", 130, 230,
                                          &ContinueDialog::OnYesClick);
        (void)no;
        d->yesText = yes->find("Text")->getComponent<engine::Text>();
        return d->gameObject();
    });
}

void ContinueDialog::SetPrice(int price) {
    if (message)
        if (auto* t = message->getComponent<engine::Text>())
            t->setText("More time for " + std::to_string(price) + " coins?");
}

void ContinueDialog::Start() {
    YesNoDialog::Start();
    engine::Ref<ContinueDialog> self(this);
    // If the base class closes the dialog while handling a choice, answered_ is set by then, so a
    // yes is not followed by a decline.
    listen(onDialogClosed, [self](Dialog*) {
        if (self && !self->answered_) self->OnNoClick();
    });
    countdown_ = startRoutine(IECountDown(kCountdownSeconds));
}

engine::Routine ContinueDialog::IECountDown(int seconds) {
    // Starting from 7, the label reads 7, 6 and so on to 0 with a second between, so the decline
    // comes seven seconds after the first label.
    for (int n = seconds;; --n) {
        if (yesText) yesText->setText("YES (" + std::to_string(n) + ")");
        if (n <= 0) break;
        co_await engine::WaitSeconds{1.f};
    }
    OnNoClick();
}

void ContinueDialog::OnYesClick() {
    if (answered_) return;
    answered_ = true;
    stopRoutine(countdown_);
    YesNoDialog::OnYesClick();
}

void ContinueDialog::OnNoClick() {
    if (answered_) return;
    answered_ = true;
    stopRoutine(countdown_);
    YesNoDialog::OnNoClick();
}

}  // namespace Drobix
