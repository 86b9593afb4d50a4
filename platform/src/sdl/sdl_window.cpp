/*
 * Shows the program's screen in a resizable window, enlarged by whole factors and centred on
 * black. A frame is composed in memory, uploaded to one streaming texture and copied to the
 * renderer. present does this for the full picture; presentChanges compares the new frame with
 * shown_, the last one uploaded, and sends just the rectangle that differs once enough whole
 * pictures have been drawn. screenPixelAt runs the same geometry backwards for the mouse, so
 * drawing and pointing must both keep using letterboxRect.
 */
#include "sdl/sdl_window.hpp"

#include <algorithm>
#include <clocale>

#include "sdl/sdl_event_wait.hpp"

namespace platform::sdl {

// The tighter direction decides: room for 3 screens across but 2 down gives 2. A display too small
// for one screen still gets 1.
int windowScale(int usableWidth, int usableHeight) {
    const int byWidth = (usableWidth - kFrameAllowanceX) / kScreenWidth;
    const int byHeight = (usableHeight - kFrameAllowanceY) / kScreenHeight;
    return std::max(1, std::min(byWidth, byHeight));
}

SDL_Rect letterboxRect(int outputWidth, int outputHeight) {
    // Integer division drops the fraction: an output 2.5 screens wide and 3 high gives factor 2,
    // and the rest becomes border.
    const int factor = std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight);
    int width = kScreenWidth * factor;
    int height = kScreenHeight * factor;
    if (factor < 1) {
        // Smaller than one screen: shrink, keeping 4:3.
        const long byWidth = static_cast<long>(std::max(outputWidth, 0)) * kScreenHeight;
        const long byHeight = static_cast<long>(std::max(outputHeight, 0)) * kScreenWidth;
        // Comparing cross products finds the limiting side without a rounded division. That side
        // is filled and the other derived from it; negative sizes count as 0 and give an empty
        // picture.
        if (byWidth <= byHeight) {
            width = std::max(outputWidth, 0);
            height = static_cast<int>(byWidth / kScreenWidth);
        } else {
            height = std::max(outputHeight, 0);
            width = static_cast<int>(byHeight / kScreenHeight);
        }
    }
    return SDL_Rect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

// Each early return destroys the half-built Window, whose destructor skips handles that are still
// null. The SDL error text is copied first, before that cleanup makes further SDL calls.
std::unique_ptr<Window> Window::open(const std::string& title, std::string& error) {
    std::unique_ptr<Window> window(new Window());
    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
    // If both queries fail, the preset rectangle of one screen remains as the size to work with.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const int scale = windowScale(usable.w, usable.h);
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                         kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, kScreenWidth / 2, kScreenHeight / 2);
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    if (window->renderer_ == nullptr)
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (window->renderer_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    window->texture_ = SDL_CreateTexture(window->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         kScreenWidth, kScreenHeight);
    if (window->texture_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // Nearest-pixel scaling keeps the edges of enlarged pixels sharp instead of blending
    // neighbours.
    SDL_SetTextureScaleMode(window->texture_, SDL_ScaleModeNearest);
    // The keyboard, the window and left clicks matter; mouse motion only
    // while a point question waits (followPointer), or it would wake the
    // waits for nothing.
    for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_FINGERMOTION, SDL_FINGERDOWN,
                              SDL_FINGERUP, SDL_TEXTEDITING})
        SDL_EventState(type, SDL_IGNORE);
    window->crosshair_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    // This is -1 outside X11, which makes waitForQueuedEvents fall back to SDL's own wait.
    window->eventConnection_ = x11ConnectionOf(window->window_);
    // translateText gets its characters from the text input events requested here.
    SDL_StartTextInput();
    return window;
}

