#pragma once
// InputField: a one-line text entry. A tap focuses it (the event system selects it); typing and backspace
// come from the world's Input while focused; Enter, Back or a tap elsewhere ends the edit. A caret is drawn
// at the end of the text while focused, blinking.
//   contentType     Standard takes any printable text; IntegerNumber digits with a leading minus;
//                   DecimalNumber adds one decimal point.
//   characterLimit  in characters (UTF-8 code points); 0 for none.
// onValueChanged fires on every change of the text, from typing or from setText; onEndEdit when the edit
// ends, with the text. Tab ends the edit and focuses the next interactable field of the scene (Shift+Tab the one
// before), in hierarchy order, so a form is filled from the keyboard.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class Image;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Keeps what the content type and the limit allow; raises onValueChanged when the text changes.
    void setText(std::string_view s) { assign(s, true); }
    void setTextWithoutNotify(std::string_view s) { assign(s, false); }

    int characterLimit() const { return limit_; }
    // Cuts the text to the new limit (raising onValueChanged when that changes it).
    void setCharacterLimit(int limit);
    ContentType contentType() const { return type_; }
    // Filters the text again for the new type.
    void setContentType(ContentType t);

    Text* textComponent() const { return text_component_.get(); }
    void setTextComponent(Text* t);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);
    Color caretColor() const { return caretColor_; }
    void setCaretColor(Color c) { caretColor_ = c; }
    float caretWidth() const { return caretWidth_; }
    void setCaretWidth(float w) { caretWidth_ = w; }

    bool isFocused() const { return focused_; }
    // Focuses from code (and selects it in the event system); ignored while not interactable.
    void activateInputField();
    // Ends the edit: onEndEdit, keyboard hidden, selection cleared.
    void deactivateInputField();
    // Whether the caret is showing this frame.
    bool caretVisible() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void OnDisable() override;
    void Update() override;
    void CopyFrom(const Component& original) override;

private:
    void assign(std::string_view s, bool notify);
    // s filtered: what typing it character by character onto an empty field would leave.
    std::string validated(std::string_view s) const;
    // Appends one UTF-8 character when the type and limit allow it; true when it did.
    bool appendChar(std::string& into, std::string_view ch) const;
    void changed(bool notify);
    void refreshView();
    void placeCaret();
    void processEdits();
    // The interactable field step places after (or before) this one, wrapping; null when it is the only one.
    InputField* neighbour(int step) const;

    std::string text_;
    int limit_ = 0;
    ContentType type_ = ContentType::Standard;
    Ref<Text> text_component_;
    Ref<Graphic> placeholder_;
    Color caretColor_{0.2f, 0.2f, 0.2f, 1};
    float caretWidth_ = 3;
    Ref<Image> caret_;
    bool focused_ = false;
    double focusTime_ = 0;
    std::int64_t tabbedFrame_ = -1;
};

}  // namespace engine
