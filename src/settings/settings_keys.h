#pragma once
#include <string>

// Every key read at start-up, in the order read, with its default ("" = none).
// One list so the reader, the validator and the module state cannot drift apart.
#define KELVARA_SETTINGS(X)         \
    X(startup, "1")                 \
    X(gaugeFunctions, "1")          \
    X(planetSelection, "0")         \
    X(enableTooltips, "1")          \
    X(enableBalloonTooltips, "1")   \
    X(showTaskbar, "0")             \
    X(gaugeSize, "25")              \
    X(scrollWheelDirection, "1")    \
    X(aspectHidden, "0")            \
    X(widgetPosition, "0")          \
    X(widgetLandscape, "0")         \
    X(widgetPortrait, "0")          \
    X(landscapeHoffset, "")         \
    X(landscapeYoffset, "")         \
    X(portraitHoffset, "")          \
    X(portraitYoffset, "")          \
    X(vLocationPercPrefValue, "")   \
    X(hLocationPercPrefValue, "")   \
    X(prefsFont, "times new roman") \
    X(prefsFontSize, "8")           \
    X(prefsFontItalics, "false")    \
    X(prefsFontColour, "0")         \
    X(enableSounds, "1")            \
    X(debug, "0")                   \
    X(dblClickCommand, "")          \
    X(openFile, "")                 \
    X(defaultEditor, "")            \
    X(maximiseFormX, "")            \
    X(maximiseFormY, "")            \
    X(lastSelectedTab, "general")   \
    X(skinTheme, "dark")            \
    X(windowLevel, "1")             \
    X(preventDragging, "0")         \
    X(opacity, "100")               \
    X(widgetHidden, "0")            \
    X(hidingTime, "0")              \
    X(ignoreMouse, "0")             \
    X(firstTimeRun, "true")

namespace kelvara {

struct ModuleState;

struct SettingKey {
    const char* name;
    const char* default_value;
    std::string ModuleState::*field;
};

// The keys in read order.
const SettingKey* settingKeys(int* count);
// The key held in this module-state field; nullptr for none.
const SettingKey* settingKeyOf(std::string ModuleState::*field);

}  // namespace kelvara