// The texture goes before its renderer, since destroying a renderer frees its textures too, and
// the window goes last.
Window::~Window() {
    if (crosshair_ != nullptr) SDL_FreeCursor(crosshair_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

// A partial draw skips the clear and relies on earlier presents having left the rest of the
// picture in the buffer.
void Window::draw(const SDL_Rect* source, const SDL_Rect& target, bool whole) {
    if (whole) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderCopy(renderer_, texture_, source, &target);
    SDL_RenderPresent(renderer_);
}

namespace {

SDL_Rect outputRect(SDL_Renderer* renderer, SDL_Window* window) {
    int outputWidth = 0;
    int outputHeight = 0;
    // The renderer's size is in real pixels, which can exceed the window's size in points; the
    // latter is just the fallback.
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) {
        SDL_GetWindowSize(window, &outputWidth, &outputHeight);
    }
    return letterboxRect(outputWidth, outputHeight);
}

constexpr std::size_t kFramePixels = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

}  // namespace

void Window::present(const Device& device, const frame::FrameExtras& extras) {
    const auto start = std::chrono::steady_clock::now();
    // Composing straight into shown_ makes this frame the baseline for the next presentChanges.
    shown_.resize(kFramePixels);
    frame::composeFrame(device, extras, shown_.data(), kScreenWidth);
    SDL_UpdateTexture(texture_, nullptr, shown_.data(), kScreenWidth * 4);
    uploadedPixels_ += kFramePixels;
    draw(nullptr, outputRect(renderer_, window_), true);
    // Set to 1, not incremented: after a resize or repaint the other buffers may hold an old
    // picture, so the count of whole draws starts again.
    wholePresents_ = 1;
    lastPresentCost_ = std::chrono::steady_clock::now() - start;
}

void Window::presentChanges(const Device& device, const frame::FrameExtras& extras) {
    // Before the first present shown_ is empty and there is nothing to compare with.
    if (shown_.size() != kFramePixels) {
        present(device, extras);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    composed_.resize(kFramePixels);
    frame::composeFrame(device, extras, composed_.data(), kScreenWidth);
    // The rectangle of changed pixels.
    int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint32_t* now = composed_.data() + static_cast<std::size_t>(y) * kScreenWidth;
        const std::uint32_t* before = shown_.data() + static_cast<std::size_t>(y) * kScreenWidth;
        // Skipping equal rows also guarantees that the two scans below stop, because a row that
        // gets there has at least one differing pixel.
        if (std::equal(now, now + kScreenWidth, before)) continue;
        top = std::min(top, y);
        // Rows are visited downwards, so the latest differing row is the lowest and needs no max.
        bottom = y;
        int x = 0;
        while (now[x] == before[x]) ++x;
        left = std::min(left, x);
        x = kScreenWidth - 1;
        while (now[x] == before[x]) --x;
        right = std::max(right, x);
    }
    // Nothing is drawn or counted here, and lastPresentCost_ keeps the value of the last real
    // draw.
    if (bottom < 0) return;  // nothing changed
    // shown_ takes the new frame, and composed_ keeps the old storage to be overwritten next time.
    shown_.swap(composed_);
    const SDL_Rect picture = outputRect(renderer_, window_);
    const int factor = picture.w / kScreenWidth;
    // Part of the picture is drawn alone only when kBuffersToFill whole ones have gone out and the
    // scale is a whole number, so that its edges fall exactly on output pixels.
    if (wholePresents_ < kBuffersToFill || factor < 1 || picture.w != kScreenWidth * factor ||
        picture.h != kScreenHeight * factor) {
        SDL_UpdateTexture(texture_, nullptr, shown_.data(), kScreenWidth * 4);
        uploadedPixels_ += kFramePixels;
        draw(nullptr, picture, true);
        ++wholePresents_;
    } else {
        // Both ends are inclusive, hence the + 1: left 8 and right 15 give width 8. At factor 2
        // with picture.x 10, the target starts at 26 and is 16 wide.
        const SDL_Rect part{left, top, right - left + 1, bottom - top + 1};
        // The pointer starts at the first changed pixel, while the pitch stays a full row so that
        // SDL steps correctly to the next one.
        SDL_UpdateTexture(texture_, &part, shown_.data() + static_cast<std::size_t>(top) * kScreenWidth + left,
                          kScreenWidth * 4);
        uploadedPixels_ += static_cast<std::uint64_t>(part.w) * static_cast<std::uint64_t>(part.h);
        const SDL_Rect target{picture.x + left * factor, picture.y + top * factor, part.w * factor, part.h * factor};
        draw(&part, target, false);
    }
    // SdlBackend::refresh spaces its presents by twice this time.
    lastPresentCost_ = std::chrono::steady_clock::now() - start;
}

std::optional<ScreenPixel> Window::screenPixelAt(int windowX, int windowY) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    int outputWidth = windowWidth, outputHeight = windowHeight;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) {
        outputWidth = windowWidth;
        outputHeight = windowHeight;
    }
    // Guards the divisions below against a window without size.
    if (windowWidth <= 0 || windowHeight <= 0) return std::nullopt;
    // High-density displays have more output pixels than window points.
    const long outputX = static_cast<long>(windowX) * outputWidth / windowWidth;
    const long outputY = static_cast<long>(windowY) * outputHeight / windowHeight;
    const SDL_Rect picture = letterboxRect(outputWidth, outputHeight);
    // Points on the black border, or in an empty picture, belong to no screen pixel.
    if (picture.w <= 0 || picture.h <= 0 || outputX < picture.x || outputY < picture.y ||
        outputX >= picture.x + picture.w || outputY >= picture.y + picture.h)
        return std::nullopt;
    // Rounds down: at factor 2, an offset of 5 output pixels is screen pixel 2. The offset is
    // below the picture's size, so the result stays inside the screen.
    return ScreenPixel{static_cast<int>((outputX - picture.x) * kScreenWidth / picture.w),
                       static_cast<int>((outputY - picture.y) * kScreenHeight / picture.h)};
}

void Window::followPointer(bool on) {
    SDL_EventState(SDL_MOUSEMOTION, on ? SDL_ENABLE : SDL_IGNORE);
    SDL_SetCursor(on && crosshair_ != nullptr ? crosshair_ : SDL_GetDefaultCursor());
}

void Window::toggleFullScreen() {
    // The desktop flag contains the plain full-screen bit as well, so the whole mask is compared
    // rather than tested for nonzero.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
}

void Window::setTitle(const std::string& title) {
    // The X11 driver converts the title through the character type locale
    // and drops a title it cannot convert; the programs run in the "C"
    // locale, so a UTF-8 one is lent for the call.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    // Copied because a later setlocale call may overwrite the string that current points to.
    const std::string previous = current != nullptr ? current : "C";
    // Without C.UTF-8 the locale from the environment is tried instead.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "");
    SDL_SetWindowTitle(window_, title.c_str());
    std::setlocale(LC_CTYPE, previous.c_str());
}

}  // namespace platform::sdl
