/*
 * Static helpers that keep nothing themselves except one shared reference to the screen fader.
 * Stored values live in SecurePrefs under keys built from the caller's scene, action or page name,
 * and timed actions compare a stored stamp with the clock. Scene, link and image calls check their
 * inputs and then hand the work to the engine or the platform. None of the setters here calls
 * SecurePrefs::Save; BaseController does so when it starts and on pause.
 */
#include "shell/app_utils.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/image_decoder.h"
#include "engine/render/sprite_registry.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "sdk/links/links.h"
#include "shell/config_controller.h"
#include "shell/job_worker.h"
#include "shell/secure_prefs.h"

namespace {

// A function-local static is built on first use, so installing a fader does not depend on the
// order of static initialisation.
engine::Ref<engine::Component>& sceneFader() {
    static engine::Ref<engine::Component> fader;
    return fader;
}

std::string sceneKey(std::string_view scene) { return "numof_enter_scene_" + std::string(scene); }
std::string actionKey(std::string_view action) { return std::string(action) + "_time"; }

}  // namespace

// ---- Scenes ----

void AppUtils::SetSceneFader(engine::Component* fader) { sceneFader() = fader; }

void AppUtils::LoadScene(int sceneIndex, bool useFader) {
    if (useFader) {
        // The faded path counts as done only when callMethod returns true; otherwise control falls
        // through to the direct load, so the request is not lost.
        if (engine::Component* fader = sceneFader().get())
            if (fader->callMethod("GotoScene", sceneIndex)) return;
        // No fader in this scene: a faded load switches at once.
    }
    engine::loadScene(sceneIndex);
}

void AppUtils::ReloadCurrentScene(bool useFader) {
    engine::World* w = engine::World::current();
    // Without a current world there is no active scene index to read, so nothing is loaded.
    if (!w) return;
    LoadScene(w->activeSceneIndex(), useFader);
}

// ---- Scene entry counters ----

int AppUtils::GetSceneEnterCount(std::string_view scene) { return SecurePrefs::GetInt(sceneKey(scene), 0); }

void AppUtils::SetSceneEnterCount(std::string_view scene, int count) { SecurePrefs::SetInt(sceneKey(scene), count); }

int AppUtils::IncreaseSceneEnterCount(std::string_view scene) {
    int n = GetSceneEnterCount(scene);
    // Holds at INT_MAX, because adding one there would be signed overflow; a scene never counted
    // goes from 0 to 1.
    n = n == INT_MAX ? n : n + 1;
    SetSceneEnterCount(scene, n);
    return n;
}

// ---- Clock and timed actions ----

double AppUtils::GetEpochSeconds() { return engine::Clock::now(); }

// Passes no default of its own, so IsActionReady checks that the key exists before it relies on
// this value.
double AppUtils::GetActionTime(std::string_view action) { return SecurePrefs::GetDouble(actionKey(action)); }

void AppUtils::StampActionTime(std::string_view action) { SetActionTime(action, GetEpochSeconds()); }

void AppUtils::SetActionTime(std::string_view action, double seconds) {
    SecurePrefs::SetDouble(actionKey(action), seconds);
}

int AppUtils::TruncateSeconds(double seconds) {
    // NaN fails both comparisons below, and converting it to int is undefined, so it has to be
    // caught first.
    if (std::isnan(seconds)) return 0;
    // The bounds are checked before the cast because an out-of-range conversion is undefined.
    // Within them the cast drops the fraction: 3.9 gives 3 and -3.9 gives -3.
    if (seconds >= double(INT_MAX)) return INT_MAX;
    if (seconds <= double(INT_MIN)) return INT_MIN;
    return int(seconds);
}

bool AppUtils::IsActionReady(std::string_view action, int periodSeconds, bool resultWhenNew) {
    // With a stamp of 1000.0 and a period of 60, a clock at 1059.9 truncates to 59 and is not
    // ready, while 1060.0 is. A clock set back before the stamp gives a negative elapsed time,
    // which stays below any positive period.
    if (SecurePrefs::HasKey(actionKey(action)))
        return TruncateSeconds(GetEpochSeconds() - GetActionTime(action)) >= periodSeconds;
    // No stamp is written on this path, so a new action keeps answering true until the caller
    // stamps it.
    if (resultWhenNew) return true;
    StampActionTime(action);
    return false;
}

// ---- Flags and links ----

