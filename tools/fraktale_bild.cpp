// fraktale-bild: a program of the suite run from a key script without a
// window; the screen it leaves is written as a PNG (optionally enlarged by a
// whole factor), its text console as UTF-8 text beside it. The program's own
// files go to the current directory, as in a window run.
//   fraktale-bild [--maßstab N] [--kontingent BYTES] [--] PROGRAMM DATEI.png 'TASTEN'
//   fraktale-bild [--maßstab N] --wie BILD.png NEU.png   (the recipe of a saved picture)
//   fraktale-bild [--maßstab N] --tasten-datei DATEI PROGRAMM DATEI.png
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "key_script.hpp"
#include "picture_recipe.hpp"
#include "picture_scaling.hpp"
#include "platform/cp437.hpp"
#include "platform/file_error_reason.hpp"
#include "platform/image.hpp"
#include "platform/recipe.hpp"
#include "platform/run.hpp"

namespace {

// Covers a wrong command line and also a picture or text file that cannot be written.
constexpr int kUsageError = 2;
// The keys ran out while the program waits for more (the picture is written).
constexpr int kKeysUsedUp = 3;
// At 8 the 640x480 screen becomes 5120x3840. parseScale enforces this bound, and the help and the
// error message print it.
constexpr int kLargestScale = 8;

// The text is a printf format with two arguments in this order: the program names for %s and the
// largest scale for %d. A percent sign added to the text must be doubled, and a backslash that the
// user should see is written twice.
void printHelp() {
    std::printf(
        "Aufruf: fraktale-bild [--maßstab N] [--kontingent N] [--] PROGRAMM DATEI.png 'TASTEN'\n"
        "        fraktale-bild [--maßstab N] [--kontingent N] --wie BILD.png NEU.png\n"
        "        fraktale-bild [--maßstab N] [--kontingent N] --tasten-datei DATEI PROGRAMM DATEI.png\n"
        "\n"
        "Ein Bild, das im Fenster mit F12 (oder im Browser mit \"Bild speichern\")\n"
        "gespeichert wurde, enthält sein Rezept: das Programm und alle Tasten seit\n"
        "dem Start. --wie macht es daraus neu, z. B. zum Drucken viermal so groß:\n"
        "  fraktale-bild --maßstab 4 --wie escapetime-003.png detail.png\n"
        "\n"
        "Startet PROGRAMM ohne Fenster, gibt ihm die TASTEN ein und schreibt den\n"
        "Bildschirm, den es danach zeigt, als PNG-Bild nach DATEI.png (640x480\n"
        "Bildpunkte) und die 25 Zeilen seiner Textseite als UTF-8-Text daneben\n"
        "(DATEI.txt). Der Name des Bildes endet auf .png (auch .PNG). Die Dateien\n"
        "des Programms entstehen wie sonst im aktuellen Verzeichnis.\n"
        "\n"
        "PROGRAMM:  %s\n"
        "TASTEN:    die Tasten der Reihe nach; \\r (oder ein Zeilenumbruch) ist die\n"
        "           Eingabetaste, \\e Esc, \\b die Rücktaste, \\\\ ein Rückstrich,\n"
        "           \\mX,Y; ein Mausklick auf den Bildpunkt (X, Y), X von 0 bis 639,\n"
        "           Y von 0 bis 479.\n"
        "\n"
        "Optionen:\n"
        "  --maßstab N   jeden Bildpunkt N x N mal zeichnen (N ganz, 1 bis %d),\n"
        "                z. B. 2 für ein Bild von 1280x960 Punkten zum Drucken\n"
        "                (auch --massstab N)\n"
        "  --kontingent N  die Dateien des Programms haben höchstens N Bytes Platz,\n"
        "                wie unter dem Speicherkontingent eines Browsers\n"
        "  --wie BILD.png  Programm und Tasten aus dem Rezept in BILD.png; das neue\n"
        "                Bild enthält dasselbe Rezept\n"
        "  --tasten-datei DATEI  die Tasten aus einer UTF-8-Textdatei, geschrieben\n"
        "                wie TASTEN; ein Zeilenumbruch am Dateiende zählt nicht\n"
        "  --help        diese Hilfe (auch -h, --hilfe)\n"
        "  --            beendet die Optionen: danach dürfen auch TASTEN mit - beginnen\n"
        "\n"
        "Beispiel: fraktale-bild --maßstab 2 escapetime apfel.png 'a\\r100\\rj\\r'\n"
        "\n"
        "Rückgabewert: 0 nach Erfolg (das Programm hat alle Tasten gelesen und\n"
        "endete, oder es wartet mit --wie dort, wo es beim Speichern wartete);\n"
        "3, wenn die Tasten verbraucht sind und das Programm noch wartet: das Bild\n"
        "ist geschrieben, und fraktale-bild nennt die Frage, bei der es wartet;\n"
        "2 bei einem unbekannten Programm, einer falschen Angabe oder einer Datei,\n"
        "die nicht geschrieben werden kann; sonst der Rückgabewert des Programms,\n"
        "wenn es mit einem Fehler endet.\n",
        fractal_tools::programNames(", ").c_str(), kLargestScale);
}

// Returns the status, so that main can report and leave in one statement.
int usageError(const std::string& message) {
    std::fprintf(stderr, "fraktale-bild: %s\n(Hilfe: fraktale-bild --help)\n", message.c_str());
    return kUsageError;
}

// The number must fill the whole text: "2x" and "" fail because something is left over or nothing
// was read, and "0" and "9" are read but fall outside the range. In that last case `scale` already
// holds the rejected number, so a caller must not go on after false.
bool parseScale(std::string_view text, int& scale) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, scale);
    return error == std::errc() && rest == end && scale >= 1 && scale <= kLargestScale;
}

