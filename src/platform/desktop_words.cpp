#include "platform/desktop_words.h"

#include <filesystem>
#include <system_error>

#include "platform/services.h"

namespace platform {

namespace {

// How to bring back a hidden planet, as each copy is started.
constexpr PhraseSubstitution kInstalledPlace[] = {
    {"planet.exe unhide", "kelvara-planet unhide"},
    {"from a command prompt in the widget's folder", "in a terminal"},
    {kClassicHelpFile, "help/html/index.htm"},
    {"Help.chm", "html/index.htm"},
};
constexpr PhraseSubstitution kBuildPlace[] = {
    {"planet.exe unhide", "./planet unhide"},
    {"from a command prompt in the widget's folder", "in a terminal in the widget's folder"},
    {kClassicHelpFile, "help/html-build/index.htm"},
    {"Help.chm", "html-build/index.htm"},
};

// The About tab's version line names the build's own word size.
constexpr std::string_view kLinuxWordSize = sizeof(void*) == 8 ? "(64bit)" : "(32bit)";

// Longest phrases first where one holds another.
constexpr PhraseSubstitution kLinuxPhrases[] = {
    {"Run this widget at Windows Startup *", "Run this widget at login *"},
    {"Reveal Widget in Windows Explorer", "Reveal Widget in File Manager"},
    {"Open Help CHM", "Open Help"},
    {"when Windows is started.", "when you log in."},
    {"Enter a Windows command", "Enter a command"},
    {"unless you use Windows on a tablet.", "unless you use a tablet or a rotating screen."},
    {"unusual settings for a Windows program.", "unusual settings for a desktop program."},
    {"eg %SystemRoot%/system32/ncpa.cpl", "eg nm-connection-editor"},
    {"install it in your Windows Fonts folder first", "install it in ~/.local/share/fonts first"},
    {"(32bit WoW64)", kLinuxWordSize},
    {"Windows XP, Vista, 7, 8, 10  && 11 + ReactOS", "Linux desktops on X11 and Wayland"},
    {"the latest SETUP.EXE file)", "the latest release)"},
};

constexpr DesktopWords kLinux{kInstalledPlace, kLinuxPhrases, "help/html/index.htm",
                              "Resources/images/help-linux.jpg"};
constexpr DesktopWords kLinuxBuild{kBuildPlace, kLinuxPhrases, "help/html-build/index.htm",
                                   "Resources/images/help-linux-build.jpg"};

// A native 64-bit Windows build runs without WoW64.
constexpr PhraseSubstitution kWindowsPhrases[] = {
    {"(32bit WoW64)", sizeof(void*) == 8 ? "(64bit)" : "(32bit WoW64)"},
};
constexpr DesktopWords kWindows{{}, kWindowsPhrases, kClassicHelpFile, kClassicHelpPicture};

void substitute(std::string& out, std::span<const PhraseSubstitution> phrases) {
    for (const PhraseSubstitution& phrase : phrases) {
        // Search after each replacement, so a local form is never replaced again.
        for (std::size_t at = out.find(phrase.classic); at != std::string::npos;
             at = out.find(phrase.classic, at + phrase.local.size())) {
            out.replace(at, phrase.classic.size(), phrase.local);
        }
    }
}

}  // namespace

const DesktopWords& linuxDesktopWords() {
    return kLinux;
}

const DesktopWords& linuxBuildDesktopWords() {
    return kLinuxBuild;
}

const DesktopWords& windowsDesktopWords() {
    return kWindows;
}

bool runsInstalled(const std::string& appFolder) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(appFolder).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // a trailing "/"
    const fs::path lib = folder.parent_path();
    if (folder.filename() != "kelvara" || lib.filename() != "lib") return false;
    // The package's command is a link to the program; a build has none.
    std::error_code error;
    return fs::equivalent(lib.parent_path() / "bin" / "kelvara-planet", folder / "planet", error);
}

const DesktopWords& linuxDesktopWordsFor(const std::string& appFolder) {
    return runsInstalled(appFolder) ? kLinux : kLinuxBuild;
}

std::string withDesktopWords(std::string_view text, const DesktopWords& words) {
    std::string out(text);
    substitute(out, words.place);
    substitute(out, words.phrases);
    return out;
}

std::string desktopText(std::string_view text) {
    const DesktopWords* words = services().words;
    return words ? withDesktopWords(text, *words) : std::string(text);
}

std::string_view helpFile() {
    const DesktopWords* words = services().words;
    return words ? words->helpFile : kClassicHelpFile;
}

std::string_view helpPicture() {
    const DesktopWords* words = services().words;
    return words ? words->helpPicture : kClassicHelpPicture;
}

}  // namespace platform
