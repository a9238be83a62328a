#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/fake_theme_services.h"
#include "platform/headless/recording_services.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/toolkit.h"

namespace kelvara::testing {

// A fresh user (empty config home) and an application folder holding small
// stand-in resources, with the headless driver and recording services installed.
// The planet stand-in is a fully opaque square, so painted pixels are exact.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up sequence with the given command-line words.
    void start(const std::string& arguments = "");
    // A start that is not the first, with these keys in the settings file.
    void startWith(std::initializer_list<std::pair<const char*, const char*>> keys);
    // The settings file of this user and single-key access to it, by the tests'
    // own reader and writer: ini() gives the value exactly as the file holds it.
    std::string settingsPath() const;
    std::string ini(const std::string& key) const;
    void writeIni(const std::string& key, const std::string& value);
    // The file's text; on Windows with its "\r\n" line breaks read as "\n".
    std::string fileText() const;
    // Message boxes shown so far, by prompt.
    std::vector<std::string> prompts() const;
    // Whether the planet window, painted now, shows any pixel at all.
    bool planetPaints();

    tk::HeadlessBackend backend;
    tk::Toolkit root{backend};
    platform::RecordingServices services;
    // The desktop's look and the font dialog.
    platform::FakeThemeServices look;
    std::string config_home;
    std::string app_folder;

  private:
    std::string scratch_;
};

// One "key=value" line of an INI text, found by a reader written for the tests:
// its byte range (without the line break) and the value exactly as written.
struct IniLine {
    std::size_t begin, end;
    std::string value;
};
std::optional<IniLine> findIniLine(const std::string& text, const std::string& section,
                                   const std::string& key);
// Where a line added to the section goes: after its last line.
std::optional<std::size_t> sectionEnd(const std::string& text, const std::string& section);

// Writes an opaque square PNG of the given size and colour.
void writeSquarePng(const std::string& path, int size, unsigned argb);
std::string makeTempDir();
void removeTree(const std::string& path);

}  // namespace kelvara::testing
