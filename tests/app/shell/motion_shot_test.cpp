// The motion and spawning components at work in one scene, drawn by the SDL software renderer on the dummy
// video driver: a spinning sun with circling moons, a bobbing marker, a walker on a path, a fountain of
// sparks that fade out, and a cannon firing at a moving target. Set QUARTET_SHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_builder.h"
#include "png_shot.h"
#include "shell/c_rotate.h"
#include "shell/destroy_after_time.h"
#include "shell/instantiate_object.h"
#include "shell/move_on_circle.h"
#include "shell/move_on_line.h"
#include "shell/move_on_path.h"
#include "shell/pathed_projectile.h"
#include "shell/pathed_projectile_spawner.h"

namespace {

using engine::GameObject;

GameObject* sprite(engine::World& w, const char* name, const char* key, engine::Vector3 at, float scale,
                   engine::Color tint = engine::Color::white()) {
    GameObject* go = w.createObject(name);
    go->transform()->setPosition(at);
    go->transform()->setLocalScale({scale, scale, 1});
    auto* r = go->addComponent<engine::SpriteRenderer>();
    r->setSprite(key);
    r->setColor(tint);
    return go;
}

void buildMotionScene(engine::World& w) {
    engine::ui::mainCamera(w, engine::Color::hex("#1d2340"));
    w.templates().add("Test/Spark", [](engine::World& ww) {
        GameObject* go = sprite(ww, "Spark", "shell/page_dot_on", {}, 0.7f);
        go->addComponent<DestroyAfterTime>()->time = 1.2f;
        auto* line = go->addComponent<MoveOnCircle>();
        line->radius = 0;  // stays where it was made
        return go;
    });
    w.templates().add("Test/Ball", [](engine::World& ww) {
        GameObject* go = sprite(ww, "Ball", "shell/page_dot_on", {}, 0.9f, engine::Color::hex("#ef5b5b"));
        go->addComponent<PathedProjectile>();
        return go;
    });
    // Sun and moons.
    GameObject* sun = sprite(w, "Sun", "shell/arrow_button", {0, 3, 0}, 1.4f);
    sun->addComponent<CRotate>()->speed = 90;
    for (int i = 0; i < 3; ++i) {
        const engine::Color tints[] = {engine::Color::hex("#4f8ff7"), engine::Color::hex("#4cc38a"),
                                       engine::Color::hex("#f6a93b")};
        auto* moon = sprite(w, "Moon", "shell/page_dot_on", {}, 1.2f, tints[i])->addComponent<MoveOnCircle>();
        moon->center = sun;
        moon->radius = 1.4f + 0.5f * float(i);
        moon->speed = 1.5f - 0.4f * float(i);
        moon->currentAngle = 2.1f * float(i);
    }
    // A marker bobbing between two points and a walker going round a square.
    GameObject* a = w.createObject("A");
    a->transform()->setPosition({-2.4f, -0.4f, 0});
    GameObject* b = w.createObject("B");
    b->transform()->setPosition({2.4f, -0.4f, 0});
    auto* bob = sprite(w, "Bobber", "shell/video_badge", {-2.4f, -0.4f, 0}, 0.6f)->addComponent<MoveOnLine>();
    bob->pointA = a;
    bob->pointB = b;
    bob->speed = 3;
    auto* walker = sprite(w, "Walker", "shell/page_dot_on", {-2, -2.2f, 0}, 1.4f, engine::Color::hex("#9b7cf0"))
                       ->addComponent<MoveOnPath>();
    walker->SetWaypoints({{-2, -2.2f, 0}, {2, -2.2f, 0}, {2, -3.4f, 0}, {-2, -3.4f, 0}});
    walker->loopType = engine::LoopType::Loop;
    walker->speed = 4;
    // A fountain of sparks and a cannon firing at a target that moves.
    GameObject* fountain = w.createObject("Fountain");
    fountain->transform()->setPosition({0, -0.4f, 0});
    auto* rotor = fountain->addComponent<CRotate>();
    rotor->speed = 300;
    GameObject* nozzle = w.createObject("Nozzle", fountain);
    nozzle->transform()->setLocalPosition({0.9f, 0, 0});
    auto* spawn = nozzle->addComponent<InstantiateObject>();
    spawn->gameObj = "Test/Spark";
    spawn->isChild = false;
    spawn->repeat = true;
    spawn->gapTime = 0.08f;
    GameObject* target = sprite(w, "Target", "shell/page_card", {2.2f, -5, 0}, 0.5f);
    auto* drift = target->addComponent<MoveOnCircle>();
    GameObject* pivot = w.createObject("Pivot");
    pivot->transform()->setPosition({1.4f, -5, 0});
    drift->center = pivot;
    drift->radius = 0.8f;
    drift->speed = 2;
    auto* cannon = sprite(w, "Cannon", "shell/arrow_button", {-2.6f, -5, 0}, 0.8f)->addComponent<PathedProjectileSpawner>();
    cannon->destination = target;
    cannon->Projectile = "Test/Ball";
    cannon->speed = 4;
    cannon->fireRate = 0.35f;
}

using MotionShot = shots::ShotTest;

TEST_F(MotionShot, DecorationsMoveSpawnAndFly) {
    engine::LogCapture logs;
    engine::World world;
    world.scenes().add(0, "Motion", buildMotionScene);
    ASSERT_EQ(engine::runWindowed(world, window(450, 800, 100), 0), 0);
    keep("motion_components.png");
    shots::Shot s = shots::readShot(shot(), 2);
    EXPECT_GT(s.distinctColours, 60);
    EXPECT_EQ(s.magenta, 0);
    EXPECT_FALSE(logs.contains("using a placeholder"));
    EXPECT_FALSE(logs.contains("no template"));
}

}  // namespace
