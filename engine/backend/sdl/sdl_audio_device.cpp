#include "engine/backend/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
// The rate of every shipped sound: mixing at it resamples nothing.
constexpr int kMixRate = 22050;
// Frames per mix: 23 ms, so an effect starts within about a frame and a half of its call. Twice this halves
// the audio thread's wake-ups and its cost with music on (0.45 to 0.27 % of a core here), but doubles the delay.
constexpr int kMixFrames = 512;
// Real seconds of silence after which the device closes, so that its thread stops waking; the next sound
// opens it again (a few milliseconds).
constexpr double kCloseAfterSilence = 3.0;

int mixVolume(float v) { return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// SDL keeps some state (error text, hints) until SDL_Quit; release it when nothing else of SDL is running.
void quitSdlIfUnused() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

struct SdlAudioDevice::Impl {
    enum class State { Closed, Open, Unavailable };
    State state = State::Closed;
    bool mixerUp = false;     // the audio subsystem and the decoders, kept over idle closes
    std::thread closer;       // closes the device after a silence, off the main thread
    double silentFor = 0;     // real seconds the open device has had nothing to play
    bool paused = false;      // the app is in the background
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    std::unordered_map<std::string, Mix_Music*> tracks;
    std::unordered_set<std::string> refused;  // logged once each
    std::vector<VoiceId> channelVoice;        // the voice each channel was last given
    VoiceId nextVoice = 1;
    bool musicOn = false;
    VoiceId streamVoice = kNoVoice;  // a looping source whose clip plays as streamed music

    // Long loops (the Ogg music files) stream through the mixer's music channel instead of being decoded whole.
    static bool streams(const AudioClip& clip, bool loop) {
        std::string ext = clip.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return loop && ext == ".ogg";
    }
    bool streamPlaying(VoiceId voice) const {
        return state == State::Open && voice != kNoVoice && voice == streamVoice && Mix_PlayingMusic() != 0;
    }

    bool open() {
        if (state != State::Closed) return state == State::Open;
        finishClosing();
        state = State::Unavailable;
        if (!mixerUp) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                logWarning(std::string("audio: no audio device (") + SDL_GetError() + "); sound is off");
                quitSdlIfUnused();
                return false;
            }
            if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
                logInfo(std::string("audio: OGG support unavailable: ") + Mix_GetError());
            mixerUp = true;
        }
        if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 2, kMixFrames) != 0) {
            logWarning(std::string("audio: cannot open the mixer (") + Mix_GetError() + "); sound is off");
            shutDownMixer();
            return false;
        }
        channelVoice.assign(size_t(Mix_AllocateChannels(kInitialChannels)), kNoVoice);
        silentFor = 0;
        state = State::Open;
        return true;
    }

    // Waits for an idle close still running; every other mixer call comes after it.
    void finishClosing() {
        if (closer.joinable()) closer.join();
    }

    void shutDownMixer() {
        finishClosing();
        if (!mixerUp) return;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        quitSdlIfUnused();
        mixerUp = false;
    }

    bool silent() const { return Mix_Playing(-1) == 0 && Mix_PlayingMusic() == 0; }

    // Nothing plays: close the device so that its thread no longer wakes, on a thread of its own, since
    // closing waits for the sound card's thread. The sounds are loaded again when next played, for the
    // device may come back in another format.
    void closeWhileIdle() {
        freeSounds();
        channelVoice.clear();
        musicOn = false;
        streamVoice = kNoVoice;
        state = State::Closed;
        closer = std::thread([] { Mix_CloseAudio(); });
    }

    void pauseAll(bool pause) {
        if (pause) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

    void freeSounds() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, c] : chunks) Mix_FreeChunk(c);
        for (auto& [path, m] : tracks) Mix_FreeMusic(m);
        chunks.clear();
        tracks.clear();
    }

    void close() {
        if (state == State::Open) {
            freeSounds();
            Mix_CloseAudio();
            state = State::Closed;
        }
        shutDownMixer();
    }

    bool refuse(const AudioClip& clip, const char* why) {
        std::string key = clip.path().empty() ? clip.name() : clip.path().string();
        if (refused.insert(key).second) logWarning("audio: cannot play '" + clip.name() + "': " + why);
        return false;
    }

    Mix_Chunk* chunk(const AudioClip& clip) {
        if (!open()) return nullptr;
        if (clip.path().empty()) {
            refuse(clip, "no file");
            return nullptr;
        }
        std::string key = clip.path().string();
        if (auto it = chunks.find(key); it != chunks.end()) return it->second;
        if (refused.contains(key)) return nullptr;
        // The stream stays ours: the mixer forgets to close it when a file is too short to be a sound.
        Mix_Chunk* c = nullptr;
        if (SDL_RWops* rw = SDL_RWFromFile(key.c_str(), "rb")) {
            c = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!c) {
            refuse(clip, Mix_GetError());
            return nullptr;
        }
        chunks.emplace(key, c);
        return c;
    }

    Mix_Music* track(const AudioClip& clip) {
        if (!open()) return nullptr;
        if (clip.path().empty()) {
            refuse(clip, "no file");
            return nullptr;
        }
        std::string key = clip.path().string();
        if (auto it = tracks.find(key); it != tracks.end()) return it->second;
        if (refused.contains(key)) return nullptr;
        Mix_Music* m = Mix_LoadMUS(key.c_str());
        if (!m) {
            refuse(clip, Mix_GetError());
            return nullptr;
        }
        tracks.emplace(key, m);
        return m;
    }

    int freeChannel() {
        for (size_t ch = 0; ch < channelVoice.size(); ++ch)
            if (!Mix_Playing(int(ch))) return int(ch);
        if (int(channelVoice.size()) >= kMaxChannels) return -1;
        int first = int(channelVoice.size());
        channelVoice.resize(size_t(Mix_AllocateChannels(std::min(kMaxChannels, first * 2))), kNoVoice);
        return int(channelVoice.size()) > first ? first : -1;
    }

    int channelOf(VoiceId voice) const {
        if (state != State::Open || voice == kNoVoice) return -1;
        auto it = std::find(channelVoice.begin(), channelVoice.end(), voice);
        return it == channelVoice.end() ? -1 : int(it - channelVoice.begin());
    }
};

