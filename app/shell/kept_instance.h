#pragma once
// The single-instance rule of the components that live for the whole run: the first becomes the instance and
// is kept across scene loads; a later one on another object destroys its own object.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

// False when self's object was destroyed as a duplicate.
template <class T>
bool KeepSingleInstance(T* self, engine::Ref<T>& instance) {
    T* current = instance.get();
    if (!current) {
        instance = self;
    } else if (current->gameObject() != self->gameObject()) {
        engine::destroy(self->gameObject());
        return false;
    }
    engine::dontDestroyOnLoad(self->gameObject());
    return true;
}
