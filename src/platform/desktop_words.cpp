#include "platform/desktop_words.h"

#include "platform/services.h"

namespace platform {

namespace {

constexpr std::string_view kLinuxHelpFile = "help/html/index.htm";
// The About tab's version line names the build's own word size.
constexpr std::string_view kLinuxBuild = sizeof(void*) == 8 ? "(64bit)" : "(32bit)";

// Longest phrases first where one holds another ("Help.chm" inside a path).
constexpr PhraseSubstitution kLinuxPhrases[] = {
    {"Run this widget at Windows Startup *", "Run this widget at login *"},
    {"Reveal Widget in Windows Explorer", "Reveal Widget in File Manager"},
    {"Open Help CHM", "Open Help"},
    {"when Windows is started.", "when you log in."},
    {"Enter a Windows command", "Enter a command"},
    {"unless you use Windows on a tablet.", "unless you use a tablet or a rotating screen."},
    {"unusual settings for a Windows program.", "unusual settings for a desktop program."},
    {"eg %SystemRoot%/system32/ncpa.cpl", "eg nm-connection-editor"},
    {"(32bit WoW64)", kLinuxBuild},
    {"planet.exe unhide", "kelvara-planet unhide"},
    {"Windows XP, Vista, 7, 8, 10  && 11 + ReactOS", "Linux desktops on X11"},
    {"the latest SETUP.EXE file)", "the latest release)"},
    {kClassicHelpFile, kLinuxHelpFile},
    {"Help.chm", "html/index.htm"},
};

constexpr DesktopWords kLinux{kLinuxPhrases, kLinuxHelpFile};

// A native 64-bit Windows build runs without WoW64.
constexpr PhraseSubstitution kWindowsPhrases[] = {
    {"(32bit WoW64)", sizeof(void*) == 8 ? "(64bit)" : "(32bit WoW64)"},
};
constexpr DesktopWords kWindows{kWindowsPhrases, kClassicHelpFile};

}  // namespace

const DesktopWords& linuxDesktopWords() {
    return kLinux;
}

const DesktopWords& windowsDesktopWords() {
    return kWindows;
}

std::string withDesktopWords(std::string_view text, const DesktopWords& words) {
    std::string out(text);
    for (const PhraseSubstitution& phrase : words.phrases) {
        // Search after each replacement, so a local form is never replaced again.
        for (std::size_t at = out.find(phrase.classic); at != std::string::npos;
             at = out.find(phrase.classic, at + phrase.local.size())) {
            out.replace(at, phrase.classic.size(), phrase.local);
        }
    }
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

}  // namespace platform
