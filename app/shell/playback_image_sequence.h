#pragma once
// PlaybackImageSequence: plays the sprites of a folder under assets/sprites/ on an image, frame by frame at
// fps, sizing the image to each frame's native size; loops unless told not to. Frames are in natural order
// of their names ("star_2" before "star_10"). fps may change while it plays: each wait is taken per frame.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

class PlaybackImageSequence : public engine::Component {
public:
    // "Play", also called after startDelay.
    static void Methods(engine::MethodTable<PlaybackImageSequence>& m);

    std::string folderName;
    float fps = 30;
    bool loop = true;
    bool playOnStart = true;
    float startDelay = 0;
    engine::Ref<engine::Image> image;  // the image on this object when left empty
    std::vector<const engine::Sprite*> frames;

    // The sprites of assets/sprites/<folder>/ in natural order of their keys.
    static std::vector<const engine::Sprite*> LoadFrames(const std::string& folder);

    void Start() override;
    // Plays from the first frame; a Play while playing starts over (one sequence at a time). With no frames,
    // no image or fps <= 0 nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    engine::Routine PlayRoutine();
    engine::RoutineHandle routine_;
    bool warned_ = false;
};
