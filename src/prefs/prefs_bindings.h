#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/module_state.h"

namespace tk {
class Control;
class Window;
}  // namespace tk

namespace kelvara::prefs {

// How a control holds its setting.
enum class ValueForm {
    Check,      // check box value, "0" / "1" / "2"
    List,       // list position, "-1" for none
    Slider,     // slider value
    Text,       // text box text
    FontSize,   // text, a stored text that is no font size shown as the default
    EditorPath  // text, except the "Debug OFF" hint, which is never a path
};

// One control of the window and the setting it edits.
struct ControlBinding {
    const char* control;
    std::string ModuleState::*setting;
    ValueForm form;
};

// Every bound control, in the order Save copies them into the settings.
std::span<const ControlBinding> controlBindings();
const ControlBinding& bindingOf(std::string_view control);

// The keys Save writes, in its order.
std::span<const char* const> savedKeys();

// The hint the editor box shows while debugging is off.
extern const char* const kEditorHint;

// Sets the control from its setting as the load does; a value the control
// cannot take throws (error 380) and leaves the control as it was.
void loadControl(const tk::Window& window, const ControlBinding& binding);
// After a failed load: a list left without a selection shows the setting's
// default instead. False when the control shows no value Save could write.
bool showFallback(const tk::Window& window, const ControlBinding& binding);
// The control's value as setting text; nothing when the setting must stay.
std::optional<std::string> controlText(const tk::Window& window, const ControlBinding& binding);

}  // namespace kelvara::prefs
