#pragma once
// Dropdown: shows the chosen option's text (and image) on its caption; a tap opens a list of every option in
// an overlay above the other canvases, with a full-screen blocker under it. Tapping an option chooses it
// (raising onValueChanged when it differs) and closes the list; tapping the blocker closes it unchanged.
// The list sits below the dropdown, or above it when there is no room below; with more than maxVisibleItems
// options it scrolls. While the list is open, Up and Down choose the option before or after, and Enter or Back
// close it.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite key; empty for none
    };
    // The look of the list it opens (canvas units).
    struct ListStyle {
        float itemHeight = 80;
        int maxVisibleItems = 6;
        float fontSize = 36;
        Color listColor = Color::white();
        Color itemColor = Color::white();
        Color selectedColor{0.85f, 0.9f, 1, 1};
        Color textColor{0.15f, 0.15f, 0.2f, 1};
        std::string font;       // font key; empty for the default
        std::string listSprite;  // sliced background of the list; empty for a plain quad
    };

    Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void setOptions(std::vector<OptionData> options);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();

    // -1 when there are no options.
    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes.
    void setValue(int v) { set(v, true); }
    void setValueWithoutNotify(int v) { set(v, false); }

    Text* captionText() const { return caption_.get(); }
    void setCaptionText(Text* t);
    Image* captionImage() const { return captionImage_.get(); }
    void setCaptionImage(Image* i);
    const ListStyle& listStyle() const { return style_; }
    void setListStyle(const ListStyle& s) { style_ = s; }

    bool isExpanded() const { return list_.get() != nullptr; }
    // Opens the list (ignored while not interactable or without options).
    void show();
    void hide();
    // The list's option row i while expanded (for tests and tutorials), else null.
    GameObject* listItem(int i) const;

    void OnPointerClick(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

private:
    void set(int v, bool notify);
    void refreshShownValue();

    std::vector<OptionData> options_;
    int value_ = -1;
    Ref<Text> caption_;
    Ref<Image> captionImage_;
    ListStyle style_;
    Ref<GameObject> list_;  // the overlay canvas holding the blocker and the list
    std::vector<Ref<GameObject>> items_;
};

}  // namespace engine
