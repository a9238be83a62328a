#include "platform/error_box.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_services.h"
#include "text/vb_error.h"

namespace platform {
namespace {

TEST(ErrorBox, TextNamesTheProcedureAndItsUnit) {
    EXPECT_EQ(errorText(13, "Type mismatch", "readSettingsFile", {UnitKind::Module, "modMain"}),
              "Error 13 (Type mismatch) in procedure readSettingsFile of Module modMain");
    EXPECT_EQ(errorText(6, "Overflow", "Draw", {UnitKind::ClassModule, "cwplanet"}),
              "Error 6 (Overflow) in procedure Draw of Class Module cwplanet");
    EXPECT_EQ(errorText(91, "x", "btnSave_Click", {UnitKind::Form, "planetPrefs"}),
              "Error 91 (x) in procedure btnSave_Click of Form planetPrefs");
}

TEST(ErrorBox, StepsGoOnAfterAFailureAndEachFailureIsShownOnce) {
    RecordingServices services;
    services.install();
    std::vector<int> ran;
    Steps step("Form_Unload", {UnitKind::Module, "Module1"});
    step([&] { ran.push_back(1); })([&] {
        ran.push_back(2);
        throw text::overflowError();
    })([&] { ran.push_back(3); })([] { throw std::runtime_error("disk full"); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(step.failed());
    ASSERT_EQ(services.dialogs.shown.size(), 2u);
    EXPECT_EQ(services.dialogs.shown[0].prompt,
              "Error 6 (Overflow) in procedure Form_Unload of Module Module1");
    EXPECT_EQ(services.dialogs.shown[0].style, msgbox::kOkOnly);
    EXPECT_EQ(services.dialogs.shown[1].prompt,
              "Error 5 (disk full) in procedure Form_Unload of Module Module1");
    installServices({});
}

TEST(ErrorBox, PreferencesVariantsNameTheirUnitAndLine) {
    RecordingServices services;
    services.install();
    guarded("btnSave_Click", {UnitKind::Form, "planetPrefs"}, [] { throw text::overflowError(); });
    guarded("LoadFileToTB", {UnitKind::Form, "common"}, [] { throw text::fileNotFound(); });
    std::vector<int> reached;
    const bool ok =
        guardedWithLine("adjustPrefsControls", {UnitKind::Form, "planetPrefs"}, [&](int& line) {
            line = 10;
            reached.push_back(line);
            line = 20;
            throw text::VbError(380, "Invalid property value");
        });
    EXPECT_FALSE(ok);
    guardedWithLine("adjustPrefsControls", {UnitKind::Form, "planetPrefs"},
                    [](int&) { throw text::typeMismatch(); });
    EXPECT_TRUE(guardedWithLine("adjustPrefsControls", {UnitKind::Form, "planetPrefs"},
                                [](int& line) { line = 5; }));
    EXPECT_EQ(reached, std::vector<int>{10});
    ASSERT_EQ(services.dialogs.shown.size(), 4u);
    EXPECT_EQ(services.dialogs.shown[0].prompt,
              "Error 6 (Overflow) in procedure btnSave_Click of Form planetPrefs");
    EXPECT_EQ(services.dialogs.shown[1].prompt,
              "Error 53 (File not found) in procedure LoadFileToTB of Form common");
    EXPECT_EQ(services.dialogs.shown[2].prompt,
              "Error 380 (Invalid property value) in procedure adjustPrefsControls of Form "
              "planetPrefs on line 20");
    // A failure before the first numbered line reports line 0.
    EXPECT_EQ(services.dialogs.shown[3].prompt,
              "Error 13 (Type mismatch) in procedure adjustPrefsControls of Form planetPrefs on "
              "line 0");
    installServices({});
}

}  // namespace
}  // namespace platform
