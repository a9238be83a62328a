#include "toolkit/win32/forms/control_window.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>

#include "toolkit/forms/controls.h"
#include "toolkit/geometry.h"
#include "toolkit/tooltip.h"
#include "toolkit/win32/forms/win32_window_peer.h"
#include "toolkit/win32/input_codes.h"
#include "toolkit/win32/window_class.h"
#include "toolkit/window.h"

namespace tk::win32 {

namespace {

// Pixels between wrapped text and a control covering the box's right side.
constexpr int kTextGapPx = 4;
// Rows a drop-down list shows before it scrolls.
constexpr int kListRows = 12;

class Applying {
  public:
    explicit Applying(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Applying() { flag_ = old_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

  private:
    bool& flag_;
    bool old_;
};

bool isPicture(ControlKind kind) {
    return kind == ControlKind::Image || kind == ControlKind::PictureBox;
}

// Windowless in the classic runtime: they raise Click after MouseUp themselves.
bool windowless(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Frame || isPicture(kind);
}

// Multi-line edit controls break lines at CR LF only.
std::wstring withCrLf(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
        out += text[i];
    }
    return out;
}

std::wstring windowText(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return text;
}

}  // namespace

int buttonOf(UINT message) {
    switch (message) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            return mouse::kRight;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return mouse::kMiddle;
        default:
            return mouse::kLeft;
    }
}

void ControlWindow::registerPanelClass() {
    win32::registerWindowClass(kPanelClass, panelProc, CS_DBLCLKS);
}

ControlWindow::ControlWindow(Win32WindowPeer& peer, Control& control, HWND parent, int id)
    : peer_(peer), control_(control), parent_(parent), id_(id) {
    create(parent);
    applyAll();
}

ControlWindow::~ControlWindow() {
    // The windows themselves go with the top-level window; nothing of them
    // may call back into this object from now on.
    if (hwnd_) {
        RemoveWindowSubclass(hwnd_, subclassProc, 0);
        if (GetWindowLongPtrW(hwnd_, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this)) {
            SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        }
    }
}

void ControlWindow::create(HWND parent) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (control_.Visible() ? WS_VISIBLE : 0);
    DWORD ex = 0;
    const wchar_t* cls = kPanelClass;
    switch (control_.Kind()) {
        case ControlKind::Label:
            cls = L"STATIC";
            style |= SS_NOTIFY | SS_LEFT;
            break;
        case ControlKind::Frame:
            // Its group box lies under everything it holds and paints no
            // inside: the panel paints it, so it does not clip its children.
            inner_ = true;
            ex |= WS_EX_CONTROLPARENT;
            break;
        case ControlKind::PictureBox:
            inner_ = true;
            style |= WS_CLIPCHILDREN;
            ex |= WS_EX_CONTROLPARENT;
            break;
        case ControlKind::Image:
            break;
        case ControlKind::CommandButton:
            cls = L"BUTTON";
            style |= BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP;
            break;
        case ControlKind::CheckBox:
            // Three states: the grayed value 2 is the program's to set.
            cls = L"BUTTON";
            style |= BS_3STATE | BS_MULTILINE | WS_TABSTOP;
            break;
        case ControlKind::ComboBox:
            cls = L"COMBOBOX";
            style |= CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
            break;
        case ControlKind::TextBox:
            cls = L"EDIT";
            style |= textBoxStyle() | WS_TABSTOP;
            break;
        case ControlKind::Slider:
            cls = TRACKBAR_CLASSW;
            style |= TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | WS_TABSTOP;
            break;
    }
    hwnd_ = CreateWindowExW(ex, cls, L"", style, 0, 0, 1, 1, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), instance, nullptr);
    if (!hwnd_) return;
    if (cls == kPanelClass)
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    peer_.registerHandle(hwnd_, this);
    subclass(hwnd_);
    if (control_.Kind() == ControlKind::Frame) {
        group_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, 0,
                                 1, 1, hwnd_, nullptr, instance, nullptr);
        // Its caption's font and colours are the frame's.
        peer_.registerHandle(group_, this);
    }
}

