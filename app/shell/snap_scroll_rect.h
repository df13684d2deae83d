#pragma once
// SnapScrollRect: pages for the scroll view on its object. After a drag it glides to a page: after a slow
// drag (over 0.15 s) the nearest one; after a flick, 0.1 s later (the view's own inertia runs meanwhile), the
// first page beyond the position in the flick's direction, or the page it started on when still within a
// fifth of a page of it. It moves the page indicators, the page label and, with scaleItem, enlarges the
// current page's item. The glide is exponential: each frame covers elasticity x speed x dt of the rest.
// The arrow keys (left/right, or up/down for a vertical view) and the mouse wheel turn pages, one a frame,
// while no dialog is showing.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

struct ScaleItem {
    bool enabled = false;
    float scaleNormal = 1;
    float scaleTo = 1.2f;
    float time = 0.3f;
};

// The flick target: from page `index`, over `points` (one per page, rising), for the position p reached and
// the direction f (+1 toward later pages, -1 toward earlier ones).
int FlickTargetPage(const std::vector<float>& points, int index, float p, int f);
// The page whose point is nearest to p, the first of equally near ones; 0 without points.
int NearestPage(const std::vector<float>& points, float p);

class SnapScrollRect : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static constexpr float kFlickSeconds = 0.15f;  // a drag this short or shorter is a flick
    static constexpr float kFlickSettle = 0.1f;    // the view's inertia runs this long before the snap
    static constexpr float kSnapEpsilon = 1e-4f;   // normalized distance at which a glide ends

    // "NextPage", "PreviousPage" (for arrow buttons), "SetPage", "MoveToPage".
    static void Methods(engine::MethodTable<SnapScrollRect>& m);

    int screens = 0;
    std::vector<float> points;
    int speed = 10;
    float stepSize = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    bool lerping = false;
    float lerpTarget = 0;
    int index = 0;
    std::vector<engine::Ref<engine::GameObject>> indicators;
    engine::Ref<engine::Text> tabName;
    std::string tabNamePrefix;
    ScaleItem scaleItem;
    engine::Event<int> onPageChanged;
    float dragStartTime = 0;
    int flickDirection = 1;
    bool arrowKeys = true;  // the arrow keys and the wheel turn pages

    // At least one page; fewer is logged and ignored.
    void InitPoints(int count);
    void SetPage(int page);
    void MoveToPage(int page);
    // One page on, with the button click; on the last page it stays and still clicks and reports.
    void NextPage();
    void PreviousPage();
    void UpdateIndicator();
    bool horizontalView() const;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    float position() const;
    void setPosition(float p);
    void scaleItems(bool tween);
    void snapAfterFlick();
};
