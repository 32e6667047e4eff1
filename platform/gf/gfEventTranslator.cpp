/*
 * Drains SDL's pending events, turns each into zero or more library events and pushes those onto
 * the queue. pump gathers the whole batch before translating, because a key press is joined with
 * the text event directly behind it. For each event the window first learns whether it must
 * repaint, then translate builds the results, which pass the queue's filters. translate changes no
 * member; it reports through usedNext that it also consumed the following event, and pump then
 * skips that one.
 */
#include "gfEventTranslator.h"

#include <algorithm>
#include <cstring>

#include "gfEventQueue.h"
#include "gfKeyMap.h"
#include "gfWindow.h"

namespace vek {

namespace {

constexpr uint8_t kLegacyPressed = 1;
constexpr uint32_t kHighestLatinCharacter = 255;

// Zeroing the whole record means that callers set just the fields that matter, and the rest read
// as 0.
gfEvent blank(int32_t type) {
    gfEvent e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

// The character that starts UTF-8 text at s, 0 when there is none or it lies above Latin-1;
// length is how many bytes it takes (at least one, so that a walk always moves on).
uint8_t latinCharacterAt(const unsigned char* s, size_t* length) {
    *length = 1;
    uint32_t c = 0;
    if (s[0] < 0x80) {
        c = s[0];
    } else if ((s[0] & 0xE0) == 0xC0 && (s[1] & 0xC0) == 0x80) {
        // Five bits of the lead byte and six of the next: 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9,
        // or 233. Two bytes can reach 0x7FF, so the limit is still tested below.
        c = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
        *length = 2;
    } else {
        while ((s[*length] & 0xC0) == 0x80) ++*length;
        // A longer sequence has been stepped over as a whole by now; the terminating zero is no
        // continuation byte, so the walk stops there at the latest.
        return 0;
    }
    return c <= kHighestLatinCharacter ? static_cast<uint8_t>(c) : 0;
}

uint8_t firstLatinCharacter(const char* text) {
    size_t length = 0;
    return latinCharacterAt(reinterpret_cast<const unsigned char*>(text), &length);
}

// Text that no key press came with (a composed or remapped character, an input method's
// commit) types each of its characters as a press and a release that carry only it.
std::vector<gfEvent> typedText(const char* text) {
    std::vector<gfEvent> typed;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    size_t length = 0;
    for (size_t i = 0; s[i]; i += length) {
        uint8_t c = latinCharacterAt(s + i, &length);
        // Characters beyond Latin-1 type nothing, but the walk still moves on by their length.
        if (!c) continue;
        gfEvent press = blank(gfKeyDown);
        press.key.state = kLegacyPressed;
        press.key.character = c;
        gfEvent release = blank(gfKeyUp);
        typed.push_back(press);
        typed.push_back(release);
    }
    return typed;
}

// Event coordinates become picture coordinates. With no window to map them, negatives are raised
// to 0, since the callers narrow to uint16_t and -1 would turn into 65535.
void toPicture(const gfWindow* window, int* x, int* y) {
    if (window) {
        window->eventToPicture(x, y);
    } else {
        *x = std::max(*x, 0);
        *y = std::max(*y, 0);
    }
}

gfEvent systemMessage(int32_t message, int32_t param) {
    gfEvent e = blank(gfSysWM);
    e.syswm.message = message;
    e.syswm.param = param;
    return e;
}

// SDL2 numbers the extra buttons 4 and 5, which here mean the wheel, so they move to 6 and 7.
uint8_t legacyButton(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_X1: return gfEventTranslator::kExtraButton1;
    case SDL_BUTTON_X2: return gfEventTranslator::kExtraButton2;
    default: return button;
    }
}

}  // namespace

void gfEventTranslator::noteRepaint(const SDL_Event& event, gfWindow& window) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        window.markAllChanged();  // the uploaded picture may be gone
        return;
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        window.markExposed();
        break;
    default:
        break;
    }
}

