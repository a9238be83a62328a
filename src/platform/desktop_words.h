#pragma once
#include <span>
#include <string>
#include <string_view>

// The program's texts were written for Windows: "Run this widget at Windows
// Startup *", "Open Help CHM", "planet.exe unhide" ... A desktop that is not
// Windows installs its own words for those phrases; every other text is shown
// as written. Pictures with words in them are made once per word set.
namespace platform {

struct PhraseSubstitution {
    std::string_view classic;  // as the program's texts say it
    std::string_view local;    // as this desktop says it
};

struct DesktopWords {
    // How this copy is run and where its help lies (the command differs
    // between an installed copy and a build), then the desktop's own phrases.
    std::span<const PhraseSubstitution> place;
    std::span<const PhraseSubstitution> phrases;
    std::string_view helpFile;     // the full help, relative to the application folder
    std::string_view helpPicture;  // the One-Page Help's picture, relative to it too
};

// The Windows help file and picture.
inline constexpr std::string_view kClassicHelpFile = "help/Help.chm";
inline constexpr std::string_view kClassicHelpPicture = "Resources/images/help.jpg";
// A Linux desktop with the program installed from the package (the command
// kelvara-planet), or run from a build's application folder (./planet).
const DesktopWords& linuxDesktopWords();
const DesktopWords& linuxBuildDesktopWords();
// Windows keeps the texts but for the build's word size.
const DesktopWords& windowsDesktopWords();

// Installed from the package: the application folder is <prefix>/lib/kelvara
// and <prefix>/bin/kelvara-planet leads to the program in it.
bool runsInstalled(const std::string& appFolder);
// The Linux words for a program whose application folder is `appFolder`.
const DesktopWords& linuxDesktopWordsFor(const std::string& appFolder);

// `text` with every classic phrase of `words` replaced by its local form.
std::string withDesktopWords(std::string_view text, const DesktopWords& words);

// `text` as the installed desktop says it (unchanged when none is installed).
std::string desktopText(std::string_view text);
// The full help file of the installed desktop, relative to the application folder.
std::string_view helpFile();
// The One-Page Help's picture in the installed desktop's words, relative to it too.
std::string_view helpPicture();

}  // namespace platform
