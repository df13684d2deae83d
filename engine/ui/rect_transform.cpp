/*
 * Keeps a rect and its Transform in step, lazily on reads and at once on writes. Reads of
 * positions and rects go through ensureLayout, which updates the ancestors, takes in moves made on
 * the Transform and then calls apply. Setters bring the layout up to date first, change stored
 * values and call apply themselves. Apply writes the local position and, when the size or pivot
 * changed, raises layoutVersion_ and runs ensureLayout on the child rects. The mutable members
 * record what was last seen, so an unchanged rect returns early.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

RectTransform::RectTransform() = default;

RectTransform* RectTransform::of(GameObject* go) {
    if (auto* rt = go->getComponent<RectTransform>()) return rt;
    return go->addComponent<RectTransform>();
}
RectTransform::~RectTransform() = default;

RectTransform* RectTransform::parentRect() const {
    const GameObject* p = gameObject()->parent();
    // lastParent_ is only compared here; ensureLayout still needs the old value to notice a
    // reparent. While the parent has no RectTransform the lookup is repeated, so one added later
    // is found.
    if (p != lastParent_ || (!parentRt_ && p)) {
        parentRt_ = p ? p->getComponent<RectTransform>() : nullptr;
    }
    return parentRt_.get();
}

Vector2 RectTransform::parentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

Vector2 RectTransform::referencePoint(const RectTransform* parent) const {
    if (!parent) return {};
    Rect pr = parent->rect();
    // Anchors 0 to 1 with pivot (0, 0) in a 200 by 100 parent centred on its pivot give (-100,
    // -50), its lower-left corner.
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::ensureLayout() const {
    GameObject* go = gameObject();
    if (!go) return;
    RectTransform* parent = parentRect();
    std::uint64_t seen = 0;
    if (parent) seen = parent->layoutVersion();  // brings the ancestors up to date first
    // Read after the parent's update, which may already have laid out this rect through propagate.
    Transform* t = go->transform();
    bool parentChanged = !synced_ || go->parent() != lastParent_;
    bool moved = t->version() != knownVersion_;
    if (!parentChanged && !moved && seen == parentSeen_) return;

    Vector2 ref = referencePoint(parent);
    if (!synced_) {
        // A new rect takes the object's place as its anchored position (0, 0 for a fresh object).
        Vector3 lp = t->localPosition();
        anchored_ = {lp.x, lp.y};
        z_ = lp.z;
    } else if (moved || parentChanged) {
        Vector3 lp = t->localPosition();
        // A reparent that kept the local values keeps the layout values too (the object takes its place in
        // the new parent); any other change of the local position is a move the anchored position follows.
        bool keptLocal = parentChanged && lp == lastLocal_;
        if (!keptLocal) {
            // The old position was written against lastRef_. If the Transform went from 10 to 30
            // while the reference point went from 0 to 50, the anchored position becomes 30 and
            // apply then writes 80; subtracting the new reference would lose the parent's shift.
            Vector2 base = parentChanged ? ref : lastRef_;
            anchored_ = {lp.x - base.x, lp.y - base.y};
            z_ = lp.z;
        }
    }
    // Stored before apply, because apply can reach children whose own ensureLayout calls back into
    // this one; it must then find nothing left to do.
    lastParent_ = go->parent();
    parentSeen_ = seen;
    synced_ = true;
    lastRef_ = ref;
    apply();
}

void RectTransform::apply() const {
    Transform* t = gameObject()->transform();
    RectTransform* parent = parentRect();
    Vector2 ref = referencePoint(parent);
    lastRef_ = ref;
    Vector3 want{ref.x + anchored_.x, ref.y + anchored_.y, z_};
    if (t->localPosition() != want) t->setLocalPosition(want);
    // Taken after the write, so that this write is not mistaken for someone else's move.
    knownVersion_ = t->version();
    lastLocal_ = want;
    Vector2 ps = parent ? parent->rect().size() : Vector2{};
    // A stretched axis adds the anchor span: anchors 0 to 1 in a parent 300 wide with sizeDelta
    // -20 give 280. Without a parent rect the size is sizeDelta alone.
    Vector2 size{(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
    if (size != lastSize_ || pivot_ != lastPivot_) {
        lastSize_ = size;
        lastPivot_ = pivot_;
        rectChanged();
    }
}

void RectTransform::rectChanged() const {
    ++layoutVersion_;
    propagate();
}

void RectTransform::propagate() const {
    // Children follow at once, so that a read of a child's transform right after a parent's resize is right.
    GameObject* go = gameObject();
    for (int i = 0, n = go->childCount(); i < n; ++i)
        if (auto* rt = go->child(i)->getComponent<RectTransform>()) rt->ensureLayout();
}

Rect RectTransform::rect() const {
    ensureLayout();
    Vector2 s = lastSize_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::anchoredPosition() const {
    ensureLayout();
    return anchored_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    ensureLayout();
    return {anchored_.x, anchored_.y, z_};
}

// Like the other setters, takes in outside moves first; apply would otherwise overwrite a new
// position or z that was not seen yet.
void RectTransform::setAnchoredPosition(Vector2 v) {
    ensureLayout();
    anchored_ = v;
    apply();
}

void RectTransform::setAnchoredPosition3D(Vector3 v) {
    ensureLayout();
    anchored_ = {v.x, v.y};
    z_ = v.z;
    apply();
}

void RectTransform::setAnchorMin(Vector2 v) {
    ensureLayout();
    anchorMin_ = v;
    apply();
}

void RectTransform::setAnchorMax(Vector2 v) {
    ensureLayout();
    anchorMax_ = v;
    apply();
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    ensureLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    apply();
}

void RectTransform::setPivot(Vector2 v) {
    ensureLayout();
    pivot_ = v;
    apply();
}

void RectTransform::setSizeDelta(Vector2 v) {
    ensureLayout();
    sizeDelta_ = v;
    apply();
}

Vector2 RectTransform::offsetMin() const {
    ensureLayout();
    return {anchored_.x - sizeDelta_.x * pivot_.x, anchored_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    ensureLayout();
    return {anchored_.x + sizeDelta_.x * (1 - pivot_.x), anchored_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMin(Vector2 v) {
    // Moves one corner and leaves the other. With anchored 10, sizeDelta 100 and pivot 0.5 the
    // offsets are -40 and 60; setting -20 gives d = 20, sizeDelta 80 and anchored 20, so offsetMax
    // stays 60.
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchored_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    apply();
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchored_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
    apply();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    ensureLayout();
    Vector2 ps = parentSize();
    // In a parent 400 wide with anchors 0.25 to 0.75, a size of 150 needs a sizeDelta of 150 - 200
    // = -50.
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    apply();
}

void RectTransform::setSize(Vector2 size) {
    ensureLayout();
    // Collapsing to the pivot-weighted point keeps the reference point, so the pivot stays where
    // it is.
    Vector2 a = anchorMin_ + Vector2{(anchorMax_.x - anchorMin_.x) * pivot_.x, (anchorMax_.y - anchorMin_.y) * pivot_.y};
    anchorMin_ = anchorMax_ = a;
    sizeDelta_ = size;
    apply();
}

void RectTransform::stretchToParent() {
    ensureLayout();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
    apply();
}

std::array<Vector3, 4> RectTransform::getLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::getWorldCorners() const {
    auto c = getLocalCorners();
    const Transform* t = gameObject()->transform();
    for (auto& v : c) v = t->transformPoint(v);
    return c;
}

void RectTransform::setParent(GameObject* parent, bool worldPositionStays) {
    gameObject()->setParent(parent, worldPositionStays);
    ensureLayout();
}

void RectTransform::OnEnable() {
    ensureLayout();
}

void RectTransform::CopyFrom(const Component& original) {
    auto& o = static_cast<const RectTransform&>(original);
    o.ensureLayout();
    anchorMin_ = o.anchorMin_;
    anchorMax_ = o.anchorMax_;
    pivot_ = o.pivot_;
    sizeDelta_ = o.sizeDelta_;
    anchored_ = o.anchored_;
    z_ = o.z_;
    // The copy keeps the original's layout values wherever it is parented: its local position arrives as a
    // copy of the original's, which reads as "local values kept".
    synced_ = true;
    lastLocal_ = o.lastLocal_;
    lastRef_ = o.lastRef_;
    lastParent_ = nullptr;
    // An all-ones version differs from the Transform's, so the next ensureLayout gets past its
    // early return and applies the copied values.
    knownVersion_ = ~std::uint64_t{0};
}

}  // namespace engine