SdlAudioDevice::SdlAudioDevice() : impl_(std::make_unique<Impl>()) {}
SdlAudioDevice::~SdlAudioDevice() { impl_->close(); }

bool SdlAudioDevice::available() { return impl_->open(); }

bool SdlAudioDevice::isOpen() const { return impl_->state == Impl::State::Open; }

void SdlAudioDevice::releaseForExit() {
    impl_->finishClosing();
    if (impl_->state == Impl::State::Open) {
        // With nothing left to play, the device mixes silence until the process ends, which closes it.
        impl_->freeSounds();
        impl_->mixerUp = false;
    }
    // A device closed while idle leaves only the subsystem, which the destructor shuts down at no cost.
    impl_->state = Impl::State::Unavailable;
}

void SdlAudioDevice::update(float realDeltaTime) {
    if (impl_->state != Impl::State::Open || impl_->paused) return;
    if (!impl_->silent()) {
        impl_->silentFor = 0;
        return;
    }
    impl_->silentFor += realDeltaTime;
    if (impl_->silentFor >= kCloseAfterSilence) impl_->closeWhileIdle();
}

double SdlAudioDevice::secondsUntilDue() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (impl_->state != Impl::State::Open || impl_->paused) return kNever;
    // Music plays until a call stops it, and that call comes in a frame; an effect ends on its own.
    if (Mix_PlayingMusic() != 0) return kNever;
    return std::max(0.0, kCloseAfterSilence - impl_->silentFor);
}

void SdlAudioDevice::setPaused(bool paused) {
    if (impl_->paused == paused) return;
    impl_->paused = paused;
    if (impl_->state == Impl::State::Open) impl_->pauseAll(paused);
}

bool SdlAudioDevice::load(const AudioClip& clip) {
    // An Ogg file is music: opening its stream is all the loading it needs.
    if (Impl::streams(clip, true)) return impl_->track(clip) != nullptr;
    return impl_->chunk(clip) != nullptr;
}

VoiceId SdlAudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    if (Impl::streams(clip, loop)) {
        Mix_Music* m = impl_->track(clip);
        if (!m) return kNoVoice;
        Mix_VolumeMusic(mixVolume(volume));
        if (Mix_PlayMusic(m, -1) != 0) {
            impl_->refuse(clip, Mix_GetError());
            return kNoVoice;
        }
        if (impl_->paused) Mix_PauseMusic();
        // The music channel holds one track: whatever played there (a music call or another loop) ends.
        impl_->musicOn = false;
        impl_->streamVoice = impl_->nextVoice++;
        return impl_->streamVoice;
    }
    Mix_Chunk* c = impl_->chunk(clip);
    if (!c) return kNoVoice;
    int ch = impl_->freeChannel();
    if (ch < 0) return kNoVoice;  // every channel busy: drop the sound rather than cut another
    // The volume goes first so that the sound never starts loud.
    Mix_Volume(ch, mixVolume(volume));
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        impl_->refuse(clip, Mix_GetError());
        return kNoVoice;
    }
    if (impl_->paused) Mix_Pause(ch);  // in the background: it starts when the app comes back
    VoiceId id = impl_->nextVoice++;
    impl_->channelVoice[size_t(ch)] = id;
    return id;
}

void SdlAudioDevice::stop(VoiceId voice) {
    if (impl_->streamPlaying(voice)) {
        Mix_HaltMusic();
        impl_->streamVoice = kNoVoice;
        return;
    }
    int ch = impl_->channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    impl_->channelVoice[size_t(ch)] = kNoVoice;
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    if (impl_->streamPlaying(voice)) {
        Mix_VolumeMusic(mixVolume(volume));
        return;
    }
    int ch = impl_->channelOf(voice);
    if (ch >= 0 && Mix_Playing(ch)) Mix_Volume(ch, mixVolume(volume));
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    if (impl_->streamPlaying(voice)) return true;
    int ch = impl_->channelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioDevice::playMusic(const AudioClip& clip, float volume) {
    Mix_Music* m = impl_->track(clip);
    if (!m) return;
    Mix_VolumeMusic(mixVolume(volume));
    if (Mix_PlayMusic(m, -1) != 0) {
        impl_->refuse(clip, Mix_GetError());
        return;
    }
    if (impl_->paused) Mix_PauseMusic();
    impl_->musicOn = true;
    impl_->streamVoice = kNoVoice;
}

void SdlAudioDevice::stopMusic() {
    if (impl_->state != Impl::State::Open) return;
    Mix_HaltMusic();
    impl_->musicOn = false;
    impl_->streamVoice = kNoVoice;
}

void SdlAudioDevice::setMusicVolume(float volume) {
    if (impl_->state == Impl::State::Open) Mix_VolumeMusic(mixVolume(volume));
}

bool SdlAudioDevice::isMusicPlaying() const {
    return impl_->state == Impl::State::Open && impl_->musicOn && Mix_PlayingMusic() != 0;
}

}  // namespace engine
