// "Is there a file?" and "is it a folder?" asked of every kind of name, and the
// settings folder under application-data paths of every form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/module_state.h"
#include "settings/profile.h"
#include "support/program_fixture.h"
#include "support/scoped_env.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::ProgramTest;

std::string sep() {
#ifdef _WIN32
    return "\\";
#else
    return "/";
#endif
}

class FileTestsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testing::makeTempDir() + sep() + "with dots.and spaces";
        fs::create_directories(fs::u8path(dir));
    }
    void TearDown() override { testing::removeTree(fs::u8path(dir).parent_path().string()); }
    std::string at(const std::string& name) const { return dir + sep() + name; }
    void file(const std::string& name) const {
        std::ofstream(fs::u8path(at(name)), std::ios::binary) << "x";
    }
    void folder(const std::string& name) const { fs::create_directory(fs::u8path(at(name))); }
    std::string dir;
};

TEST_F(FileTestsTest, FilesAndFoldersAreToldApart) {
    file("notes.txt");
    file("conf.d");         // a file named like a folder
    folder("archive.zip");  // a folder named like a file
    folder("plain");
    file("Zoë Ωμέγα.txt");
    folder("日本 folder");
    file("empty");
    std::ofstream(fs::u8path(at("empty")), std::ios::trunc).close();
    const struct {
        std::string path;
        bool isFile, isFolder;
    } rows[] = {
        {at("notes.txt"), true, false},
        {at("conf.d"), true, false},
        {at("archive.zip"), false, true},
        {at("plain"), false, true},
        {at("plain") + sep(), false, true},
        {at("Zoë Ωμέγα.txt"), true, false},
        {at("日本 folder"), false, true},
        {at("empty"), true, false},
        {dir, false, true},
        {at("missing.txt"), false, false},
        {at("missing") + sep() + "notes.txt", false, false},
        {at("notes.txt") + sep() + "inside", false, false},
        {"", false, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(fFExists(r.path), r.isFile) << r.path;
        EXPECT_EQ(fDirExists(r.path), r.isFolder) << r.path;
    }
}

#ifndef _WIN32
// Links answer for what they lead to; a link to nothing is neither.
TEST_F(FileTestsTest, LinksAnswerForWhatTheyLeadTo) {
    file("target.txt");
    folder("target.d");
    fs::create_symlink(at("target.txt"), at("to file"));
    fs::create_directory_symlink(at("target.d"), at("to folder"));
    fs::create_symlink(at("gone"), at("to nothing"));
    const struct {
        const char* name;
        bool isFile, isFolder;
    } rows[] = {{"to file", true, false}, {"to folder", false, true}, {"to nothing", false, false}};
    for (const auto& r : rows) {
        EXPECT_EQ(fFExists(at(r.name)), r.isFile) << r.name;
        EXPECT_EQ(fDirExists(at(r.name)), r.isFolder) << r.name;
    }
}

// The application-data folder as the environment gives it: with a trailing
// separator, with dots and blanks in its names. The settings file goes into
// its "Kelvara" folder, with one separator between the names.
TEST_F(ProgramTest, SettingsFolderUnderEveryFormOfTheDataFolder) {
    const struct {
        std::string data;
        std::string folder;
    } rows[] = {
        {config_home + "/", config_home},
        {config_home + "/my.conf dir", config_home + "/my.conf dir"},
        {config_home + "/my.conf dir/", config_home + "/my.conf dir"},
        {config_home + "/Zoë Ωμέγα", config_home + "/Zoë Ωμέγα"},
    };
    for (const auto& r : rows) {
        fs::create_directories(r.folder);
        testing::ScopedEnv env("XDG_CONFIG_HOME", r.data);
        EXPECT_EQ(fSpecialFolder(26), r.folder) << r.data;
        getToolSettingsFile();
        EXPECT_EQ(state().settingsDir, r.folder + "/Kelvara") << r.data;
        EXPECT_EQ(state().settingsFile, r.folder + "/Kelvara/settings.ini") << r.data;
        EXPECT_TRUE(fs::is_regular_file(r.folder + "/Kelvara/settings.ini")) << r.data;
    }
}
#endif

}  // namespace
}  // namespace kelvara
