#pragma once
// The Win32 side of the forms runtime, as the backend sees it.
#include <memory>

struct tagMSG;

namespace tk {
class Window;
class WindowPeer;
}  // namespace tk

namespace tk::win32 {

// A top-level window with one native control per model control, made at the
// window's first Show.
std::unique_ptr<WindowPeer> createFormsWindowPeer(Window& window);

// Called by the message loop for every message before TranslateMessage: the
// window's keys reach the models first (KeyPreview), then the dialog keys
// (Tab, Shift+Tab, access keys, Enter, Esc). True when the message was
// handled and must not be dispatched again.
bool formsPreTranslate(tagMSG& msg);

}  // namespace tk::win32
