// The 2D contact pass: one fixed step of N moving bodies among N still colliders, half of them touching.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/null/test_host.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

using namespace engine;

void BM_ContactStep(benchmark::State& state) {
    const int n = int(state.range(0));
    TestHost host;
    for (int i = 0; i < n; ++i) {
        GameObject* still = host.world().createObject("Wall" + std::to_string(i));
        still->transform()->setPosition({float(i) * 3, 0, 0});
        still->addComponent<BoxCollider2D>();
        GameObject* mover = host.world().createObject("Ball" + std::to_string(i));
        // Pairs stand 3 units apart. An odd ball starts 0.5 from its own wall's centre, an even
        // one 1.5, halfway to the next wall: ball 1 is at 3.5 beside wall 1 at 3, ball 2 at 7.5
        // between walls at 6 and 9.
        mover->transform()->setPosition({float(i) * 3 + (i % 2 ? 0.5f : 1.5f), 0, 0});
        mover->addComponent<CircleCollider2D>()->radius = 0.4f;
        // Every third ball, starting with ball 0, heads left and the others right.
        mover->addComponent<Rigidbody2D>()->velocity = {i % 3 ? 0.5f : -0.5f, 0};
    }
    // One whole host step runs first, so first-step work on the new objects stays out of the
    // timing.
    host.step();
    PhysicsWorld2D& physics = PhysicsWorld2D::of(host.world());
    for (auto _ : state) physics.step(0.02f);
    // Each pair adds one box and one circle, so an argument of 200 means 400 colliders.
    state.counters["colliders"] = double(2 * n);
}
BENCHMARK(BM_ContactStep)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
