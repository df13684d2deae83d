/*
 * Makes a scroll view stop at whole pages. InitPoints spreads the pages over the normalized range
 * 0 to 1, and index, lerpTarget and lerping then say which page is chosen and whether Update is
 * still gliding to it. SetPage jumps; buttons, keys, the wheel and the end of a drag go through
 * MoveToPage. InitPoints must have run with at least one page first, as page moves do nothing
 * while points is empty.
 */
#include "shell/snap_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween.h"
#include "services/sound.h"
#include "shell/delayed_call.h"
#include "shell/dialog_controller.h"

int FlickTargetPage(const std::vector<float>& points, int index, float p, int f) {
    const int n = int(points.size());
    if (n <= 1) return 0;
    const float step = points[1] - points[0];
    for (int i = index; i >= 0 && i < n; i += f) {
        // A page within a fifth of a step counts as reached, so a tiny flick to 0.28 from page 1
        // at 0.25 stays on page 1. This holds just for the starting page and its neighbours;
        // farther pages must pass the direction test.
        if (std::abs(i - index) <= 1 && std::abs(points[size_t(i)] - p) < 0.2f * step) return i;
        if ((f == -1 && points[size_t(i)] < p) || (f == 1 && points[size_t(i)] > p)) return i;
        // Without this a direction of 0 would never advance i and the loop would not end.
        if (f == 0) break;
    }
    // The walk ran off the end, as when the view is pulled past its last page, so the end page in
    // that direction is taken.
    return f == 1 ? n - 1 : 0;
}

// The strict comparison gives a tie to the earlier page: with 5 pages, 0.375 lies midway between
// pages 1 and 2 and gives 1. No points at all gives 0.
int NearestPage(const std::vector<float>& points, float p) {
    int best = 0;
    for (int i = 1; i < int(points.size()); ++i)
        if (std::abs(points[size_t(i)] - p) < std::abs(points[size_t(best)] - p)) best = i;
    return best;
}

void SnapScrollRect::Methods(engine::MethodTable<SnapScrollRect>& m) {
    m.add("NextPage", &SnapScrollRect::NextPage);
    m.add("PreviousPage", &SnapScrollRect::PreviousPage);
    m.add("SetPage", &SnapScrollRect::SetPage);
    m.add("MoveToPage", &SnapScrollRect::MoveToPage);
}

void SnapScrollRect::Awake() {
    scrollRect = getComponent<engine::ScrollRect>();
    if (!scrollRect) engine::logWarning("SnapScrollRect on " + name() + ": no scroll view on its object");
    // A count of 0 leaves points empty until InitPoints is called from elsewhere.
    if (screens != 0) InitPoints(screens);
}

// Keeps screens equal to points.size(), which the clamps in SetPage and MoveToPage rely on. A
// refused count leaves the earlier pages in force. Five pages give 0, 0.25, 0.5, 0.75 and 1; a
// single page has step 0, which avoids a division by zero.
void SnapScrollRect::InitPoints(int count) {
    if (count < 1) {
        engine::logWarning("SnapScrollRect on " + name() + ": " + std::to_string(count) + " pages; at least 1 needed");
        return;
    }
    screens = count;
    points.assign(size_t(count), 0.f);
    stepSize = count > 1 ? 1.f / float(count - 1) : 0.f;
    for (int i = 1; i < count; ++i) points[size_t(i)] = stepSize * float(i);
}

bool SnapScrollRect::horizontalView() const { return scrollRect && scrollRect->horizontal(); }

float SnapScrollRect::position() const {
    if (!scrollRect) return 0;
    return horizontalView() ? scrollRect->horizontalNormalizedPosition() : scrollRect->verticalNormalizedPosition();
}

void SnapScrollRect::setPosition(float p) {
    if (!scrollRect) return;
    if (horizontalView())
        scrollRect->setHorizontalNormalizedPosition(p);
    else
        scrollRect->setVerticalNormalizedPosition(p);
}

void SnapScrollRect::SetPage(int page) {
    if (points.empty()) return;
    index = std::clamp(page, 0, screens - 1);
    lerpTarget = points[size_t(index)];
    // Any running glide and the view's own motion are ended before the position is set, or they
    // would carry the content away from the page again.
    lerping = false;
    if (scrollRect) scrollRect->stopMovement();
    setPosition(lerpTarget);
    UpdateIndicator();
    onPageChanged.raise(index);
    if (scaleItem.enabled) scaleItems(false);
}

// The index, the dots and the event change at once, while the content arrives over later frames in
// Update. The event is also raised when the page stays the same, as when NextPage is clamped at
// the last page.
void SnapScrollRect::MoveToPage(int page) {
    if (points.empty()) return;
    index = std::clamp(page, 0, screens - 1);
    lerpTarget = points[size_t(index)];
    lerping = true;
    UpdateIndicator();
    onPageChanged.raise(index);
    if (scaleItem.enabled) scaleItems(true);
}