void gfEventTranslator::pump(gfEventQueue& queue, gfWindow* window) {
    SDL_PumpEvents();
    // The batch is a member, so its storage is reused from one pump to the next.
    pending_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) pending_.push_back(event);
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (window) noteRepaint(pending_[i], *window);
        bool usedNext = false;
        const SDL_Event* next = i + 1 < pending_.size() ? &pending_[i + 1] : nullptr;
        for (const gfEvent& e : translate(pending_[i], next, &usedNext, window))
            queue.push(e, true);
        // The text already went out as the key press's character; translating it again would type
        // it twice.
        if (usedNext) ++i;
    }
}

std::vector<gfEvent> gfEventTranslator::translate(const SDL_Event& event, const SDL_Event* next,
                                                  bool* usedNext,
                                                  const gfWindow* window) const {
    *usedNext = false;
    switch (event.type) {
    case SDL_QUIT:
        return {blank(gfQuit)};
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys do not repeat, as in SDL 1.2 by default.
        if (event.key.repeat) return {};
        gfEvent e = blank(event.type == SDL_KEYDOWN ? gfKeyDown : gfKeyUp);
        e.key.state = event.type == SDL_KEYDOWN ? kLegacyPressed : 0;
        e.key.sym = gfKeyMap::legacySymbol(event.key.keysym.sym);
        e.key.mod = gfKeyMap::legacyModifiers(event.key.keysym.mod);
        // Only text directly behind the press is joined to it. It counts as used even when its
        // first character is not Latin-1 and the press carries 0.
        if (event.type == SDL_KEYDOWN && next && next->type == SDL_TEXTINPUT) {
            e.key.character = firstLatinCharacter(next->text.text);
            *usedNext = true;
        }
        return {e};
    }
    case SDL_TEXTINPUT:
        return typedText(event.text.text);
    case SDL_MOUSEMOTION: {
        gfEvent e = blank(gfMouseMotion);
        int x = event.motion.x, y = event.motion.y;
        toPicture(window, &x, &y);
        // Keeps the left, middle and right button bits; those of the extra buttons are dropped.
        e.motion.state = static_cast<uint8_t>(event.motion.state & 7u);
        e.motion.x = static_cast<uint16_t>(x);
        e.motion.y = static_cast<uint16_t>(y);
        // Relative motion is passed on as SDL gives it, without the mapping to the picture.
        e.motion.xrel = static_cast<int16_t>(event.motion.xrel);
        e.motion.yrel = static_cast<int16_t>(event.motion.yrel);
        return {e};
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        gfEvent e = blank(event.type == SDL_MOUSEBUTTONDOWN ? gfMouseButtonDown : gfMouseButtonUp);
        int x = event.button.x, y = event.button.y;
        toPicture(window, &x, &y);
        e.button.button = legacyButton(event.button.button);
        e.button.state = event.type == SDL_MOUSEBUTTONDOWN ? kLegacyPressed : 0;
        e.button.x = static_cast<uint16_t>(x);
        e.button.y = static_cast<uint16_t>(y);
        return {e};
    }
    case SDL_MOUSEWHEEL: {
        int dy = event.wheel.y;
        // A flipped wheel reports its values negated; this restores the usual sign, positive being
        // up.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        if (dy == 0) return {};
        int x = 0, y = 0;
        // The position comes from the window, and stays 0, 0 without one.
        if (window) window->mouse(&x, &y);
        gfEvent press = blank(gfMouseButtonDown);
        // One SDL wheel event gives one click whatever its distance: dy = 3 is still a single
        // press and release of button 4.
        press.button.button = dy > 0 ? kWheelUp : kWheelDown;
        press.button.state = kLegacyPressed;
        press.button.x = static_cast<uint16_t>(x);
        press.button.y = static_cast<uint16_t>(y);
        gfEvent release = press;
        release.type = gfMouseButtonUp;
        release.button.state = 0;
        return {press, release};
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return {systemMessage(kActivateMessage, 1)};
        case SDL_WINDOWEVENT_FOCUS_LOST: return {systemMessage(kActivateMessage, 0)};
        // The same event also makes noteRepaint mark the window exposed, before this message is
        // queued.
        case SDL_WINDOWEVENT_MAXIMIZED:
            return {systemMessage(kSystemCommandMessage, kMaximizeCommand)};
        default: return {};
        }
    default:
        return {};
    }
}

}  // namespace vek
