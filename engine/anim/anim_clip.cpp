/*
 * Stores an animation as a list of tracks, each naming a target path, one property and its keys,
 * and applies the tracks to a target tree for a given time. The builder methods sort the keys and
 * drop empty lists, and the sampling helpers depend on both. Sampling first maps the time into the
 * clip's length, then writes the tracks in the order they were added. It changes nothing in the
 * clip, so times may be sampled in any order.
 */
#include "engine/anim/anim_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vector3 mix(Vector3 a, Vector3 b, float t) { return Vector3::lerp(a, b, t); }
float mix(float a, float b, float t) { return a + (b - a) * t; }
Color mix(Color a, Color b, float t) { return Color::lerp(a, b, t); }

// Needs at least one key, sorted by time. Outside the keyed range the first or last value holds,
// and those two early returns also ensure that the search below finds a key with another before
// it.
template <class T>
T interpolate(const std::vector<AnimKey<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than the time. Where two keys share a time the later one
    // in the list becomes the start of the segment, so such a pair makes a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimKey<T>& k) { return t < k.time; });
    const AnimKey<T>& a = *(next - 1);
    const AnimKey<T>& b = *next;
    float span = b.time - a.time;
    // With keys 10 at 0.5 s and 20 at 1.5 s, time 0.75 gives f = 0.25 and, without easing, 12.5.
    // The earlier key's ease shapes the segment.
    float f = span > 0 ? (time - a.time) / span : 1;
    return mix(a.value, b.value, a.ease ? a.ease(f) : f);
}

// Flags are not blended: the last key at or before the time wins, and before the first key its
// value already applies.
bool step(const std::vector<AnimKey<bool>>& keys, float time) {
    bool v = keys.front().value;
    for (const auto& k : keys) {
        if (k.time > time) break;
        v = k.value;
    }
    return v;
}

template <class T>
std::vector<AnimKey<T>> sorted(std::vector<AnimKey<T>> keys) {
    // A stable sort keeps keys with equal times in the order given, which decides the direction of
    // a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

}  // namespace

// A negative length is stored as 0, which length() takes as a request to derive it from the keys.
AnimClip::AnimClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.f, length)), loop_(loop) {}

// The builders fill just one of the four lists per track, and it is sorted, so its back is the
// latest key.
float AnimClip::Track::lastKeyTime() const {
    if (!vectors.empty()) return vectors.back().time;
    if (!floats.empty()) return floats.back().time;
    if (!colors.empty()) return colors.back().time;
    if (!flags.empty()) return flags.back().time;
    return 0;
}

AnimClip& AnimClip::position(std::string path, std::vector<AnimKey<Vector3>> keys) {
    // An empty list adds no track, because sampling reads the front key unchecked. The braces
    // follow the order of Track's members, so a reordering there must be matched in every builder.
    if (!keys.empty()) tracks_.push_back({std::move(path), Property::Position, sorted(std::move(keys)), {}, {}, {}});
    return *this;
}
AnimClip& AnimClip::scale(std::string path, std::vector<AnimKey<Vector3>> keys) {
    if (!keys.empty()) tracks_.push_back({std::move(path), Property::Scale, sorted(std::move(keys)), {}, {}, {}});
    return *this;
}
AnimClip& AnimClip::rotationZ(std::string path, std::vector<AnimKey<float>> keys) {
    if (!keys.empty()) tracks_.push_back({std::move(path), Property::RotationZ, {}, sorted(std::move(keys)), {}, {}});
    return *this;
}
AnimClip& AnimClip::alpha(std::string path, std::vector<AnimKey<float>> keys) {
    if (!keys.empty()) tracks_.push_back({std::move(path), Property::Alpha, {}, sorted(std::move(keys)), {}, {}});
    return *this;
}
AnimClip& AnimClip::color(std::string path, std::vector<AnimKey<Color>> keys) {
    if (!keys.empty()) tracks_.push_back({std::move(path), Property::Color, {}, {}, sorted(std::move(keys)), {}});
    return *this;
}
AnimClip& AnimClip::active(std::string path, std::vector<AnimKey<bool>> keys) {
    if (!keys.empty()) tracks_.push_back({std::move(path), Property::Active, {}, {}, {}, sorted(std::move(keys))});
    return *this;
}

float AnimClip::length() const {
    if (length_ > 0) return length_;
    float last = 0;
    for (const auto& t : tracks_) last = std::max(last, t.lastKeyTime());
    return last;
}

void AnimClip::sample(AnimTarget& root, float time) const {
    float len = length();
    if (loop_ && len > 0) {
        // fmod keeps the sign, so negative times are shifted up: with length 2, -0.5 becomes 1.5.
        // A time of exactly 2 wraps to 0, so a looping clip shows its start there and not its end.
        time = std::fmod(time, len);
        if (time < 0) time += len;
    } else {
        time = std::clamp(time, 0.f, len);
    }
    for (const auto& track : tracks_) {
        AnimTarget* target = track.path.empty() ? &root : root.find(track.path);
        // A path that finds no target skips that track only; the rest still apply.
        if (!target) continue;
        switch (track.property) {
            case Property::Position: target->setLocalPosition(interpolate(track.vectors, time)); break;
            case Property::Scale: target->setLocalScale(interpolate(track.vectors, time)); break;
            case Property::RotationZ: {
                // Reads the angles back first, so that x and y survive a change of z alone.
                Vector3 e = target->localEulerAngles();
                e.z = interpolate(track.floats, time);
                target->setLocalEulerAngles(e);
                break;
            }
            case Property::Alpha:
                // Only alpha is replaced here. A later colour track on the same target sets the
                // whole colour, alpha included, so the order of adding matters.
                if (ColorTarget* c = target->colorTarget())
                    c->setColor(c->color().withAlpha(interpolate(track.floats, time)));
                break;
            case Property::Color:
                if (ColorTarget* c = target->colorTarget()) c->setColor(interpolate(track.colors, time));
                break;
            case Property::Active: target->setActive(step(track.flags, time)); break;
        }
    }
}

}  // namespace engine
