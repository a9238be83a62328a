#pragma once

// The utility unit: keyboard, quit and reload.
namespace kelvara {

class ProgramControl;

void getkeypress(int KeyCode, int Shift);
// Quit: saves the widget position and ends the program.
void Form_Unload();
void unloadAllForms(bool endProgram);
void reloadWidget();
// True once the program has been told to end (the process is going away).
bool programEnding();
// A new start-up begins: the program is not ending.
void beginProgram();
// These procedures as the features reach them (installed by main_routine).
ProgramControl& module1Procedures();

}  // namespace kelvara
