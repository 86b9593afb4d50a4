// The machine the programs run on: an 80x25 text console, a 640x480 screen
// of 16 palette colours, a keyboard, a clock and a random source.
//
// There is exactly one current Device while a program runs. Program code
// reaches it through the free functions of console.hpp, graphics.hpp,
// keyboard.hpp and clock.hpp; it never sees a back end. The Device owns the
// text buffer and the framebuffer, so everything a program draws can be read
// back exactly, whichever back end shows it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace platform {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kMaxX = kScreenWidth - 1;
inline constexpr int kMaxY = kScreenHeight - 1;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

// Thrown out of a running program to end it at once with the given status
// (window closed: 0; fatal input/output error: non-zero). Caught only by the
// runners in run.hpp.
struct ProgramExit {
    int status;
};

// Thrown by the headless back end when the program asks for a key the
// script does not have. The runner treats it as a clean stop.
struct ScriptExhausted {};

enum class ScreenKind { text, graphics };
enum class LineStyle { solid, dashed };

struct Rgb {
    std::uint8_t r, g, b;
};

// The standard 16-colour palette, 0 black ... 15 white.
extern const std::array<Rgb, 16> kPalette;

// 640x480 palette indexes (0..15), row-major, row 0 at the top.
struct Framebuffer {
    std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * kScreenWidth + x]; }
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * kScreenWidth + x]; }
};

// 80x25 cells of code page 437 bytes; cursor column 1..80, row 1..25.
struct TextBuffer {
    std::array<std::uint8_t, kTextColumns * kTextRows> cells{};
    int cursorColumn = 1;
    int cursorRow = 1;
    std::uint8_t at(int column, int row) const {
        return cells[static_cast<std::size_t>(row - 1) * kTextColumns + (column - 1)];
    }
    std::uint8_t& at(int column, int row) {
        return cells[static_cast<std::size_t>(row - 1) * kTextColumns + (column - 1)];
    }
};

// Graphics state as the drawing primitives see it.
struct GraphicsState {
    int background = 15;  // what pixel value 0 displays
    int colour = 15;      // current drawing colour
    LineStyle lineStyle = LineStyle::solid;
    int thickness = 1;  // 1 = normal; 3 = thick (2 is drawn 2 wide)
    int viewportX1 = 0, viewportY1 = 0, viewportX2 = kMaxX, viewportY2 = kMaxY;
    bool clip = true;
    int currentX = 0, currentY = 0;  // current point, relative to the viewport
};

// What a line read is doing right now; the window shows it as an overlay
// band when the graphics screen hides the text console.
struct LineEditState {
    bool active = false;
    std::string text;  // code page 437 bytes typed so far
};

class Device;

// What differs between the window and a headless run.
class Backend {
public:
    virtual ~Backend() = default;
    // Blocks until the device has at least one key queued. May throw
    // ProgramExit (window closed) or ScriptExhausted (headless).
    virtual void waitForKey(Device& device) = 0;
    // Whether a key is queued, after looking for new input once.
    // Headless: throws ScriptExhausted when the script is used up, so a
    // polling loop stops instead of spinning forever.
    virtual bool keyWaiting(Device& device) = 0;
    // Called about every 30 ms from inside the drawing primitives and on
    // every screen switch: pump window events, present the screen.
    virtual void refresh(Device& device) = 0;
    // Wait the given number of milliseconds (headless: virtual time).
    virtual void sleepMs(Device& device, int ms) = 0;
    // Milliseconds since midnight, for seeding the random generator.
    virtual std::uint64_t timeOfDayMs(Device& device) = 0;
    // Drop keys typed ahead (headless: nothing, its keys are typed when asked).
    virtual void discardTypedAhead(Device& device) = 0;
    // Before a fatal error ends the program: give the user the chance to
    // read the message (window: wait for a key or the window to close).
    virtual void acknowledgeFatalMessage(Device& device) = 0;
    // Whether Escape was typed while the program was busy: drops the keys
    // queued up to and including it and returns true; never blocks. The
    // window looks at its pending events first; a headless run takes an
    // Escape that is the next key of its script.
    virtual bool takeEscape(Device& device);
};

class Device {
public:
    explicit Device(std::unique_ptr<Backend> backend);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Backend& backend() { return *backend_; }

    TextBuffer text;
    Framebuffer frame;
    GraphicsState graphics;
    LineEditState lineEdit;
    ScreenKind shown = ScreenKind::text;
    bool graphicsModeEntered = false;
    std::deque<std::uint8_t> keys;  // code page 437 bytes waiting to be read
    std::uint32_t randomState = 0x2545F491u;

    // Cheap hook called by the drawing primitives: every few thousand
    // operations it looks at the clock and lets the back end refresh when
    // about 30 ms have passed.
    void tick() {
        if (++opsSinceCheck_ >= kOpsPerClockCheck) checkRefresh();
    }
    void refreshNow();

private:
    static constexpr int kOpsPerClockCheck = 4096;
    void checkRefresh();
    std::unique_ptr<Backend> backend_;
    int opsSinceCheck_ = 0;
    std::chrono::steady_clock::time_point lastRefresh_{};
};

// The device of the running program. Only valid inside a runner (run.hpp).
Device& device();

// Installs a device as the current one for the lifetime of the scope.
class DeviceScope {
public:
    explicit DeviceScope(Device& device);
    ~DeviceScope();
    DeviceScope(const DeviceScope&) = delete;
    DeviceScope& operator=(const DeviceScope&) = delete;

private:
    Device* previous_;
};

}  // namespace platform
