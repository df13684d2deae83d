#pragma once
// A GameObject as what an animator drives; children by path are looked up once and remembered until they die.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/anim_target.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class GameObjectAnimTarget : public AnimTarget {
public:
    explicit GameObjectAnimTarget(GameObject* go = nullptr) : go_(go) {}
    void setObject(GameObject* go);
    GameObject* gameObject() const { return go_.get(); }

    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 p) override;
    Vector3 localScale() const override;
    void setLocalScale(Vector3 s) override;
    Vector3 localEulerAngles() const override;
    void setLocalEulerAngles(Vector3 e) override;
    ColorTarget* colorTarget() override;
    void setActive(bool active) override;
    AnimTarget* find(std::string_view relativePath) override;

private:
    Ref<GameObject> go_;
    std::map<std::string, std::unique_ptr<GameObjectAnimTarget>, std::less<>> children_;
};

}  // namespace engine
