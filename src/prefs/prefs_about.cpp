// The About panel: version numbers and the About text.
#include "prefs/prefs_about.h"

#include <string>

#include "platform/desktop_words.h"
#include "platform/error_box.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "prefs/planet_prefs.h"
#include "settings/profile.h"
#include "text/encoding.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};
const platform::Unit kCommon{platform::UnitKind::Form, "common"};

}  // namespace

void PlanetPrefs::loadPrefsAboutText() {
    platform::guarded("loadPrefsAboutText", kUnit, [this] {
        control<tk::Label>("lblMajorVersion").Caption(std::to_string(KELVARA_VERSION_MAJOR));
        control<tk::Label>("lblMinorVersion").Caption(std::to_string(KELVARA_VERSION_MINOR));
        control<tk::Label>("lblRevisionNum").Caption(std::to_string(KELVARA_VERSION_REVISION));
        // The numbers came after the layout made room for the window's font.
        fitLayoutToText();
        LoadFileToTB(
            control<tk::TextBox>("txtAboutText"),
            platform::resolveCaseInsensitive(platform::appFolder() + "/resources/txt/about.txt"),
            false);
    });
}

void LoadFileToTB(tk::TextBox& box, const std::string& path, bool append) {
    bool exists = false;
    platform::guarded("LoadFileToTB", kCommon, [&] { exists = fFExists(path); });
    if (!exists) return;
    std::string text;
    try {
        // Through the file layer: on Windows the path is UTF-8, not the ANSI code page.
        std::string bytes;
        if (platform::loadWholeFile(path, bytes) != platform::Load::Ok) return;
        // In this desktop's words: the About text tells how to run the program.
        text = platform::desktopText(text::fileTextToUtf8(bytes));
    } catch (const std::exception&) {
        return;  // unreadable: the box keeps its text, silently
    }
    box.Text(append ? box.Text() + text : text);
}

}  // namespace kelvara
