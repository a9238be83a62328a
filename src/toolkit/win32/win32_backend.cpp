#include "toolkit/win32/win32_backend.h"

#include "platform/services.h"

#include "toolkit/forms/window_peer.h"
#include "toolkit/win32/forms/balloon_tip.h"
#include "toolkit/win32/forms/forms_window.h"
#include "toolkit/win32/win32_form_peer.h"
#include "toolkit/win32/window_class.h"

namespace tk {

namespace {
constexpr wchar_t kHostClass[] = L"KelvaraHost";

// Message boxes and pickers belong to the window the user works in, unless
// that is a widget form: a box owned by a planet kept below would go down with it.
void* dialogOwnerWindow() {
    HWND active = GetActiveWindow();
    if (!active || Win32FormPeer::isWidgetForm(active)) return nullptr;
    return active;
}
}  // namespace

Win32Backend::Win32Backend() {
    win32::registerWindowClass(kHostClass, &Win32Backend::hostProc);
    // Not a message-only window: a menu's owner must be able to be the
    // foreground window.
    host_ = CreateWindowExW(WS_EX_TOOLWINDOW, kHostClass, L"Kelvara", WS_POPUP, 0, 0, 0, 0, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(host_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    timers_ = std::make_unique<win32::Win32Timers>(host_);
    menu_ = std::make_unique<win32::MenuPopup>(host_);
    platform::setDialogOwner(&dialogOwnerWindow);
}

Win32Backend::~Win32Backend() {
    timers_.reset();
    menu_.reset();
    if (host_) {
        SetWindowLongPtrW(host_, GWLP_USERDATA, 0);
        DestroyWindow(host_);
    }
}

LRESULT CALLBACK Win32Backend::hostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (backend) {
        if (message == WM_TIMER) {
            backend->timers_->fire(wparam);
            return 0;
        }
        if (message == win32::MenuPopup::kRunChosenMessage) {
            backend->menu_->runChosen();
            return 0;
        }
        if (message == WM_CLOSE) {
            // A polite "end" from outside (taskkill): the loop ends, and the
            // program with it, as on a termination signal elsewhere.
            backend->quitLoop();
            return 0;
        }
        if (message == WM_ENDSESSION && wparam) {
            if (auto end = backend->on_session_end) end();
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

std::unique_ptr<FormPeer> Win32Backend::createFormPeer(WidgetForm& form) {
    return std::make_unique<Win32FormPeer>(form);
}

std::unique_ptr<TooltipPeer> Win32Backend::createTooltipPeer(TooltipWindow& tip) {
    return win32::createBalloonPeer(tip);
}

std::unique_ptr<WindowPeer> Win32Backend::createWindowPeer(Window& window) {
    return win32::createFormsWindowPeer(window);
}

void Win32Backend::runLoop() {
    if (running_) return;
    running_ = true;
    MSG message;
    // WM_QUIT (quitLoop) ends it; so does an error (-1).
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A forms window's keys: the model first, then the dialog keys.
        if (win32::formsPreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    running_ = false;
}

void Win32Backend::quitLoop() {
    if (running_) PostQuitMessage(0);
}

std::vector<Rect> Win32Backend::displays() const {
    std::vector<Rect> list;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
            auto& found = *reinterpret_cast<std::vector<Rect>*>(data);
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (!GetMonitorInfoW(monitor, &info)) return TRUE;
            const RECT& r = info.rcMonitor;
            const Rect area{r.left, r.top, r.right - r.left, r.bottom - r.top};
            // The primary display comes first.
            if (info.dwFlags & MONITORINFOF_PRIMARY) {
                found.insert(found.begin(), area);
            } else {
                found.push_back(area);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&list));
    return list;
}

}  // namespace tk
