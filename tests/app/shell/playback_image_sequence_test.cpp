// The frame-by-frame player over a folder of frames written for the test.
#include "shell/playback_image_sequence.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"

namespace {

namespace fs = std::filesystem;

// Writes small SVG frames into a folder of its own and makes that folder the asset root, so the
// player loads them by the same keys it would use for real art. The asset root is global, hence
// the old one is put back at the end.
class ImageSequenceTest : public ::testing::Test {
protected:
    ImageSequenceTest() {
        // The process id keeps test processes that run side by side out of each other's folders;
        // the removal below clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("quartet_sequence_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Byte order would put frame_10 before frame_2; each frame has its own width.
        frame("spark/frame_2", 20);
        // Written between the other two, so neither the order of creation nor byte order gives the
        // expected 1, 2, 10.
        frame("spark/frame_10", 30);
        frame("spark/frame_1", 10);
        fs::create_directories(root / "sprites" / "empty");
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(root);
    }
    ~ImageSequenceTest() override {
        engine::assets::setRoot(oldRoot_);
        fs::remove_all(root);
    }
    void frame(const std::string& key, int width) {
        fs::path file = root / "sprites" / (key + ".svg");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                            << "\" height=\"8\"><rect width=\"" << width << "\" height=\"8\" fill=\"#fc0\"/></svg>";
    }
    // A scene with one player on an image, configured by setup before it starts.
    template <class F>
    PlaybackImageSequence* play(F setup) {
        // setup is held by reference, so the scene has to be built by the loadScene in this same
        // call. It runs after the defaults, which lets a test override the folder and the rate.
        host.registerScene(0, "Sequence", [&](engine::World& w) {
            auto canvas = engine::ui::canvas(w, "Canvas");
            player = engine::ui::node(canvas, "Star").image("").add<PlaybackImageSequence>();
            player->folderName = "spark";
            player->fps = 10;
            setup(*player);
        });
        host.loadScene(0);
        return player.get();
    }
    // The key of the frame shown now, "" for none.
    std::string shown() {
        const engine::Sprite* s = player->getComponent<engine::Image>()->sprite();
        return s ? s->key : "";
    }
    float width() { return player->getComponent<engine::RectTransform>()->rect().width; }

    fs::path root;
    engine::TestHost host;
    engine::Ref<PlaybackImageSequence> player;

private:
    fs::path oldRoot_;
};

TEST_F(ImageSequenceTest, FramesComeInNaturalOrderAtTheirRateAndLoop) {
    play([](PlaybackImageSequence&) {});
    ASSERT_EQ(player->frames.size(), 3u);
    // Five checks over three frames: the fourth is the first one after the wrap. At 10 frames a
    // second each stays for 0.1 s.
    const char* expected[] = {"spark/frame_1", "spark/frame_2", "spark/frame_10", "spark/frame_1", "spark/frame_2"};
    const float widths[] = {10, 20, 30, 10, 20};
    host.step();  // the zero-delay "Play"
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown(), expected[i]) << "frame " << i;
        EXPECT_EQ(width(), widths[i]) << "sized to the frame";
        host.advance(0.1f);
    }
}

TEST_F(ImageSequenceTest, WithoutLoopItStopsOnTheLastFrame) {
    play([](PlaybackImageSequence& p) { p.loop = false; });
    // Three frames at 10 a second need 0.3 s, so after a full second a looping player would have
    // moved on and still be playing.
    host.advance(1);
    EXPECT_EQ(shown(), "spark/frame_10");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ImageSequenceTest, ARateChangedWhilePlayingAppliesFromTheNextFrame) {
    play([](PlaybackImageSequence&) {});
    host.step();
    // The wait already under way keeps its old length of 0.1 s; the following ones take 1 / 50 =
    // 0.02 s.
    player->fps = 50;  // the star speeds up as it flies
    host.advance(0.1f);
    EXPECT_EQ(shown(), "spark/frame_2");
    host.advance(0.02f);
    EXPECT_EQ(shown(), "spark/frame_10");
    host.advance(0.02f);
    EXPECT_EQ(shown(), "spark/frame_1");
}

TEST_F(ImageSequenceTest, NothingShowsUntilPlayWhenNotPlayingOnStart) {
    play([](PlaybackImageSequence& p) { p.playOnStart = false; });
    host.advance(0.5f);
    EXPECT_EQ(shown(), "");
    player->Play();
    // No step in between: Play sets the first frame before it returns.
    EXPECT_EQ(shown(), "spark/frame_1");
}

TEST_F(ImageSequenceTest, AStartDelayHoldsTheFirstFrameBack) {
    play([](PlaybackImageSequence& p) { p.startDelay = 0.5f; });
    // 0.45 s is just short of the delay, and the next 0.1 s passes it without reaching the second
    // frame.
    host.advance(0.45f);
    EXPECT_EQ(shown(), "");
    host.advance(0.1f);
    EXPECT_EQ(shown(), "spark/frame_1");
}

TEST_F(ImageSequenceTest, ASecondPlayStartsOverInsteadOfRunningTwoSequences) {
    play([](PlaybackImageSequence& p) { p.playOnStart = false; });
    player->Play();
    // The first sequence changed frames at 0.1 s and would do so again at 0.2 s, which is 0.05 s
    // after the restart. The check at that moment would see frame_10 if it were still running. The
    // new sequence reaches frame_2 0.1 s after its own start.
    host.advance(0.15f);
    EXPECT_EQ(shown(), "spark/frame_2");
    player->Play();
    EXPECT_EQ(shown(), "spark/frame_1");
    host.advance(0.05f);
    EXPECT_EQ(shown(), "spark/frame_1") << "one sequence: no frame from the first one in between";
    host.advance(0.1f);
    EXPECT_EQ(shown(), "spark/frame_2");
}

TEST_F(ImageSequenceTest, AnEmptyFolderOrNoRateEndsAtOnce) {
    play([](PlaybackImageSequence& p) { p.folderName = "empty"; });
    host.step(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(host.logs().contains("no frames in 'empty'"));
    // Real frames are put in by hand, so that the rate of 0 is the one reason left for ending.
    player->frames = PlaybackImageSequence::LoadFrames("spark");
    player->fps = 0;
    player->Play();
    host.step(3);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
