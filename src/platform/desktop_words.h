#pragma once
#include <span>
#include <string>
#include <string_view>

// The program's texts were written for Windows: "Run this widget at Windows
// Startup *", "Open Help CHM" ... A desktop that is not Windows installs its own
// words for those phrases; every other text is shown as written.
namespace platform {

struct PhraseSubstitution {
    std::string_view classic;  // as the program's texts say it
    std::string_view local;    // as this desktop says it
};

struct DesktopWords {
    std::span<const PhraseSubstitution> phrases;
    std::string_view helpFile;  // the full help, relative to the application folder
};

// The Windows help file, and the words and help of a Linux desktop.
inline constexpr std::string_view kClassicHelpFile = "help/Help.chm";
const DesktopWords& linuxDesktopWords();
// Windows keeps the texts but for the build's word size.
const DesktopWords& windowsDesktopWords();

// `text` with every classic phrase of `words` replaced by its local form.
std::string withDesktopWords(std::string_view text, const DesktopWords& words);

// `text` as the installed desktop says it (unchanged when none is installed).
std::string desktopText(std::string_view text);
// The full help file of the installed desktop, relative to the application folder.
std::string_view helpFile();

}  // namespace platform
