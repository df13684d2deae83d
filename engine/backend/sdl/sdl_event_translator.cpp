/*
 * Turns each SDL event into at most one platform event, or nullopt when there is nothing to
 * report. Mouse and touch share a single pointer: finger_ and down_ record what holds it, so a
 * left click during a touch, or a second finger, is dropped. Positions come out in window pixels,
 * using the sizes from the last setWindowSize. Since the answers depend on this remembered state,
 * events must be passed in the order they arrived.
 */
#include "engine/backend/sdl/sdl_event_translator.h"

namespace engine {

Key keyFromSdl(SDL_Keycode c) {
    // The range tests rely on consecutive values in both enums: the key c is two past SDLK_a, so
    // it becomes Key::A + 2.
    if (c >= SDLK_a && c <= SDLK_z) return Key(int(Key::A) + (c - SDLK_a));
    if (c >= SDLK_0 && c <= SDLK_9) return Key(int(Key::Num0) + (c - SDLK_0));
    // Keypad digits share the keys of the main row. SDL places keypad 0 after keypad 9, so it has
    // its own case below.
    if (c >= SDLK_KP_1 && c <= SDLK_KP_9) return Key(int(Key::Num1) + (c - SDLK_KP_1));
    if (c >= SDLK_F1 && c <= SDLK_F12) return Key(int(Key::F1) + (c - SDLK_F1));
    switch (c) {
        case SDLK_ESCAPE:
        // Android's back button and Escape give the same key.
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_KP_0: return Key::Num0;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_COMMA: return Key::Comma;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD: return Key::Period;
        case SDLK_SLASH: return Key::Slash;
        default: return Key::Unknown;
    }
}

void SdlEventTranslator::setWindowSize(Vector2 points, Vector2 pixels) {
    pixels_ = pixels;
    // Pixels per point: a window 800 points and 1600 pixels wide gives 2, so a mouse x of 100
    // becomes 200. A size of zero falls back to 1 instead of dividing by zero.
    scale_ = {points.x > 0 ? pixels.x / points.x : 1, points.y > 0 ? pixels.y / points.y : 1};
}

std::optional<PlatformEvent> SdlEventTranslator::translate(const SDL_Event& e) {
    using T = PlatformEvent::Type;
    auto mouseAt = [&](int x, int y) { return Vector2{float(x) * scale_.x, float(y) * scale_.y}; };
    switch (e.type) {
        case SDL_QUIT: return PlatformEvent::simple(T::Quit);
        case SDL_APP_WILLENTERBACKGROUND: return PlatformEvent::simple(T::Pause);
        case SDL_APP_DIDENTERFOREGROUND: return PlatformEvent::simple(T::Resume);
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    // A repeated minimise must not report a second pause.
                    if (minimized_) return std::nullopt;
                    minimized_ = true;
                    return PlatformEvent::simple(T::Pause);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // These events also arrive for a window that was never minimised, such as when
                    // it is first shown; only a pause reported here is answered by a resume.
                    if (!minimized_) return std::nullopt;
                    minimized_ = false;
                    return PlatformEvent::simple(T::Resume);
                case SDL_WINDOWEVENT_FOCUS_GAINED: return PlatformEvent::simple(T::FocusGained);
                case SDL_WINDOWEVENT_FOCUS_LOST: return PlatformEvent::simple(T::FocusLost);
                case SDL_WINDOWEVENT_CLOSE: return PlatformEvent::simple(T::Quit);
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // data1/data2 are points; the owner calls setWindowSize with the pixel size first.
                    PlatformEvent r = PlatformEvent::simple(T::Resized);
                    r.size = pixels_;
                    return r;
                }
                default: return std::nullopt;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A right press leaves pointer_ and down_ alone, so it is reported even while a finger
            // or the left button holds the pointer. Its release yields nothing.
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT)
                return PlatformEvent::pointer(T::SecondaryDown, mouseAt(e.button.x, e.button.y), false);
            // This id marks mouse events that SDL makes from touches, which are handled as finger
            // events below.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            if (finger_) return std::nullopt;  // a finger owns the pointer
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Drops a change that changes nothing. If a press was ignored during a touch and the
            // finger has since lifted, down_ is already false, so the late mouse release ends
            // here.
            if (down == down_) return std::nullopt;
            pointer_ = mouseAt(e.button.x, e.button.y);
            down_ = down;
            return PlatformEvent::pointer(down ? T::PointerDown : T::PointerUp, pointer_, down);
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) return std::nullopt;
            pointer_ = mouseAt(e.motion.x, e.motion.y);
            // Moves are reported with the button up too; down_ tells a drag from a hover.
            return PlatformEvent::pointer(T::PointerMove, pointer_, down_);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.type == SDL_FINGERDOWN) {
                // A held mouse button blocks fingers as well. The ignored finger is never stored
                // in finger_, so its later motion and release fail the id test below.
                if (finger_ || down_) return std::nullopt;  // one pointer: later fingers are ignored
                finger_ = e.tfinger.fingerId;
            } else if (!finger_ || *finger_ != e.tfinger.fingerId) {
                return std::nullopt;
            }
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // full pixel size and not by scale_: 0.5 across 1600 pixels is 800.
            pointer_ = {e.tfinger.x * pixels_.x, e.tfinger.y * pixels_.y};
            if (e.type == SDL_FINGERDOWN) {
                down_ = true;
                return PlatformEvent::pointer(T::PointerDown, pointer_, true);
            }
            if (e.type == SDL_FINGERUP) {
                down_ = false;
                // The pointer is free again, but a finger that was ignored while still down stays
                // ignored until it lifts and touches anew.
                finger_.reset();
                return PlatformEvent::pointer(T::PointerUp, pointer_, false);
            }
            return PlatformEvent::pointer(T::PointerMove, pointer_, true);
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k = keyFromSdl(e.key.keysym.sym);
            std::uint8_t mods = 0;
            // Each mask covers the left and right key, so either side sets the same flag.
            if (e.key.keysym.mod & KMOD_SHIFT) mods |= KeyModShift;
            if (e.key.keysym.mod & KMOD_CTRL) mods |= KeyModCtrl;
            if (e.key.keysym.mod & KMOD_ALT) mods |= KeyModAlt;
            // A key without a mapping is still sent, as Key::Unknown with its modifiers.
            return PlatformEvent::keyEvent(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, k, mods,
                                           e.key.repeat != 0);
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || (e.wheel.x == 0 && e.wheel.y == 0)) return std::nullopt;
            // SDL reports opposite signs when scrolling is flipped; multiplying by -1 restores the
            // usual sense, so a flipped y of -1 becomes 1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            return PlatformEvent::wheel({float(e.wheel.x) * flip, float(e.wheel.y) * flip});
        }
        case SDL_TEXTINPUT: {
            PlatformEvent t = PlatformEvent::simple(T::TextInput);
            t.text = e.text.text;
            return t;
        }
        default: return std::nullopt;
    }
}

}  // namespace engine
