#pragma once

namespace kelvara {

// What the feature folders ask of the program as a whole: reload, quit, end and
// the key rule. The start-up unit installs its own procedures here, so nothing
// below the entry includes it.
class ProgramControl {
  public:
    virtual ~ProgramControl() = default;
    // reloadWidget: every window destroyed, the start-up run again.
    virtual void reload() = 0;
    // Form_Unload: the widget position saved, then the end.
    virtual void quit() = 0;
    // unloadAllForms(true): the end without saving anything.
    virtual void end() = 0;
    // getkeypress: a key pressed on the widget window.
    virtual void keyPress(int KeyCode, int Shift) = 0;
};

void installProgramControl(ProgramControl* control);
// The installed control; throws error 91 while there is none.
ProgramControl& program();

}  // namespace kelvara
