/*
 * Shows a list of sprites one after another on an Image from a coroutine. Start picks the image
 * and the frames and can schedule Play by its registered name. Play stops an earlier run first, so
 * at most one routine drives the image.
 */
#include "shell/playback_image_sequence.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Compares runs of digits by value, everything else byte by byte.
bool naturalLess(const std::string& a, const std::string& b) {
    // For "f2" and "f10" the letters match, then the runs "2" and "10" are compared as numbers, so
    // "f2" comes first; plain byte order would put "f10" first.
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])), db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
            std::string_view na(a.data() + i, ie - i), nb(b.data() + j, je - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            // With leading zeros gone, the longer run is the larger number, and runs of equal
            // length compare digit by digit. Nothing is converted to an integer, so long runs
            // cannot overflow.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ie;
            j = je;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One key has run out here; the one with less left goes first, so "f" precedes "f2".
    return a.size() - i < b.size() - j;
}

}  // namespace

void PlaybackImageSequence::Methods(engine::MethodTable<PlaybackImageSequence>& m) {
    m.add("Play", &PlaybackImageSequence::Play);
}

std::vector<const engine::Sprite*> PlaybackImageSequence::LoadFrames(const std::string& folder) {
    std::vector<const engine::Sprite*> out = engine::Sprites::inFolder(folder);
    // Keys such as "f1" and "f01" compare as equal; the stable sort keeps them in the order
    // inFolder gave.
    std::stable_sort(out.begin(), out.end(),
                     [](const engine::Sprite* x, const engine::Sprite* y) { return naturalLess(x->key, y->key); });
    return out;
}

void PlaybackImageSequence::Start() {
    if (!image) image = getComponent<engine::Image>();
    // A folder name replaces frames that were assigned beforehand.
    if (!folderName.empty()) frames = LoadFrames(folderName);
    if (frames.empty()) engine::logWarning("PlaybackImageSequence on " + name() + ": no frames in '" + folderName + "'");
    if (playOnStart) invoke("Play", startDelay);
}

bool PlaybackImageSequence::IsPlaying() const { return routine_.valid() && world().routines().running(routine_); }

void PlaybackImageSequence::Play() {
    Stop();
    if (!image) {
        if (!warned_) engine::logWarning("PlaybackImageSequence on " + name() + ": no image to play on");
        warned_ = true;
        return;
    }
    // Written as a negation so that a NaN fps is refused along with zero and negative ones.
    if (frames.empty() || !(fps > 0)) return;
    routine_ = startRoutine(PlayRoutine());
}

void PlaybackImageSequence::Stop() {
    if (routine_.valid()) stopRoutine(routine_);
    routine_ = {};
}

engine::Routine PlaybackImageSequence::PlayRoutine() {
    // The loop condition tests frames again: repeating with an empty list would spin without ever
    // reaching a wait.
    do {
        for (size_t i = 0; i < frames.size(); ++i) {
            // Fetched anew for each frame, because the image can be destroyed during the wait.
            engine::Image* target = image.get();
            if (!target || !(fps > 0)) co_return;
            target->setSprite(frames[i]);
            target->setNativeSize();
            co_await engine::WaitSeconds{1.f / fps};
        }
    } while (loop && !frames.empty());
}
