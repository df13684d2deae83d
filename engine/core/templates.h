#pragma once
// Object templates by path ("UIScreens/GamePlay"): builder functions that create a hierarchy and
// return its root. World::instantiate runs them; see there for naming and activation.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

class TemplateRegistry {
public:
    using Builder = std::function<GameObject*(World&)>;

    // Replaces a template already registered at that path.
    void add(std::string path, Builder build) { templates_[std::move(path)] = std::move(build); }
    const Builder* find(std::string_view path) const {
        auto it = templates_.find(path);
        return it == templates_.end() ? nullptr : &it->second;
    }
    bool has(std::string_view path) const { return find(path) != nullptr; }
    void remove(std::string_view path) {
        auto it = templates_.find(path);
        if (it != templates_.end()) templates_.erase(it);
    }

private:
    std::map<std::string, Builder, std::less<>> templates_;
};

// The current world's registry, for registration code that reads like a table.
struct Templates {
    // Logged and ignored without a current world.
    static void add(std::string path, TemplateRegistry::Builder build);
    static bool has(std::string_view path);
};

}  // namespace engine
