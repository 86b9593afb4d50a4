// runInWindow in the browser: the program in the page's canvas, working in
// its own folder of the browser's persistent storage; and the calls the
// page makes while the program waits (a picture to save, the text screen).
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "files/run_directory_lock.hpp"
#include "files/upload_name.hpp"
#include "platform/cp437.hpp"
#include "platform/image.hpp"
#include "platform/recipe.hpp"
#include "platform/run.hpp"
#include "web/web_backend.hpp"
#include "web/web_calls.hpp"

namespace platform {

namespace {

// The page mounts the browser's persistent storage here (and loads it)
// before the program starts; every program has its folder in it.
constexpr const char* kStorageRoot = "/fraktale";

Device* runningDevice = nullptr;
web::WebBackend* runningBackend = nullptr;

bool enterProgramFolder(const std::string& program) {
    // Emscripten's runtime starts with the mask 0777, which would make
    // every stored file unreadable; the usual mask instead.
    ::umask(022);
    const std::string folder = std::string(kStorageRoot) + "/" + program;
    ::mkdir(kStorageRoot, 0777);
    ::mkdir(folder.c_str(), 0777);
    return ::chdir(folder.c_str()) == 0;
}

int runProgram(const std::string& title, const ProgramEntry& entry) {
    // Another tab of this browser runs the program in its folder: the
    // message, and nothing of the folder is touched.
    const bool folderHeld = fraktal_page_folder_held() != 0;
    if (folderHeld && !enterProgramFolder(title)) return 1;
    auto backend = std::make_unique<web::WebBackend>();
    web::WebBackend& web = *backend;
    Device device(std::move(backend));
    const DeviceScope scope(device);
    runningDevice = &device;
    runningBackend = &web;
    DirectoryLock lock;
    int status = 0;
    try {
        if (!folderHeld) {
            tellDirectoryInUse(device, LockHolder{title, false});
            status = kDirectoryInUseStatus;
        } else {
            status = lockDirectoryForRun(device, lock, title) ? entry() : kDirectoryInUseStatus;
        }
    } catch (const ProgramExit& exit) {
        status = exit.status;
    }
    lock.release();
    // What the program left of its own files is kept; a store it was told
    // failed is not (the page put the old files back), nor are scratch files.
    if (folderHeld) web.filesStored();
    runningDevice = nullptr;
    runningBackend = nullptr;
    return status;
}

}  // namespace

int runInWindow(const std::string& title, const ProgramEntry& entry) {
    reportFileSizeLimitsAsErrors();
    const int status = runProgram(title, entry);
    fraktal_page_program_ended(status);
    return status;
}

}  // namespace platform

extern "C" {

// What is shown, as 640x480 RGBA bytes without cursor and input band; null
// when no program runs.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* fraktal_snapshot() {
    using namespace platform;
    if (runningDevice == nullptr || runningBackend == nullptr) return nullptr;
    return runningBackend->snapshot(*runningDevice).data();
}

// The console's 25 rows as UTF-8 text (one '\n' per row); empty when no
// program runs.
EMSCRIPTEN_KEEPALIVE const char* fraktal_screen_text() {
    static std::string text;
    text = platform::runningDevice == nullptr ? std::string() : platform::textAsUtf8(platform::runningDevice->text);
    return text.c_str();
}

// The picture's recipe: every key the program has read since its start, as
// a key script (UTF-8); empty when no program runs.
EMSCRIPTEN_KEEPALIVE const char* fraktal_key_script() {
    static std::string script;
    script =
        platform::runningDevice == nullptr ? std::string() : platform::keyScriptOf(platform::runningDevice->readKeys);
    return script.c_str();
}

// The times of day the program has read (its random numbers' seeds), as the
// recipe keeps them; empty when no program runs.
EMSCRIPTEN_KEEPALIVE const char* fraktal_clock_readings() {
    static std::string text;
    text = platform::runningDevice == nullptr ? std::string()
                                              : platform::clockText(platform::runningDevice->clockReadings);
    return text.c_str();
}

// The question the program waits at (UTF-8), or null while it works.
EMSCRIPTEN_KEEPALIVE const char* fraktal_waiting_prompt() {
    static std::string prompt;
    const platform::Device* device = platform::runningDevice;
    if (device == nullptr || !device->awaitingKey) return nullptr;
    prompt = platform::fromCp437(platform::waitingPrompt(*device));
    return prompt.c_str();
}

// Why a file of the user's computer cannot come into the folder under this
// name (`length` bytes of UTF-8, NUL bytes too), as one German line; empty
// when it can.
EMSCRIPTEN_KEEPALIVE const char* fraktal_upload_refusal(const char* name, int length) {
    static std::string refusal;
    const std::string_view text(name == nullptr ? "" : name,
                                name == nullptr ? 0 : static_cast<std::size_t>(std::max(length, 0)));
    refusal = platform::uploadNameRefusal(text).value_or("");
    return refusal.c_str();
}

// 1 while the text console is shown, 0 for the graphics screen.
EMSCRIPTEN_KEEPALIVE int fraktal_text_shown() {
    return platform::runningDevice != nullptr && platform::runningDevice->shown == platform::ScreenKind::text ? 1 : 0;
}
}
