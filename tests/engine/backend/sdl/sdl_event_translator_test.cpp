/*
 * Feeds hand-built SDL events to SdlEventTranslator and checks which PlatformEvent comes out, or
 * that none does. Small builders zero an SDL_Event and fill in just the fields a test needs.
 * Translation keeps state between calls: the window scale, whether the pointer is down, which
 * finger owns it and whether the window is minimised. The order of calls inside a test therefore
 * matters, and each translator test starts with a fresh translator. The closing tests put events
 * through the SDL queue into a hidden SdlWindow and check its screen metrics and the parsing of
 * safe-area insets.
 */
#include "engine/backend/sdl/sdl_event_translator.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/backend/sdl/sdl_window.h"
#include "sdl_test_env.h"

namespace engine {
namespace {

using T = PlatformEvent::Type;

// Positions are in window units, before any high-DPI scaling. Passing SDL_TOUCH_MOUSEID as which
// marks the event as one SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// mod is a mask of KMOD_ bits, and a non-zero repeat marks a key-down that comes from the key
// being held.
SDL_Event key(Uint32 type, SDL_Keycode k, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}
SDL_Event windowEvent(Uint8 ev) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = ev;
    return e;
}

TEST(SdlEventTranslator, MousePointerIsScaledToDrawablePixels) {
    SdlEventTranslator t;
    // Window size first, drawable size second: 900 / 450 = 2, so a press at (100, 200) must come
    // out at (200, 400).
    t.setWindowSize({450, 800}, {900, 1600});  // a 2x high-DPI window
    auto down = t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, T::PointerDown);
    EXPECT_EQ(down->position, Vector2(200, 400));
    // The motion event itself carries no button state here, so pressed can only come from the
    // translator remembering the button-down.
    auto drag = t.translate(mouseMove(110, 210));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->type, T::PointerMove);
    EXPECT_TRUE(drag->pressed);
    EXPECT_EQ(t.pointerPosition(), Vector2(220, 420));
    auto up = t.translate(mouseButton(SDL_MOUSEBUTTONUP, 110, 210));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, T::PointerUp);
    EXPECT_FALSE(t.pointerDown());
    auto hover = t.translate(mouseMove(5, 5));
    ASSERT_TRUE(hover);
    EXPECT_FALSE(hover->pressed);
    // The right button is a secondary press of its own, never the pointer; touch-synthesised mouse events are
    // not the pointer either.
    auto right = t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->type, T::SecondaryDown);
    EXPECT_FALSE(t.pointerDown());
    // Only the press of the right button gives an event; its release gives none.
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT)));
    // A touch already arrives as finger events, so passing on its mouse twin as well would report
    // one touch twice.
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(t.translate(mouseMove(1, 1, SDL_TOUCH_MOUSEID)));
}

TEST(SdlEventTranslator, FirstFingerIsThePointerAndOthersAreIgnored) {
    SdlEventTranslator t;
    t.setWindowSize({450, 800}, {900, 1600});
    auto down = t.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, T::PointerDown);
    // Fractions are scaled by the drawable size: 0.5 * 900 = 450 and 0.25 * 1600 = 400.
    EXPECT_EQ(down->position, Vector2(450, 400));
    EXPECT_FALSE(t.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)));
    EXPECT_FALSE(t.translate(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)));
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 3, 3)));  // the mouse waits for the finger
    auto move = t.translate(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, T::PointerMove);
    EXPECT_TRUE(move->pressed);
    // Lifting a finger that does not own the pointer must not end the press that finger 7 still
    // holds.
    EXPECT_FALSE(t.translate(finger(SDL_FINGERUP, 8, 0.2f, 0.2f)));
    auto up = t.translate(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, T::PointerUp);
    EXPECT_EQ(up->position, Vector2(450, 800));
    // Free again for the next finger.
    EXPECT_TRUE(t.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)));
}

TEST(SdlEventTranslator, KeysMapToEngineKeys) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // Several SDL keys may share one engine key, as Escape and the Android back key do. A key with
    // no engine counterpart, F13 here, still yields an event, with Key::Unknown.
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_F11, Key::F11},
        {SDLK_a, Key::A},         {SDLK_z, Key::Z},          {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},      {SDLK_KP_5, Key::Num5},    {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_SPACE, Key::Space}, {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},    {SDLK_F13, Key::Unknown},
    };
    SdlEventTranslator t;
    for (const auto& c : cases) {
        auto e = t.translate(key(SDL_KEYDOWN, c.sdl));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->type, T::KeyDown);
        EXPECT_EQ(e->key, c.key) << SDL_GetKeyName(c.sdl) << " -> " << keyName(e->key);
    }
    // The left and right variants of a modifier fold into one engine bit each.
    auto up = t.translate(key(SDL_KEYUP, SDLK_s, KMOD_LCTRL | KMOD_RSHIFT, 0));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, T::KeyUp);
    EXPECT_EQ(up->mods, KeyModCtrl | KeyModShift);
    EXPECT_TRUE(t.translate(key(SDL_KEYDOWN, SDLK_x, 0, 1))->repeat);
}

