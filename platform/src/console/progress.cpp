// Progress of long work: kept on the device, passed on to the back end at
// most once per kProgressInterval.
#include "platform/progress.hpp"

#include "platform/device.hpp"

namespace platform {

void reportProgress(double fraction, ScreenText text) {
    const std::string_view label = text.bytes();
    Device& d = device();
    ProgressState& p = d.progress;
    if (!(fraction > 0)) fraction = 0;  // NaN too
    const auto now = std::chrono::steady_clock::now();
    if (fraction >= 1) {
        // Work that has just ended at 1 under this label ends only once.
        if (!p.active && p.fraction == 1 && p.label == label) return;
        p.active = false;
        p.fraction = 1;
        p.label.assign(label);
        p.forwarded = now;
        d.backend().progressChanged(d);
        return;
    }
    if (!p.active) {
        p.active = true;
        p.started = now;
    } else if (now - p.forwarded < kProgressInterval) {
        p.fraction = fraction;
        if (p.label != label) p.label.assign(label);
        return;
    }
    p.fraction = fraction;
    if (p.label != label) p.label.assign(label);
    p.forwarded = now;
    d.backend().progressChanged(d);
}

void endProgress() {
    Device& d = device();
    if (!d.progress.active) return;
    d.progress.active = false;
    d.backend().progressChanged(d);
}

}  // namespace platform
