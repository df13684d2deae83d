// The SDL mixer on the dummy audio driver, as the program runs it: the CPU its audio thread takes per second
// of real time while the home music streams (decoded and mixed as it plays), while the device is open with
// nothing to play, and once the silence has closed it (playing:0, 1 and 2). One iteration is half a second of
// real time; the time shown is the audio thread's CPU in it, and core_pct that as a share of one core.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/backend/sdl/sdl_audio_device.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSounds = fs::path(QUARTET_SOURCE_ASSETS) / "sounds";

// CPU seconds the process's SDL audio threads have used so far.
double audioThreadSeconds() {
    double ns = 0;
    for (const auto& t : fs::directory_iterator("/proc/self/task")) {
        std::ifstream comm(t.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("SDLAudio", 0) != 0) continue;
        std::ifstream stat(t.path() / "schedstat");
        double onCpu = 0;
        stat >> onCpu;
        ns += onCpu;
    }
    return ns * 1e-9;
}

enum class Playing { HomeMusic, Nothing, NothingAfterTheIdleClose };

void BM_AudioThread(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto what = Playing(state.range(0));
    engine::SdlAudioDevice device;
    if (!device.available()) {
        state.SkipWithError("no dummy audio driver");
        return;
    }
    auto music = engine::AudioClip::fromFile(kSounds / "music_home.ogg");
    auto click = engine::AudioClip::fromFile(kSounds / "ui_click.wav");
    if (what == Playing::HomeMusic) device.playMusic(*music, 1);
    else device.play(*click, 1, false);
    SDL_Delay(500);  // past the start and the click
    if (what == Playing::NothingAfterTheIdleClose) device.update(60);
    SDL_Delay(200);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double before = audioThreadSeconds();
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Delay(500);
        const double used = audioThreadSeconds() - before;
        cpu += used;
        wall += double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
        state.SetIterationTime(used);
    }
    state.counters["core_pct"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_AudioThread)
    ->ArgName("playing")
    ->Arg(int(Playing::HomeMusic))
    ->Arg(int(Playing::Nothing))
    ->Arg(int(Playing::NothingAfterTheIdleClose))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
