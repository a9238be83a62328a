#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "menu/menu_form.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_actions.h"
#include "settings/module_state.h"
#include "support/program_fixture.h"

namespace kelvara {
namespace {

using platform::msgbox::kNo;
using platform::msgbox::kYes;
using testing::ProgramTest;

const char* const kCreateQuestion =
    "The file doesn't currently exist, do you want me to create the chosen file,    -  are you "
    "sure?";

class PrefsActionsTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWith({});
        folder = app_folder + "/picked";
        std::filesystem::create_directory(folder);
        // Start from an unchanged window.
        click("btnSave");
    }
    PlanetPrefs& prefs() { return planetPrefs(); }
    tk::TextBox& box() { return prefs().control<tk::TextBox>("txtOpenFile"); }
    void click(const char* name) { prefs().Controls().find(name)->dispatchClick(); }
    bool saveEnabled() { return prefs().Controls().find("btnSave")->Enabled(); }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string folder;
};

TEST_F(PrefsActionsTest, ThePickerStartsWhereTheBoxPoints) {
    std::ofstream(folder + "/notes.txt") << "x";
    const struct {
        std::string current, start;
    } cases[] = {
        {"", ""},
        {folder + "/notes.txt", folder},
        {folder, folder},
        {folder + "/missing/notes.txt", app_folder},
    };
    for (const auto& c : cases) {
        box().Text(c.current);
        click("btnOpenFile");
        ASSERT_FALSE(services.dialogs.pickRequests.empty());
        const platform::FilePickRequest& r = services.dialogs.pickRequests.back();
        EXPECT_EQ(r.initialFolder, c.start) << c.current;
        EXPECT_EQ(r.title, "Select a File Target");
        ASSERT_EQ(r.filters.size(), 2u);
        EXPECT_EQ(r.filters[0].name, "Text Files");
        EXPECT_EQ(r.filters[0].pattern, "*.txt");
        EXPECT_EQ(r.filters[1].name, "All Files");
        EXPECT_EQ(r.filterIndex, 2);
    }
    EXPECT_EQ(fGetDirectory("/top.txt"), "/");
    EXPECT_EQ(fGetDirectory("plain.txt"), "");
}

TEST_F(PrefsActionsTest, CancelChangesNothing) {
    click("btnSave");
    box().Text("kept");
    click("btnSave");
    click("btnOpenFile");
    EXPECT_EQ(box().Text(), "kept");
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(prompts().empty());
}

TEST_F(PrefsActionsTest, AnExistingFileIsTakenWithoutAQuestion) {
    const std::string path = folder + "/notes.txt";
    std::ofstream(path) << "keep me";
    services.dialogs.picks.push_back(path);
    click("btnOpenFile");
    EXPECT_EQ(box().Text(), path);
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(read(path), "keep me");
}

TEST_F(PrefsActionsTest, ANewNameAsksAndCreatesAnEmptyFileOnlyOnYes) {
    const struct {
        int answer;
        bool created;
    } cases[] = {{kYes, true}, {kNo, false}};
    for (const auto& c : cases) {
        const std::string path = folder + "/new" + std::to_string(c.answer) + ".txt";
        services.dialogs.picks.push_back(path);
        services.dialogs.answers.push_back(c.answer);
        click("btnDefaultEditor");
        EXPECT_EQ(prefs().control<tk::TextBox>("txtDefaultEditor").Text(), path);
        ASSERT_FALSE(prompts().empty());
        EXPECT_EQ(prompts().back(), kCreateQuestion);
        EXPECT_EQ(services.dialogs.shown.back().style, platform::msgbox::kYesNo);
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st) == 0, c.created) << c.answer;
        if (c.created) {
            EXPECT_EQ(st.st_size, 0);
        }
    }
}

TEST_F(PrefsActionsTest, CreatingNeverTouchesAFileThatExists) {
    const std::string path = folder + "/secret.txt";
    std::ofstream(path) << "private";
    ::chmod(path.c_str(), 0);
    services.dialogs.picks.push_back(path);
    services.dialogs.answers.push_back(kYes);
    click("btnOpenFile");
    EXPECT_EQ(box().Text(), path);
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(read(path), "private");
    EXPECT_FALSE(createEmptyFile(path));
    EXPECT_EQ(read(path), "private");
    // A folder that cannot hold the file is reported; the handler ends normally.
    services.dialogs.picks.push_back(folder + "/no/such/folder.txt");
    services.dialogs.answers.push_back(kYes);
    click("btnOpenFile");
    EXPECT_EQ(prompts().back(),
              "Error 75 (Path/File access error) in procedure btnOpenFile_Click of Form "
              "planetPrefs");
}

