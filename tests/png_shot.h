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
