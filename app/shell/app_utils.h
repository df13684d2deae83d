#pragma once
// Small services every game uses: scene loading, the local clock and timed actions, scene entry counters,
// stored flags, links, text resources and list helpers. Stored values go through SecurePrefs.
#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/math/vector.h"
#include "engine/render/sprite.h"
#include "shell/number_text.h"

class AppUtils {
public:
    // ---- Scenes ----
    // With useFader, through the screen fader when one is installed (else at once); without, at once.
    static void LoadScene(int sceneIndex, bool useFader);
    static void ReloadCurrentScene(bool useFader);
    // Called when a dialog closes and between falling-bricks levels; does nothing.
    static void TransitionHook() {}
    // The screen fader's instance installs itself here; LoadScene calls its "GotoScene" method by name.
    static void SetSceneFader(engine::Component* fader);

    // ---- Scene entry counters ("numof_enter_scene_" + scene) ----
    static int GetSceneEnterCount(std::string_view scene);
    static void SetSceneEnterCount(std::string_view scene, int count);
    // Stores and returns the count + 1.
    static int IncreaseSceneEnterCount(std::string_view scene);

    // ---- Clock and timed actions (action + "_time", plain seconds) ----
    // Seconds since 1970 by the local clock (local date and time counted as UTC), with fraction. A change of
    // time zone or of daylight saving time moves it, and with it every elapsed time measured against a stamp.
    static double GetEpochSeconds();
    static double GetActionTime(std::string_view action);
    static void StampActionTime(std::string_view action);
    static void SetActionTime(std::string_view action, double seconds);
    // Whether at least periodSeconds (whole seconds, truncated) passed since the stamp. Without a stamp:
    // resultWhenNew; when that is false the period starts now (stamped). Never stamps on success.
    static bool IsActionReady(std::string_view action, int periodSeconds, bool resultWhenNew);

    // ---- Flags and links ----
    static bool IsGameInitialized();
    static void SetGameInitialized();
    // Tells the job worker's onLink2Store listeners, opens the store page and remembers the rating.
    static void RateApp();
    static void OpenStorePage();
    static void SetRated();
    static bool IsRated();
    // Opens "fb://page/" + pageId and remembers it ("like_page_" + pageId).
    static void OpenFacebookPage(std::string_view pageId);
    static void SetPageLiked(std::string_view pageId);
    static bool IsPageLiked(std::string_view pageId);
    static void SetLeaderboardScore(int score);
    static int GetLeaderboardScore();
    // The store page link is this prefix + the configured package id (setting "config.storeLinkPrefix").
    static std::string StoreLinkPrefix();
    // Logs the link and hands it to the platform's link opener (which refuses schemes it does not open).
    static void OpenURL(const std::string& url);

    // ---- Resources, geometry, lists ----
    // The text of a shipped text asset; nullopt when it is missing or not text.
    static std::optional<std::string> LoadTextResource(std::string_view path);
    // An image file outside the assets as a sprite the engine draws: when the file exists and the host's
    // decoder reads it, hands the sprite (at the picture's own size; width and height are only the size asked
    // for) to callback and returns true; false, logged, for a missing or undecodable file or without a decoder.
    static bool LoadImageFile(const std::function<void(const engine::Sprite&)>& callback, const std::string& path,
                              int width, int height);
    // The middle control point of a curved flight from a to b in the XY plane, bent to the left of the
    // travel direction by distance (to the right when negative). a == b gives their midpoint.
    static engine::Vector3 GetCurveMidPoint(engine::Vector3 a, engine::Vector3 b, float distance);
    // Squared distance at most 1e-7.
    static bool IsSamePoint(engine::Vector3 a, engine::Vector3 b);
    // A uniformly random element; nullopt (logged) for an empty list.
    template <class T>
    static std::optional<T> GetRandomElement(std::span<const T> items);
    template <class T>
    static std::optional<T> GetRandomElement(const std::vector<T>& items) {
        return GetRandomElement(std::span<const T>(items));
    }
    // Splits on the separator, skips empty parts and converts each part (numbers in the C locale, white space
    // around them allowed); a part that does not convert is logged and skipped.
    template <class T>
    static std::vector<T> SplitToList(std::string_view text, char separator);

    // Whole seconds of an elapsed time, truncated toward zero and clamped to the int range (NaN gives 0).
    static int TruncateSeconds(double seconds);

private:
    template <class T>
    static std::optional<T> convertPart(std::string_view part);
};

template <class T>
std::optional<T> AppUtils::GetRandomElement(std::span<const T> items) {
    if (items.empty()) {
        engine::logWarning("AppUtils GetRandomElement: the list is empty");
        return std::nullopt;
    }
    return items[size_t(engine::Random::shared().range(0, int(items.size())))];
}

template <class T>
std::optional<T> AppUtils::convertPart(std::string_view part) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(part);
    } else {
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t' || part.front() == '\r' ||
                                 part.front() == '\n'))
            part.remove_prefix(1);
        while (!part.empty() &&
               (part.back() == ' ' || part.back() == '\t' || part.back() == '\r' || part.back() == '\n'))
            part.remove_suffix(1);
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        if (part.empty()) return std::nullopt;
        T v{};
        const char* end = part.data() + part.size();
        auto r = std::from_chars(part.data(), end, v);
        if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
        return v;
    }
}

template <class T>
std::vector<T> AppUtils::SplitToList(std::string_view text, char separator) {
    std::vector<T> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        if (!part.empty()) {
            if (auto v = convertPart<T>(part))
                out.push_back(std::move(*v));
            else
                engine::logWarning("AppUtils SplitToList: skipped '" + std::string(part) + "'");
        }
        start = end + 1;
    }
    return out;
}
