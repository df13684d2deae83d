#pragma once
// Camera: an orthographic view of the world from the object's position (the z angle and z position are
// ignored). Screen points are drawable pixels, origin bottom-left, y up (see screen_point.h); viewport points
// are 0..1 over the screen. The math is engine/render's OrthoCamera.
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/ortho_camera.h"

namespace engine {

// The tag that makes a camera Camera::main().
inline constexpr int kMainCameraTag = 1;

class Camera : public Component {
public:
    // The first enabled camera on an object tagged kMainCameraTag in the current world, or null.
    static Camera* main();

    float orthographicSize() const { return size_; }
    // Half the view height in world units.
    void setOrthographicSize(float s) { size_ = s; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    // Cameras draw in ascending depth; the lowest enabled one clears the screen with its background.
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }

    // The screen this camera renders to, in pixels.
    Vector2 screenSize() const;
    float pixelWidth() const { return screenSize().x; }
    float pixelHeight() const { return screenSize().y; }
    float aspect() const;
    OrthoCamera ortho() const;

    // z of the result: the world point's distance in front of the camera (world z - camera z).
    Vector3 worldToScreenPoint(Vector3 world) const;
    // z of the input: distance in front of the camera; the result's z is camera z + that distance.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    // The world point drawn at a window pixel (origin top-left, y down) and back: what the draw list uses.
    Vector2 worldToWindow(Vector2 world) const;
    Vector2 windowToWorld(Vector2 window) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

private:
    float size_ = 5;
    Color background_ = Color::hex("#1e2230");
    float depth_ = 0;
    bool retained_ = false;
};

}  // namespace engine
