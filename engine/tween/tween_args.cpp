/*
 * Stores the arguments of a tween request and reads them back by type. set() keeps one entry per
 * key in lower case, and the typed getters share one pattern: find() the entry, convert it, or log
 * through wrongType() and report it as absent. ease() and loopType() go on to turn names into a
 * curve or a loop mode, falling back to a usable value when the name or type does not fit.
 */
#include "engine/tween/tween_args.h"

#include <cctype>
#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/math/ascii_case.h"

namespace engine {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

EaseFn easeFromName(std::string_view name) {
    if (EaseFn fn = findEase(name)) return fn;
    // Once per name: a scene's mover asks again for every leg of its path.
    static std::unordered_set<std::string> warned;
    // insert().second is true only for a new entry; lowering first makes "Foo" and "foo" count as
    // one name.
    if (warned.insert(lower(name)).second)
        logWarning("tween: unknown ease type '" + std::string(name) + "', using linear");
    return easeLinear;
}

LoopType loopTypeFromName(std::string_view name) {
    if (equalsIgnoreCase(name, "none")) return LoopType::None;
    if (equalsIgnoreCase(name, "loop")) return LoopType::Loop;
    if (equalsIgnoreCase(name, "pingpong")) return LoopType::PingPong;
    logWarning("tween: unknown loop type '" + std::string(name) + "', using none");
    return LoopType::None;
}

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string_view, TweenValue>> entries) {
    // Going through set() means that a key listed twice, in any letter case, keeps its last value.
    for (const auto& [k, v] : entries) set(k, v);
}

TweenArgs& TweenArgs::set(std::string_view key, TweenValue value) {
    std::string k = lower(key);
    for (auto& e : entries_) {
        if (e.first == k) {
            e.second = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(std::move(k), std::move(value));
    return *this;
}

// The pointer leads into entries_, so a later set() can invalidate it or change what it shows.
const TweenValue* TweenArgs::find(std::string_view key) const {
    for (const auto& e : entries_)
        if (equalsIgnoreCase(e.first, key)) return &e.second;
    return nullptr;
}

void TweenArgs::wrongType(std::string_view key, const char* expected) const {
    logWarning("tween: argument '" + std::string(key) + "' should be " + expected + "; ignored");
}

std::optional<float> TweenArgs::getFloat(std::string_view key) const {
    const TweenValue* v = find(key);
    if (!v) return std::nullopt;
    if (auto f = v->asFloat()) return f;
    wrongType(key, "a number");
    return std::nullopt;
}

std::optional<bool> TweenArgs::getBool(std::string_view key) const {
    const TweenValue* v = find(key);
    if (!v) return std::nullopt;
    // An int is not taken as a bool: set("islocal", 1) is logged and reads as absent.
    if (auto b = v->asBool()) return b;
    wrongType(key, "a bool");
    return std::nullopt;
}

std::optional<std::string> TweenArgs::getString(std::string_view key) const {
    const TweenValue* v = find(key);
    if (!v) return std::nullopt;
    if (auto s = v->get<std::string>()) return *s;
    wrongType(key, "a string");
    return std::nullopt;
}

std::optional<Vector3> TweenArgs::getVector3(std::string_view key) const {
    const TweenValue* v = find(key);
    if (!v) return std::nullopt;
    if (auto p = v->get<Vector3>()) return *p;
    if (auto f = v->asFloat()) return Vector3(*f, *f, *f);
    wrongType(key, "a vector");
    return std::nullopt;
}

std::optional<Color> TweenArgs::getColor(std::string_view key) const {
    const TweenValue* v = find(key);
    if (!v) return std::nullopt;
    if (auto c = v->get<Color>()) return *c;
    wrongType(key, "a colour");
    return std::nullopt;
}

const std::vector<Vector3>* TweenArgs::getPath(std::string_view key) const {
    const TweenValue* v = find(key);
    if (!v) return nullptr;
    // Points into this table, so the caller must copy the points to keep them.
    if (auto p = v->get<std::vector<Vector3>>()) return p;
    wrongType(key, "a list of points");
    return nullptr;
}

ReceiverPtr TweenArgs::getReceiver(std::string_view key) const {
    const TweenValue* v = find(key);
    if (!v) return nullptr;
    if (auto r = v->get<ReceiverPtr>()) return *r;
    wrongType(key, "an object");
    return nullptr;
}

EaseFn TweenArgs::ease() const {
    const TweenValue* v = find("easetype");
    if (!v) return kDefaultEase;
    // A stored null curve gives the default, while an unknown name below gives linear.
    if (auto fn = v->get<EaseFn>()) return *fn ? *fn : kDefaultEase;
    if (auto s = v->get<std::string>()) return easeFromName(*s);
    wrongType("easetype", "a curve name");
    return kDefaultEase;
}

LoopType TweenArgs::loopType() const {
    const TweenValue* v = find("looptype");
    if (!v) return LoopType::None;
    if (auto s = v->get<std::string>()) return loopTypeFromName(*s);
    // The numbers follow the order of LoopType, so 2 is PingPong; the range check keeps the cast
    // within the enum, and 3 is logged instead.
    if (auto i = v->get<int>(); i && *i >= 0 && *i <= 2) return static_cast<LoopType>(*i);
    wrongType("looptype", "none, loop or pingPong");
    return LoopType::None;
}

}  // namespace engine
