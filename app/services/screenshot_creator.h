#pragma once
// ScreenshotCreator: a developer tool that stays in the app. A letter hotkey of an entry captures the screen
// (plain, scaled by captureSizeMultiplier), a scaled render (renderSizeMultiplier) or a cut-out rectangle, and
// writes a PNG named after the app, the camera, the local time and the size. Inert by default: the entry it
// creates for the main camera has no hotkey.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Camera;
class DrawList;
class GameObject;
}  // namespace engine

enum class HotkeyType { Hotkey = 0, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

struct CameraObject {
    engine::Ref<engine::GameObject> cam;
    bool deleteQuestion = false;
    HotkeyType hotkey = HotkeyType::Hotkey;
};

// The pure parts of the tool, over an injected screen.
namespace screenshot_rules {
// "yyyy-MM-dd-HH-mm-ss" of local epoch seconds (as the engine's wall clock gives them).
std::string FormatDate(double localEpochSeconds);
// The second-to-last component of path split at "/"; "quartet" when it has fewer than two.
std::string PathStem(const std::string& path);
struct Cutout {
    engine::Vector2 position, size;  // centre and size in screen pixels, y from the top
};
// Logs and resets a side of 8 pixels or less to the screen (or 500 x 500 on a screen under 500).
Cutout ValidateSizes(Cutout c, engine::Vector2 screen);
// Centre into [half, screen - half] (never a reversed range), then the size into the screen.
Cutout ClampCutout(Cutout c, engine::Vector2 screen);
}  // namespace screenshot_rules

class ScreenshotCreator : public engine::Component {
public:
    enum class FileType { PNG = 0, JPG = 1 };
    enum class CaptureMethod { CaptureScreenshot = 0, RenderTexture = 1, Cutout = 2 };

    engine::Color signatureColor{1, 0, 0.5f, 1};
    std::vector<CameraObject> list;
    bool foldoutSettings = false;
    std::string customName;
    std::string customDirectory;
    int lastCamID = 0;
    engine::Ref<engine::Camera> lastCam;
    bool includeCamName = true, includeDate = true, includeResolution = true;
    FileType fileType = FileType::PNG;
    CaptureMethod captureMethod = CaptureMethod::CaptureScreenshot;
    bool singleCamera = false;
    float renderSizeMultiplier = 1;
    int captureSizeMultiplier = 1;
    engine::Vector2 cutoutPosition{0, 0}, cutoutSize{0, 0};
    bool applicationPath = true;
    engine::Vector2 lastCutoutPosition{0, 0}, lastCutoutSize{0, 0};
    float frameShowTime = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Create();
    void Delete(int index);
    void RequestDelete(int index);
    void SelectCamera(int index);
    // (data folder or current directory) + "/" + (customDirectory or "Screenshots") + "/".
    std::string getSaveDirectory() const;
    std::string EnsureSaveDirectory() const;
    std::string getFileName(int index);
    std::string getResolution();
    void CaptureScreenshots(int index, bool fallback);
    void CaptureRenderTexture(engine::Camera* camera, int index);
    void CaptureCutout(int index);
    void CaptureCutoutVoid(int index);
    void ValidateSizes();
    void ClampCutout();

private:
    engine::Vector2 screenSize() const;
    engine::Camera* firstCamera(int index) const;
    // Hands the file to the host's capture after this frame; logs done(path) or the failure.
    void requestCapture(const std::string& path, float scale, bool cutout, std::string doneLine);
    // The cut-out frame over every scene: a white 1-pixel ring with a faint white fill.
    void drawFrame(engine::DrawList& list) const;
    bool frameShown_ = false;
    int layer_ = 0;
};
