#pragma once
// CanvasGroup: settings for a whole subtree. alpha multiplies the alpha of every graphic below (groups nest
// by multiplying); interactable false turns the widgets below off; blocksRaycasts false lets raycasts pass
// through every graphic below. ignoreParentGroups makes this group the top of the chain.
#include "engine/core/game_object.h"
#include "engine/tween/color_target.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public ColorTarget {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParent_; }
    void setIgnoreParentGroups(bool on) { ignoreParent_ = on; }

    // Colour tweens drive the alpha; the colour is white.
    Color color() const override { return Color::white().withAlpha(alpha_); }
    void setColor(Color c) override { setAlpha(c.a); }

    // What the enabled groups at and above go allow, stopping at one that ignores its parents.
    static float alphaAt(const GameObject* go);
    static bool interactableAt(const GameObject* go);
    static bool blocksRaycastsAt(const GameObject* go);

    void Awake() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParent_ = false;
};

}  // namespace engine
