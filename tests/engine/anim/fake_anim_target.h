/*
 * Gives an animator something to write to and a test something to read. The setters of both
 * interfaces store straight into public fields, each node is its own color target, and find walks
 * the child maps along a slash-separated path.
 */
#pragma once
// A small object tree for animator tests: transform, tint, active flag and named children.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/anim_target.h"

namespace fakes {

using engine::Color;
using engine::Vector3;

class FakeNode : public engine::AnimTarget, public engine::ColorTarget {
public:
    Vector3 pos, euler, scale{1, 1, 1};
    Color tint = Color::white();
    bool active = true;
    // The parent owns its children through pointers, so a node's address holds while the map
    // grows. The transparent comparison lets find search with a string_view.
    std::map<std::string, std::unique_ptr<FakeNode>, std::less<>> children;

    FakeNode& child(const std::string& name) {
        auto& c = children[name];
        if (!c) c = std::make_unique<FakeNode>();
        return *c;
    }

    Vector3 localPosition() const override { return pos; }
    void setLocalPosition(Vector3 p) override { pos = p; }
    Vector3 localScale() const override { return scale; }
    void setLocalScale(Vector3 s) override { scale = s; }
    Vector3 localEulerAngles() const override { return euler; }
    void setLocalEulerAngles(Vector3 e) override { euler = e; }
    engine::ColorTarget* colorTarget() override { return this; }
    Color color() const override { return tint; }
    void setColor(Color c) override { tint = c; }
    void setActive(bool a) override { active = a; }
    engine::AnimTarget* find(std::string_view path) override {
        if (path.empty()) return this;
        auto slash = path.find('/');
        // Without a slash the position is npos and substr yields the whole path. For "a/b" this
        // looks up "a", and the rest, "b", goes to that child.
        auto it = children.find(path.substr(0, slash));
        if (it == children.end()) return nullptr;
        return slash == std::string_view::npos ? it->second.get() : it->second->find(path.substr(slash + 1));
    }
};

}  // namespace fakes
