/*
 * Turns SDL events into key bytes for the program's queue and an effect for the caller to act on.
 * translateEvent picks the path by event type: text must pass the modifier test and is converted
 * byte by byte, key presses supply the control codes, and window or renderer events report an
 * effect without touching the queue. No state is kept here; the queue belongs to the caller.
 */
#include "sdl/sdl_events.hpp"

#include <string_view>

#include "console/cp437_internal.hpp"
#include "platform/keyboard.hpp"

namespace platform::sdl {

namespace {

EventEffect translateText(const char* utf8, SDL_Keymod modifiers, std::deque<std::uint8_t>& keys) {
    if (!textAllowedWith(modifiers)) return EventEffect::none;
    const std::string_view text(utf8);
    bool queued = false;
    for (std::size_t index = 0; index < text.size();) {
        // The loop has no increment of its own: it ends because this call moves index past the
        // character it read.
        const int code = detail::nextCp437Byte(text, index);
        // Characters without a byte are dropped. Bytes below 32 are the
        // console's control keys; a typed symbol that happens to share their
        // code (such as U+266A, byte 13) is no key.
        if (code < 32) continue;
        keys.push_back(static_cast<std::uint8_t>(code));
        queued = true;
    }
    return queued ? EventEffect::keysQueued : EventEffect::none;
}

EventEffect translateKeyDown(const SDL_KeyboardEvent& key, std::deque<std::uint8_t>& keys) {
    std::uint8_t code = 0;
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: code = kEnter; break;
        case SDLK_BACKSPACE: code = kBackspace; break;
        case SDLK_ESCAPE: code = kEscape; break;
        // A held key repeats its key-down event, which would flip the window back and forth.
        // Enter, Backspace and Escape do repeat into the queue.
        case SDLK_F11: return key.repeat != 0 ? EventEffect::none : EventEffect::toggleFullScreen;
        case SDLK_F12: return key.repeat != 0 ? EventEffect::none : EventEffect::screenshot;
        default: return EventEffect::none;
    }
    keys.push_back(code);
    return EventEffect::keysQueued;
}

EventEffect translateWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE: return EventEffect::quit;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return EventEffect::redraw;
        default: return EventEffect::none;
    }
}

}  // namespace

bool textAllowedWith(SDL_Keymod modifiers) {
    const unsigned mods = modifiers;
    if ((mods & (KMOD_LALT | KMOD_GUI)) != 0) return false;
    // Ctrl + right Alt passes because altGr outweighs the Ctrl bit, but left Alt has already been
    // refused above, even together with AltGr.
    const bool altGr = (mods & (KMOD_RALT | KMOD_MODE)) != 0;
    return (mods & KMOD_CTRL) == 0 || altGr;
}

EventEffect translateEvent(const SDL_Event& event, SDL_Keymod modifiers, std::deque<std::uint8_t>& keys) {
    switch (event.type) {
        case SDL_QUIT: return EventEffect::quit;
        case SDL_TEXTINPUT: return translateText(event.text.text, modifiers, keys);
        case SDL_KEYDOWN: return translateKeyDown(event.key, keys);
        case SDL_WINDOWEVENT: return translateWindowEvent(event.window);
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return EventEffect::redraw;
        default: return EventEffect::none;
    }
}

}  // namespace platform::sdl