// The create question is for free names only: a name that is taken by something
// that cannot be used is reported, and nothing is created or changed.
TEST_F(PrefsActionsTest, ANameThatExistsButCannotBeUsedIsReported) {
    struct Case {
        std::string name;
        std::string why;
    };
    std::vector<Case> cases = {{"a folder", " is a folder."}};
    std::filesystem::create_directory(folder + "/a folder");
#ifndef _WIN32  // links, pipes and mode 0 are Unix files
    cases.push_back({"a broken link", " cannot be read."});
    cases.push_back({"a pipe", " cannot be read."});
    ASSERT_EQ(::symlink("nowhere", (folder + "/a broken link").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder + "/a pipe").c_str(), 0600), 0);
    if (::geteuid() != 0) {  // root reads any mode
        std::ofstream(folder + "/unreadable") << "private";
        ::chmod((folder + "/unreadable").c_str(), 0);
        cases.push_back({"unreadable", " cannot be read."});
    }
#endif
    for (const auto& c : cases) {
        const std::string path = folder + "/" + c.name;
        services.dialogs.shown.clear();
        services.dialogs.picks.push_back(path);
        click("btnOpenFile");
        EXPECT_EQ(box().Text(), path);
        EXPECT_EQ(prompts(),
                  std::vector<std::string>{"The chosen file cannot be used: " + path + c.why});
    }
#ifndef _WIN32
    struct stat st {};
    ASSERT_EQ(::lstat((folder + "/a broken link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_NE(::stat((folder + "/nowhere").c_str(), &st), 0);  // the link made nothing
#endif
}

TEST_F(PrefsActionsTest, HelpDebugInfoAndTheGitHubLink) {
    click("btnHelp");
    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].verb, "Open");
    EXPECT_EQ(services.shell.calls[0].file, app_folder + "/help/Help.chm");
    ::unlink((app_folder + "/help/Help.chm").c_str());
    click("btnHelp");
    EXPECT_EQ(prompts().back(), "The help file - Help.chm - is missing from the help folder.");

    // The About panel's "Debug Info." only tells.
    click("btnAboutDebugInfo");
    EXPECT_EQ(prompts().back(), "The debug mode is not yet enabled.");
    EXPECT_EQ(services.shell.calls.size(), 1u);

    auto& link = *prefs().Controls().find("lblGitHub");
    link.dispatchDblClick();  // No
    EXPECT_EQ(prompts().back(),
              "This option opens a browser window and take you straight to Github. Proceed?");
    EXPECT_EQ(services.shell.calls.size(), 1u);
    services.dialogs.answers.push_back(kYes);
    link.dispatchDblClick();
    ASSERT_EQ(services.shell.calls.size(), 2u);
    EXPECT_EQ(services.shell.calls[1].file.rfind("https://", 0), 0u);
    EXPECT_EQ(services.shell.calls[1].verb, "Open");
}

// The About panel's buttons ask the context menu's questions and open its pages.
TEST_F(PrefsActionsTest, AboutButtonsAskThenOpenTheMenusPages) {
    const struct {
        const char* button;
        const char* caption;
        const char* menuItem;
        const char* question;
    } buttons[] = {
        {"btnDonate", "&Donate", "mnuCoffee",
         " Help support the creation of more widgets like this, DO send us a coffee! This button "
         "opens a browser window and connects to the Kofi donate page for this widget). Will you "
         "be kind and proceed?"},
        {"btnFacebook", "&Facebook", "mnuFacebook",
         "Visiting the Facebook chat page - this button opens a browser window and connects to our "
         "Facebook chat page. Proceed?"},
        {"btnUpdate", "&Update", "mnuLatest",
         "Download latest version of the program from github - this button opens a browser window "
         "and connects to the widget download page where you can check and download the latest "
         "SETUP.EXE file). Proceed?"},
    };
    std::vector<std::string> pages;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        tk::Control& button = *prefs().Controls().find(b.button);
        EXPECT_EQ(static_cast<tk::CommandButton&>(button).Caption(), b.caption);
        EXPECT_EQ(button.Container()->Name(), "fraAbout");
        services.shell.calls.clear();
        click(b.button);  // answered No
        EXPECT_EQ(prompts().back(), b.question);
        EXPECT_TRUE(services.shell.calls.empty());
        services.dialogs.answers.push_back(kYes);
        click(b.button);
        ASSERT_EQ(services.shell.calls.size(), 1u);
        EXPECT_EQ(services.shell.calls[0].verb, "Open");
        const std::string page = services.shell.calls[0].file;
        EXPECT_EQ(page.rfind("https://", 0), 0u);
        // The same page as the context menu's command.
        services.dialogs.answers.push_back(kYes);
        menuForm().item(b.menuItem).click();
        ASSERT_EQ(services.shell.calls.size(), 2u);
        EXPECT_EQ(services.shell.calls[1].file, page);
        pages.push_back(page);
    }
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(std::unique(pages.begin(), pages.end()), pages.end());
}

}  // namespace
}  // namespace kelvara
