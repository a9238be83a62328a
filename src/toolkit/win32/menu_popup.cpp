#include "toolkit/win32/menu_popup.h"

#include "platform/windows/wide.h"
#include "toolkit/menu.h"

namespace tk::win32 {

std::wstring menuText(const std::string& caption) {
    if (caption.empty()) return L" ";
    std::wstring text;
    for (wchar_t c : platform::toWide(caption)) {
        if (c == L'&') text += L'&';
        text += c;
    }
    return text;
}

HMENU MenuPopup::build(MenuItem& parent, std::vector<MenuItem*>& commands) {
    HMENU menu = CreatePopupMenu();
    for (const auto& child : parent.items()) {
        MenuItem* item = child.get();
        if (!item->Visible()) continue;
        if (item->isSeparator()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING;
        if (item->Checked()) flags |= MF_CHECKED;
        if (!item->Enabled()) flags |= MF_GRAYED;
        const std::wstring text = menuText(item->Caption());
        if (!item->items().empty()) {
            HMENU submenu = build(*item, commands);
            AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text.c_str());
        } else {
            // Command ids start at 1: TrackPopupMenuEx returns 0 for "none".
            commands.push_back(item);
            AppendMenuW(menu, flags, commands.size(), text.c_str());
        }
    }
    return menu;
}

void MenuPopup::popup(MenuItem& root) {
    std::vector<MenuItem*> commands;
    HMENU menu = build(root, commands);
    POINT at{};
    GetCursorPos(&at);
    // A popup menu closes on a click elsewhere only while its owner is the
    // foreground window; the window the user worked in gets the focus back.
    HWND previous = GetForegroundWindow();
    SetForegroundWindow(owner_);
    UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY;
    flags |= GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
    const int chosen = int(TrackPopupMenuEx(menu, flags, at.x, at.y, owner_, nullptr));
    // Lets the menu's modal loop see the foreground switch (KB 135788).
    PostMessageW(owner_, WM_NULL, 0, 0);
    DestroyMenu(menu);
    DWORD process = 0;
    if (previous && previous != owner_ && IsWindow(previous)) {
        GetWindowThreadProcessId(previous, &process);
        if (process == GetCurrentProcessId()) SetForegroundWindow(previous);
    }
    if (chosen <= 0 || std::size_t(chosen) > commands.size()) return;
    // The command runs once the input handler that opened the menu has
    // returned: it may reload the program and destroy that handler's window.
    chosen_ = commands[std::size_t(chosen) - 1];
    PostMessageW(owner_, kRunChosenMessage, 0, 0);
}

void MenuPopup::runChosen() {
    MenuItem* item = chosen_;
    chosen_ = nullptr;
    if (item) item->click();
}

}  // namespace tk::win32
