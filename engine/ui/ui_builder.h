#pragma once
// A fluent helper for building UI in code, so that a screen template reads top to bottom:
//
//   auto root = ui::canvas(world, "HomeCanvas", camera);
//   ui::node(root, "Title").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, -80).size(0, 120)
//       .text("Quartet", 72).font("OpenSans-Bold");
//   auto panel = ui::node(root, "Panel").size(600, 400).sliced("shell/panel");
//   ui::node(panel, "Play").pos(0, -100).size(320, 110).image("shell/button");
//
// Every node has a RectTransform (centre anchors, centre pivot, size 100 x 100 until told otherwise). Setters
// return the node; accessors (image(), text()) return the component, adding it when missing.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
class Camera;
class CanvasGroup;
class RegularPolygon;
}  // namespace engine

namespace engine::ui {

class Node {
public:
    Node() = default;
    explicit Node(GameObject* go) : go_(go) {}

    GameObject* go() const { return go_; }
    operator GameObject*() const { return go_; }  // NOLINT: a node goes where an object does
    GameObject* operator->() const { return go_; }
    RectTransform* rect() const;

    // ---- Layout ----
    Node& anchors(Vector2 min, Vector2 max);
    // Both anchors at one point of the parent (0..1).
    Node& anchor(Vector2 point) { return anchors(point, point); }
    Node& pivot(Vector2 p);
    // Anchored position.
    Node& pos(float x, float y);
    // Size delta (the size itself with point anchors).
    Node& size(float w, float h);
    // Fills the parent, inset by the margins.
    Node& stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Spans the parent's width (anchored at the vertical point y) with height h.
    Node& stretchX(float y, float h, float left = 0, float right = 0);
    // Spans the parent's height (anchored at the horizontal point x) with width w.
    Node& stretchY(float x, float w, float top = 0, float bottom = 0);
    Node& offsets(Vector2 min, Vector2 max);
    Node& scale(float s);
    Node& rotation(float degrees);
    Node& active(bool on);

    // ---- Graphics ----
    // An image with a sprite (none: a colour quad).
    Node& image(std::string_view sprite, Color tint = Color::white());
    // A nine-sliced image.
    Node& sliced(std::string_view sprite, Color tint = Color::white());
    // A plain colour quad.
    Node& fill(Color c);
    Node& preserveAspect(bool on = true);
    // A regular hexagon (pointy or flat topped) fitted to the rect.
    Node& hexagon(Color c, bool pointyTop = true);
    Node& text(std::string_view s, float size, Color c = Color::white(), TextAnchor align = TextAnchor::MiddleCenter);
    Node& font(std::string_view key);
    Node& align(TextAnchor a);
    Node& bestFit(float minSize, float maxSize);
    Node& noWrap();
    Node& lineSpacing(float s);
    // The graphic's colour (image, text or polygon).
    Node& color(Color c);
    Node& raycastTarget(bool on);

    // ---- Groups and layout ----
    Node& canvasGroup(float alpha = 1);
    Node& mask();
    Node& vertical(float spacing, Padding padding = {}, TextAnchor align = TextAnchor::UpperCenter);
    Node& horizontal(float spacing, Padding padding = {}, TextAnchor align = TextAnchor::MiddleLeft);
    Node& grid(Vector2 cell, Vector2 spacing, int columns, TextAnchor align = TextAnchor::UpperLeft);
    Node& preferred(float w, float h);

    // ---- Components ----
    Image* image() const;
    Text* text() const;
    template <class T, class... A>
    T* add(A&&... args) const {
        return go_->addComponent<T>(std::forward<A>(args)...);
    }
    template <class T>
    T* get() const {
        if (T* t = go_->getComponent<T>()) return t;
        return go_->addComponent<T>();
    }
    // Runs f(component) on the (added if missing) component and returns the node.
    template <class T, class F>
    Node& with(F&& f) {
        f(*get<T>());
        return *this;
    }

    Node child(std::string name) const;

private:
    GameObject* go_ = nullptr;
};

// A new object with a RectTransform under parent.
Node node(GameObject* parent, std::string name);
// An existing object (a RectTransform is added when missing).
Node wrap(GameObject* go);
// A root canvas scaled from the 720 x 1280 reference (match 0..1); on camera when one is given.
Node canvas(World& world, std::string name, Camera* camera = nullptr, int sortingOrder = 0, float match = 0.5f);
// An orthographic camera tagged main (orthographic size 6.4: 100 canvas units per world unit at 1280 high).
Camera* mainCamera(World& world, Color background, float orthographicSize = 6.4f);

}  // namespace engine::ui
