// The core's cost per frame with many objects: components with a small Update, and idle ones
// (no Update override), which must cost next to nothing. One iteration is one frame.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override {
        auto* t = transform();
        engine::Vector3 e = t->localEulerAngles();
        e.z += 90.f * engine::Time::deltaTime();
        t->setLocalEulerAngles(e);
    }
};

class Idle : public engine::Component {};

template <class C>
void frameWith(benchmark::State& state) {
    engine::World world;
    engine::World::setCurrent(&world);
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) world.createObject("Obj")->addComponent<C>();
    world.frame(1.f / 60.f);  // the Start pass
    for (auto _ : state) world.frame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * n);
    world.shutdown();
    engine::World::setCurrent(nullptr);
}

void BM_FrameUpdating(benchmark::State& state) { frameWith<Spinner>(state); }
void BM_FrameIdle(benchmark::State& state) { frameWith<Idle>(state); }

BENCHMARK(BM_FrameUpdating)->Arg(1000);
BENCHMARK(BM_FrameIdle)->Arg(1000);

// Creating and destroying an object with a component each frame: the allocation path.
void BM_FrameCreateDestroy(benchmark::State& state) {
    engine::World world;
    engine::World::setCurrent(&world);
    for (auto _ : state) {
        auto* go = world.createObject("Tmp");
        go->addComponent<Spinner>();
        world.destroy(go);
        world.frame(1.f / 60.f);
    }
    world.shutdown();
    engine::World::setCurrent(nullptr);
}
BENCHMARK(BM_FrameCreateDestroy);

}  // namespace

namespace {

// Instantiating a screen-sized template (1 root, 10 rows of 10 children with a component each)
// and destroying it again: the cost of opening and closing a screen.
void BM_InstantiateScreen(benchmark::State& state) {
    engine::World world;
    engine::World::setCurrent(&world);
    world.templates().add("Screen", [](engine::World& w) {
        auto* root = w.createObject("Screen");
        for (int r = 0; r < 10; ++r) {
            auto* row = w.createObject("Row", root);
            for (int c = 0; c < 10; ++c) w.createObject("Cell", row)->addComponent<Spinner>();
        }
        return root;
    });
    for (auto _ : state) {
        auto* s = world.instantiate("Screen");
        world.destroy(s);
        world.frame(1.f / 60.f);
    }
    world.shutdown();
    engine::World::setCurrent(nullptr);
}
BENCHMARK(BM_InstantiateScreen);

}  // namespace
