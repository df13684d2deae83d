/*
 * Runs the UI of a world: one system lays out the canvases in LateUpdate, another fills the draw
 * list in Render, and raycast() finds the graphics under a point. Drawing and raycasting both
 * start from Impl::gather(), which sorts sprites and canvases back to front, and then walk each
 * canvas's tree in the same order. Cameras, canvases and layout groups are kept as plain pointers,
 * so they must be removed before they die. A registry keyed by world address owns the systems, and
 * release() frees one when its last user leaves.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/platform.h"
#include "engine/render/render_context.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/screen_point.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

namespace {

// One system per world. A world gives no notice when it dies, so an entry whose world no longer carries it
// as its service (a new world at a freed address) is stale and is dropped without touching that world.
struct Registry {
    // Owns the systems, so whoever erases an entry also deletes its system.
    std::unordered_map<const World*, UiSystem*> map;
    ~Registry() {
        for (auto& [w, s] : map) {
            // Detaching first keeps the destructor from calling into a world that may already be
            // gone.
            s->detachFromWorld();
            delete s;
        }
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

UiSystem* lookup(const World& world) {
    auto& m = registry().map;
    auto it = m.find(&world);
    if (it == m.end()) return nullptr;
    // The caller's world is alive, but the stored system may belong to a dead one that had the
    // same address. Only the world passed in is asked; a mismatch removes the entry, and of() then
    // makes a new system.
    if (world.service<UiSystem>() != it->second) {
        it->second->detachFromWorld();
        delete it->second;
        m.erase(it);
        return nullptr;
    }
    return it->second;
}

// Used only when no backend put font metrics on the RenderContext (bare headless worlds).
class EstimateFontMetrics : public FontMetrics {
public:
    float measure(std::string_view, float size, std::string_view text) override {
        float n = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // skipped, so a two-byte letter counts once. Two letters at size 20 measure 2 * 20 * 0.55
        // = 22.
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) n += 1;
        return n * size * 0.55f;
    }
    float lineHeight(std::string_view, float size) override { return size * 1.36f; }
};

bool isAxisAligned(const Matrix4x4& m) { return m.m[0][1] == 0 && m.m[1][0] == 0 && m.m[0][0] > 0 && m.m[1][1] > 0; }

// Measures the length of each transformed axis, so rotation does not shrink the result. A local
// scale of 2 under a mapping scale of 50 gives 100 pixels per unit. The absolute value allows for
// a mapping that flips an axis.
float pixelScaleOf(const Matrix4x4& m, const WindowMapping& map) {
    float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]) * std::fabs(map.scale.x);
    float sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1]) * std::fabs(map.scale.y);
    return std::max(sx, sy);
}

}  // namespace

struct UiSystem::Impl {
    // The values are a sort key: at equal order, sprites go below canvases.
    enum Kind { kSprite = 0, kCanvas = 1 };
    // The kind tells the real type of c, and the casts in buildDrawList() and raycast() rely on
    // it.
    struct Item {
        bool overlay;
        int order;
        int kind;
        int seq;
        Component* c;
    };
    std::vector<Item> items;
    EstimateFontMetrics estimate;

    bool nestedSorting = false;  // some nested canvas overrides its sorting this frame

    // Visits parents before children and numbers the items as it goes, so seq follows the
    // hierarchy. A disabled canvas yields no item, but the search goes on below it. Sprite
    // renderers under an enabled canvas are not collected.
    void collect(GameObject* go, int& seq) {
        if (!go->activeInHierarchy()) return;
        if (auto* canvas = go->getComponent<Canvas>(); canvas && canvas->enabled()) {
            bool overlay = canvas->drawsAsOverlay();
            items.push_back({overlay, canvas->sortingOrder(), kCanvas, seq++, canvas});
            // The canvas walk draws everything below, except nested canvases sorted on their own.
            if (nestedSorting)
                for (int i = 0, n = go->childCount(); i < n; ++i) collectNested(go->child(i), overlay, seq);
            return;
        }
        if (auto* s = go->getComponent<SpriteRenderer>(); s && s->enabled() && s->sprite())
            items.push_back({false, s->sortingOrder(), kSprite, seq++, s});
        for (int i = 0, n = go->childCount(); i < n; ++i) collect(go->child(i), seq);
    }

    // Nested canvases take over the overlay flag of the outermost one. The walk continues below a
    // match, so a canvas that overrides sorting inside another such canvas gets its own item too.
    void collectNested(GameObject* go, bool overlay, int& seq) {
        if (!go->activeInHierarchy()) return;
        if (auto* c = go->getComponent<Canvas>(); c && c->enabled() && c->overrideSorting())
            items.push_back({overlay, c->sortingOrder(), kCanvas, seq++, c});
        for (int i = 0, n = go->childCount(); i < n; ++i) collectNested(go->child(i), overlay, seq);
    }

    // Refills the one items list that drawing and raycasting share, so neither may start while the
    // other is looping over it.
    void gather(World& w, const std::vector<Canvas*>& canvases) {
        items.clear();
        nestedSorting = false;
        for (Canvas* c : canvases) nestedSorting |= c->overrideSorting() && !c->isRootCanvas();
        int seq = 0;
        for (int i = 0, n = w.rootCount(); i < n; ++i) collect(w.root(i), seq);
        // seq makes the order total, so a plain sort (which needs no buffer) is stable here.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            // Later items are drawn on top, so overlay canvases follow everything else whatever
            // their order. Then come sorting order, kind and hierarchy: a sprite at 0, a canvas at
            // 0 and a sprite at 1 are drawn in just that sequence, and an overlay canvas at -5
            // still lands above them.
            if (a.overlay != b.overlay) return !a.overlay;
            if (a.order != b.order) return a.order < b.order;
            if (a.kind != b.kind) return a.kind < b.kind;
            return a.seq < b.seq;
        });
    }
};

UiSystem& UiSystem::of(World& world) {
    if (UiSystem* s = lookup(world)) return *s;
    auto* s = new UiSystem(world);
    registry().map[&world] = s;
    return *s;
}

UiSystem* UiSystem::find(const World& world) { return lookup(world); }

UiSystem::UiSystem(World& world) : world_(world), impl_(new Impl) {
    // lookup() takes this service entry as proof that the world and the system belong together, so
    // it has to be set for as long as the system is in use.
    world.setService<UiSystem>(this);
    layoutSystem_ = world.addSystem(Phase::LateUpdate, [this] { layoutNow(); });
    renderSystem_ = world.addSystem(Phase::Render, [this] {
        if (RenderContext* rc = world_.service<RenderContext>()) {
            rendering_ = true;
            buildDrawList(rc->list());
            rendering_ = false;
            // The user count is checked again because a new user may have arrived during the draw,
            // in which case the system lives on.
            if (dieAfterRender_ && users_ <= 0) drop();  // nothing of this may be touched after
        }
    });
}

UiSystem::~UiSystem() {
    // A detached system's world may no longer exist, so world_ is left alone.
    if (!detached_) {
        world_.removeSystem(layoutSystem_);
        world_.removeSystem(renderSystem_);
        if (world_.service<UiSystem>() == this) world_.setService<UiSystem>(nullptr);
    }
    delete impl_;
}

void UiSystem::release() {
    if (--users_ > 0) return;
    // buildDrawList() is still on the call stack and reads members of this object, so deleting now
    // would pull them from under it.
    if (rendering_) {
        dieAfterRender_ = true;  // freed once the draw in progress is over
        return;
    }
    drop();
}

void UiSystem::drop() {
    // Must come before the delete, since it reads world_. Callers may not touch the system once
    // drop() returns.
    registry().map.erase(&world_);
    delete this;
}

ScreenMetrics UiSystem::screen() const {
    // The render context's size comes first, then the platform's, then the reference resolution. A
    // source that reports a zero or negative size is passed over, so callers get a usable size
    // even in a world without a window.
    if (RenderContext* rc = world_.service<RenderContext>(); rc && rc->screen.width > 0 && rc->screen.height > 0)
        return rc->screen;
    if (Platform* p = world_.service<Platform>()) {
        ScreenMetrics m = p->screen();
        if (m.width > 0 && m.height > 0) return m;
    }
    ScreenMetrics m;
    m.width = CanvasScaler::kReferenceResolution.x;
    m.height = CanvasScaler::kReferenceResolution.y;
    return m;
}

Vector2 UiSystem::screenSize() const {
    ScreenMetrics m = screen();
    return {m.width, m.height};
}

FontMetrics& UiSystem::fontMetrics() const {
    if (RenderContext* rc = world_.service<RenderContext>(); rc && rc->fontMetrics) return *rc->fontMetrics;
    return impl_->estimate;
}

Camera* UiSystem::mainCamera() const {
    // With several tagged cameras the one registered first wins. The tag is read on each call, so
    // retagging takes effect at once.
    for (Camera* c : cameras_)
        if (c->gameObject()->tag() == kMainCameraTag) return c;
    return nullptr;
}

void UiSystem::addCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void UiSystem::removeCamera(Camera* c) { std::erase(cameras_, c); }
void UiSystem::addCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::removeCanvas(Canvas* c) { std::erase(canvases_, c); }
void UiSystem::addLayoutGroup(LayoutGroup* g) {
    if (std::find(layoutGroups_.begin(), layoutGroups_.end(), g) == layoutGroups_.end()) layoutGroups_.push_back(g);
}
void UiSystem::removeLayoutGroup(LayoutGroup* g) { std::erase(layoutGroups_, g); }

namespace {

void syncTree(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    if (auto* rt = go->getComponent<RectTransform>()) {
        // The object's own rect is settled first, by its layout, safe area and fitter. Then
        // arrange() runs, and the walk goes down only afterwards, so children are visited with the
        // parent's results in place.
        rt->ensureLayout();
        const RectTransform::Parts& p = rt->parts();
        if (p.safeArea && p.safeArea->enabled()) p.safeArea->fit();
        if (p.fitter && p.fitter->enabled()) p.fitter->fit();
        if (p.layout && p.layout->enabled()) p.layout->arrange();
    }
    for (int i = 0, n = go->childCount(); i < n; ++i) syncTree(go->child(i));
}

}  // namespace

void UiSystem::layoutNow() {
    ++stamp_;
    // A canvas's fit can enable or disable nothing, but keep to an index loop in case a callback edits the list.
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        // Nested canvases are reached by the walk from their root, so handling them here would lay
        // them out twice.
        if (!c->isRootCanvas()) continue;
        c->fit();
        // Rect transforms catch up on read; the walk covers objects reparented since, whose transforms other
        // code (colliders) reads directly.
        syncTree(c->gameObject());
    }
}

namespace {

// A nested canvas that sorts on its own is drawn as its own item, not inside its parent's walk.
bool sortsOnItsOwn(const RectTransform* rt, GameObject* go, GameObject* start) {
    // The start object is exempt: a canvas that overrides sorting would otherwise end its own walk
    // at the first step and draw nothing.
    if (go == start || !rt) return false;
    Canvas* c = rt->parts().canvas;
    return c && c->enabled() && c->overrideSorting();
}

struct DrawWalk {
    DrawList& list;
    FontMetrics& fonts;
    WindowMapping map;
    GameObject* start;
    bool nested;

    void walk(GameObject* go, float alpha) {
        if (!go->activeInHierarchy()) return;
        auto* rt = go->getComponent<RectTransform>();
        if (nested && sortsOnItsOwn(rt, go, start)) return;
        const RectTransform::Parts* parts = rt ? &rt->parts() : nullptr;
        // Group alphas multiply on the way down: 0.5 inside 0.5 gives 0.25, while a group that
        // ignores its parents starts again at its own 0.5. Since alpha is passed by value,
        // siblings are not affected.
        if (CanvasGroup* g = parts ? parts->group : nullptr; g && g->enabled())
            alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
        if (alpha <= 0) return;  // nothing below can show
        bool masked = false;
        if (rt) {
            const Matrix4x4& m = go->transform()->localToWorldMatrix();
            // Drawn before the mask is pushed and before the children, so an object's own graphic
            // is not clipped by its own mask and lies beneath its children.
            if (Graphic* gr = parts->graphic; gr && gr->enabled()) {
                UiDrawContext ctx{list, fonts, map, m, rt->rect(), alpha, pixelScaleOf(m, map), isAxisAligned(m)};
                gr->draw(ctx);
            }
            if (RectMask2D* mask = parts->mask; mask && mask->enabled()) {
                // windowRect() uses just the mapping and the matrix, so the scale and alignment
                // given here have no effect. A rotated mask clips to its upright bounds in the
                // window.
                UiDrawContext ctx{list, fonts, map, m, rt->rect(), alpha, 1, true};
                list.pushClip(ctx.windowRect(ctx.rect));
                masked = true;
            }
        }
        for (int i = 0, n = go->childCount(); i < n; ++i) walk(go->child(i), alpha);
        // Each push needs its pop, or the clip would spill over to later siblings. The early
        // returns above all come before the push.
        if (masked) list.popClip();
    }
};

void drawSprite(DrawList& list, const SpriteRenderer& s, const Camera& cam) {
    // The sprite must not be null; collect() takes only renderers that have one.
    const Sprite& sp = *s.sprite();
    Vector2 size = s.size();
    Vector2 lo{-sp.pivot.x * size.x, -sp.pivot.y * size.y};
    Vector2 hi = lo + size;
    // Swapping the edges mirrors the picture inside the same rectangle, even with an off-centre
    // pivot. A width of 2 and a pivot x of 0.25 span -0.5 to 1.5, and flipped they run from 1.5 to
    // -0.5.
    if (s.flipX()) std::swap(lo.x, hi.x);
    if (s.flipY()) std::swap(lo.y, hi.y);
    const Matrix4x4& m = s.transform()->localToWorldMatrix();
    auto win = [&](float x, float y) {
        Vector3 w = m.multiplyPoint({x, y, 0});
        return cam.worldToWindow({w.x, w.y});
    };
    list.addQuad(sp, {win(lo.x, hi.y), win(hi.x, hi.y), win(hi.x, lo.y), win(lo.x, lo.y)}, s.color());
}

}  // namespace

void UiSystem::buildDrawList(DrawList& out) {
    ++stamp_;
    Camera* clearCam = nullptr;
    // The camera with the lowest depth supplies the clear colour; on a tie the one registered
    // first keeps it.
    for (Camera* c : cameras_)
        if (!clearCam || c->depth() < clearCam->depth()) clearCam = c;
    if (clearCam)
        if (RenderContext* rc = world_.service<RenderContext>()) rc->clearColor = clearCam->backgroundColor();
    Camera* spriteCam = mainCamera();
    // Sprites fall back to the first registered camera when none is tagged main. With no camera at
    // all they are skipped, while canvases are still drawn.
    if (!spriteCam && !cameras_.empty()) spriteCam = cameras_.front();

    impl_->gather(world_, canvases_);
    FontMetrics& fm = fontMetrics();
    for (const Impl::Item& it : impl_->items) {
        if (it.kind == Impl::kSprite) {
            if (spriteCam) drawSprite(out, *static_cast<SpriteRenderer*>(it.c), *spriteCam);
            continue;
        }
        auto* canvas = static_cast<Canvas*>(it.c);
        GameObject* go = canvas->gameObject();
        DrawWalk w{out, fm, canvas->windowMapping(), go, impl_->nestedSorting};
        // The walk starts at the canvas itself, so for a nested canvas the groups above it have to
        // be brought in here.
        w.walk(go, go->parent() ? CanvasGroup::alphaAt(go->parent()) : 1);
    }
}

namespace {

struct RayWalk {
    Vector2 window;
    WindowMapping map;
    std::vector<Graphic*>& hits;
    GameObject* start;
    bool nested;

    // Follows the order of DrawWalk, so hits are collected back to front. Alpha plays no part in
    // this walk.
    void walk(GameObject* go, bool blocks) {
        if (!go->activeInHierarchy()) return;
        auto* rt = go->getComponent<RectTransform>();
        if (nested && sortsOnItsOwn(rt, go, start)) return;
        // A group that lets rays through does not end the walk, because a group further down may
        // ignore its parents and block again.
        if (CanvasGroup* g = rt ? rt->parts().group : nullptr; g && g->enabled())
            blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : blocks && g->blocksRaycasts();
        if (rt) {
            const Matrix4x4& m = go->transform()->localToWorldMatrix();
            Vector2 world = map.invert(window);
            // Takes the point from window to world and then into the object's own space, where
            // hitTest() expects it.
            Vector3 local = m.inverse().multiplyPoint({world.x, world.y, 0});
            if (blocks)
                if (Graphic* gr = rt->parts().graphic; gr && gr->enabled() && gr->raycastTarget())
                    if (gr->hitTest({local.x, local.y})) hits.push_back(gr);
            if (RectMask2D* mask = rt->parts().mask; mask && mask->enabled()) {
                // The mask clips to its window bounds; the point must be inside them for anything below.
                Rect r = rt->rect();
                auto toWin = [&](float x, float y) {
                    Vector3 w = m.multiplyPoint({x, y, 0});
                    return map.apply({w.x, w.y});
                };
                // All four corners are needed, as rotation or mirroring can make any of them the
                // extreme one.
                Vector2 a = toWin(r.xMin(), r.yMin()), b = toWin(r.xMax(), r.yMax()), c = toWin(r.xMin(), r.yMax()),
                        d = toWin(r.xMax(), r.yMin());
                Rect bounds = Rect::minMax({std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
                                           {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})});
                // Leaves after the object's own graphic was tested, matching the draw, where a
                // mask clips only what is below it.
                if (!bounds.contains(window)) return;
            }
        }
        for (int i = 0, n = go->childCount(); i < n; ++i) walk(go->child(i), blocks);
    }
};

}  // namespace

void UiSystem::raycast(Vector2 screenPoint, std::vector<Graphic*>& out) {
    out.clear();
    impl_->gather(world_, canvases_);
    Vector2 window = screenToWindowPoint(screenPoint, screenSize().y);
    for (const Impl::Item& it : impl_->items) {
        if (it.kind != Impl::kCanvas) continue;
        auto* canvas = static_cast<Canvas*>(it.c);
        GameObject* go = canvas->gameObject();
        RayWalk w{window, canvas->windowMapping(), out, go, impl_->nestedSorting};
        w.walk(go, go->parent() ? CanvasGroup::blocksRaycastsAt(go->parent()) : true);
    }
    // The hits were gathered back to front; reversed, the topmost graphic is out[0].
    std::reverse(out.begin(), out.end());
}

}  // namespace engine
