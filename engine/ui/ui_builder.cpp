/*
 * Builds UI objects through a light handle. A Node holds just a GameObject pointer, so copies of
 * it act on the same object; its setters write straight to the components and return the node for
 * chaining. Where two calls touch the same values, such as pos() and stretchX(), the later one
 * wins. node(), wrap() and canvas() hand out nodes whose RectTransform is already in place.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/regular_polygon.h"

namespace engine::ui {

RectTransform* Node::rect() const {
    if (auto* rt = go_->getComponent<RectTransform>()) return rt;
    return go_->addComponent<RectTransform>();
}

Node& Node::anchors(Vector2 min, Vector2 max) {
    rect()->setAnchors(min, max);
    return *this;
}

Node& Node::pivot(Vector2 p) {
    rect()->setPivot(p);
    return *this;
}

Node& Node::pos(float x, float y) {
    rect()->setAnchoredPosition({x, y});
    return *this;
}

Node& Node::size(float w, float h) {
    rect()->setSizeDelta({w, h});
    return *this;
}

Node& Node::stretch(float left, float top, float right, float bottom) {
    RectTransform* rt = rect();
    rt->setAnchors({0, 0}, {1, 1});
    rt->setPivot({0.5f, 0.5f});
    // Offsets run from the anchors, here the parent's corners, with y up, so the right and top
    // margins turn negative. stretch(10, 20, 30, 40) gives an offset min of (10, 40) and an offset
    // max of (-30, -20).
    rt->setOffsetMin({left, bottom});
    rt->setOffsetMax({-right, -top});
    return *this;
}

Node& Node::stretchX(float y, float h, float left, float right) {
    RectTransform* rt = rect();
    rt->setAnchors({0, y}, {1, y});
    // With the anchors spread over the parent's width, the size delta is what is added to that
    // width. Margins of 20 left and 40 right give -60, and the position moves by (20 - 40) / 2 =
    // -10. That shift fits a pivot x of 0.5, which is not set here; the y position is kept as it
    // was.
    rt->setSizeDelta({-(left + right), h});
    rt->setAnchoredPosition({(left - right) / 2, rt->anchoredPosition().y});
    return *this;
}

Node& Node::stretchY(float x, float w, float top, float bottom) {
    RectTransform* rt = rect();
    rt->setAnchors({x, 0}, {x, 1});
    rt->setSizeDelta({w, -(top + bottom)});
    // Bottom minus top because y points up: a top margin of 100 and a bottom one of 20 move the
    // centre by -40. As in stretchX(), this counts on a centre pivot along the stretched axis.
    rt->setAnchoredPosition({rt->anchoredPosition().x, (bottom - top) / 2});
    return *this;
}

Node& Node::offsets(Vector2 min, Vector2 max) {
    rect()->setOffsetMin(min);
    rect()->setOffsetMax(max);
    return *this;
}

Node& Node::scale(float s) {
    go_->transform()->setLocalScale({s, s, s});
    return *this;
}

Node& Node::rotation(float degrees) {
    go_->transform()->setLocalEulerAngles({0, 0, degrees});
    return *this;
}

Node& Node::active(bool on) {
    go_->setActive(on);
    return *this;
}

Image* Node::image() const { return get<Image>(); }
Text* Node::text() const { return get<Text>(); }

Node& Node::image(std::string_view sprite, Color tint) {
    Image* im = image();
    im->setSprite(sprite);
    im->setColor(tint);
    return *this;
}

Node& Node::sliced(std::string_view sprite, Color tint) {
    image(sprite, tint);
    image()->setType(Image::Type::Sliced);
    return *this;
}

Node& Node::fill(Color c) {
    Image* im = image();
    // The cast picks the setSprite() overload that takes a pointer instead of a name.
    im->setSprite(static_cast<const Sprite*>(nullptr));
    im->setColor(c);
    return *this;
}

Node& Node::preserveAspect(bool on) {
    image()->setPreserveAspect(on);
    return *this;
}

Node& Node::hexagon(Color c, bool pointyTop) {
    auto* p = get<RegularPolygon>();
    p->setSides(6);
    p->setPointyTop(pointyTop);
    p->setColor(c);
    return *this;
}

Node& Node::text(std::string_view s, float size, Color c, TextAnchor align) {
    Text* t = text();
    t->setText(s);
    t->setFontSize(size);
    t->setColor(c);
    t->setAlignment(align);
    return *this;
}

Node& Node::font(std::string_view key) {
    text()->setFont(key);
    return *this;
}

Node& Node::align(TextAnchor a) {
    text()->setAlignment(a);
    return *this;
}

Node& Node::bestFit(float minSize, float maxSize) {
    Text* t = text();
    t->setResizeTextForBestFit(true);
    t->setResizeTextMinSize(minSize);
    t->setResizeTextMaxSize(maxSize);
    return *this;
}

Node& Node::noWrap() {
    text()->setHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    text()->setVerticalOverflow(Text::VerticalOverflow::Overflow);
    return *this;
}

Node& Node::lineSpacing(float s) {
    text()->setLineSpacing(s);
    return *this;
}

Node& Node::color(Color c) {
    // Looks for a graphic of whatever kind first, so tinting a text or a polygon does not add an
    // Image beside it. An object without a graphic gets an Image.
    if (auto* g = go_->getComponent<Graphic>()) g->setColor(c);
    else image()->setColor(c);
    return *this;
}

Node& Node::raycastTarget(bool on) {
    // Unlike color(), does nothing when the object has no graphic.
    if (auto* g = go_->getComponent<Graphic>()) g->setRaycastTarget(on);
    return *this;
}

Node& Node::canvasGroup(float alpha) {
    get<CanvasGroup>()->setAlpha(alpha);
    return *this;
}

Node& Node::mask() {
    // Called for its side effect of adding the mask; a second call finds the first one and adds
    // nothing.
    get<RectMask2D>();
    return *this;
}

Node& Node::vertical(float spacing, Padding padding, TextAnchor align) {
    auto* g = get<VerticalLayoutGroup>();
    g->setSpacing(spacing);
    g->setPadding(padding);
    g->setChildAlignment(align);
    return *this;
}

Node& Node::horizontal(float spacing, Padding padding, TextAnchor align) {
    auto* g = get<HorizontalLayoutGroup>();
    g->setSpacing(spacing);
    g->setPadding(padding);
    g->setChildAlignment(align);
    return *this;
}

Node& Node::grid(Vector2 cell, Vector2 spacing, int columns, TextAnchor align) {
    auto* g = get<GridLayoutGroup>();
    g->setCellSize(cell);
    g->setSpacing(spacing);
    // The count set next is a number of columns only under this constraint.
    g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->setConstraintCount(columns);
    g->setChildAlignment(align);
    return *this;
}

Node& Node::preferred(float w, float h) {
    auto* le = get<LayoutElement>();
    le->preferredWidth = w;
    le->preferredHeight = h;
    return *this;
}

Node Node::child(std::string name) const { return node(go_, std::move(name)); }

Node node(GameObject* parent, std::string name) {
    // Without a parent the object becomes a root of the current world, so World::current() must
    // not be null then.
    World& w = parent ? parent->world() : *World::current();
    GameObject* go = w.createObject(std::move(name), parent);
    go->addComponent<RectTransform>();
    return Node(go);
}

Node wrap(GameObject* go) {
    Node n(go);
    n.rect();
    return n;
}

Node canvas(World& world, std::string name, Camera* camera, int sortingOrder, float match) {
    GameObject* go = world.createObject(std::move(name));
    go->addComponent<RectTransform>();
    auto* scaler = go->addComponent<CanvasScaler>();
    scaler->setMatchWidthOrHeight(match);
    auto* c = go->addComponent<Canvas>();
    c->setSortingOrder(sortingOrder);
    if (camera) {
        c->setRenderMode(RenderMode::ScreenSpaceCamera);
        c->setWorldCamera(camera);
    }
    // Comes last, once the match value, render mode and camera are set, so the canvas is fitted
    // before the caller adds children and need not wait for the next layout pass.
    c->fit();
    return Node(go);
}

Camera* mainCamera(World& world, Color background, float orthographicSize) {
    GameObject* go = world.createObject("Main Camera");
    // UiSystem::mainCamera() finds the camera by this tag.
    go->setTag(kMainCameraTag);
    go->transform()->setPosition({0, 0, -10});
    auto* cam = go->addComponent<Camera>();
    // Half the height of the view: 6.4 shows 12.8 world units, which at 100 canvas units each make
    // 1280.
    cam->setOrthographicSize(orthographicSize);
    cam->setBackgroundColor(background);
    return cam;
}

}  // namespace engine::ui