void SnapScrollRect::NextPage() {
    MoveToPage(index + 1);
    Sound::PlayButtonSound(ButtonSoundType::Default);
}

void SnapScrollRect::PreviousPage() {
    MoveToPage(index - 1);
    Sound::PlayButtonSound(ButtonSoundType::Default);
}

void SnapScrollRect::UpdateIndicator() {
    for (int i = 0; i < int(indicators.size()); ++i)
        if (engine::GameObject* dot = indicators[size_t(i)].get()) dot->setActive(i == index);
    // Pages count from 0 in code and from 1 on the label.
    if (engine::Text* label = tabName.get()) label->setText(tabNamePrefix + std::to_string(index + 1));
}

void SnapScrollRect::scaleItems(bool tween) {
    engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    if (!content) return;
    engine::GameObject* go = content->gameObject();
    for (int i = 0; i < go->childCount(); ++i) {
        // Relies on the content's children being in page order, since a child's place is compared
        // with index.
        const float s = i == index ? scaleItem.scaleTo : scaleItem.scaleNormal;
        engine::GameObject* item = go->child(i);
        if (tween)
            engine::scaleTo(item, engine::TweenArgs().set("scale", engine::Vector3(s, s, s)).set("time", scaleItem.time));
        else
            item->transform()->setLocalScale({s, s, s});
    }
}

void SnapScrollRect::Update() {
    // Keys and the wheel are for the screen in front: not while a dialog covers it.
    if (arrowKeys && !points.empty() && !DialogController::IsDialogShowing()) {
        const bool h = horizontalView();
        if (engine::Input::getKeyDown(h ? engine::Key::Right : engine::Key::Down)) NextPage();
        if (engine::Input::getKeyDown(h ? engine::Key::Left : engine::Key::Up)) PreviousPage();
        // A wheel step away from the user (or to the left) goes back a page, toward the user on.
        const engine::Vector2 wheel = engine::Input::getMouseScrollDelta();
        // The vertical wheel wins over the horizontal one. Only the sign matters, so a large
        // scroll in one frame still moves one page.
        const float steps = wheel.y != 0 ? -wheel.y : wheel.x;
        if (steps > 0) NextPage();
        if (steps < 0) PreviousPage();
    }
    if (!lerping) return;
    if (scrollRect) scrollRect->stopMovement();  // the glide, not the view's inertia, moves it now
    const float elasticity = scrollRect ? scrollRect->elasticity() : 0.1f;
    // The share of the remaining distance covered this frame. Elasticity 0.1, speed 10 and a 0.02
    // s frame give 0.02, so a glide from 0 to 0.25 first moves 0.005. The upper limit of 1 keeps a
    // long frame from overshooting the target.
    const float t = std::clamp(elasticity * float(speed) * engine::Time::deltaTime(), 0.f, 1.f);
    const float p = position();
    float next = p + (lerpTarget - p) * t;
    // Moving by a share of what is left slows down near the target, so the last bit is closed in
    // one step and the glide ends.
    if (std::abs(lerpTarget - next) < kSnapEpsilon) {
        next = lerpTarget;
        lerping = false;
    }
    setPosition(next);
}

void SnapScrollRect::OnBeginDrag(engine::PointerEventData&) { dragStartTime = engine::Time::time(); }

// Ends a running glide so that Update does not pull against the finger; OnEndDrag starts a new
// one.
void SnapScrollRect::OnDrag(engine::PointerEventData&) { lerping = false; }

void SnapScrollRect::OnEndDrag(engine::PointerEventData&) {
    if (points.empty()) return;
    const float d = engine::Time::time() - dragStartTime;
    const bool scrolls = scrollRect && (scrollRect->horizontal() || scrollRect->vertical());
    // A view that scrolls along neither axis has no position or velocity to judge, so it returns
    // to the current page.
    if (!scrolls) {
        MoveToPage(index);
        return;
    }
    // A slow drag settles on the page nearest to where it was let go; a quicker one counts as a
    // flick and follows its direction instead.
    if (d > kFlickSeconds) {
        MoveToPage(NearestPage(points, position()));
        return;
    }
    // Positive velocity along the axis moves the content toward its start: toward earlier pages.
    const engine::Vector2 v = scrollRect->velocity();
    // Taken at release, because the velocity may have changed by the time the delayed call runs. A
    // velocity of exactly zero counts as forward.
    flickDirection = (horizontalView() ? v.x : v.y) > 0 ? -1 : 1;
    engine::Ref<SnapScrollRect> self(this);
    // The view moves on by its own inertia for a moment before the page is chosen. The Ref is
    // tested because the component may be destroyed in that time.
    DelayedCall::Schedule(this, kFlickSettle, [self] {
        if (self) self->snapAfterFlick();
    });
}

// Takes the position after the settling time, but index is still the page from before the drag
// unless another page move came in between.
void SnapScrollRect::snapAfterFlick() { MoveToPage(FlickTargetPage(points, index, position(), flickDirection)); }