// Why the picture cannot have this name, or "": it names a PNG file,
// ".png" in any case at its end, with a name before that.
std::string whyNotAPictureName(const std::string& picturePath) {
    if (picturePath.empty()) return "der Name des Bildes fehlt";
    // A name shorter than four characters gets an empty extension; without the test, size() - 4
    // would wrap around and substr would throw.
    std::string extension = picturePath.size() >= 4 ? picturePath.substr(picturePath.size() - 4) : "";
    // Only the letters A to Z are lowered, so the result does not depend on the locale.
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (extension != ".png") return "der Name des Bildes \"" + picturePath + "\" endet nicht auf .png";
    const std::string name = std::filesystem::path(picturePath).filename().string();
    // Only the last path component counts: "bilder/.png" has the file name ".png" of four
    // characters, so nothing stands before the extension.
    if (name.size() == 4) return "vor .png fehlt der Name des Bildes (\"" + picturePath + "\")";
    return {};
}

// The text file beside the picture: DATEI.png becomes DATEI.txt.
std::string textPathBeside(const std::string& picturePath) {
    // Cuts four characters without looking at them, so the name must have passed
    // whyNotAPictureName first. "APFEL.PNG" becomes "APFEL.txt".
    return picturePath.substr(0, picturePath.size() - 4) + ".txt";
}

// Why a file cannot be written there, or "" when it can: its directory must
// exist and be writable, and the name must not be a directory.
std::string whyUnwritable(const std::string& filePath) {
    const std::filesystem::path path(filePath);
    std::error_code error;
    // The overloads taking an error code do not throw; a path that does not exist simply counts as
    // no directory, which is the normal case for a new picture.
    if (std::filesystem::is_directory(path, error)) return "das ist ein Verzeichnis";
    // A bare name such as "apfel.png" has an empty parent path and means the current directory.
    const std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    if (!std::filesystem::is_directory(directory, error)) return "das Verzeichnis " + directory.string() + " fehlt";
    // Creating a file needs write permission on its directory. errno is read at once, before
    // another call can change it.
    if (::access(directory.c_str(), W_OK) != 0) return platform::fileErrorReason(errno);
    return {};
}

// The number of bytes after --kontingent, or the reason why there is none.
std::string parseQuota(const std::string& value, std::uint64_t& bytes) {
    // The caller passes an empty text when --kontingent is the last argument, so this covers a
    // missing value as well as an empty one.
    if (value.empty()) return "nach --kontingent fehlt die Zahl der Bytes";
    const char* end = value.data() + value.size();
    const auto [rest, error] = std::from_chars(value.data(), end, bytes);
    // On overflow from_chars still moves past all the digits, so 18446744073709551616 gets this
    // message, while the same digits followed by a letter leave a rest and get the next one.
    if (error == std::errc::result_out_of_range && rest == end)
        return "die Zahl der Bytes nach --kontingent ist zu groß (höchstens " +
               std::to_string(std::numeric_limits<std::uint64_t>::max()) + ")";
    // A minus sign ends up here too, since from_chars does not accept one for an unsigned type.
    if (error != std::errc() || rest != end)
        return "nach --kontingent muss die Zahl der Bytes stehen, nicht \"" + value + "\"";
    return {};
}

