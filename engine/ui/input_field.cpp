/*
 * Keeps an edited line of text in text_ and mirrors it to a Text, a placeholder and a caret. Text
 * from setters and from the keyboard passes through appendChar, and a change then runs through
 * changed, which refreshes the view before telling listeners. Focus is tied to the event system's
 * selection: activating selects the object, deactivating clears the selection, and focused_ stops
 * the two from calling each other endlessly. While focused, Update reads the frame's edit events
 * and moves the caret.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace engine {
namespace {

// Seconds of one caret blink: shown for the first half.
constexpr double kBlinkPeriod = 1.0;

// Length of the UTF-8 sequence starting with byte c (1 for stray continuation bytes).
size_t utf8Length(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

int countChars(std::string_view s) {
    int n = 0;
    // Steps by lead byte, so a sequence cut off at the end still counts as one character.
    for (size_t i = 0; i < s.size(); i += utf8Length(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

// Drops the last UTF-8 character.
void popChar(std::string& s) {
    if (s.empty()) return;
    // Walks back over continuation bytes to the lead byte: for C3 A9 it goes from A9 to C3 and
    // erases both.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

}  // namespace

void InputField::setTextComponent(Text* t) {
    text_component_ = t;
    refreshView();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    refreshView();
}

void InputField::setCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    // Runs the present text through the new rule, so it may get shorter and raise onValueChanged.
    assign(text_, true);
}

void InputField::setContentType(ContentType t) {
    type_ = t;
    assign(text_, true);
}

bool InputField::appendChar(std::string& into, std::string_view ch) const {
    if (ch.empty()) return false;
    // A limit of 0 means unlimited. The count is in characters, not bytes.
    if (limit_ > 0 && countChars(into) >= limit_) return false;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    if (c < 0x20 || c == 0x7F) return false;  // one line: no tabs, newlines or other controls
    if (type_ != ContentType::Standard) {
        bool digit = c >= '0' && c <= '9';
        // Both tests look at what has been accepted so far: a minus only fits at the very start,
        // and a point only once.
        bool minus = c == '-' && into.empty();
        bool point = type_ == ContentType::DecimalNumber && c == '.' && into.find('.') == std::string::npos;
        if (!(ch.size() == 1 && (digit || minus || point))) return false;
    }
    into.append(ch);
    return true;
}

// Filters one character at a time instead of rejecting the whole string. As DecimalNumber,
// "1-2.3.4" becomes "12.34"; with a limit of 4 it becomes "12.3".
std::string InputField::validated(std::string_view s) const {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        size_t n = std::min(utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        appendChar(out, s.substr(i, n));
        i += n;
    }
    return out;
}

void InputField::assign(std::string_view s, bool notify) {
    // The result is a separate string, so s may be a view of text_ itself, as when the limit or
    // content type changes.
    std::string v = validated(s);
    if (v == text_) {
        refreshView();
        return;
    }
    text_ = std::move(v);
    changed(notify);
}

void InputField::changed(bool notify) {
    refreshView();
    if (notify) onValueChanged.raise(text_);
}

void InputField::refreshView() {
    // The text is set before the caret is placed, because the caret position is measured from it.
    if (Text* t = text_component_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
    placeCaret();
}

void InputField::OnPointerClick(PointerEventData&) {
    // Selection already focused it at the press; a click on a field that lost focus some other way
    // (Enter) focuses it again.
    if (!focused_) activateInputField();
}

void InputField::OnSelect() {
    if (!focused_) activateInputField();
}

void InputField::OnDeselect() {
    if (focused_) deactivateInputField();
}

void InputField::activateInputField() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    // Set before the selection changes, so an OnSelect arriving from that call finds the field
    // focused and does nothing.
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    if (auto* p = world().service<Platform>()) p->startTextInput();
    EventSystem::of(world()).setSelectedGameObject(gameObject());
    refreshView();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared first, so an OnDeselect caused by dropping the selection below does not end the edit
    // twice.
    focused_ = false;
    if (auto* p = world().service<Platform>()) p->stopTextInput();
    EventSystem& es = EventSystem::of(world());
    // If another object has already been selected, its selection is left alone.
    if (es.currentSelectedGameObject() == gameObject()) es.setSelectedGameObject(nullptr);
    placeCaret();
    onEndEdit.raise(text_);
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    // Time counts from the last focus or edit, so the caret starts visible: shown at 0.3 s, hidden
    // at 0.7, shown again at 1.2. Unscaled time keeps it blinking when game time is paused.
    double t = Time::unscaledTime() - focusTime_;
    return std::fmod(t, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::processEdits() {
    auto* in = world().service<Input>();
    if (!in) return;
    // Focused by Tab from another field this frame: the keys of this frame were that field's.
    if (tabbedFrame_ == Time::frameCount()) return;
    // Edits gather in a copy, so a frame raises at most one change event here, and typing a
    // character and deleting it within one frame raises none.
    std::string edited = text_;
    bool end = false;
    int tab = 0;
    for (const PlatformEvent& e : in->editEvents()) {
        if (e.type == PlatformEvent::Type::TextInput) {
            for (size_t i = 0; i < e.text.size();) {
                size_t n = std::min(utf8Length(static_cast<unsigned char>(e.text[i])), e.text.size() - i);
                appendChar(edited, std::string_view(e.text).substr(i, n));
                i += n;
            }
        } else if (e.key == Key::Backspace) {
            popChar(edited);
        } else if (e.key == Key::Enter || e.key == Key::Back) {
            end = true;
            // Events after the one that ends editing are dropped for this field.
            break;
        } else if (e.key == Key::Tab && e.type == PlatformEvent::Type::KeyDown) {
            end = true;
            tab = (e.mods & KeyModShift) ? -1 : 1;
            break;
        }
    }
    // Committed before focus ends, so onEndEdit receives this frame's typing.
    if (edited != text_) {
        text_ = std::move(edited);
        focusTime_ = Time::unscaledTime();  // the caret shows while typing
        changed(true);
    }
    if (!end) return;
    InputField* next = tab ? neighbour(tab) : nullptr;
    // This field lets go first, so its stopTextInput comes before the next field's startTextInput.
    deactivateInputField();
    if (next) {
        next->activateInputField();
        // If the next field updates later in this frame, the stamp keeps it from reading the same
        // Tab and passing focus on again.
        next->tabbedFrame_ = Time::frameCount();
    }
}

InputField* InputField::neighbour(int step) const {
    std::vector<InputField*> fields;
    // This field stays in the list even when not interactable, since its position is the starting
    // point.
    for (InputField* f : world().findObjectsOfType<InputField>())
        if (f == this || f->isInteractable()) fields.push_back(f);
    const auto at = std::find(fields.begin(), fields.end(), this);
    if (fields.size() < 2 || at == fields.end()) return nullptr;
    const int n = int(fields.size());
    // Adding n before the last modulo wraps backwards steps: from index 0 of 3, step -1 gives (0 -
    // 1 + 3) % 3 = 2.
    return fields[size_t(((at - fields.begin()) + step % n + n) % n)];
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // A field disabled for interaction in the middle of an edit ends it, raising onEndEdit with
    // the text so far.
    if (!isInteractable()) {
        deactivateInputField();
        return;
    }
    processEdits();
    // Runs each focused frame to drive the blink, and also hides the caret if processEdits has
    // just ended the focus.
    placeCaret();
}

void InputField::placeCaret() {
    Text* t = text_component_.get();
    Image* caret = caret_.get();
    // The caret is created on first focus, so an unfocused field without one has nothing to hide.
    if (!t || (!caret && !focused_)) return;
    if (!caret) {
        // The caret lives beside the text, drawn over it and never in the way of a tap.
        ui::Node n = ui::node(t->gameObject(), "Caret").fill(caretColor_).raycastTarget(false);
        caret = n.image();
        caret_ = caret;
    }
    bool show = caretVisible();
    if (caret->enabled() != show) caret->setEnabled(show);
    if (!show) return;
    caret->setColor(caretColor_);
    Rect r = t->rectTransform()->rect();
    float width = text_.empty() ? 0 : t->preferredWidth();
    float height = t->drawnFontSize() * 1.2f;
    // x is where the text ends, in the text rect's coordinates. With the rect from -100 to 100 and
    // text 80 wide, left alignment gives -20, centre gives 40 and right gives 100.
    float x;
    switch (t->alignment()) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: x = r.center().x + width / 2; break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: x = r.xMax(); break;
        default: x = r.xMin() + width; break;
    }
    // Text wider than its rect leaves the caret at the right edge.
    x = std::min(x, r.xMax());
    // Centre anchors: the anchored position is the offset from the text rect's centre.
    RectTransform* crt = caret->rectTransform();
    crt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot is on the caret's left edge, so its width extends to the right of the text end.
    crt->setPivot({0, 0.5f});
    crt->setSize({caretWidth_, std::min(height, r.height)});
    crt->setAnchoredPosition({x - r.center().x, 0});
}

void InputField::OnDisable() {
    // Ends the edit before the base class handles the disable, so text input does not stay on for
    // a disabled field.
    if (focused_) deactivateInputField();
    Selectable::OnDisable();
}

void InputField::CopyFrom(const Component& original) {
    Selectable::CopyFrom(original);
    // The text is copied together with the limit and type it was checked against, so it needs no
    // new validation. Focus and blink time are not copied.
    if (auto* o = dynamic_cast<const InputField*>(&original)) {
        text_ = o->text_;
        limit_ = o->limit_;
        type_ = o->type_;
        caretColor_ = o->caretColor_;
        caretWidth_ = o->caretWidth_;
    }
}

}  // namespace engine
