// The back end of headless runs: keys from a script, typed one at a time
// when the program asks for a key, and a virtual clock.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"
#include "platform/run.hpp"
#include "platform/storage.hpp"

namespace platform {

class HeadlessBackend final : public Backend {
public:
    // The clock starts at 10:00:00 and only moves when the program waits.
    static constexpr std::uint64_t kStartOfDayMs = 10ull * 60 * 60 * 1000;

    // clock: the times of day the program reads first (a recipe's), before
    // the virtual clock's.
    explicit HeadlessBackend(std::string_view keyScript, std::optional<StorageQuota> quota = std::nullopt,
                             std::span<const std::uint64_t> clock = {})
        : script_(keyScript), quota_(quota), clock_(clock.begin(), clock.end()) {}

    void waitForKey(Device& device) override;
    bool keyWaiting(Device& device) override;
    void refresh(Device&) override {}
    void sleepMs(Device& device, int ms) override;
    std::uint64_t timeOfDayMs(Device& device) override;
    void discardTypedAhead(Device&) override {}
    void acknowledgeFatalMessage(Device&) override {}
    bool takeEscape(Device& device) override;
    void progressChanged(Device& device) override;
    void titleChanged(Device& device) override;
    bool storageQuota(std::uint64_t& available, std::uint64_t& total) override;
    // Under a quota, a store fails as the browser's does when the current
    // directory's files no longer fit it.
    int filesStored() override;

    std::uint64_t virtualMs() const { return virtualMs_; }
    const std::vector<ProgressRecord>& progress() const { return progress_; }
    const std::vector<std::string>& titles() const { return titles_; }
    int clicksAnswered() const { return clicksAnswered_; }

private:
    // Takes a pointer event at next_ if there is one (a malformed one is
    // skipped as a whole); false when next_ is a key.
    bool takePointerEvent(Device& device);

    std::string script_;
    std::size_t next_ = 0;
    std::uint64_t virtualMs_ = 0;
    std::vector<ProgressRecord> progress_;
    std::vector<std::string> titles_;
    int clicksAnswered_ = 0;
    std::optional<StorageQuota> quota_;
    std::vector<std::uint64_t> clock_;
    std::size_t nextClock_ = 0;
};

}  // namespace platform
