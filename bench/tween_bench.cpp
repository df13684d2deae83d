// Cost of one frame of tweens: many objects moving, scaling and fading at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/tween/tween_system.h"

namespace {

// A tween target held in plain fields, so the timing shows the tween system and not a scene graph.
// The space flag is ignored, and callbacks arrive at an empty method, leaving only the cost of
// dispatching them.
class Dummy : public engine::TweenTarget, public engine::ColorTarget {
public:
    engine::Vector3 p, e, s{1, 1, 1};
    engine::Color c;
    bool alive() const override { return true; }
    void callMethod(std::string_view, const engine::TweenValue&) override {}
    const void* identity() const override { return this; }
    engine::Vector3 position(bool) const override { return p; }
    void setPosition(engine::Vector3 v, bool) override { p = v; }
    engine::Vector3 eulerAngles(bool) const override { return e; }
    void setEulerAngles(engine::Vector3 v, bool) override { e = v; }
    engine::Vector3 localScale() const override { return s; }
    void setLocalScale(engine::Vector3 v) override { s = v; }
    // The object is its own colour target, so alpha tweens write to the same field that color()
    // returns.
    engine::ColorTarget* colorTarget() override { return this; }
    engine::Color color() const override { return c; }
    void setColor(engine::Color v) override { c = v; }
};

void BM_TweenFrame(benchmark::State& state) {
    engine::TweenSystem tweens;
    // Holds a shared reference to each target for the whole run, so none can expire while its
    // tweens are timed.
    std::vector<std::shared_ptr<Dummy>> objects;
    for (int i = 0; i < state.range(0); ++i) {
        auto o = std::make_shared<Dummy>();
        objects.push_back(o);
        // A duration of 1e6 s keeps the tweens from finishing during the run, so the load stays
        // level. This one also asks for a callback on update.
        tweens.moveTo(o, {{"x", 10.f}, {"time", 1e6f}, {"looptype", "pingpong"}, {"onupdate", "Tick"}});
        tweens.scaleTo(o, {{"scale", 2.f}, {"time", 1e6f}});
        tweens.alphaTo(o, {{"alpha", 0.f}, {"time", 1e6f}});
    }
    // The first update is left untimed, so any work done only once per tween does not count
    // towards the frame cost.
    tweens.update(0.016f, 0.016f);
    for (auto _ : state) tweens.update(0.016f, 0.016f);
    // Each object carries three tweens, so 1000 objects count as 3000 items a frame.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

void BM_PathSample(benchmark::State& state) {
    std::vector<engine::Vector3> pts;
    // The points advance in x while y repeats 0, 1, 2, which gives a zigzag rather than a straight
    // line.
    for (int i = 0; i < 12; ++i) pts.push_back({float(i), float(i % 3), 0});
    engine::PathCurve curve(pts);
    float f = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.atDistanceFraction(f));
        // Sweeps the curve in about 1000 small steps and then starts again from 0, so samples fall
        // on all its segments.
        f = f >= 1 ? 0 : f + 0.001f;
    }
}
BENCHMARK(BM_PathSample);

}  // namespace
