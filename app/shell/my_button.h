#pragma once
// MyButton: the base of the scene buttons that click audibly. When it starts it hooks OnButtonClick (the most
// derived one) to the Button on its object; every click then plays the shared button sound before the
// subclass acts. Without a Button on the object it does nothing.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class MyButton : public engine::Component {
public:
    void Start() override;
    // The shared click sound; subclasses override it and call it first.
    virtual void OnButtonClick();

protected:
    engine::Button* button() const { return button_.get(); }

private:
    engine::Ref<engine::Button> button_;
};
