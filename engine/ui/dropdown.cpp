/*
 * Keeps a chosen index into a list of options, mirrors it on the caption, and builds a temporary
 * canvas of option rows on demand. Changes of choice by row tap, arrow key or setter meet in
 * set(), which clamps, refreshes the caption and then raises the event. show() builds the whole
 * list from the current options, value and style, and hide() destroys it, so an open list is not
 * updated in place. list_ doubles as the expanded state.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Above the app's canvases, below the overlay layer of ads and toasts.
constexpr int kListSortingOrder = 30000;

}  // namespace

// The choice is kept by index, not by text, and no event is raised: with value 4, three new
// options leave 2 chosen. From -1 the first option is taken.
void Dropdown::setOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    set(value_ < 0 ? 0 : value_, false);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, {}});
    set(value_ < 0 ? 0 : value_, false);
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = -1;
    refreshShownValue();
}

void Dropdown::setCaptionText(Text* t) {
    caption_ = t;
    refreshShownValue();
}

void Dropdown::setCaptionImage(Image* i) {
    captionImage_ = i;
    refreshShownValue();
}

void Dropdown::set(int v, bool notify) {
    // Converting the size to int first keeps the subtraction signed. An empty list gives -1, the
    // one value outside the option range.
    v = options_.empty() ? -1 : std::clamp(v, 0, int(options_.size()) - 1);
    if (v == value_) {
        // The same index may now stand for different text or a different image, so the caption is
        // refreshed though no event is raised.
        refreshShownValue();
        return;
    }
    // Stored and shown before the event, so handlers already read the new choice.
    value_ = v;
    refreshShownValue();
    if (notify) onValueChanged.raise(value_);
}

void Dropdown::refreshShownValue() {
    const OptionData* o = value_ >= 0 && value_ < int(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = caption_.get()) t->setText(o ? o->text : std::string());
    if (Image* i = captionImage_.get()) {
        bool has = o && !o->image.empty();
        if (has) i->setSprite(std::string_view(o->image));
        // Without a sprite the Image component is turned off, which keeps the previous option's
        // picture from showing.
        i->setEnabled(has);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (isExpanded())
        hide();
    else
        show();
}

GameObject* Dropdown::listItem(int i) const {
    if (i < 0 || i >= int(items_.size())) return nullptr;
    return items_[i].get();
}

// Does nothing unless the dropdown has a RectTransform and a canvas at or above it. When some rows
// are out of view, the list is finally scrolled to the choice: with 10 options, 6 visible and
// value 2, the position is 1 - 2 / 4 = 0.5, where 1 is the top.
void Dropdown::show() {
    if (isExpanded() || options_.empty() || !isActiveAndEnabled() || !isInteractable()) return;
    Canvas* own = getComponentInParent<Canvas>();
    Canvas* root = own ? own->rootCanvas() : nullptr;
    auto* rt = getComponent<RectTransform>();
    if (!root || !rt) return;
    // Opened in a Start, the canvases may not have fitted the screen yet.
    if (UiSystem* ui = UiSystem::find(world())) ui->layoutNow();

    // A canvas of its own, on the same camera and scale, so the list draws above every other canvas.
    Camera* cam = root->drawsAsOverlay() ? nullptr : root->worldCamera();
    ui::Node layer = ui::canvas(world(), gameObject()->name() + " List", cam, kListSortingOrder);
    auto* scaler = layer.get<CanvasScaler>();
    if (auto* rootScaler = root->getComponent<CanvasScaler>()) {
        // Sharing the scaler settings makes itemHeight and fontSize come out at the same size as
        // on the dropdown's canvas. Without a scaler a canvas has factor 1, which the other branch
        // reproduces.
        scaler->CopyFrom(*rootScaler);
    } else {
        scaler->setUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->setScaleFactor(1);
    }
    auto* canvas = layer.get<Canvas>();
    canvas->setPlaneDistance(root->planeDistance());
    // Fitted now because the conversion of the corners and the room check below read this canvas's
    // transform and rect.
    canvas->fit();
    list_ = layer.go();

    // A tap anywhere outside the list closes it.
    ui::Node blocker = ui::node(layer, "Blocker").stretch().fill(Color::clear());
    // The callbacks hold a Ref and test it before use, since they belong to objects outside the
    // dropdown's own tree.
    Ref<Dropdown> self(this);
    blocker.add<Button>()->onClick.add([self] {
        if (self) self->hide();
    });

    // The dropdown's rect in the layer's canvas units.
    auto corners = rt->getWorldCorners();
    Transform* lt = layer->transform();
    // Corner 0 is the bottom left and corner 2 the top right. Going through world space lets the
    // two canvases differ in placement.
    Vector2 bl = lt->inverseTransformPoint(corners[0]).xy(), tr = lt->inverseTransformPoint(corners[2]).xy();
    float width = tr.x - bl.x;
    // At least one row is shown, even for a maxVisibleItems of 0. Ten options with the default
    // style give 6 rows and a height of 480.
    int visible = std::max(1, std::min(int(options_.size()), style_.maxVisibleItems));
    float height = style_.itemHeight * float(visible);
    Rect area = layer.rect()->rect();
    // Opens upwards only if the list does not fit below and does fit above. In an area from -640
    // to 640 with the dropdown from -300 to -220 and height 480, below would reach -780 but above
    // only 260, so it goes above. If neither side fits, it stays below.
    bool below = bl.y - height >= area.yMin() || tr.y + height > area.yMax();

    // A soft shadow under the list sets it off from what lies below.
    Vector2 listAt = (below ? Vector2{bl.x, bl.y} : Vector2{bl.x, tr.y}) - area.center();
    ui::node(layer, "Shadow").anchor({0.5f, 0.5f}).pivot({0, below ? 1.f : 0.f}).size(width, height)
        .pos(listAt.x + 6, listAt.y - 8).fill(Color{0, 0, 0, 0.3f}).raycastTarget(false);
    // Pivot y 1 hangs the panel down from the dropdown's bottom edge; pivot y 0 makes it grow up
    // from the top edge.
    ui::Node panel = ui::node(layer, "List").anchor({0.5f, 0.5f}).pivot({0, below ? 1.f : 0.f}).size(width, height);
    if (style_.listSprite.empty())
        panel.fill(style_.listColor);
    else
        panel.sliced(style_.listSprite, style_.listColor);
    // Centre anchors: anchored positions count from the layer rect's centre.
    panel.rect()->setAnchoredPosition(listAt);
    panel.mask();
    auto* scroll = panel.add<ScrollRect>();
    scroll->setHorizontal(false);
    scroll->setMovementType(ScrollRect::MovementType::Clamped);

    // The content holds every row, while the panel is only as tall as the visible ones; the
    // difference is what scrolls.
    float contentHeight = style_.itemHeight * float(options_.size());
    // Stretched across (no extra width), contentHeight tall from the top.
    ui::Node content = ui::node(panel, "Content").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, 0).size(0, contentHeight);
    scroll->setContent(content.rect());

    items_.clear();
    for (int i = 0; i < int(options_.size()); ++i) {
        const OptionData& o = options_[i];
        // Rows stack down from the content's top edge: at height 80, row 2 starts at -160.
        ui::Node item = ui::node(content, "Item " + std::to_string(i))
                            .anchors({0, 1}, {1, 1})
                            .pivot({0.5f, 1})
                            .pos(0, -style_.itemHeight * float(i))
                            .size(0, style_.itemHeight)
                            .fill(i == value_ ? style_.selectedColor : style_.itemColor);
        float textLeft = 24;
        if (!o.image.empty()) {
            // The picture takes 70% of the row height, so at height 80 it is 56 wide and the label
            // starts at 24 + 56 + 16 = 96 instead of 24.
            float s = style_.itemHeight * 0.7f;
            ui::node(item, "Image").anchor({0, 0.5f}).pivot({0, 0.5f}).pos(textLeft, 0).size(s, s).image(o.image)
                .raycastTarget(false);
            textLeft += s + 16;
        }
        ui::Node label = ui::node(item, "Label").stretch(textLeft, 0, 24, 0)
                             .text(o.text, style_.fontSize, style_.textColor, TextAnchor::MiddleLeft)
                             .raycastTarget(false);
        if (!style_.font.empty()) label.font(style_.font);
        auto* button = item.add<Button>();
        // The index is captured by value because the loop variable is gone by the time of a tap.
        // Hiding comes first, so onValueChanged handlers find the dropdown closed and may open it
        // again.
        button->onClick.add([self, i] {
            if (!self) return;
            self->hide();
            self->setValue(i);
        });
        items_.emplace_back(item.go());
    }
    // The chosen option in view.
    if (int(options_.size()) > visible && value_ >= 0)
        scroll->setVerticalNormalizedPosition(1 - float(value_) / float(options_.size() - visible));
}

void Dropdown::Update() {
    Selectable::Update();
    if (!isExpanded()) return;
    auto* in = world().service<Input>();
    if (!in) return;
    // Down wins if both arrows go down in the same frame. At either end the clamp in set() keeps
    // the choice and raises no event.
    const int step = in->keyDown(Key::Down) ? 1 : in->keyDown(Key::Up) ? -1 : 0;
    if (step != 0) {
        // The list is built for the chosen option: build it again around the new one.
        hide();
        set(value_ + step, true);
        // show() repeats its checks, so the list stays closed if an onValueChanged handler has
        // cleared the options or disabled the dropdown.
        show();
    } else if (in->keyDown(Key::Enter) || in->keyDown(Key::Back)) {
        hide();
    }
}

void Dropdown::hide() {
    items_.clear();
    if (GameObject* l = list_.get()) world().destroy(l);
    // Cleared here so that isExpanded() is false at once, whenever the destroy takes effect. With
    // no list open, the whole method changes nothing, so the disable and destroy callbacks can
    // both call it.
    list_ = nullptr;
}

void Dropdown::OnDisable() {
    // The list is a canvas of its own made through the world, not a child of this object, so it
    // has to be closed explicitly.
    hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { hide(); }

void Dropdown::CopyFrom(const Component& original) {
    Selectable::CopyFrom(original);
    // An original that is not a Dropdown supplies only its Selectable settings. list_ and items_
    // are not copied: the copy would count as expanded, and its hide() would destroy the
    // original's list.
    if (auto* o = dynamic_cast<const Dropdown*>(&original)) {
        options_ = o->options_;
        value_ = o->value_;
        style_ = o->style_;
    }
}

}  // namespace engine
