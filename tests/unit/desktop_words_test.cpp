// On Linux the texts that speak of Windows use the desktop's own words; every
// other text, and every text of a desktop without its own words, is as written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/module1.h"
#include "menu/menu_form.h"
#include "platform/desktop_words.h"
#include "prefs/planet_prefs.h"
#include "support/program_fixture.h"
#include "toolkit/forms/forms.h"
#include "toolkit/tooltip.h"
#include "ui/prefs_tooltips.h"
#include "ui/tooltips.h"

namespace kelvara {
namespace {

using testing::ProgramTest;
using Texts = std::map<std::string, std::string>;  // where it shows -> text

class DesktopWordsTest : public ProgramTest {
  protected:
    // Every text a user can meet: captions, list entries, tooltips, balloons,
    // menus and the message boxes of the web and help commands.
    Texts visibleTexts(const platform::DesktopWords* words) {
        services.words = words;
        services.install();
        writeIni("firstTimeRun", "false");
        writeIni("enableTooltips", "1");
        writeIni("enableBalloonTooltips", "1");
        start();
        makeProgramPreferencesAvailable();
        Texts texts;
        for (const auto& c : planetPrefs().Controls()) {
            const std::string at = c->Name() + "(" + std::to_string(c->Index()) + ")";
            texts["caption " + at] = c->Caption();
            texts["tip " + at] = c->ToolTipText();
            if (auto* list = dynamic_cast<tk::ComboBox*>(c.get())) {
                for (int i = 0; i < list->ListCount(); ++i) {
                    texts["item " + std::to_string(i) + " " + at] = list->List(i);
                }
            }
            if (balloonHelpFor(c->Name())) {
                DestroyToolTip();
                c->dispatchMouseMove(0, 0, 30, 30);
                const tk::TooltipWindow* tip = currentToolTip();
                if (tip) texts["balloon " + at] = tip->look().title + "|" + tip->look().text;
            }
        }
        addMenu(texts, menuForm().mnuMainMenu());
        menuForm().item("mnuLatest").click();  // answered No
        texts["box latest"] = prompts().back();
        menuForm().item("mnuHelpHTM").click();  // no help file in this folder
        texts["box help"] = prompts().back();
        unloadAllForms(false);
        DestroyToolTip();
        return texts;
    }
    static void addMenu(Texts& texts, const tk::MenuItem& menu) {
        for (const auto& item : menu.items()) {
            texts["menu " + item->Name()] = item->Caption();
            addMenu(texts, *item);
        }
    }
};

TEST_F(DesktopWordsTest, LinuxTextsNeverSpeakOfWindowsAndOnlyThoseTextsChange) {
    ::unlink((app_folder + "/help/Help.chm").c_str());
    const Texts classic = visibleTexts(nullptr);
    const Texts linux = visibleTexts(&platform::linuxDesktopWords());
    ASSERT_EQ(classic.size(), linux.size());

    // The texts written for Windows, shown as written without the desktop's words.
    EXPECT_EQ(classic.at("caption chkGenStartup(-1)"), "Run this widget at Windows Startup *");
    EXPECT_EQ(classic.at("menu mnuAppFolder"), "Reveal Widget in Windows Explorer");
    EXPECT_EQ(classic.at("menu mnuHelpHTM"), "Open Help CHM");
    EXPECT_EQ(classic.at("caption lblAboutTab(3)"), "(32bit WoW64)");
    EXPECT_EQ(classic.at("box help"),
              "The help file - Help.chm - is missing from the help folder.");

    // The desktop's words where the issue names them.
    EXPECT_EQ(linux.at("caption chkGenStartup(-1)"), "Run this widget at login *");
    EXPECT_EQ(linux.at("menu mnuAppFolder"), "Reveal Widget in File Manager");
    EXPECT_EQ(linux.at("menu mnuHelpHTM"), "Open Help");
    EXPECT_TRUE(linux.at("tip chkGenStartup(-1)").ends_with("when you log in."));
    EXPECT_TRUE(linux.at("tip txtDblClickCommand(-1)").starts_with("Enter a command"));
    EXPECT_EQ(linux.at("caption lblAboutTab(9)"), "Linux desktops on X11 and Wayland");
    // The suggested font does not come with the widget: no folder of its own.
    EXPECT_EQ(classic.at("tip lblFontsTab(0)"),
              "We suggest Centurion Light SF at 8pt - it does not come with the widget: install "
              "it in your Windows Fonts folder first.");
    EXPECT_EQ(linux.at("tip lblFontsTab(0)"),
              "We suggest Centurion Light SF at 8pt - it does not come with the widget: install "
              "it in ~/.local/share/fonts first.");
    // The balloon wraps its text in lines; read as one line.
    std::string fontsBalloon = linux.at("balloon fraFonts(-1)");
    for (std::size_t at; (at = fontsBalloon.find("\r\n")) != std::string::npos;) {
        fontsBalloon.replace(at, 2, " ");
    }
    EXPECT_EQ(fontsBalloon,
              "Help on Setting the Fonts|This tab allows you to set a specific font for the "
              "preferences only as there are no textual elements in the main program. We suggest "
              "Centurion Light SF at 8pt - it does not come with the widget: install it in "
              "~/.local/share/fonts first. Choose a small 8pt font for each.");

    const char* windowsWords[] = {"Windows",   "CHM",      ".chm",       "Explorer",
                                  "SETUP.EXE", "WoW64",    "ReactOS",    "SystemRoot",
                                  "system32",  "ncpa.cpl", "planet.exe", "resources/fonts"};
    std::set<std::string> changed;
    for (const auto& [where, text] : linux) {
        for (const char* word : windowsWords) {
            EXPECT_EQ(text.find(word), std::string::npos) << where << ": " << text;
        }
        if (text != classic.at(where)) changed.insert(where);
    }
    // Exactly the texts that speak of Windows differ.
    const std::set<std::string> speakOfWindows = {
        "caption chkGenStartup(-1)",
        "tip chkGenStartup(-1)",
        "tip txtDblClickCommand(-1)",
        "caption lblDebug(3)",
        "caption lblAboutTab(3)",
        "caption lblAboutTab(9)",
        "tip lblFontsTab(0)",
        "tip lblFontsTab(1)",
        "tip lblFontsTab(2)",
        "tip lblFontsTab(6)",
        "balloon fraFonts(-1)",
        "balloon fraFontsInner(-1)",
        "balloon fraPosition(-1)",
        "balloon fraPositionInner(-1)",
        "balloon fraWindow(-1)",
        "balloon fraWindowInner(-1)",
        "menu mnuAppFolder",
        "menu mnuHelpHTM",
        "box latest",
        "box help",
    };
    EXPECT_EQ(changed, speakOfWindows);
}

TEST_F(DesktopWordsTest, WindowsTextsChangeOnlyForTheWordSize) {
    const Texts classic = visibleTexts(nullptr);
    const Texts windows = visibleTexts(&platform::windowsDesktopWords());
    ASSERT_EQ(classic.size(), windows.size());
    std::set<std::string> changed;
    for (const auto& [where, text] : windows) {
        if (text != classic.at(where)) changed.insert(where);
    }
    if (sizeof(void*) == 8) {
        // A 64-bit program is not one running under WoW64.
        EXPECT_EQ(windows.at("caption lblAboutTab(3)"), "(64bit)");
        EXPECT_EQ(changed, std::set<std::string>{"caption lblAboutTab(3)"});
    } else {
        EXPECT_TRUE(changed.empty());
    }
    EXPECT_EQ(windows.at("menu mnuHelpHTM"), "Open Help CHM");
}

TEST_F(DesktopWordsTest, LinuxHelpOpensTheWebStartPage) {
    services.words = &platform::linuxDesktopWords();
    services.install();
    writeIni("firstTimeRun", "false");
    start();
    const std::string page = app_folder + "/help/html/index.htm";
    std::filesystem::create_directory(app_folder + "/help/html");
    std::ofstream(page) << "<html></html>";
    makeProgramPreferencesAvailable();
    planetPrefs().Controls().find("btnHelp")->dispatchClick();
    menuForm().item("mnuHelpHTM").click();
    ASSERT_EQ(services.shell.calls.size(), 2u);
    for (const platform::ShellCall& call : services.shell.calls) {
        EXPECT_EQ(call.verb, "Open");
        EXPECT_EQ(call.file, page);
    }
    // Without the pages the box names the missing start page.
    ::unlink(page.c_str());
    menuForm().item("mnuHelpHTM").click();
    EXPECT_EQ(services.shell.calls.size(), 2u);
    EXPECT_NE(prompts().back().find("html/index.htm"), std::string::npos) << prompts().back();
}

// How to bring back a hidden planet, the help and the guide picture: each copy
// names the command it is really started with.
TEST(DesktopWordsTable, EachCopyNamesItsOwnCommandHelpAndPicture) {
    const std::string unhide =
        "Run planet.exe unhide from a command prompt in the widget's folder. See Help.chm.";
    const std::string target = "Windows XP, Vista, 7, 8, 10  && 11 + ReactOS";
    const struct {
        const char* name;
        const platform::DesktopWords& words;
        const char* unhide;
        const char* target;
        const char* helpFile;
        const char* helpPicture;
    } cases[] = {
        {"windows", platform::windowsDesktopWords(),
         "Run planet.exe unhide from a command prompt in the widget's folder. See Help.chm.",
         "Windows XP, Vista, 7, 8, 10  && 11 + ReactOS", "help/Help.chm",
         "Resources/images/help.jpg"},
        {"linux installed", platform::linuxDesktopWords(),
         "Run kelvara-planet unhide in a terminal. See html/index.htm.",
         "Linux desktops on X11 and Wayland", "help/html/index.htm",
         "Resources/images/help-linux.jpg"},
        {"linux build", platform::linuxBuildDesktopWords(),
         "Run ./planet unhide in a terminal in the widget's folder. See html-build/index.htm.",
         "Linux desktops on X11 and Wayland", "help/html-build/index.htm",
         "Resources/images/help-linux-build.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::withDesktopWords(unhide, c.words), c.unhide);
        EXPECT_EQ(platform::withDesktopWords(target, c.words), c.target);
        EXPECT_EQ(c.words.helpFile, c.helpFile);
        EXPECT_EQ(c.words.helpPicture, c.helpPicture);
    }
}

// The About text names the command of this copy; the file says it as on Windows.
TEST_F(DesktopWordsTest, AboutTextTellsHowThisCopyIsRun) {
    std::filesystem::create_directories(app_folder + "/resources/txt");
    std::ofstream(app_folder + "/resources/txt/about.txt")
        << "Run \"planet.exe unhide\" from a command prompt in the widget's folder.";
    const struct {
        const platform::DesktopWords* words;
        const char* text;
    } cases[] = {
        {nullptr, "Run \"planet.exe unhide\" from a command prompt in the widget's folder."},
        {&platform::windowsDesktopWords(),
         "Run \"planet.exe unhide\" from a command prompt in the widget's folder."},
        {&platform::linuxDesktopWords(), "Run \"kelvara-planet unhide\" in a terminal."},
        {&platform::linuxBuildDesktopWords(),
         "Run \"./planet unhide\" in a terminal in the widget's folder."},
    };
    writeIni("firstTimeRun", "false");
    for (const auto& c : cases) {
        services.words = c.words;
        services.install();
        start();
        makeProgramPreferencesAvailable();
        EXPECT_EQ(planetPrefs().control<tk::TextBox>("txtAboutText").Text(), c.text);
        unloadAllForms(false);
    }
}

#ifndef _WIN32
// The package's layout (<prefix>/lib/kelvara with <prefix>/bin/kelvara-planet
// linked to its program) is Linux's; a build's folder is anything else.
TEST(DesktopWordsTable, InstalledOnlyWhereThePackagesCommandLeadsToTheProgram) {
    namespace fs = std::filesystem;
    const fs::path root = testing::makeTempDir();
    const auto program = [&](const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "planet") << "";
    };
    program(root / "usr/lib/kelvara");
    fs::create_directories(root / "usr/bin");
    program(root / "build/app");
    program(root / "other/lib/kelvara");
    fs::create_directories(root / "other/bin");
    fs::create_symlink("../lib/kelvara/planet", root / "usr/bin/kelvara-planet");
    // A command of that name that is some other program.
    std::ofstream(root / "other/bin/kelvara-planet") << "";
    const struct {
        fs::path folder;
        bool installed;
    } cases[] = {
        {root / "usr/lib/kelvara", true},  {root / "usr/lib/kelvara/", true},
        {root / "build/app", false},       {root / "other/lib/kelvara", false},
        {root / "usr/lib/nothing", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::runsInstalled(c.folder.string()), c.installed) << c.folder;
        EXPECT_EQ(
            &platform::linuxDesktopWordsFor(c.folder.string()),
            c.installed ? &platform::linuxDesktopWords() : &platform::linuxBuildDesktopWords())
            << c.folder;
    }
    testing::removeTree(root.string());
}
#endif

}  // namespace
}  // namespace kelvara
