#pragma once
// A clip: keyframed tracks over a length of time. Values between two keys are interpolated linearly, shaped
// by the earlier key's ease when it has one; before the first key and after the last the nearest key holds.
// Active tracks step: each key holds until the next.
#include <string>
#include <vector>

#include "engine/anim/anim_target.h"
#include "engine/math/easing.h"

namespace engine {

template <class T>
struct AnimKey {
    float time = 0;
    T value{};
    EaseFn ease = nullptr;  // shapes the way to the next key; null is linear
};

class AnimClip {
public:
    // A length of 0 means "up to the last key".
    explicit AnimClip(std::string name, float length = 0, bool loop = false);

    // Each track drives one property of the object at a relative path ("" is the animated object itself).
    AnimClip& position(std::string path, std::vector<AnimKey<Vector3>> keys);
    AnimClip& scale(std::string path, std::vector<AnimKey<Vector3>> keys);
    AnimClip& rotationZ(std::string path, std::vector<AnimKey<float>> keys);
    AnimClip& alpha(std::string path, std::vector<AnimKey<float>> keys);
    AnimClip& color(std::string path, std::vector<AnimKey<Color>> keys);
    AnimClip& active(std::string path, std::vector<AnimKey<bool>> keys);

    const std::string& name() const { return name_; }
    float length() const;
    bool loop() const { return loop_; }

    // Poses the target at a time in seconds (wrapped when looping, else clamped to the clip).
    void sample(AnimTarget& root, float time) const;

private:
    enum class Property { Position, Scale, RotationZ, Alpha, Color, Active };
    struct Track {
        std::string path;
        Property property;
        std::vector<AnimKey<Vector3>> vectors;
        std::vector<AnimKey<float>> floats;
        std::vector<AnimKey<Color>> colors;
        std::vector<AnimKey<bool>> flags;
        float lastKeyTime() const;
    };

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track> tracks_;
};

}  // namespace engine
