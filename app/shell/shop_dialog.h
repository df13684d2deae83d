#pragma once
// ShopDialog: the shop's labels; it behaves as any dialog.
#include <vector>

#include "engine/ui/text.h"
#include "shell/dialog.h"

class ShopDialog : public Dialog {
public:
    std::vector<engine::Ref<engine::Text>> valueTexts;
    std::vector<engine::Ref<engine::Text>> priceTexts;
};
