#pragma once
// One piece of debris of a cleared cell: a copy of the hidden sample block that, once shown, spins, jumps up
// and sideways, then falls below the bottom of its parent drifting as far sideways again, and is destroyed.
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

class DestroyBlock : public engine::Component {
public:
    static void Methods(engine::MethodTable<DestroyBlock>& m) {
        m.add("OnBlasted", &DestroyBlock::OnBlasted);
        m.add("DestroyObject", &DestroyBlock::DestroyObject);
    }

    // Starts the flight: a spin, then the jump that ends in "OnBlasted".
    void OnEnable() override;
    // The fall to targets (local x, local y; z unused), ending in "DestroyObject".
    void OnBlasted(engine::Vector3 targets);
    void DestroyObject();

    // The random draws of one flight: spin in [90, 180) degrees, sideways in [-320, 320), up in [0, 280).
    struct Flight {
        int spin = 0;
        int sideways = 0;
        int up = 0;
    };
    static Flight DrawFlight();
    // Where the jump of a block at local (x, y) ends, and where its fall ends under a parent of that height.
    static engine::Vector3 JumpTarget(engine::Vector3 local, const Flight& f);
    static engine::Vector3 FallTarget(engine::Vector3 local, const Flight& f, float parentHeight);
};
