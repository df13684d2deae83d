// sfxgen OUTDIR [FILE...]: renders the sound bank (or the named files) into OUTDIR (effects as WAV, music as
// Ogg Vorbis) and,
// for a full run, writes OUTDIR/MANIFEST.md. Prints each file's length and levels.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/sfxgen/bank.h"
#include "tools/sfxgen/levels.h"
#include "tools/sfxgen/wav.h"

namespace {

// A failed open leaves the stream in a failed state and the write then does nothing, so the one
// test at the end covers both. An existing file is replaced; the directory has to exist already.
bool writeFile(const std::string& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [FILE...]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<sfxgen::SoundEntry> chosen;
    // All names are looked up before anything is rendered, so an unknown one ends the run with
    // status 2 and no file written. A name given twice is rendered, written and counted twice.
    for (int i = 2; i < argc; ++i) {
        const sfxgen::SoundEntry* e = sfxgen::findSound(argv[i]);
        if (!e) {
            std::fprintf(stderr, "sfxgen: no sound named %s\n", argv[i]);
            return 2;
        }
        chosen.push_back(*e);
    }
    // Has to be read before the bank is copied in: after that chosen is no longer empty, and a
    // full run would end without its manifest.
    const bool all = chosen.empty();
    if (all) chosen.assign(sfxgen::soundBank().begin(), sfxgen::soundBank().end());

    std::vector<std::vector<std::int16_t>> rendered;
    std::size_t totalBytes = 0;
    for (const sfxgen::SoundEntry& e : chosen) {
        const int rate = sfxgen::kSampleRate;
        rendered.push_back(sfxgen::renderSamples(e));
        const auto bytes = sfxgen::encodeFile(e, rendered.back());
        totalBytes += bytes.size();
        if (!writeFile(dir + "/" + e.file, bytes.data(), bytes.size())) {
            std::fprintf(stderr, "sfxgen: cannot write %s/%s\n", dir.c_str(), e.file);
            return 1;
        }
        // Taken from the 16-bit samples before encoding, so for music the figures leave out what
        // the lossy codec changes.
        const sfxgen::Levels l = sfxgen::measure(rendered.back(), rate);
        std::printf("%-26s %7.3f s  peak %6.4f  rms %6.4f  loudest-50ms %6.4f\n", e.file,
                    static_cast<double>(rendered.back().size()) / rate, l.peak, l.rms, l.loudestRms);
    }
    if (all) {
        const std::string manifest = sfxgen::manifestText(chosen, rendered);
        if (!writeFile(dir + "/MANIFEST.md", manifest.data(), manifest.size())) {
            std::fprintf(stderr, "sfxgen: cannot write the manifest\n");
            return 1;
        }
    }
    std::printf("%zu files, %zu bytes\n", chosen.size(), totalBytes);
    return 0;
}
