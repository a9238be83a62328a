#pragma once
// The forms runtime: windows with standard controls, described by one table.
//
//   static const tk::LayoutRow kRows[] = {
//       {tk::ControlKind::Frame, "fraGeneral", -1, "", 240, 1150, 8430, 3422, "General"},
//       {tk::ControlKind::CheckBox, "chkGenStartup", -1, "fraGeneral", 300, 400, 3500, 225,
//        "Run this widget at Windows Startup *", {.tooltip = "Starts with the session"}},
//       {tk::ControlKind::ComboBox, "cmbDebug", -1, "fraGeneral", 300, 900, 2000, 315, "",
//        {.items = {"Debug OFF", "Debug ON"}}},
//   };
//   buildControls(window, kRows, {.font_name = "Sans", .font_size = 8});
//   auto& chk = window.control<tk::CheckBox>("chkGenStartup");
//   chk.on_click = [&] { ... };
//   chk.Value(1);  // raises Click once; Value(3) throws error 380
//
// A window is realised (gets GTK widgets) at its first Show(); handlers may
// unload the window that raised them.
#include "toolkit/forms/control_collection.h"
#include "toolkit/forms/controls.h"
#include "toolkit/forms/layout.h"
#include "toolkit/window.h"
