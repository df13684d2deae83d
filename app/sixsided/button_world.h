#pragma once
// ButtonWorld: a world's button in level selection, showing the levels completed of the world's count in the
// catalogue, and opening that world's level selection.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace HivoPuzzle {

class ButtonWorld : public engine::Component {
public:
    static void Methods(engine::MethodTable<ButtonWorld>& m) { m.add("OnClick", &ButtonWorld::OnClick); }

    engine::Ref<engine::Text> progressText;
    int world = 0;

    void Start() override;
    void OnClick();
};

}  // namespace HivoPuzzle