TEST(SdlEventTranslator, WindowLifecycleBecomesPauseFocusAndQuit) {
    SdlEventTranslator t;
    // An event that translates to nothing reads as Quit here, so it fails the comparisons with the
    // other types.
    auto kind = [&](const SDL_Event& e) { return t.translate(e).value_or(PlatformEvent::simple(T::Quit)).type; };
    EXPECT_EQ(kind(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), T::FocusLost);
    EXPECT_EQ(kind(windowEvent(SDL_WINDOWEVENT_MINIMIZED)), T::Pause);
    // Pause and Resume come in pairs: a second minimise with no restore between them is dropped.
    EXPECT_FALSE(t.translate(windowEvent(SDL_WINDOWEVENT_MINIMIZED)));  // once per minimise
    EXPECT_EQ(kind(windowEvent(SDL_WINDOWEVENT_RESTORED)), T::Resume);
    EXPECT_FALSE(t.translate(windowEvent(SDL_WINDOWEVENT_RESTORED)));  // restore without minimise: no resume
    EXPECT_EQ(kind(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)), T::FocusGained);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(kind(quit), T::Quit);
    SDL_Event bg{};
    // The earlier minimise has been matched by a restore, so going to the background gives a new
    // Pause.
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_EQ(kind(bg), T::Pause);
}

TEST(SdlEventTranslator, TextInputCarriesUtf8) {
    SdlEventTranslator t;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text lives in a small fixed array inside the event, so it has to be short. Its
    // multi-byte characters must come through byte for byte.
    std::strcpy(e.text.text, "\xC3\xA9t\xC3\xA9");
    auto out = t.translate(e);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->type, T::TextInput);
    EXPECT_EQ(out->text, "\xC3\xA9t\xC3\xA9");
}

TEST(SdlEventTranslator, TheWheelGivesItsStepsTheNaturalWayRound) {
    SdlEventTranslator t;
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    auto out = t.translate(e);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->type, T::Scroll);
    EXPECT_EQ(out->scroll, Vector2(0, -2));
    // SDL reports a flipped wheel with its values reversed, so the sign is turned back: -2 becomes
    // 2.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(t.translate(e)->scroll, Vector2(0, 2)) << "a flipped wheel reads as the plain one";
    e.wheel.y = 0;
    EXPECT_FALSE(t.translate(e)) << "no steps, no event";
}

// Through the real SDL queue on the dummy driver, as the window sees them.
TEST(SdlWindow, PushedEventsArriveTranslated) {
    testing::useDummyVideo();
    SdlWindow win({.width = 300, .height = 500, .hidden = true});
    std::vector<PlatformEvent> drained;
    // Creating the window may queue events of its own. Draining them first lets the checks below
    // count on exactly three events at indexes 0 to 2.
    win.pollEvents(drained);  // start-up window events
    SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, 30, 40);
    down.button.windowID = SDL_GetWindowID(win.handle());
    SDL_Event esc = key(SDL_KEYDOWN, SDLK_ESCAPE);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "q");
    // SDL_PushEvent copies the event into the queue and returns 1 when it was added; 0 would mean
    // an event filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&esc), 1);
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    // Waiting only reports that something is queued and takes nothing out: the poll that follows
    // still gets all three events. With the queue empty, a zero timeout returns false at once.
    EXPECT_TRUE(win.waitEvent(0));
    std::vector<PlatformEvent> got;
    win.pollEvents(got);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, T::PointerDown);
    EXPECT_EQ(got[0].position, Vector2(30, 40));
    EXPECT_TRUE(win.pointerDown());
    EXPECT_EQ(got[1].key, Key::Back);
    EXPECT_EQ(got[2].text, "q");
    EXPECT_FALSE(win.waitEvent(0));
}

TEST(SdlWindow, ScreenMetricsAndSafeAreaOverride) {
    testing::useDummyVideo();
    SdlWindow win({.width = 450, .height = 800, .hidden = true, .safeArea = SafeInsets{0, 44, 0, 34}});
    ScreenMetrics m = win.screen();
    EXPECT_EQ(m.width, 450);
    EXPECT_EQ(m.height, 800);
    EXPECT_GT(m.dpi, 0);
    // The insets take 44 from the top and 34 from the bottom: y starts at 44 and the height is 800
    // - 44 - 34 = 722.
    EXPECT_EQ(m.safeArea(), Rect(0, 44, 450, 722));
    // With no size and no insets given, the window falls back to 450 by 800 and the whole of it is
    // the safe area.
    SdlWindow plain({.hidden = true});
    EXPECT_EQ(plain.screen().safeArea(), Rect(0, 0, 450, 800));
}

TEST(SafeArea, ParsesFourInsets) {
    EXPECT_EQ(parseSafeArea("0,44,0,34"), (SafeInsets{0, 44, 0, 34}));
    EXPECT_EQ(parseSafeArea("1.5,2,3,4"), (SafeInsets{1.5f, 2, 3, 4}));
    // The whole string has to be four non-negative numbers: too few, too many, words, a negative
    // inset or trailing text each give no result.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,b,c,d", "1,2,3,-4", "1,2,3,4x"})
        EXPECT_FALSE(parseSafeArea(bad)) << bad;
}

}  // namespace
}  // namespace engine
