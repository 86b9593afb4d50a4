// Built by the tests twice: as it is, and with SCREEN_TEXT_RAW_UTF8, when the
// UTF-8 literal goes to the screen unconverted and the build must stop.
#include "platform/console.hpp"
#include "platform/cp437.hpp"

using platform::literals::operator""_cp;

void writeTitle() {
#ifdef SCREEN_TEXT_RAW_UTF8
    platform::writeText(" Verkürzungsfaktor");
#else
    platform::writeText(" Verkürzungsfaktor"_cp);
    platform::writeText(" Faktor \x81");  // a code page 437 byte written as such
#endif
}
