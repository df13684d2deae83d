#pragma once
// CTextNumber: a label showing an integer, defaultValue from creation on (set it in the template).
#include "engine/core/game_object.h"

class CTextNumber : public engine::Component {
public:
    int defaultValue = 0;
    int number = 0;

    int Number() const { return number; }
    // Stores the value; the label on this object shows its decimal text.
    void Number(int value);

    void Awake() override { Number(defaultValue); }
};
