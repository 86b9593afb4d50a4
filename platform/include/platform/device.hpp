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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Which coordinate of a point of the picture a line read asks for: such a
// read also takes a click on the picture (see pointer.hpp).
enum class PointAxis { none, x, y };

// What a line read is doing right now; the window shows it as an overlay
// band when the graphics screen hides the text console.
struct LineEditState {
    bool active = false;
    std::string text;  // code page 437 bytes typed so far
    PointAxis axis = PointAxis::none;
};

// The world window of the picture shown, for the pointer: column 0 is world
// xmin and column kMaxX is xmax, row 0 is ymax and row kMaxY is ymin
// (linear between and beyond), as the programs map their windows.
struct PointerWindow {
    double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
};

// A pixel of the screen: column x, row y (row 0 at the top).
struct ScreenPixel {
    int x = 0, y = 0;
};

// The pointer as the point questions see it.
struct PointerState {
    std::optional<PointerWindow> window;  // none: no world picture is shown
    // The pixel under the pointer while it is over the screen, for the
    // readout of its world coordinates in the input band.
    std::optional<ScreenPixel> over;
    // The pixel of the click that answered the last point question, while
    // the other coordinate of the same point may still come from it.
    std::optional<ScreenPixel> click;
    PointAxis clickAnswered = PointAxis::none;
};

// Long work in progress, as the program last reported it (progress.hpp).
struct ProgressState {
    bool active = false;
    double fraction = 0;                                // 0..1
    std::string label;                                  // code page 437, e.g. "Stufe 25"
    std::chrono::steady_clock::time_point started{};    // when the work began
    std::chrono::steady_clock::time_point forwarded{};  // when the back end last heard of it
};

// What a key read waits for: a choice among keys (the menus, j/n, the
// reads of a line) or any key to go on; for the latter, whether the picture
// shows a prompt of its own ("Taste", "weiter...Taste").
struct KeyWaitState {
    bool anyKey = false;
    bool promptShown = false;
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

    // The hooks below have empty defaults: a back end that shows nothing of
    // them (or has no pointer) need not care.

    // device.progress changed: long work began, went on, or ended
    // (progress.active false). Reaches the back end at most once per 30 ms
    // while the work runs, and always at its start and its end. The window
    // shows a bar and the label in the band once the work has run 0.5 s
    // (kProgressDelay); never in the framebuffer.
    virtual void progressChanged(Device&) {}
    // device.title changed (title.hpp).
    virtual void titleChanged(Device&) {}
    // A line read that takes clicks began or ended (device.lineEdit.axis):
    // while it waits, the window shows the world coordinates under the
    // pointer in its band (pointerReadout in pointer.hpp).
    virtual void pointQuestionChanged(Device&) {}
    // The storage quota of the current directory, if the back end has one
    // (storage.hpp); false when only the disk limits the files.
    virtual bool storageQuota(std::uint64_t& /*available*/, std::uint64_t& /*total*/) { return false; }
    // A user's file was stored: make it persistent (storage.hpp). Returns 0
    // or an errno value.
    virtual int filesStored() { return 0; }
    // A file the program tried to open is not there (ENOENT).
    virtual void fileMissing(const std::string& /*path*/) {}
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
    PointerState pointer;
    ProgressState progress;
    KeyWaitState keyWait;
    std::string title;  // code page 437: what is shown, after the program's name
    ScreenKind shown = ScreenKind::text;
    bool graphicsModeEntered = false;
    std::deque<std::uint8_t> keys;  // code page 437 bytes waiting to be read
    // Every key the program has read since its start, in order, as it read
    // it (a click as the keys it typed; an Escape that hurried a drawing
    // too): the picture's recipe (recorded_keys.hpp).
    std::string readKeys;
    // The times of day the program has read (clock.hpp: its random numbers
    // are seeded with them), the first kMaxClockReadings: with the keys they
    // make the picture again.
    static constexpr std::size_t kMaxClockReadings = 1024;
    std::vector<std::uint64_t> clockReadings;
    // While the program waits in a key read for a key not yet typed.
    bool awaitingKey = false;
    // The last text drawn into the graphics screen (code page 437): the
    // question a program asks in its picture.
    std::string pictureText;
    std::uint32_t randomState = 0x2545F491u;
    // Texts written on the console or into a picture that hold UTF-8 (a
    // source text that skipped the conversion to code page 437); the first
    // few are kept for the tests, which fail on any.
    std::vector<std::string> unconvertedTexts;

    void noteText(std::string_view bytes) {
        for (const char c : bytes) {
            if (static_cast<unsigned char>(c) >= 0xC2) {
                noteHighText(bytes);
                return;
            }
        }
    }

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
    void noteHighText(std::string_view bytes);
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