// The keys are used up while the program still waits: where it waits, on
// standard error, and kKeysUsedUp. A remade picture whose program waits at
// the question it waited at when the picture was saved has come out right.
int ranOutStatus(const platform::HeadlessResult& result, const std::optional<platform::Recipe>& recipe,
                 const std::string& recipePicture) {
    // Not exhausted means that the program ended by itself. The caller has already made sure that
    // `result.device` is set, which the prompt below relies on.
    if (!result.exhausted) return 0;
    // The prompt is converted from the screen's code page to UTF-8, both for the terminal and to
    // compare it with the text kept in the recipe.
    const std::string prompt = platform::fromCp437(platform::waitingPrompt(*result.device));
    // A recipe without a waiting prompt equals no text, so such a picture falls through to the
    // message and kKeysUsedUp.
    if (recipe && recipe->waiting == prompt) return 0;
    std::fprintf(stderr, "fraktale-bild: Das Programm wartet noch: \"%s\" (alle Tasten sind gelesen)\n",
                 prompt.c_str());
    // Both prompts are shown when the recipe names one, so that the user can see where the two
    // runs went apart.
    if (recipe && recipe->waiting) {
        std::fprintf(stderr,
                     "fraktale-bild: %s wartete dort auf \"%s\": die Tasten gehen hier anders aus,"
                     " wohl weil die Dateien im Verzeichnis andere sind\n",
                     recipePicture.c_str(), recipe->waiting->c_str());
    }
    return kKeysUsedUp;
}

// The value of an option given as "--name VALUE" or "--name=VALUE"; false
// when it is missing.
bool optionValue(const std::string& argument, int& i, int argc, char** argv, std::string& value) {
    // Only the first equals sign separates, so the value may contain others. "--wie=" counts as
    // given, with an empty value.
    const auto equals = argument.find('=');
    if (equals != std::string::npos) {
        value = argument.substr(equals + 1);
        return true;
    }
    // In the separate form `i` moves on to the value, so that the caller's loop does not read it
    // again as an operand. It stays unchanged when the value is missing.
    if (i + 1 >= argc) return false;
    value = argv[++i];
    return true;
}

// A name matches alone or directly followed by an equals sign: "--wie" and "--wie=a.png" match,
// "--wieder" does not.
bool isOption(const std::string& argument, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        if (argument == name ||
            (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '='))
            return true;
    return false;
}

}  // namespace

