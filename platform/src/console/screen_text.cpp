// Recognising source texts that reached the screen without conversion.
#include "platform/screen_text.hpp"

#include "platform/device.hpp"

namespace platform {

void noteDrawnText(std::string_view bytes) {
    Device& d = device();
    d.noteText(bytes);
    d.pictureText.assign(bytes);
}

}  // namespace platform
