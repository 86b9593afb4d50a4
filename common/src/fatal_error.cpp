// Ending a program on a failed file operation, with a message the user can
// read on the console (and a copy on standard error).
#include "common/fatal_error.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "common/console_dialogue.hpp"
#include "platform/bulk_pixels.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/device.hpp"
#include "platform/file_error_reason.hpp"
#include "platform/graphics.hpp"
#include "platform/title.hpp"

namespace common {

namespace {

[[noreturn]] void endWithMessage(const std::string& utf8Message) {
    // The title names what a picture shows; over the message it names the
    // program alone, as over every text screen.
    platform::setTitle("");
    platform::showText();
    if (platform::cursorColumn() != 1) platform::lineEnd();
    writeLine(platform::toCp437(utf8Message));
    std::cerr << utf8Message << std::endl;
    platform::acknowledgeFatalMessage();
    throw platform::ProgramExit{kIoErrorStatus};
}

thread_local int survivableDepth = 0;

// message: the failure and its operation (" Ein-/Ausgabefehler beim Lesen");
// the file and the reason (if any) follow. File names are held as code page
// 437 bytes, like every program text. UTF-8.
std::string fileMessage(std::string message, std::string_view fileName, std::string_view reason) {
    message += " der Datei \"";
    message += platform::fromCp437(fileName);
    message += "\"";
    if (!reason.empty()) {
        message += ": ";
        message += reason;
    }
    return message;
}

// brief: the message without its headline, where one is said (UTF-8).
[[noreturn]] void endWithFileMessage(const std::string& utf8Message, const std::string& utf8Brief = {}) {
    if (survivableDepth > 0) {
        const std::string brief =
            utf8Brief.empty() ? utf8Message.substr(utf8Message.starts_with(' ') ? 1 : 0) : utf8Brief;
        throw FileFault{platform::toCp437(utf8Message), platform::toCp437(brief)};
    }
    endWithMessage(utf8Message);
}

std::string ioErrorText(std::string_view operation, std::string_view fileName, int errnum) {
    return fileMessage(" Ein-/Ausgabefehler beim " + std::string(operation), fileName,
                       platform::fileErrorReason(errnum));
}

std::string ioErrorBrief(std::string_view operation, std::string_view fileName, int errnum) {
    return fileMessage(std::string(operation), fileName, platform::fileErrorReason(errnum));
}

}  // namespace

void writeReportLine(std::string_view bytes) { writeLine(platform::screenBytes(bytes)); }

SurvivableFileFaults::SurvivableFileFaults() { ++survivableDepth; }
SurvivableFileFaults::~SurvivableFileFaults() { --survivableDepth; }

std::string ioErrorMessage(std::string_view operation, std::string_view fileName, int errnum) {
    return platform::toCp437(ioErrorText(operation, fileName, errnum));
}

[[noreturn]] void reportIoError(std::string_view operation, std::string_view fileName, int errnum) {
    endWithFileMessage(ioErrorText(operation, fileName, errnum), ioErrorBrief(operation, fileName, errnum));
}

[[noreturn]] void reportReadPastEnd(std::string_view fileName) {
    endWithFileMessage(fileMessage(" Ein-/Ausgabefehler beim Lesen", fileName, "Lesen hinter dem Dateiende"),
                       fileMessage("Lesen", fileName, "Lesen hinter dem Dateiende"));
}

[[noreturn]] void reportRealOverflow(std::string_view fileName) {
    endWithFileMessage(fileMessage(" Zahlenüberlauf beim Schreiben", fileName,
                                   "die Zahl ist für das 6-Byte-Zahlenformat zu groß oder keine Zahl"));
}

}  // namespace common
