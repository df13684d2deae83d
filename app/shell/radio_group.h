#pragma once
// RadioGroup: a row of mutually exclusive choices, one highlight each. The selection is read from the stored
// setting under preferenceKey when the group starts, changes with every item click, and is stored only by
// SaveChanged (the owning screen calls it when the player confirms).
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class RadioGroup : public engine::Component {
public:
    static void Methods(engine::MethodTable<RadioGroup>& m) {
        m.add("OnItemClick", &RadioGroup::OnItemClick);
        m.add("SaveChanged", &RadioGroup::SaveChanged);
    }

    std::vector<engine::Ref<engine::Image>> highlights;
    // Scene data: the SecurePrefs int key of the selection.
    std::string preferenceKey;
    int selectedIndex = 0;

    void Start() override;
    // Shows exactly the highlight at index (none when out of range) and selects it; stores nothing.
    void OnItemClick(int index);
    int GetSelectedIndex() const { return selectedIndex; }
    void SaveChanged();
};
