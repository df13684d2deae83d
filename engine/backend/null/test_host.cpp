/*
 * Drives a world frame by frame for tests, turning pointer, key and text calls into platform
 * events for the world's Input. A gesture is a series of feed and step pairs, and the object-based
 * ones first reduce the object to a screen point. Screen points have y up while events have y
 * down, so both conversions here use the Input's screen height. Folder, settings, world and
 * binding are built in that order and taken down in reverse.
 */
#include "engine/backend/null/test_host.h"

#include <cstdlib>
#include <system_error>

#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"

namespace engine {
namespace {

std::filesystem::path makeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quartet-test-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so tmpl holds the real folder name
    // afterwards.
    if (!mkdtemp(tmpl.data())) {
        logError("TestHost: cannot create a temporary data folder");
        return std::filesystem::temp_directory_path();
    }
    return tmpl;
}

}  // namespace

TestHost::TestHost() : previousWorld_(World::current()), dataDir_(makeTempDir()) {
    setDataFolderOverride(dataDir_);
#ifdef QUARTET_SOURCE_ASSETS
    // A root that is already set is kept.
    if (assets::root().empty()) assets::setRoot(QUARTET_SOURCE_ASSETS);
#endif
    settings_ = std::make_unique<SettingsStore>(dataDir_ / kSettingsFileName);
    world_ = std::make_unique<World>();
    World::setCurrent(world_.get());
    binding_ = std::make_unique<StorageBinding>(*world_, *settings_);
}

TestHost::~TestHost() {
    world_->shutdown();  // teardown callbacks may still write settings
    // The binding's destructor uses both the world and the store, so it must run before either is
    // freed.
    binding_.reset();
    world_.reset();
    settings_.reset();
    World::setCurrent(previousWorld_);
    resetDataFolderOverride();
    // With an error code, a failed removal is ignored instead of thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestHost::registerScene(int index, std::string name, SceneRegistry::Builder build) {
    world_->scenes().add(index, std::move(name), std::move(build));
}

void TestHost::loadScene(int index) {
    world_->loadScene(index);
    step();
}

void TestHost::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world_->frame(dt);
}

void TestHost::advance(float seconds, float dt) {
    // With a step of zero or less, the loop below would never reach its end.
    if (dt <= 0) return;
    // Only whole steps run: 0.6 seconds at 0.25 takes three frames. The small slack keeps rounding
    // in the summed t from adding an extra one.
    for (float t = 0; t < seconds - 1e-6f; t += dt) world_->frame(dt);
}

void TestHost::reopenSettings() {
    // The binding refers to the store, so it goes first, and the old store is gone before a new
    // one opens the same file. References taken from settings() earlier are invalid after this.
    binding_.reset();
    settings_.reset();
    settings_ = std::make_unique<SettingsStore>(dataDir_ / kSettingsFileName);
    binding_ = std::make_unique<StorageBinding>(*world_, *settings_);
}

void TestHost::feed(const PlatformEvent& e) { Input::of(*world_).feed(e); }

namespace {
// Flips y only: on a screen 600 high, y 100 becomes 500.
Vector2 toWindow(World& w, Vector2 screenPoint) { return {screenPoint.x, Input::of(w).screen().height - screenPoint.y}; }
}  // namespace

void TestHost::pointerDown(Vector2 p) {
    feed(PlatformEvent::pointer(PlatformEvent::Type::PointerDown, toWindow(*world_, p), true));
    step();
}

void TestHost::pointerMove(Vector2 p) {
    bool pressed = Input::of(*world_).touchCount() > 0;
    feed(PlatformEvent::pointer(PlatformEvent::Type::PointerMove, toWindow(*world_, p), pressed));
    step();
}

void TestHost::pointerUp(Vector2 p) {
    feed(PlatformEvent::pointer(PlatformEvent::Type::PointerUp, toWindow(*world_, p), false));
    step();
}

void TestHost::drag(Vector2 from, Vector2 to, int steps) {
    pointerDown(from);
    steps = steps < 1 ? 1 : steps;
    // The fraction starts at 1/steps because pointerDown already covered from: four steps give
    // 0.25, 0.5, 0.75 and 1, and six frames with the press and release.
    for (int i = 1; i <= steps; ++i) pointerMove(Vector2::lerp(from, to, float(i) / float(steps)));
    pointerUp(to);
}

void TestHost::tap(Vector2 p) {
    pointerDown(p);
    pointerUp(p);
}

Vector2 TestHost::screenPointOf(GameObject* go) {
    if (!go) return {};
    if (UiSystem* ui = UiSystem::find(*world_)) ui->layoutNow();
    float height = Input::of(*world_).screen().height;
    auto* rt = go->getComponent<RectTransform>();
    Canvas* canvas = go->getComponentInParent<Canvas>();
    if (rt && canvas) {
        auto c = rt->getWorldCorners();
        // The midpoint of two opposite corners is the centre, even for a rotated rect.
        Vector2 centre = ((c[0] + c[2]) * 0.5f).xy();
        Vector2 window = canvas->rootCanvas()->windowMapping().apply(centre);
        // The mapping yields y down, so it is flipped here and flipped back by toWindow when the
        // point is used.
        return {window.x, height - window.y};
    }
    Vector3 world = go->transform()->position();
    if (auto* col = go->getComponent<Collider2D>()) world = Vector3(col->bounds().center());
    // With no main camera, world x and y serve directly as the screen point.
    if (Camera* cam = Camera::main()) return cam->worldToScreenPoint(world).xy();
    return world.xy();
}

// True means that the press and release were sent, not that anything reacted to them.
bool TestHost::tap(GameObject* go) {
    if (!go || !go->activeInHierarchy()) {
        logWarning(std::string("TestHost::tap: ") + (go ? go->name() + " is inactive" : "no object"));
        return false;
    }
    tap(screenPointOf(go));
    return true;
}

bool TestHost::tap(std::string_view path) {
    GameObject* go = find(path);
    if (!go) {
        logWarning("TestHost::tap: nothing at " + std::string(path));
        return false;
    }
    return tap(go);
}

bool TestHost::drag(GameObject* go, Vector2 to, int steps) {
    if (!go || !go->activeInHierarchy()) {
        logWarning(std::string("TestHost::drag: ") + (go ? go->name() + " is inactive" : "no object"));
        return false;
    }
    drag(screenPointOf(go), to, steps);
    return true;
}

void TestHost::pressKey(Key key) {
    holdKey(key);
    releaseKey(key);
}

void TestHost::holdKey(Key key) {
    feed(PlatformEvent::keyEvent(PlatformEvent::Type::KeyDown, key));
    step();
}

void TestHost::releaseKey(Key key) {
    feed(PlatformEvent::keyEvent(PlatformEvent::Type::KeyUp, key));
    step();
}

void TestHost::typeText(std::string_view utf8) {
    PlatformEvent e = PlatformEvent::simple(PlatformEvent::Type::TextInput);
    e.text = std::string(utf8);
    feed(e);
    step();
}

}  // namespace engine
