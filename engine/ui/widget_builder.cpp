/*
 * Builds each widget as a small tree: a root node made under the parent, decorative children below
 * it, and the interactive component added to the root once the children it refers to exist. The
 * component is then wired to those children through its setters. Labels, marks and arrows are
 * turned off as raycast targets, so a press on them falls to the surface behind. Child names are
 * part of the contract, as scrollContent() finds its node by path.
 */
#include "engine/ui/widget_builder.h"

#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/regular_polygon.h"

namespace engine::ui {
namespace {

// The fill colour applies just to the plain quad; with a sprite it is ignored and the sprite is
// drawn sliced.
Node box(GameObject* parent, std::string name, std::string_view sprite, Color fill) {
    Node n = node(parent, std::move(name));
    if (sprite.empty())
        n.fill(fill);
    else
        n.sliced(sprite);
    return n;
}

}  // namespace

Node button(GameObject* parent, std::string name, std::string_view label, std::string_view sprite, float fontSize,
            Color textColor) {
    Node n = box(parent, std::move(name), sprite, Color::white()).size(300, 100);
    // An empty label creates no "Text" child at all, so code that looks the child up must allow
    // for its absence.
    if (!label.empty())
        node(n, "Text").stretch().text(label, fontSize, textColor, TextAnchor::MiddleCenter).raycastTarget(false);
    n.add<Button>();
    return n;
}

Node toggle(GameObject* parent, std::string name, bool isOn, std::string_view label, ToggleGroup* group,
            float fontSize) {
    // The whole row, label included, takes the tap.
    Node n = node(parent, std::move(name)).size(label.empty() ? 60 : 360, 60).fill(Color::clear());
    Node background = node(n, "Background").anchor({0, 0.5f}).pivot({0, 0.5f}).size(60, 60).fill(Color::white());
    // An inset of 12 on each side of the 60-unit box leaves a mark of 36 by 36.
    Node check = node(background, "Checkmark").stretch(12, 12, 12, 12).fill(Color::hex("#3a7bd5")).raycastTarget(false);
    if (!label.empty())
        node(n, "Label").stretch(76, 0, 0, 0).text(label, fontSize, Color::black(), TextAnchor::MiddleLeft)
            .raycastTarget(false);
    auto* t = n.add<Toggle>();
    t->setTargetGraphic(background.image());
    t->setGraphic(check.image());
    t->setIsOnWithoutNotify(isOn);
    if (group) t->setGroup(group);
    return n;
}

Node scrollView(GameObject* parent, std::string name, ScrollAxis axis, Color background) {
    Node n = node(parent, std::move(name)).size(600, 800).fill(background);  // the drag surface
    Node viewport = node(n, "Viewport").stretch().mask();
    Node content = node(viewport, "Content");
    // A zero size along a stretched axis means the viewport's own extent. The pivot sits on the
    // starting edge, so a longer list extends away from it: a vertical one raised from 800 to 1200
    // keeps its top in place.
    if (axis == ScrollAxis::Vertical)
        content.anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, 0).size(0, 800);
    else if (axis == ScrollAxis::Horizontal)
        content.anchors({0, 0}, {0, 1}).pivot({0, 0.5f}).pos(0, 0).size(600, 0);
    else
        content.anchor({0, 1}).pivot({0, 1}).pos(0, 0).size(600, 800);
    auto* s = n.add<ScrollRect>();
    s->setViewport(viewport.rect());
    s->setContent(content.rect());
    // Each flag rules out just the opposite axis, so Both enables the two.
    s->setHorizontal(axis != ScrollAxis::Vertical);
    s->setVertical(axis != ScrollAxis::Horizontal);
    return n;
}

Node scrollContent(Node scrollView) { return Node(scrollView->find("Viewport/Content")); }

Node inputField(GameObject* parent, std::string name, std::string_view placeholder, float fontSize,
                std::string_view sprite) {
    Node n = box(parent, std::move(name), sprite, Color::white()).size(500, 100);
    Node hint = node(n, "Placeholder").stretch(20, 10, 20, 10)
                    .text(placeholder, fontSize, Color{0.5f, 0.5f, 0.5f, 1}, TextAnchor::MiddleLeft)
                    .noWrap().raycastTarget(false);
    Node text = node(n, "Text").stretch(20, 10, 20, 10).text("", fontSize, Color::black(), TextAnchor::MiddleLeft)
                    .noWrap().raycastTarget(false);
    auto* f = n.add<InputField>();
    f->setTextComponent(text.text());
    f->setPlaceholder(hint.text());
    return n;
}

Node dropdown(GameObject* parent, std::string name, const std::vector<std::string>& options, float fontSize,
              std::string_view sprite) {
    Node n = box(parent, std::move(name), sprite, Color::white()).size(400, 90);
    // The right inset of 70 clears the arrow, which covers 20 to 50 units from the right edge, and
    // leaves a gap of 20.
    Node label = node(n, "Label").stretch(20, 0, 70, 0).text("", fontSize, Color::black(), TextAnchor::MiddleLeft)
                     .noWrap().raycastTarget(false);
    auto* arrow = node(n, "Arrow").anchor({1, 0.5f}).pivot({1, 0.5f}).pos(-20, 0).size(30, 30).add<RegularPolygon>();
    arrow->setSides(3);
    arrow->setRotation(180);  // pointing down
    arrow->setColor(Color::black());
    arrow->setRaycastTarget(false);
    auto* d = n.add<Dropdown>();
    d->setCaptionText(label.text());
    // Options go in before the value, so that index 0 has an entry to refer to.
    d->addOptions(options);
    d->setValueWithoutNotify(0);
    Dropdown::ListStyle style;
    style.fontSize = fontSize;
    d->setListStyle(style);
    return n;
}

}  // namespace engine::ui
