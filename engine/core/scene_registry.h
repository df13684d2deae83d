#pragma once
// Scenes by build index: each is a name and a builder that creates the scene's root objects.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;

class SceneRegistry {
public:
    using Builder = std::function<void(World&)>;
    struct Scene {
        std::string name;
        Builder build;
    };

    // Replaces a scene already registered at that index.
    void add(int index, std::string name, Builder build) { scenes_[index] = {std::move(name), std::move(build)}; }
    const Scene* find(int index) const {
        auto it = scenes_.find(index);
        return it == scenes_.end() ? nullptr : &it->second;
    }
    // -1 when no scene has that name.
    int indexOf(std::string_view name) const {
        for (auto& [i, s] : scenes_)
            if (s.name == name) return i;
        return -1;
    }
    size_t size() const { return scenes_.size(); }

private:
    std::map<int, Scene> scenes_;
};

}  // namespace engine
