/*
 * Takes screenshots on hotkeys, of the whole screen at a scale or of a cut-out rectangle.
 * LateUpdate finds the pressed keys and picks the capture path; each path builds a folder and file
 * name and ends in requestCapture, which hands the job to the capture service and logs the outcome
 * when it answers. The rules for names and rectangles stand apart in screenshot_rules and work on
 * plain values. lastCamID and lastCam carry the camera chosen for a file name over to its
 * resolution text.
 */
#include "services/screenshot_creator.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_context.h"
#include "engine/render/screen_capture.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/camera.h"

namespace fs = std::filesystem;

namespace screenshot_rules {

std::string FormatDate(double localEpochSeconds) {
    // The wall clock counts local time as if it were UTC, so a UTC breakdown gives the local fields.
    const std::time_t t = std::time_t(std::floor(localEpochSeconds));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[96];
    // tm counts years from 1900 and months from 0, hence the additions; an input of 0 gives
    // 1970-01-01-00-00-00.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// Gives the second-to-last part between slashes: "/home/game/assets" splits into "", "home",
// "game" and "assets" and gives "game". A single part, or an empty one in that place as in
// "/assets", gives "quartet".
std::string PathStem(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = path.find('/', start);
        // For the last part bar is npos; substr cuts the oversized count down to what is left.
        parts.push_back(path.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (parts.size() < 2 || parts[parts.size() - 2].empty()) return "quartet";
    return parts[parts.size() - 2];
}

Cutout ValidateSizes(Cutout c, engine::Vector2 screen) {
    // One side of 8 or less resets both. A 300x8 cut-out becomes 1920x1080 on a screen of that
    // size, but 500x500 on a 400x800 screen, which ClampCutout then narrows to 400x500.
    if (c.size.x <= 8 || c.size.y <= 8) {
        engine::logWarning("[ScreenshotCreator] A size of less than 8x8 pixels for Cutout has been detected!");
        if (screen.x < 500 || screen.y < 500) {
            engine::logWarning("[ScreenshotCreator] Reset to 500x500 pixels!");
            c.size = {500, 500};
        } else {
            engine::logWarning("[ScreenshotCreator] Reset to " + std::to_string(int(screen.x)) + "x" +
                               std::to_string(int(screen.y)) + " pixels!");
            c.size = screen;
        }
    }
    return c;
}

namespace {
// Low bound first, so a range turned over (a cut-out wider than the screen) gives the low bound, never UB.
float clampLowFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// The position is the rectangle's centre, so it stays half the size away from each edge: a
// 200-wide cut-out on a 1000-wide screen keeps x between 100 and 900.
Cutout ClampCutout(Cutout c, engine::Vector2 screen) {
    c.position.x = clampLowFirst(c.position.x, c.size.x / 2, screen.x - c.size.x / 2);
    c.position.y = clampLowFirst(c.position.y, c.size.y / 2, screen.y - c.size.y / 2);
    c.size.x = clampLowFirst(c.size.x, 0, screen.x);
    c.size.y = clampLowFirst(c.size.y, 0, screen.y);
    return c;
}

}  // namespace screenshot_rules

void ScreenshotCreator::Awake() {
    // Entries set up beforehand are kept; only an empty list gets an entry for the main camera.
    if (!list.empty()) return;
    Create();
    if (engine::Camera* main = engine::Camera::main()) list.front().cam = main->gameObject();
}

void ScreenshotCreator::OnEnable() {
    if (auto* ctx = gameObject()->world().service<engine::RenderContext>())
        layer_ = ctx->addLayer(engine::RenderContext::kOverlayOrder + 1, [this](engine::DrawList& l) { drawFrame(l); });
}

void ScreenshotCreator::OnDisable() {
    // The layer's callback holds a bare this, so the layer must be removed before the component
    // goes. A layer_ of 0 means none was added.
    if (auto* ctx = gameObject()->world().service<engine::RenderContext>(); ctx && layer_) ctx->removeLayer(layer_);
    layer_ = 0;
}

void ScreenshotCreator::drawFrame(engine::DrawList& list) const {
    if (!frameShown_) return;
    // Clamps a copy, so drawing never changes the stored rectangle.
    const auto c = screenshot_rules::ClampCutout({cutoutPosition, cutoutSize}, screenSize());
    // From centre to top-left corner: 200x100 at (500, 300) starts at (400, 250). The one-pixel
    // edges below are drawn inside this area.
    const float x = c.position.x - c.size.x / 2, y = c.position.y - c.size.y / 2, w = c.size.x, h = c.size.y;
    const engine::Color ring = engine::Color::white();
    list.addRect({x, y, w, h}, {1, 1, 1, 0.1f});
    list.addRect({x, y, w, 1}, ring);
    list.addRect({x, y + h - 1, w, 1}, ring);
    list.addRect({x, y, 1, h}, ring);
    list.addRect({x + w - 1, y, 1, h}, ring);
}

void ScreenshotCreator::Create() { list.push_back(CameraObject{}); }

void ScreenshotCreator::Delete(int index) {
    if (index >= 0 && index < int(list.size())) list.erase(list.begin() + index);
    // Deleting the last entry puts a blank one in its place, so the list is not empty afterwards.
    if (list.empty()) Create();
}

void ScreenshotCreator::RequestDelete(int index) {
    // Only marks the entry; it stays in the list until Delete is called.
    if (index >= 0 && index < int(list.size())) list[size_t(index)].deleteQuestion = true;
}

void ScreenshotCreator::SelectCamera(int index) {
    // All off first, then the chosen one on, so an object shared by two entries ends up on. A bad
    // index or an entry without an object leaves them all off.
    for (CameraObject& e : list)
        if (e.cam) e.cam->setActive(false);
    if (index >= 0 && index < int(list.size()) && list[size_t(index)].cam) list[size_t(index)].cam->setActive(true);
}

std::string ScreenshotCreator::getSaveDirectory() const {
    std::error_code ec;
    const std::string base = applicationPath ? engine::dataFolder().string() : fs::current_path(ec).string();
    // Ends in a slash, because callers append the file name directly.
    return base + "/" + (customDirectory.empty() ? std::string("Screenshots") : customDirectory) + "/";
}

std::string ScreenshotCreator::EnsureSaveDirectory() const {
    const std::string dir = getSaveDirectory();
    std::error_code ec;
    if (!fs::exists(dir, ec)) fs::create_directories(dir, ec);
    // A failure is only logged; the path is still returned and the capture is still requested.
    if (ec) engine::logError("[ScreenshotCreator] cannot create " + dir + ": " + ec.message());
    return dir;
}

// Joins the parts in a fixed order, each behind its own switch: "shot", a camera object "Main" and
// a 1920x1080 resolution without the date give "shot_Main_1920x1080.png". The camera part must
// come before the resolution, since it sets the lastCamID that getResolution reads.
std::string ScreenshotCreator::getFileName(int index) {
    std::string name = !customName.empty() ? customName : screenshot_rules::PathStem(fs::absolute(engine::assets::root()).string());
    if (includeCamName) {
        if (index < 0 || index >= int(list.size()) || !list[size_t(index)].cam) {
            name += "_CameraName";
            index = 0;
        } else {
            name += "_" + list[size_t(index)].cam->name();
        }
        lastCamID = index;
    }
    if (includeDate) name += "_" + screenshot_rules::FormatDate(engine::Clock::now());
    if (includeResolution) name += "_" + getResolution();
    name += fileType == FileType::PNG ? ".png" : ".jpg";
    return name;
}

engine::Camera* ScreenshotCreator::firstCamera(int index) const {
    // An entry with an object settles the answer, even when no camera is found there and the
    // result is null. The list is searched only for a bad index or an entry without an object.
    if (index >= 0 && index < int(list.size()) && list[size_t(index)].cam)
        return list[size_t(index)].cam->getComponentInChildren<engine::Camera>(true);
    for (const CameraObject& e : list)
        if (e.cam)
            if (auto* c = e.cam->getComponentInChildren<engine::Camera>(true)) return c;
    return nullptr;
}

std::string ScreenshotCreator::getResolution() {
    engine::Camera* entryCam = lastCamID >= 0 && lastCamID < int(list.size()) && list[size_t(lastCamID)].cam
                                   ? list[size_t(lastCamID)].cam->getComponent<engine::Camera>()
                                   : nullptr;
    // Looks up again when the cached camera is gone or is not the one on the current entry's own
    // object.
    if (!lastCam || lastCam.get() != entryCam) lastCam = firstCamera(lastCamID);
    engine::Camera* cam = lastCam.get();
    if (!cam) return "-x-";
    const float scale = captureMethod == CaptureMethod::RenderTexture ? renderSizeMultiplier : float(captureSizeMultiplier);
    // The conversion drops fractions: 333 pixels at 1.5 is 499.5 and is written as 499.
    return std::to_string(int(cam->pixelWidth() * scale)) + "x" + std::to_string(int(cam->pixelHeight() * scale));
}

engine::Vector2 ScreenshotCreator::screenSize() const {
    auto* ctx = gameObject()->world().service<engine::RenderContext>();
    if (!ctx) return {0, 0};
    return {float(ctx->screen.width), float(ctx->screen.height)};
}

void ScreenshotCreator::requestCapture(const std::string& path, float scale, bool cutout, std::string doneLine) {
    auto* capture = gameObject()->world().service<engine::ScreenCapture>();
    if (!capture) {
        engine::logWarning("[ScreenshotCreator] no screen to capture here: " + path + " not written");
        return;
    }
    engine::ScreenCapture::Request r;
    r.path = path;
    r.scale = scale;
    if (cutout) {
        // The area wants a corner, the fields hold a centre; fractions are dropped, so centre 500
        // and width 201 give 399.5, then 399.
        r.area = engine::ScreenCapture::Area{int(cutoutPosition.x - cutoutSize.x / 2),
                                             int(cutoutPosition.y - cutoutSize.y / 2), int(cutoutSize.x),
                                             int(cutoutSize.y)};
    }
    // Runs when the service reports back, so it owns copies of the line and path and does not
    // touch this component.
    r.done = [line = std::move(doneLine), path](bool written) {
        if (written) engine::logInfo(line);
        else engine::logError("[ScreenshotCreator] could not write " + path);
    };
    capture->request(std::move(r));
}

void ScreenshotCreator::CaptureScreenshots(int index, bool fallback) {
    if (singleCamera) SelectCamera(index);
    const std::string path = EnsureSaveDirectory() + getFileName(index);
    // fallback changes only this log line; the capture is the same either way.
    const std::string line =
        fallback ? "Screenshot of entry " + std::to_string(index) +
                       " taken with the plain screen capture, since it has no camera. Screenshot saved to: " + path
                 : "Screenshot saved to: " + path;
    requestCapture(path, float(captureSizeMultiplier), false, line);
}

void ScreenshotCreator::CaptureRenderTexture(engine::Camera* camera, int index) {
    // Selects the entry's camera whatever singleCamera says, unlike the other capture methods.
    SelectCamera(index);
    const std::string path = EnsureSaveDirectory() + getFileName(index);
    (void)camera;  // one camera draws the whole screen here: its render is the screen at the render scale
    requestCapture(path, renderSizeMultiplier, false, "Screenshot saved to: " + path);
}

void ScreenshotCreator::CaptureCutout(int index) {
    const std::string path = EnsureSaveDirectory() + getFileName(index);
    // Sizes come first, because a reset size must still be fitted to the screen by the clamp. Both
    // write the fields that requestCapture reads, so the stored cut-out changes too.
    ValidateSizes();
    ClampCutout();
    const engine::Vector2 screen = screenSize();
    const int w = int(cutoutSize.x), h = int(cutoutSize.y);
    const int x = int(cutoutPosition.x - cutoutSize.x / 2);
    // On a 1080-high screen, a 100-high cut-out centred at y 300 is reported at 1080 - 300 - 50 =
    // 730.
    const int y = int(screen.y - cutoutPosition.y - cutoutSize.y / 2);  // counted from the bottom, as reported
    requestCapture(path, 1, true,
                   "[ScreenshotCreator] Cutout Screenshot (" + std::to_string(w) + "x" + std::to_string(h) + " at " +
                       std::to_string(x) + "," + std::to_string(y) + ") saved to: " + path);
}

void ScreenshotCreator::CaptureCutoutVoid(int index) {
    // The hotkey path calls CaptureCutout directly and leaves the cameras as they are; only this
    // entry point honours singleCamera.
    if (singleCamera) SelectCamera(index);
    CaptureCutout(index);
}

void ScreenshotCreator::ValidateSizes() {
    auto c = screenshot_rules::ValidateSizes({cutoutPosition, cutoutSize}, screenSize());
    cutoutPosition = c.position;
    cutoutSize = c.size;
}

void ScreenshotCreator::ClampCutout() {
    auto c = screenshot_rules::ClampCutout({cutoutPosition, cutoutSize}, screenSize());
    cutoutPosition = c.position;
    cutoutSize = c.size;
}

void ScreenshotCreator::LateUpdate() {
    // The cut-out frame's timer: shown for a second after each change of the rectangle.
    if (cutoutPosition != lastCutoutPosition || cutoutSize != lastCutoutSize) frameShowTime = 1;
    else frameShowTime -= gameObject()->world().peekTime().unscaledDeltaTime;
    // The timer runs under every capture method, but the frame appears only for cut-outs.
    frameShown_ = frameShowTime > 0 && captureMethod == CaptureMethod::Cutout;
    lastCutoutPosition = cutoutPosition;
    lastCutoutSize = cutoutSize;

    engine::Input& input = engine::Input::of(gameObject()->world());
    // The loop goes on after a match, so entries sharing a key are all captured in the same frame.
    for (size_t i = 0; i < list.size(); ++i) {
        CameraObject& e = list[i];
        if (e.hotkey == HotkeyType::Hotkey) continue;
        // Value 1 maps to A and 3 to A + 2; the value Hotkey was skipped above.
        const auto key = engine::Key(int(engine::Key::A) + int(e.hotkey) - 1);
        if (!input.keyDown(key)) continue;
        if (!e.cam) {
            engine::logWarning("Screenshot by Hotkey (" + std::string(engine::keyName(key)) +
                               ") could not be created! Camera not available.");
            continue;
        }
        switch (captureMethod) {
        case CaptureMethod::CaptureScreenshot: CaptureScreenshots(int(i), false); break;
        case CaptureMethod::RenderTexture:
            // Needs a camera on the entry's own object, not on a child; otherwise the plain
            // capture is taken and the log says so.
            if (auto* cam = e.cam->getComponent<engine::Camera>()) CaptureRenderTexture(cam, int(i));
            else CaptureScreenshots(int(i), true);
            break;
        case CaptureMethod::Cutout: CaptureCutout(int(i)); break;
        }
        // getFileName may have changed lastCamID, so the cached camera is brought in line with it.
        if (lastCamID >= 0 && lastCamID < int(list.size()) && list[size_t(lastCamID)].cam)
            lastCam = list[size_t(lastCamID)].cam->getComponent<engine::Camera>();
    }
}
