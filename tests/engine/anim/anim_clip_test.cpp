/*
 * Builds clips from keys, samples them onto a tree of fake nodes and compares the pose that
 * results. Tracks name their node by a path from the sampled root, where an empty path is the root
 * itself. No clock is involved: sample() takes a time and writes that moment's values, so tests
 * may ask for times in whatever order they like.
 */
#include "engine/anim/anim_clip.h"

#include <gtest/gtest.h>

#include "fake_anim_target.h"

namespace {

using engine::AnimClip;
using engine::Color;
using engine::Vector3;
using fakes::FakeNode;

TEST(AnimClip, InterpolatesBetweenKeysAndHoldsOutside) {
    AnimClip clip("move", 2);
    clip.position("", {{0.5f, {0, 0, 0}}, {1.5f, {10, 20, 0}}});
    FakeNode n;
    struct Case { float time; Vector3 pos; } cases[] = {
        {0, {0, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {5, 10, 0}}, {1.5f, {10, 20, 0}}, {2, {10, 20, 0}}, {9, {10, 20, 0}},
    };
    for (const auto& c : cases) {
        clip.sample(n, c.time);
        EXPECT_TRUE(engine::nearlyEqual(n.pos, c.pos)) << c.time;
    }
}

TEST(AnimClip, AKeyEaseShapesTheWayToTheNextKey) {
    AnimClip clip("fade");
    // The ease belongs to the key it leaves from: halfway to the second key it gives 0.5 * 0.5 =
    // 0.25, while the next stretch has none and gives a plain 0.5.
    clip.alpha("", {{0, 0, engine::easeInQuad}, {1, 1}, {2, 0}});
    FakeNode n;
    clip.sample(n, 0.5f);
    EXPECT_NEAR(n.tint.a, 0.25f, 1e-5f);
    clip.sample(n, 1.5f);
    EXPECT_NEAR(n.tint.a, 0.5f, 1e-5f);
    EXPECT_EQ(clip.length(), 2);  // from the last key
}

TEST(AnimClip, LoopingClipsWrap) {
    AnimClip clip("spin", 1, true);
    clip.rotationZ("", {{0, 0}, {1, 360}});
    FakeNode n;
    n.euler = {5, 6, 0};
    // 2.25 s in a looping clip of 1 s is 0.25 s, a quarter of 360. The z track leaves x and y as
    // they were.
    clip.sample(n, 2.25f);
    EXPECT_EQ(n.euler, Vector3(5, 6, 90));
}

TEST(AnimClip, DrivesChildrenByPathAndSkipsMissingOnes) {
    AnimClip clip("panel", 1);
    clip.scale("Frame/Title", {{0, {0, 0, 1}}, {1, {2, 2, 1}}})
        .color("Frame", {{0, Color(0, 0, 0, 1)}, {1, Color(1, 0, 0, 1)}})
        .active("Badge", {{0, false}, {0.5f, true}})
        .alpha("Missing/Child", {{0, 0}});
    FakeNode root;
    FakeNode& title = root.child("Frame").child("Title");
    FakeNode& badge = root.child("Badge");
    clip.sample(root, 0.25f);
    EXPECT_EQ(title.scale, Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(root.child("Frame").tint, Color(0.25f, 0, 0, 1));
    // Booleans do not blend; the value switches at its key.
    EXPECT_FALSE(badge.active);
    clip.sample(root, 0.5f);
    EXPECT_TRUE(badge.active);
    // A track whose path leads nowhere must not fall back to the root, which would have turned its
    // alpha to 0.
    EXPECT_EQ(root.tint, Color::white());
}

}  // namespace
