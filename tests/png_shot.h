#pragma once
// What a screenshot test reads back from the PNG the SDL backend wrote: its size, how varied it is, how much of it
// differs from the background, and whether the missing-sprite placeholder shows.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace shots {

struct Shot {
    int width = 0, height = 0;
    int distinctColours = 0;
    double coveredFraction = 0;  // pixels that differ from the top-left corner's colour
    int magenta = 0;             // pixels of the missing-sprite placeholder colour
};

// Samples every step-th pixel of every step-th row; an unreadable file gives an empty shot.
inline Shot readShot(const std::filesystem::path& file, int step = 3) {
    Shot s;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    if (!png) return s;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(png);
    if (!rgb) return s;
    s.width = rgb->w;
    s.height = rgb->h;
    const auto* base = static_cast<const Uint8*>(rgb->pixels);
    std::set<Uint32> colours;
    long covered = 0, total = 0;
    for (int y = 0; y < rgb->h; y += step)
        for (int x = 0; x < rgb->w; x += step) {
            const Uint8* p = base + y * rgb->pitch + x * 3;
            colours.insert(Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2]);
            covered += (std::abs(p[0] - base[0]) + std::abs(p[1] - base[1]) + std::abs(p[2] - base[2])) > 24;
            s.magenta += p[0] > 240 && p[1] < 16 && p[2] > 240;
            ++total;
        }
    s.distinctColours = int(colours.size());
    s.coveredFraction = total ? double(covered) / double(total) : 0;
    SDL_FreeSurface(rgb);
    return s;
}

}  // namespace shots

// A picture test: the dummy video driver (skipped without it), a fresh data folder and the source assets, and the
// window options of a hidden fixed-step run that writes its last frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "engine/backend/sdl/sdl_host.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"

namespace shots {

class ShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / ("quartet_shot_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::setDataFolderOverride(dir / "data");
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        ready_ = true;
    }
    void TearDown() override {
        if (!ready_) return;
        engine::assets::setRoot(oldRoot_);
        engine::resetDataFolderOverride();
        std::filesystem::remove_all(dir);
    }
    // A hidden window of that size that runs frames fixed steps and writes the last one to shot().
    engine::SdlHostOptions window(int width, int height, int frames) const {
        engine::SdlHostOptions o;
        o.window.width = width;
        o.window.height = height;
        o.window.hidden = true;
        o.assetsDir = QUARTET_SOURCE_ASSETS;
        o.fixedStep = true;
        o.maxFrames = frames;
        o.screenshotPath = shot().string();
        return o;
    }
    std::filesystem::path shot() const { return dir / "shot.png"; }
    // Copies the picture into QUARTET_SHOT_DIR under name, when that is set.
    void keep(const std::string& name) const {
        if (const char* to = std::getenv("QUARTET_SHOT_DIR"))
            std::filesystem::copy_file(shot(), std::filesystem::path(to) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path dir;

private:
    std::filesystem::path oldRoot_;
    bool ready_ = false;
};

// The same for tests instantiated over window shapes (width, height), each drawing one or more screens.
class WindowShapeShotTest : public ShotTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    int width() const { return GetParam().first; }
    int height() const { return GetParam().second; }
    // A hidden window of the test's shape that runs frames fixed steps and writes the last one to shot().
    engine::SdlHostOptions window(int frames) const { return ShotTest::window(width(), height(), frames); }
    // Keeps the picture as name + "_WxH.png" (when QUARTET_SHOT_DIR is set) and reads it back.
    Shot take(const std::string& name) const {
        keep(name + "_" + std::to_string(width()) + "x" + std::to_string(height()) + ".png");
        return readShot(shot());
    }
};

}  // namespace shots
