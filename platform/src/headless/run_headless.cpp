// Headless runs of a program or of a piece of one.
#include <memory>
#include <utility>

#include "files/run_directory_lock.hpp"
#include "headless/headless_backend.hpp"
#include "platform/clock.hpp"
#include "platform/run.hpp"

namespace platform {

// A regular return, a ProgramExit and an exhausted script all lead to a filled result; other
// exceptions pass through to the caller.
HeadlessResult runHeadless(const ProgramEntry& entry, std::string_view keyScript, std::uint32_t randomSeed,
                           std::string_view programName, std::optional<StorageQuota> quota,
                           std::span<const std::uint64_t> clock) {
    reportFileSizeLimitsAsErrors();
    auto backend = std::make_unique<HeadlessBackend>(keyScript, quota, clock);
    // Stays valid after the move below, because only the pointer's ownership passes on and the
    // back end itself keeps its address.
    const HeadlessBackend& headless = *backend;
    HeadlessResult result;
    result.device = std::make_unique<Device>(std::move(backend));
    {
        const DeviceScope scope(*result.device);
        seedRandom(randomSeed);
        // Declared after the scope, so it is destroyed first: the directory is released while the
        // device is still current.
        DirectoryLock lock;
        try {
            // An empty program name runs the entry without locking the directory.
            if (programName.empty() || lockDirectoryForRun(*result.device, lock, programName))
                result.exitStatus = entry();
            else
                result.exitStatus = kDirectoryInUseStatus;
        } catch (const ProgramExit& exit) {
            result.exitStatus = exit.status;
        } catch (const ScriptExhausted&) {
            // Running out of keys counts as status 0; the flag tells it from a regular end.
            result.exhausted = true;
            result.exitStatus = 0;
        }
    }
    result.virtualMs = headless.virtualMs();
    result.progress = headless.progress();
    result.titles = headless.titles();
    result.clicksAnswered = headless.clicksAnswered();
    return result;
}

}  // namespace platform
