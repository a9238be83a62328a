#pragma once
#include <string>

namespace kelvara {

// Loads every key into the module state, in table order; widgetHidden is
// forced to "0" so every start shows the widget. A file that is there but cannot
// be read now leaves every key "" and sets settingsUnreadable.
void readSettingsFile(const std::string& section, const std::string& file);
// Replaces values that are exactly "" by their defaults; nothing else.
void validateInputs();

}  // namespace kelvara