bool AppUtils::IsGameInitialized() { return SecurePrefs::GetBool("init_game", false); }
void AppUtils::SetGameInitialized() { SecurePrefs::SetBool("init_game", true); }

// Listeners hear of it before the store page opens. The rated flag is set without waiting for any
// result from the store, so it records that the player was sent there.
void AppUtils::RateApp() {
    if (JobWorker* worker = JobWorker::instance.get())
        if (!worker->onLink2Store.empty()) worker->onLink2Store.raise();
    OpenStorePage();
    SetRated();
}

std::string AppUtils::StoreLinkPrefix() {
    return engine::Prefs::GetString("config.storeLinkPrefix", "market://details?id=");
}

void AppUtils::OpenStorePage() { OpenURL(StoreLinkPrefix() + ConfigController::Config().androidPackageID); }

void AppUtils::SetRated() { SecurePrefs::SetBool("rate_game", true); }
bool AppUtils::IsRated() { return SecurePrefs::GetBool("rate_game", false); }

void AppUtils::OpenFacebookPage(std::string_view pageId) {
    OpenURL("fb://page/" + std::string(pageId));
    // Set as soon as the link has been handed over; OpenURL returns no result to wait for.
    SetPageLiked(pageId);
}

void AppUtils::SetPageLiked(std::string_view pageId) { SecurePrefs::SetBool("like_page_" + std::string(pageId), true); }
bool AppUtils::IsPageLiked(std::string_view pageId) {
    return SecurePrefs::GetBool("like_page_" + std::string(pageId), false);
}

void AppUtils::SetLeaderboardScore(int score) { SecurePrefs::SetInt("leaderboard_score", score); }
int AppUtils::GetLeaderboardScore() { return SecurePrefs::GetInt("leaderboard_score", 0); }

void AppUtils::OpenURL(const std::string& url) {
    engine::logInfo("AppUtils OpenURL: " + url);
    sdk::Links::open(url);
}

// ---- Resources, geometry ----

std::optional<std::string> AppUtils::LoadTextResource(std::string_view path) {
    return engine::assets::readText(path);
}

bool AppUtils::LoadImageFile(const std::function<void(const engine::Sprite&)>& callback, const std::string& path,
                             int width, int height) {
    // With an error code the file check reports failure as false instead of throwing.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        engine::logWarning("AppUtils LoadImageFile: no file " + path);
        return false;
    }
    engine::World* world = engine::World::current();
    // The decoder is a service of the current world, so having no world counts the same as having
    // no decoder.
    engine::ImageDecoder* decoder = world ? world->service<engine::ImageDecoder>() : nullptr;
    if (!decoder) {
        engine::logWarning("AppUtils LoadImageFile: no image decoder to read " + path);
        return false;
    }
    // The size is read before the sprite is registered, so an undecodable file never reaches the
    // registry.
    std::optional<engine::Vector2> size = decoder->decodedSize(path);
    if (!size) {
        engine::logWarning("AppUtils LoadImageFile: " + path + " is no picture");
        return false;
    }
    // A size mismatch is only logged; the sprite below is registered with the decoded size.
    if (int(size->x) != width || int(size->y) != height)
        engine::logInfo("AppUtils LoadImageFile: " + path + " is " + std::to_string(int(size->x)) + " x " +
                        std::to_string(int(size->y)) + ", not the " + std::to_string(width) + " x " +
                        std::to_string(height) + " asked for; it keeps its own size");
    const engine::Sprite& sprite = engine::Sprites::registry().external(path, *size);
    // The callback may be empty; the image is still registered and the result is still true.
    if (callback) callback(sprite);
    return true;
}

engine::Vector3 AppUtils::GetCurveMidPoint(engine::Vector3 a, engine::Vector3 b, float distance) {
    engine::Vector3 m = a + (b - a) * 0.5f;
    // The direction turned a quarter turn to the left, with z dropped. For a = (0, 0), b = (4, 0)
    // and distance 2, the midpoint is (2, 0), the normal (0, 1) and the result (2, 2).
    engine::Vector3 n = engine::Vector3(-(b.y - a.y), b.x - a.x, 0).normalized();  // zero when a == b
    return m + n * distance;
}

// Comparing squares avoids a square root; the limit equals a distance of about 0.0003 units.
bool AppUtils::IsSamePoint(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrLength() <= 1e-7f; }
