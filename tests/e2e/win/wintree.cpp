// Test helper run under Wine: lists windows as Windows sees them, since the
// controls of a Wine window are no X windows of their own.
//   wintree                 visible top-level windows: class, title, rectangle
//   wintree TITLE           the child windows of the top-level window TITLE
// One line each, tab-separated: class, text, "x y width height" on the screen,
// and flags: v visible, e enabled, c checked (buttons).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring textOf(HWND window) {
    wchar_t buffer[1024] = {};
    // WM_GETTEXT reads a control of another process too (GetWindowText does not).
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer),
                        SMTO_ABORTIFHUNG, 2000, nullptr);
    return buffer;
}

void print(HWND window) {
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    RECT r{};
    GetWindowRect(window, &r);
    std::string flags;
    if (IsWindowVisible(window)) flags += 'v';
    if (IsWindowEnabled(window)) flags += 'e';
    if (lstrcmpiW(className, L"Button") == 0) {
        DWORD_PTR state = 0;
        SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
        if (state == BST_CHECKED) flags += 'c';
    }
    std::string text = utf8(textOf(window));
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    std::printf("%s\t%s\t%ld %ld %ld %ld\t%s\n", utf8(className).c_str(), text.c_str(), r.left,
                r.top, r.right - r.left, r.bottom - r.top, flags.c_str());
}

BOOL CALLBACK printChild(HWND window, LPARAM) {
    print(window);
    return TRUE;
}

BOOL CALLBACK printTopLevel(HWND window, LPARAM) {
    if (IsWindowVisible(window)) print(window);
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        EnumWindows(printTopLevel, 0);
        return 0;
    }
    HWND top = FindWindowW(nullptr, argv[1]);
    if (!top) {
        std::fprintf(stderr, "no window titled %s\n", utf8(argv[1]).c_str());
        return 1;
    }
    EnumChildWindows(top, printChild, 0);
    return 0;
}