void ControlWindow::keepGroupUnder() {
    if (group_) {
        SetWindowPos(group_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void ControlWindow::destroyWindows() {
    if (!hwnd_) return;
    if (tool_added_) {
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        info.hwnd = GetParent(hwnd_);
        info.uId = reinterpret_cast<UINT_PTR>(hwnd_);
        SendMessageW(peer_.tooltips(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        tool_added_ = false;
    }
    RemoveWindowSubclass(hwnd_, subclassProc, 0);
    peer_.forgetHandle(hwnd_);
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

void ControlWindow::subclass(HWND hwnd) {
    SetWindowSubclass(hwnd, subclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void ControlWindow::applyAll() {
    for (Aspect a :
         {Aspect::Style, Aspect::Geometry, Aspect::Text, Aspect::Enabled, Aspect::ToolTip,
          Aspect::Border, Aspect::List, Aspect::Value, Aspect::Picture, Aspect::Behaviour}) {
        apply(a);
    }
}

void ControlWindow::apply(Aspect aspect) {
    if (!hwnd_) return;
    Applying guard(applying_);
    switch (aspect) {
        case Aspect::Geometry:
            applyGeometry();
            break;
        case Aspect::Visible:
            ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case Aspect::Enabled:
            EnableWindow(hwnd_, control_.Enabled());
            if (group_) EnableWindow(group_, control_.Enabled());
            break;
        case Aspect::Text:
            applyText();
            break;
        case Aspect::Style: {
            HFONT font = peer_.look().font(control_, peer_.dpi());
            SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
            if (group_) SendMessageW(group_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
            applyTheme();
            if (control_.Kind() == ControlKind::ComboBox) applyGeometry();
            InvalidateRect(hwnd_, nullptr, TRUE);
            break;
        }
        case Aspect::ToolTip:
            applyToolTip();
            break;
        case Aspect::Border:
            applyBorder();
            break;
        case Aspect::Value:
            applyValue();
            break;
        case Aspect::List:
            applyList();
            break;
        case Aspect::Picture:
            if (isPicture(control_.Kind())) {
                picture_ = peer_.picture(static_cast<PictureControl&>(control_).Picture());
                bitmap_.reset();
                InvalidateRect(hwnd_, nullptr, TRUE);
            }
            break;
        case Aspect::Behaviour:
            applyBehaviour();
            break;
    }
}

bool ControlWindow::plainDrawn() const {
    return !peer_.look().systemFace() || control_.customForeColor() || control_.customBackColor();
}

void ControlWindow::applyTheme() {
    // Themed check boxes and group boxes draw their text in the theme's
    // colour; with colours of the window's own they are drawn plain.
    const bool plain = plainDrawn();
    if (plain == plain_) return;
    plain_ = plain;
    const wchar_t* none = plain ? L"" : nullptr;
    if (control_.Kind() == ControlKind::CheckBox) SetWindowTheme(hwnd_, none, none);
    if (group_) SetWindowTheme(group_, none, none);
}

void ControlWindow::applyGeometry() {
    const int x = peer_.px(control_.Left()), y = peer_.px(control_.Top());
    const int w = std::max(1, peer_.px(control_.Width()));
    const int h = std::max(1, peer_.px(control_.Height()));
    int window_h = h;
    if (control_.Kind() == ControlKind::ComboBox) {
        // A combo box's window includes its drop-down list; the closed box
        // takes the model's height.
        const int field = std::max(1, h - 6);
        SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        const auto row = static_cast<int>(SendMessageW(hwnd_, CB_GETITEMHEIGHT, 0, 0));
        window_h = h + std::max(1, row) * kListRows + 2;
    }
    SetWindowPos(hwnd_, nullptr, x, y, w, window_h, SWP_NOZORDER | SWP_NOACTIVATE);
    if (group_) SetWindowPos(group_, nullptr, 0, 0, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    if (isPicture(control_.Kind())) InvalidateRect(hwnd_, nullptr, TRUE);
    keepTextClear();
}

void ControlWindow::applyText() {
    const std::string& caption = control_.Caption();
    switch (control_.Kind()) {
        case ControlKind::Frame:
            // A caption and its access key as the runtime shows it: "&&" is "&".
            SetWindowTextW(group_, platform::toWide(caption).c_str());
            break;
        case ControlKind::TextBox: {
            auto& box = static_cast<TextBox&>(control_);
            std::wstring text = platform::toWide(caption);
            if (box.MultiLine()) text = withCrLf(text);
            if (windowText(hwnd_) != text) SetWindowTextW(hwnd_, text.c_str());
            break;
        }
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
            SetWindowTextW(hwnd_, platform::toWide(caption).c_str());
            break;
        default:
            break;
    }
}

void ControlWindow::applyValue() {
    switch (control_.Kind()) {
        case ControlKind::CheckBox: {
            const int value = static_cast<CheckBox&>(control_).Value();
            SendMessageW(hwnd_, BM_SETCHECK,
                         value == 1   ? BST_CHECKED
                         : value == 2 ? BST_INDETERMINATE
                                      : BST_UNCHECKED,
                         0);
            break;
        }
        case ControlKind::ComboBox:
            SendMessageW(hwnd_, CB_SETCURSEL,
                         static_cast<WPARAM>(static_cast<ComboBox&>(control_).ListIndex()), 0);
            break;
        case ControlKind::Slider: {
            auto& slider = static_cast<Slider&>(control_);
            SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, slider.Min());
            SendMessageW(hwnd_, TBM_SETRANGEMAX, FALSE, slider.Max());
            SendMessageW(hwnd_, TBM_SETTICFREQ, std::max(1, slider.TickFrequency()), 0);
            SendMessageW(hwnd_, TBM_SETPAGESIZE, 0, std::max(1, (slider.Max() - slider.Min()) / 5));
            SendMessageW(hwnd_, TBM_SETPOS, TRUE, slider.Value());
            break;
        }
        default:
            break;
    }
}

void ControlWindow::applyList() {
    if (control_.Kind() != ControlKind::ComboBox) return;
    SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : static_cast<ComboBox&>(control_).items()) {
        SendMessageW(hwnd_, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(platform::toWide(item).c_str()));
    }
    applyValue();
}

DWORD ControlWindow::textBoxStyle() const {
    const auto& box = static_cast<const TextBox&>(control_);
    DWORD style = box.Alignment() == 1 ? ES_RIGHT : box.Alignment() == 2 ? ES_CENTER : ES_LEFT;
    if (box.Locked()) style |= ES_READONLY;
    if (!box.MultiLine()) return style | ES_AUTOHSCROLL;
    style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    const int bars = box.ScrollBars();
    // A horizontal bar means lines that do not wrap.
    if (bars & 1) style |= WS_HSCROLL | ES_AUTOHSCROLL;
    if (bars & 2) style |= WS_VSCROLL;
    return style;
}

void ControlWindow::applyBehaviour() {
    switch (control_.Kind()) {
        case ControlKind::Label: {
            const int alignment = static_cast<Label&>(control_).Alignment();
            LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE) & ~LONG_PTR(SS_TYPEMASK);
            style |= alignment == 1 ? SS_RIGHT : alignment == 2 ? SS_CENTER : SS_LEFT;
            SetWindowLongPtrW(hwnd_, GWL_STYLE, style);
            InvalidateRect(hwnd_, nullptr, TRUE);
            break;
        }
        case ControlKind::Image:
        case ControlKind::PictureBox: {
            const bool stop = static_cast<PictureControl&>(control_).TabStop();
            LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
            style = stop ? (style | WS_TABSTOP) : (style & ~LONG_PTR(WS_TABSTOP));
            SetWindowLongPtrW(hwnd_, GWL_STYLE, style);
            InvalidateRect(hwnd_, nullptr, TRUE);
            break;
        }
        case ControlKind::TextBox: {
            const DWORD wanted = textBoxStyle();
            const DWORD fixed =
                ES_MULTILINE | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_RIGHT | ES_CENTER;
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE));
            if ((style & fixed) != (wanted & fixed)) {
                // An edit control takes these only when it is made.
                HWND old = hwnd_;
                HWND after = GetWindow(old, GW_HWNDPREV);
                const bool had_focus = GetFocus() == old;
                destroyWindows();
                create(parent_);
                SetWindowPos(hwnd_, after ? after : HWND_TOP, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                bool was = applying_;
                applying_ = false;
                applyAll();
                applying_ = was;
                if (had_focus) SetFocus(hwnd_);
                return;
            }
            SendMessageW(hwnd_, EM_SETREADONLY, static_cast<TextBox&>(control_).Locked(), 0);
            keepTextClear();
            break;
        }
        default:
            break;
    }
}

void ControlWindow::keepTextClear() {
    if (control_.Kind() != ControlKind::TextBox) return;
    const auto& box = static_cast<const TextBox&>(control_);
    if (!box.MultiLine()) return;
    int margin = 0;
    if (const Control* cover = box.TextClearOf()) {
        // Both lie in one container: the cover's left edge inside the box.
        RECT client{};
        GetClientRect(hwnd_, &client);
        POINT origin{0, 0};
        MapWindowPoints(hwnd_, GetParent(hwnd_), &origin, 1);
        const int cover_left = peer_.px(cover->Left()) - origin.x;
        margin = std::clamp(int(client.right) - cover_left + kTextGapPx, 0,
                            std::max(0, int(client.right) - 1));
    }
    SendMessageW(hwnd_, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, margin));
}

void ControlWindow::applyBorder() {
    const bool border = control_.BorderStyle() != 0;
    switch (control_.Kind()) {
        case ControlKind::Frame:
            ShowWindow(group_, border ? SW_SHOWNA : SW_HIDE);
            return;
        case ControlKind::TextBox:
        case ControlKind::PictureBox: {
            LONG_PTR ex = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
            ex = border ? (ex | WS_EX_CLIENTEDGE) : (ex & ~LONG_PTR(WS_EX_CLIENTEDGE));
            SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, ex);
            break;
        }
        case ControlKind::Label:
        case ControlKind::Image: {
            LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
            style = border ? (style | WS_BORDER) : (style & ~LONG_PTR(WS_BORDER));
            SetWindowLongPtrW(hwnd_, GWL_STYLE, style);
            break;
        }
        default:
            return;
    }
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    keepTextClear();
}

void ControlWindow::applyToolTip() {
    HWND tips = peer_.tooltips();
    if (!tips) return;
    const bool wanted = !control_.ToolTipText().empty();
    if (wanted == tool_added_) return;
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = GetParent(hwnd_);
    info.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    // The text is asked for when the tip shows (TTN_GETDISPINFO).
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips, wanted ? TTM_ADDTOOLW : TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    tool_added_ = wanted;
}

// ---- input ----

void ControlWindow::command(int code) {
    if (applying_) return;
    switch (control_.Kind()) {
        case ControlKind::CommandButton:
            if (code == BN_CLICKED) control_.dispatchClick();
            break;
        case ControlKind::CheckBox:
            if (code == BN_CLICKED) {
                // A click toggles; a grayed box becomes unchecked.
                auto& box = static_cast<CheckBox&>(control_);
                const int value = box.Value() == 0 ? 1 : 0;
                {
                    Applying guard(applying_);
                    SendMessageW(hwnd_, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
                }
                box.userValue(value);
            }
            break;
        case ControlKind::ComboBox:
            if (code == CBN_SELCHANGE) {
                const auto index = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
                static_cast<ComboBox&>(control_).userListIndex(index);
            }
            break;
        case ControlKind::TextBox:
            if (code == EN_CHANGE) {
                auto& box = static_cast<TextBox&>(control_);
                const std::wstring shown = windowText(hwnd_);
                auto token = peer_.token();
                box.userText(platform::fromWide(shown));
                if (token.expired()) return;
                // A one-line box keeps no line breaks: show what the model kept.
                if (!box.MultiLine() && platform::toWide(box.Text()) != shown) apply(Aspect::Text);
            }
            break;
        default:
            break;
    }
}

void ControlWindow::scrolled() {
    if (applying_ || control_.Kind() != ControlKind::Slider) return;
    const auto value = static_cast<int>(SendMessageW(hwnd_, TBM_GETPOS, 0, 0));
    static_cast<Slider&>(control_).userValue(value);
}

HBRUSH ControlWindow::colours(HDC dc) {
    FormsLook& look = peer_.look();
    COLORREF back = 0, fore = 0;
    switch (control_.Kind()) {
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
            back = look.resolve(control_.BackColor());
            fore = look.resolve(control_.ForeColor());
            break;
        case ControlKind::Slider:
        case ControlKind::CommandButton:
            // The face around them is their container's.
            back = peer_.backgroundOf(control_.Container());
            fore = look.resolve(control_.ForeColor());
            break;
        default:
            back = look.resolve(control_.BackColor());
            fore = look.resolve(control_.ForeColor());
            break;
    }
    SetTextColor(dc, fore);
    SetBkColor(dc, back);
    SetBkMode(dc, OPAQUE);
    return look.brush(back);
}

bool ControlWindow::mouse(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    const float x = peer_.twips(GET_X_LPARAM(lparam)), y = peer_.twips(GET_Y_LPARAM(lparam));
    const int shift = shiftMask(wparam);
    auto token = peer_.token();
    Control& control = control_;
    const bool own = windowless(control.Kind());
    int button = 0;
    switch (message) {
        case WM_MOUSEMOVE:
            control.dispatchMouseMove(heldButtons(wparam), shift, x, y);
            return token.expired();
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            button = buttonOf(message);
            after_double_ = false;
            if (own) {
                pressed_ = true;
                SetCapture(hwnd);
            }
            // A picture that is a push button takes the focus as a button does.
            if (button == mouse::kLeft && focusablePicture()) SetFocus(hwnd);
            control.dispatchMouseDown(button, shift, x, y);
            return token.expired();
        case WM_LBUTTONDBLCLK:
            if (control.Kind() == ControlKind::CommandButton) return false;
            after_double_ = true;
            control.dispatchDblClick();
            return token.expired();
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            button = buttonOf(message);
            if (own && pressed_) {
                pressed_ = false;
                ReleaseCapture();
            }
            RECT client{};
            GetClientRect(hwnd, &client);
            POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            const bool inside = PtInRect(&client, at) != 0;
            const bool clicks = (own || control.Kind() == ControlKind::Slider) && !after_double_;
            after_double_ = false;
            control.dispatchMouseUp(button, shift, x, y);
            if (token.expired()) return true;
            if (clicks && inside && button == mouse::kLeft) {
                control.dispatchClick();
                if (token.expired()) return true;
            }
            // Hidden while pressed (a tab icon shows its pressed copy), the
            // picture lost the focus to its frame: it takes it back.
            if (button == mouse::kLeft && focusablePicture() && IsWindowVisible(hwnd) &&
                GetFocus() != hwnd) {
                SetFocus(hwnd);
            }
            return false;
        }
        default:
            return false;
    }
}

LRESULT CALLBACK ControlWindow::subclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                             UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<ControlWindow*>(data);
    switch (message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            // The handler may unload the window: then nothing more is done.
            if (self->mouse(hwnd, message, wparam, lparam)) return 0;
            break;
        case WM_CONTEXTMENU:
            if (self->control_.Kind() == ControlKind::TextBox &&
                !static_cast<TextBox&>(self->control_).NativeEditMenu()) {
                return 0;  // the MouseDown handler shows the window's own menu
            }
            break;
        case WM_SETFONT:
        case WM_THEMECHANGED: {
            // An edit control takes its font's margins on a new font: the
            // text would run under the cover of its scroll bar.
            const LRESULT result = DefSubclassProc(hwnd, message, wparam, lparam);
            if (hwnd == self->hwnd_) self->keepTextClear();
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, subclassProc, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK ControlWindow::panelProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(hwnd, &client);
            const COLORREF back = self->control_.Kind() == ControlKind::Image
                                      ? self->peer_.backgroundOf(self->control_.Container())
                                      : self->peer_.look().resolve(self->control_.BackColor());
            FillRect(reinterpret_cast<HDC>(wparam), &client, self->peer_.look().brush(back));
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            self->paintPanel(hwnd, dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_PRINTCLIENT:
            // Into another DC (PrintWindow, a window animation): the same paint.
            if (lparam & PRF_ERASEBKGND) panelProc(hwnd, WM_ERASEBKGND, wparam, 0);
            self->paintPanel(hwnd, reinterpret_cast<HDC>(wparam));
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(hwnd, nullptr, TRUE);
            break;
        case WM_GETDLGCODE:
            // A picture taking the focus acts as a push button.
            if (isPicture(self->control_.Kind()) &&
                static_cast<PictureControl&>(self->control_).TabStop()) {
                return DLGC_BUTTON;
            }
            break;
        default: {
            LRESULT result = 0;
            if (self->peer_.childMessage(message, wparam, lparam, result)) return result;
            break;
        }
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

void ControlWindow::paintPanel(HWND hwnd, HDC dc) {
    RECT client{};
    GetClientRect(hwnd, &client);
    if (isPicture(control_.Kind()) && picture_) {
        const bool stretch = static_cast<PictureControl&>(control_).Stretch();
        // Unstretched, a picture keeps its size in twips as the controls do:
        // its pixels at 96 dpi, grown with the screen's dpi.
        const int per_inch = 96 * picture_->scale();
        const int w =
            stretch ? int(client.right) : MulDiv(picture_->width(), peer_.dpi(), per_inch);
        const int h =
            stretch ? int(client.bottom) : MulDiv(picture_->height(), peer_.dpi(), per_inch);
        bitmap_.paint(dc, *picture_, 0, 0, w, h);
    }
    // Only a picture that takes the keyboard shows it; a frame holding the
    // focus for a moment (its picture hidden while pressed) draws none.
    if (GetFocus() == hwnd && focusablePicture()) DrawFocusRect(dc, &client);
}

bool ControlWindow::focusablePicture() const {
    return isPicture(control_.Kind()) && static_cast<PictureControl&>(control_).TabStop() &&
           control_.Enabled() && control_.Visible();
}

}  // namespace tk::win32