// Everything that can be checked is checked before the program runs, because the run may take long
// and leaves the program's own files in the current directory. Only then come the run, the
// scaling, the storing and the exit status.
int main(int argc, char** argv) {
    std::vector<std::string> operands;
    int scale = 1;
    std::optional<platform::StorageQuota> quota;
    std::optional<std::string> recipePicture;  // --wie
    std::optional<std::string> keyFile;        // --tasten-datei
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // This test comes first, so that after "--" keys such as "-2\r" are taken as they stand.
        // An empty argument and a lone "-" are operands even before that.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h" || argument == "--hilfe") {
            printHelp();
            return 0;
        } else if (argument == "--maßstab" || argument == "--massstab" || argument.starts_with("--maßstab=") ||
                   argument.starts_with("--massstab=")) {
            // Both spellings accept either form of the value. An empty one, as in "--maßstab=", is
            // left for parseScale to reject.
            const auto equals = argument.find('=');
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                return usageError("nach --maßstab fehlt die Zahl");
            }
            if (!parseScale(value, scale)) {
                return usageError("der Maßstab muss eine ganze Zahl von 1 bis " + std::to_string(kLargestScale) +
                                  " sein, nicht \"" + value + "\"");
            }
        } else if (argument == "--kontingent") {
            std::uint64_t bytes = 0;
            const std::string why = parseQuota(i + 1 < argc ? argv[++i] : "", bytes);
            if (!why.empty()) return usageError(why);
            quota = platform::StorageQuota{bytes, bytes};
        } else if (isOption(argument, {"--wie"})) {
            // The optional is filled first so that optionValue has a string to write to. From here
            // on its presence alone, not its content, selects the mode.
            recipePicture.emplace();
            if (!optionValue(argument, i, argc, argv, *recipePicture))
                return usageError("nach --wie fehlt das Bild, dessen Rezept gilt");
        } else if (isOption(argument, {"--tasten-datei"})) {
            keyFile.emplace();
            if (!optionValue(argument, i, argc, argv, *keyFile))
                return usageError("nach --tasten-datei fehlt die Datei mit den Tasten");
        } else {
            return usageError("unbekannte Option \"" + argument + "\" (Tasten, die mit - beginnen, stehen nach --)");
        }
    }
    // Both options supply the keys, so there would be no telling which ones to use.
    if (recipePicture && keyFile) return usageError("--wie und --tasten-datei gehen nicht zusammen");
    // Holds a reference to the operands, so the count is taken when a message is built: "1 Angabe
    // erhalten", but "0 Angaben erhalten".
    const auto given = [&operands] {
        return std::to_string(operands.size()) + (operands.size() == 1 ? " Angabe" : " Angaben") + " erhalten";
    };

    // PROGRAMM and TASTEN from the operands, a key file or a picture's recipe.
    std::optional<platform::Recipe> recipe;
    std::string programName, script, picturePath, why;
    if (recipePicture) {
        // The program and the keys come from the saved picture, which leaves the new picture's
        // name as the only operand.
        if (operands.size() != 1) return usageError("nach --wie BILD.png wird nur NEU.png erwartet (" + given() + ")");
        recipe = fractal_tools::recipeFromPicture(*recipePicture, why);
        if (!recipe) return usageError(why);
        programName = recipe->program;
        script = recipe->keyScript;
        picturePath = operands[0];
    } else if (keyFile) {
        if (operands.size() != 2)
            return usageError("erwartet werden PROGRAMM DATEI.png nach --tasten-datei (" + given() + ")");
        const auto fileScript = fractal_tools::keyScriptFromFile(*keyFile, why);
        if (!fileScript) return usageError(why);
        programName = operands[0];
        script = *fileScript;
        picturePath = operands[1];
    } else {
        if (operands.size() != 3) return usageError("erwartet werden PROGRAMM DATEI.png 'TASTEN' (" + given() + ")");
        programName = operands[0];
        // The picture stands between the program and the keys on the command line, so the operands
        // are not in the order of the variables.
        picturePath = operands[1];
        script = operands[2];
    }
    // Looked up for all three ways of input, since a name read from a recipe may be just as
    // unknown as a typed one.
    const fractal::SuiteProgram* program = fractal_tools::findProgram(programName);
    if (program == nullptr) {
        return usageError("unbekanntes Programm \"" + programName + "\" (es gibt " + fractal_tools::programNames(", ") +
                          ")");
    }
    // Must come before textPathBeside, which cuts off the last four characters unchecked.
    if (const std::string whyNot = whyNotAPictureName(picturePath); !whyNot.empty()) return usageError(whyNot);
    const std::string textPath = textPathBeside(picturePath);
    std::string whyNoKeys;
    const auto keys = fractal_tools::keysFromScript(script, &whyNoKeys);
    if (!keys) return usageError(whyNoKeys);
    // The text file is checked as well as the picture, because they are stored together and one of
    // them failing would spoil both.
    for (const std::string& path : {picturePath, textPath}) {
        const std::string reason = whyUnwritable(path);
        if (!reason.empty()) {
            std::fprintf(stderr, "fraktale-bild: %s kann nicht geschrieben werden: %s\n", path.c_str(), reason.c_str());
            return kUsageError;
        }
    }

    // A recipe brings its saved clock values into the run; without one the list is empty.
    const std::vector<std::uint64_t> clock = recipe ? recipe->clock : std::vector<std::uint64_t>{};
    const platform::HeadlessResult result =
        platform::runHeadless(program->run, *keys, 12345, program->name, quota, clock);
    // A program that failed leaves no picture, and its own status is passed on. Status 0 without a
    // device becomes 1, so that the missing picture does not look like success.
    if (result.exitStatus != 0 || !result.device) {
        std::fprintf(stderr, "fraktale-bild: %s endete mit dem Status %d; es wurde kein Bild geschrieben\n",
                     programName.c_str(), result.exitStatus);
        return result.exitStatus != 0 ? result.exitStatus : 1;
    }
    platform::RgbImage picture = platform::renderShown(*result.device);
    // Scaling touches only the finished picture. Mouse clicks in the keys therefore keep their
    // coordinates of 0 to 639 and 0 to 479 at any scale.
    if (scale > 1) picture = fractal_tools::enlarged(picture, scale);
    // The picture and its text are stored as one: both or neither. A remade
    // picture keeps its recipe, so it can be remade again.
    const std::vector<platform::PngText> texts =
        recipe ? platform::recipeTexts(*recipe) : std::vector<platform::PngText>{};
    const int error =
        platform::storePngWithText(picturePath, picture, textPath, platform::textAsUtf8(result.device->text), texts);
    if (error != 0) {
        std::fprintf(stderr, "fraktale-bild: %s kann nicht geschrieben werden: %s\n", picturePath.c_str(),
                     platform::fileErrorReason(error).c_str());
        return kUsageError;
    }
    // Decided last, after the files are stored, so that kKeysUsedUp tells the caller that a
    // picture exists.
    return ranOutStatus(result, recipe, recipePicture.value_or(""));
}
