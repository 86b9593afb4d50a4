// The key reads' side of the point questions.
#pragma once

#include "platform/device.hpp"

namespace platform::detail {

// A line read that asks for `axis` begins: a click that answered the other
// coordinate of the same point queues this one at once; otherwise that
// click is forgotten.
void beginPointQuestion(Device& device, PointAxis axis);
// A key read outside a point question: the last click is forgotten.
void forgetClick(Device& device);

}  // namespace platform::detail
