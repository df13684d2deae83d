/*
 * Plays the stars of the finished level and then leaves it by one of three ways. Start reads the
 * level and its stored star count from BallProgress and hands the count to ShowStarsRoutine. Each
 * button passes its action to closeThen, which queues it on the dialog's closed event and starts
 * the close, so scenes change only after that event.
 */
#include "slidingball/win_dialog.h"

#include <string>

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "services/sound.h"
#include "shell/app_utils.h"
#include "shell/back_key.h"
#include "slidingball/ball_progress.h"
#include "slidingball/level.h"
#include "slidingball/level_flow.h"

namespace RilvoBall {

namespace {
constexpr SoundType kStarSounds[] = {SoundType::Star1, SoundType::Star2, SoundType::Star3};
}  // namespace

void WinDialog::Start() {
    Dialog::Start();
    const int level = BallProgress::GetCurrentLevel();
    // Levels count from zero, so level 0 reads "level 1".
    if (levelName) levelName->setText("level " + std::to_string(level + 1));
    startRoutine("ShowStarsRoutine", BallProgress::GetNumStar(BallProgress::GetCurrentWorld(), level));
}

engine::Routine WinDialog::ShowStarsRoutine(int n) {
    // Hidden before the first wait, so no star shows during the opening delay.
    for (auto& s : stars)
        if (s) s->setActive(false);
    if (n > 2 && replayButton) replayButton->setActive(false);
    co_await engine::WaitSeconds{kFirstStarDelay};
    // The second bound also keeps i inside kStarSounds, which has three entries like stars.
    for (int i = 0; i < n && i < int(stars.size()); ++i) {
        engine::GameObject* star = stars[size_t(i)].get();
        if (!star) continue;
        star->setActive(true);
        engine::Transform* t = star->transform();
        // The resting place must be read before the star is raised, as the tween brings it back
        // there: a star at y 100 starts at 140 and falls to 100.
        const engine::Vector3 p = t->localPosition();
        t->setLocalPosition(p + engine::Vector3{0, kStarDrop, 0});
        t->setLocalScale({kStarStartScale, kStarStartScale, 1});
        if (auto* image = star->getComponent<engine::Image>()) {
            engine::Color c = image->color();
            c.a = kStarStartAlpha;
            image->setColor(c);
        }
        engine::moveTo(star, {{"position", p}, {"isLocal", true}, {"time", kStarStep}});
        engine::scaleTo(star, {{"scale", engine::Vector3{1, 1, 1}}, {"isLocal", true}, {"time", kStarStep}});
        engine::alphaTo(star, {{"alpha", 1.f}, {"time", kStarStep}, {"ignoretimescale", true}});
        if (Sound* sound = Sound::instance.get()) sound->Play(kStarSounds[i], 1.f);
        co_await engine::WaitSeconds{kStarStep};
    }
}

void WinDialog::Update() {
    if (!engine::Input::getBackKeyDown() || !isShowing) return;
    // Goes through closeThen like a tap, so it does nothing more once a button has been pressed.
    OnMenuClick();
    BackKey::Consume();
}

void WinDialog::closeThen(std::function<void()> action) {
    Sound::PlayButtonSound(ButtonSoundType::Default);
    if (actionQueued_) return;
    actionQueued_ = true;
    // Queued before Close, so the action is in place even if the close finishes at once. The flag
    // is not reset here, so one dialog runs one action.
    onDialogCompleteClosed.add(std::move(action));
    Close();
}

void WinDialog::OnNextClick() {
    closeThen([] {
        // Read when the close has ended, not at the press. The next level must be stored before
        // the play scene loads; going to the selection leaves the current level unchanged.
        const NextStep next = NextAfterWin(BallProgress::GetCurrentLevel(), BallConfig::levelCount);
        if (next.toSelection) {
            AppUtils::LoadScene(kSelectionScene, true);
            return;
        }
        BallProgress::SetCurrentLevel(next.level);
        AppUtils::LoadScene(kPlayScene, true);
    });
}

void WinDialog::OnReplayClick() {
    closeThen([] { AppUtils::ReloadCurrentScene(true); });
}

void WinDialog::OnMenuClick() {
    closeThen([] { AppUtils::LoadScene(kSelectionScene, true); });
}

}  // namespace RilvoBall
