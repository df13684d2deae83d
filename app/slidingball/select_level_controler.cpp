#include "slidingball/select_level_controler.h"

#include "engine/core/world.h"
#include "engine/ui/scroll_rect.h"
#include "services/analytics_helper.h"
#include "slidingball/ball_progress.h"
#include "slidingball/level_flow.h"

namespace RilvoBall {

void SelectLevelControler::OnStart() {
    BaseController::OnStart();
    if (auto* analytics = Tavik::AnalyticsHelper::instance.get()) analytics->SetCurrentScreen(kScreenName);
    startRoutine("ScrollToCurrentLevel");
}

engine::Routine SelectLevelControler::ScrollToCurrentLevel() {
    co_await engine::WaitEndOfFrame{};
    ScrollToLevel(BallProgress::GetCurrentUnlockedLevel());
}

void SelectLevelControler::ScrollToLevel(int level) {
    engine::RectTransform* content = scrollContent.get();
    engine::RectTransform* view = scrollRect.get();
    if (!content || !view || content->gameObject()->childCount() == 0) return;
    content->ensureLayout();
    const int i = ScrollIndexForLevel(level, content->gameObject()->childCount());
    const float buttonY = content->gameObject()->child(i)->transform()->localPosition().y;
    // The content hangs from the viewport's top edge by its top-centre pivot, so its anchored y is how far
    // the list has scrolled up and a button's local y is its distance below the list's top.
    engine::Vector2 p = content->anchoredPosition();
    p.y = ScrollYForLevel(buttonY, view->size().y, content->size().y);
    content->setAnchoredPosition(p);
    if (auto* scroll = view->gameObject()->getComponentInParent<engine::ScrollRect>()) scroll->stopMovement();
}

}  // namespace RilvoBall
