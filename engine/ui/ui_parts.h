#pragma once
// How a UI component enters and leaves its RectTransform's parts (see RectTransform::Parts).
#include "engine/ui/rect_transform.h"

namespace engine::detail {

template <class T>
void joinParts(T* self, T* RectTransform::Parts::*slot) {
    RectTransform::of(self->gameObject())->parts().*slot = self;
}

template <class T>
void leaveParts(T* self, T* RectTransform::Parts::*slot) {
    if (auto* rt = self->gameObject()->template getComponent<RectTransform>())
        if (rt->parts().*slot == self) rt->parts().*slot = nullptr;
}

}  // namespace engine::detail
