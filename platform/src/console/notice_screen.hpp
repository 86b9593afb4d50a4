// Notices a run shows before (or instead of) the program's first menu: the
// directory is read-only or in use, or the launcher had to choose another
// folder for the program's files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Shows the paragraphs (UTF-8) on the cleared text console, each broken
// between words to the console's width behind one blank column, a blank row
// before each, then `keyLine`, which says what a key does ("Weiter mit
// einer Taste."); standard error gets each paragraph as one line unless
// `toStandardError` is false. Rows that do not fit above the key line are
// left out.
void showNotice(const std::vector<std::string>& paragraphs, std::string_view keyLine, bool toStandardError = true);

// The paragraphs of a notice text: its lines, empty ones dropped.
std::vector<std::string> noticeParagraphs(std::string_view text);

// The environment variable in which the launcher `fraktale` hands a program
// the lines that say why its files are not in the usual folder, and where
// they go instead.
inline constexpr const char* kLauncherNoticeVariable = "FRAKTALE_HINWEIS";

// Shows the launcher's notice, if it left one (which is then removed from
// the environment), and waits for a key. The launcher has already written
// it to standard error.
void tellLauncherNotice();

}  // namespace platform
