#pragma once
// HintText: a label that shows the hints owned and follows every change of the count.
#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace HivoPuzzle {

class HintText : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void Refresh();

private:
    engine::Connection changed_;
};

// A component without behaviour, kept for the scenes that carry it.
class BallanceHint : public engine::Component {};

}  // namespace HivoPuzzle
