#pragma once
// Text setters that tolerate a missing label.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

class TextUtils {
public:
    // Sets the text of the object's text label; an object without one (or null) is ignored.
    static void SetText(engine::GameObject* go, std::string_view text);
    static void SetText(engine::Text* label, std::string_view text);
};
