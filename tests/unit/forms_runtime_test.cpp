#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/program_fixture.h"
#include "text/vb_error.h"
#include "toolkit/forms/access_keys.h"
#include "toolkit/forms/forms.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/headless/headless_window_peer.h"
#include "toolkit/menu.h"
#include "toolkit/single_window.h"

namespace tk {
namespace {

using K = ControlKind;

// A small window in the shape of a tabbed panel: a captioned frame with a
// borderless inner frame, a control array and one of each value kind.
const LayoutRow kRows[] = {
    {K::Frame, "fraGeneral", -1, "", 240, 1150, 8430, 3422, "General"},
    {K::Frame, "fraGeneralInner", -1, "fraGeneral", 100, 250, 8200, 3000, "", {.border_style = 0}},
    {K::Label,
     "lblGeneral",
     0,
     "fraGeneralInner",
     0,
     0,
     1500,
     255,
     "Auto Start :",
     {.alignment = 1}},
    {K::Label, "lblGeneral", 1, "fraGeneralInner", 0, 400, 1500, 255, "Note", {.visible = false}},
    {K::CheckBox,
     "chkGenStartup",
     -1,
     "fraGeneralInner",
     1600,
     0,
     3500,
     225,
     "Run &me *",
     {.tooltip = "Starts with the session"}},
    {K::ComboBox,
     "cmbDebug",
     -1,
     "fraGeneralInner",
     1600,
     400,
     2000,
     315,
     "",
     {.items = {"Debug OFF", "Debug ON", "Debug Verbose"}}},
    {K::TextBox,
     "txtAbout",
     -1,
     "fraGeneralInner",
     1600,
     800,
     3000,
     1200,
     "text",
     {.multi_line = true, .scroll_bars = 2, .locked = true}},
    {K::Slider,
     "sliOpacity",
     -1,
     "fraGeneralInner",
     1600,
     2100,
     3000,
     315,
     "",
     {.value = 100, .min = 20, .max = 100, .tick_frequency = 10}},
    {K::CommandButton,
     "btnSave",
     -1,
     "",
     5000,
     4700,
     1320,
     360,
     "&Save",
     {.enabled = false, .font_name = "Serif", .font_size = 10, .font_bold = true}},
    {K::Image, "imgGeneral", -1, "", 160, 225, 600, 600, "", {.stretch = true}},
};

class FormsRuntime : public ::testing::Test {
  protected:
    FormsRuntime() : window("planetTest", &backend) {
        buildControls(window, kRows, {.font_name = "Sans", .font_size = 8});
    }
    HeadlessBackend backend;
    Window window;
};

TEST_F(FormsRuntime, TableBuildsControlsInOrderWithContainersAndProperties) {
    std::vector<std::string> keys;
    for (const auto& c : window.Controls()) keys.push_back(c->key());
    EXPECT_EQ(keys, (std::vector<std::string>{"fraGeneral", "fraGeneralInner", "lblGeneral(0)",
                                              "lblGeneral(1)", "chkGenStartup", "cmbDebug",
                                              "txtAbout", "sliOpacity", "btnSave", "imgGeneral"}));
    auto& outer = window.control<Frame>("fraGeneral");
    auto& inner = window.control<Frame>("fraGeneralInner");
    EXPECT_EQ(outer.Container(), nullptr);
    EXPECT_EQ(inner.Container(), &outer);
    EXPECT_EQ(outer.BorderStyle(), 1);
    EXPECT_EQ(inner.BorderStyle(), 0);
    EXPECT_EQ(outer.Caption(), "General");

    auto& note = window.control<Label>("lblGeneral", 1);
    EXPECT_EQ(note.Container(), &inner);
    EXPECT_FALSE(note.Visible());
    EXPECT_EQ(note.Top(), 400);
    EXPECT_EQ(window.control<Label>("lblGeneral", 0).Alignment(), 1);

    auto& save = window.control<CommandButton>("btnSave");
    EXPECT_FALSE(save.Enabled());
    EXPECT_EQ(save.FontName(), "Serif");
    EXPECT_EQ(save.FontSize(), 10);
    EXPECT_TRUE(save.FontBold());
    auto& check = window.control<CheckBox>("chkGenStartup");
    EXPECT_EQ(check.FontName(), "Sans");
    EXPECT_EQ(check.FontSize(), 8);
    EXPECT_EQ(check.ToolTipText(), "Starts with the session");
    EXPECT_EQ(window.control<ComboBox>("cmbDebug").ListCount(), 3);
    EXPECT_EQ(window.control<ComboBox>("cmbDebug").ListIndex(), -1);
    auto& text = window.control<TextBox>("txtAbout");
    EXPECT_TRUE(text.MultiLine());
    EXPECT_TRUE(text.Locked());
    EXPECT_EQ(text.ScrollBars(), 2);
    EXPECT_EQ(text.Text(), "text");
    auto& slider = window.control<Slider>("sliOpacity");
    EXPECT_EQ(slider.Min(), 20);
    EXPECT_EQ(slider.Max(), 100);
    EXPECT_EQ(slider.Value(), 100);
    EXPECT_EQ(slider.TickFrequency(), 10);
    EXPECT_TRUE(window.control<Image>("imgGeneral").Stretch());
}

TEST_F(FormsRuntime, LookupByNameAndIndexAndWalkByKind) {
    EXPECT_NE(window.Controls().find("lblGeneral", 0), nullptr);
    EXPECT_EQ(window.Controls().find("lblGeneral"), nullptr);  // an array needs its index
    EXPECT_EQ(window.Controls().find("lblGeneral", 2), nullptr);
    EXPECT_EQ(window.Controls().find("nothing"), nullptr);
    EXPECT_THROW(window.control<Label>("chkGenStartup"), std::out_of_range);  // wrong kind
    EXPECT_THROW(window.control<Label>("lblGeneral", 7), std::out_of_range);

    std::vector<std::string> frames, labels;
    window.Controls().forEach<Frame>([&](Frame& f) { frames.push_back(f.key()); });
    window.Controls().forEach<Label>([&](Label& l) { labels.push_back(l.key()); });
    EXPECT_EQ(frames, (std::vector<std::string>{"fraGeneral", "fraGeneralInner"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"lblGeneral(0)", "lblGeneral(1)"}));
    EXPECT_EQ(window.Controls().Count(), 10);
    EXPECT_EQ(&window.Controls().item(4), &window.control<CheckBox>("chkGenStartup"));
}

TEST_F(FormsRuntime, TableFaultsAreReported) {
    const LayoutRow orphan[] = {{K::Label, "lblX", -1, "fraMissing", 0, 0, 10, 10, ""}};
    EXPECT_THROW(buildControls(window, orphan), std::logic_error);
    const LayoutRow twice[] = {{K::Label, "lblGeneral", 0, "", 0, 0, 10, 10, ""}};
    EXPECT_THROW(buildControls(window, twice), std::logic_error);
    // A label is no container.
    const LayoutRow inLabel[] = {{K::Label, "lblY", -1, "lblGeneral(0)", 0, 0, 10, 10, ""}};
    EXPECT_THROW(buildControls(window, inLabel), std::logic_error);
}

// One value per kind, set from code: same value -> no event, a change -> one
// event, an invalid value -> error 380 and no change.
struct ValueCase {
    const char* control;
    std::function<void(Control&, int)> set;
    std::function<int(Control&)> get;
    std::function<void()> Control::*event;
    int start;
    int next;
    std::vector<int> invalid;
};

TEST_F(FormsRuntime, CodeChangesRaiseOneEventSameValueNoneInvalidThrows380) {
    auto asText = [](Control& c) { return std::stoi(static_cast<TextBox&>(c).Text()); };
    const ValueCase cases[] = {
        {"chkGenStartup",
         [](Control& c, int v) { static_cast<CheckBox&>(c).Value(v); },
         [](Control& c) { return static_cast<CheckBox&>(c).Value(); },
         &Control::on_click,
         0,
         2,
         {3, -1}},
        {"cmbDebug",
         [](Control& c, int v) { static_cast<ComboBox&>(c).ListIndex(v); },
         [](Control& c) { return static_cast<ComboBox&>(c).ListIndex(); },
         &Control::on_click,
         -1,
         2,
         {3, -2}},
        {"sliOpacity",
         [](Control& c, int v) { static_cast<Slider&>(c).Value(v); },
         [](Control& c) { return static_cast<Slider&>(c).Value(); },
         &Control::on_change,
         100,
         20,
         {19, 101}},
        {"txtAbout",
         [](Control& c, int v) { static_cast<TextBox&>(c).Text(std::to_string(v)); },
         asText,
         &Control::on_change,
         7,
         8,
         {}},
    };
    window.Show();  // realised: the driver hears of every real change
    auto* peer = HeadlessBackend::peerOf(window);
    ASSERT_NE(peer, nullptr);
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.control);
        Control& control = *window.Controls().find(c.control);
        if (control.Kind() == K::TextBox) c.set(control, c.start);
        int events = 0;
        control.*c.event = [&] { ++events; };
        peer->changes.clear();

        c.set(control, c.start);
        EXPECT_EQ(events, 0);
        EXPECT_TRUE(peer->changes.empty());

        c.set(control, c.next);
        EXPECT_EQ(c.get(control), c.next);
        EXPECT_EQ(events, 1);
        EXPECT_EQ(peer->changes.size(), 1u);

        for (int bad : c.invalid) {
            try {
                c.set(control, bad);
                ADD_FAILURE() << "no error for " << bad;
            } catch (const text::VbError& e) {
                EXPECT_EQ(e.number(), 380);
            }
            EXPECT_EQ(c.get(control), c.next);
        }
        EXPECT_EQ(events, 1);
        EXPECT_EQ(peer->changes.size(), 1u);
    }
}

TEST_F(FormsRuntime, ListAndRangeEditsKeepTheSelectionConsistent) {
    auto& list = window.control<ComboBox>("cmbDebug");
    int clicks = 0;
    list.on_click = [&] { ++clicks; };
    list.ListIndex(1);
    list.AddItem("first", 0);  // the selection follows its item
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), "Debug ON");
    EXPECT_EQ(list.List(9), "");
    list.Text("Debug Verbose");
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_THROW(list.Text("nope"), text::VbError);
    EXPECT_THROW(list.AddItem("x", 9), text::VbError);
    list.Clear();
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(clicks, 2);  // the two selections, not the clear
    try {
        list.ListIndex(0);  // past the end of an empty list
        ADD_FAILURE();
    } catch (const text::VbError& e) {
        EXPECT_EQ(e.number(), 380);
    }

    auto& slider = window.control<Slider>("sliOpacity");
    int changes = 0;
    slider.on_change = [&] { ++changes; };
    slider.Max(50);  // pulls the value inside the range
    EXPECT_EQ(slider.Value(), 50);
    EXPECT_EQ(changes, 1);
    slider.Min(10);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(slider.Min(60), text::VbError);
    EXPECT_EQ(slider.Min(), 10);
}

TEST_F(FormsRuntime, UserEditsRaiseEventsWithoutEchoAndRespectDisabledAndLocked) {
    window.Show();
    auto* peer = HeadlessBackend::peerOf(window);
    auto& check = window.control<CheckBox>("chkGenStartup");
    auto& list = window.control<ComboBox>("cmbDebug");
    auto& text = window.control<TextBox>("txtAbout");
    auto& slider = window.control<Slider>("sliOpacity");
    int events = 0;
    for (Control* c : std::initializer_list<Control*>{&check, &list})
        c->on_click = [&] { ++events; };
    for (Control* c : std::initializer_list<Control*>{&text, &slider})
        c->on_change = [&] { ++events; };
    peer->changes.clear();

    EXPECT_TRUE(HeadlessWindowPeer::userClick(check));
    EXPECT_EQ(check.Value(), 1);
    EXPECT_TRUE(HeadlessWindowPeer::userSelect(list, 1));
    EXPECT_TRUE(HeadlessWindowPeer::userSlide(slider, 40));
    EXPECT_EQ(slider.Value(), 40);
    EXPECT_EQ(events, 3);
    EXPECT_TRUE(peer->changes.empty());  // nothing echoed back to the widgets
    // Picking the row already selected, or sliding to the value held, changes nothing.
    HeadlessWindowPeer::userSelect(list, 1);
    HeadlessWindowPeer::userSlide(slider, 40);
    EXPECT_EQ(events, 3);
    EXPECT_EQ(list.ListIndex(), 1);

    EXPECT_FALSE(HeadlessWindowPeer::userType(text, "typed"));  // locked
    text.Locked(false);
    EXPECT_TRUE(HeadlessWindowPeer::userType(text, "typed"));
    EXPECT_EQ(text.Text(), "typed");
    EXPECT_EQ(events, 4);

    window.control<Frame>("fraGeneralInner").Enabled(false);  // disables what it holds
    EXPECT_FALSE(HeadlessWindowPeer::userClick(check));
    EXPECT_FALSE(HeadlessWindowPeer::userClick(window.control<CommandButton>("btnSave")));
    EXPECT_EQ(check.Value(), 1);
    EXPECT_EQ(events, 4);
}

TEST_F(FormsRuntime, OneLineBoxesDropTypedOrPastedLineBreaks) {
    window.Show();
    auto* peer = HeadlessBackend::peerOf(window);
    auto& one_line = window.add<TextBox>("txtCommand");
    auto& multi_line = window.control<TextBox>("txtAbout");
    multi_line.Locked(false);
    const struct {
        TextBox* box;
        const char* typed;
        const char* kept;
        int changes;  // Change events
    } cases[] = {
        {&one_line, "xdg-open\r\n~/notes.txt", "xdg-open~/notes.txt", 1},
        {&one_line, "a\rb\nc\n", "abc", 1},
        {&one_line, "\r\n", "", 0},  // only a break: the box stays empty
        {&multi_line, "line 1\r\nline 2", "line 1\r\nline 2", 1},
    };
    int changes = 0;  // outlives the loop: the handlers stay installed
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->Text("");
        changes = 0;
        c.box->on_change = [&] { ++changes; };
        peer->changes.clear();
        EXPECT_TRUE(HeadlessWindowPeer::userType(*c.box, c.typed));
        EXPECT_EQ(c.box->Text(), c.kept);
        EXPECT_EQ(changes, c.changes);
        // A widget that showed the breaks is given the text without them.
        const bool told = !peer->changes.empty();
        EXPECT_EQ(told, c.box == &one_line && c.changes > 0);
    }
}

TEST_F(FormsRuntime, AWindowGetsItsNativeSideOnlyAtItsFirstShow) {
    window.Caption("Kelvara Preferences");
    window.Move(1000, 2000, 9090, 10000);
    window.control<CheckBox>("chkGenStartup").Value(1);
    EXPECT_FALSE(window.realised());
    EXPECT_EQ(window.hWnd(), 0);
    EXPECT_EQ(window.control<CheckBox>("chkGenStartup").hWnd(), 0);
    EXPECT_EQ(HeadlessBackend::peerOf(window), nullptr);

    window.Show();
    auto* peer = HeadlessBackend::peerOf(window);
    ASSERT_NE(peer, nullptr);
    EXPECT_NE(window.hWnd(), 0);
    EXPECT_NE(window.control<CheckBox>("chkGenStartup").hWnd(), 0);
    EXPECT_EQ(peer->shows, 1);
    EXPECT_EQ(peer->screenRect(nullptr), (Rect{67, 133, 606, 667}));

    window.Hide();
    window.Show();  // the same native window comes back
    EXPECT_EQ(HeadlessBackend::peerOf(window), peer);
    EXPECT_EQ(peer->shows, 2);
    EXPECT_EQ(peer->hides, 1);

    window.add<Label>("lblLate");
    EXPECT_EQ(peer->added, 1);
}

TEST_F(FormsRuntime, WindowGeometryFromCodeAndFromTheUser) {
    int resizes = 0, moves = 0, states = 0;
    window.on_resize = [&] { ++resizes; };
    window.on_move = [&] { ++moves; };
    window.on_window_state = [&] { ++states; };
    window.Move(0, 0, 9090, 5000);
    window.Move(100, 0, 9090, 5000);  // a move alone is no resize
    EXPECT_EQ(resizes, 1);
    window.Show();
    auto* peer = HeadlessBackend::peerOf(window);
    window.dispatchMoved(300, 400);
    window.dispatchResized(9090, 6000);
    window.dispatchWindowState(1);
    EXPECT_EQ(window.Left(), 300);
    EXPECT_EQ(window.Height(), 6000);
    EXPECT_EQ(window.WindowState(), 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(states, 1);
    EXPECT_EQ(peer->moves, 0);  // the user's own move is not sent back
    window.Height(7000);
    EXPECT_EQ(peer->moves, 1);
}

TEST_F(FormsRuntime, PopupMenuGoesThroughTheBackend) {
    MenuItem menu("prefsMnuPopmenu", "");
    menu.add("mnuClosePreferences", "Close Preferences");
    window.PopupMenu(menu);
    ASSERT_EQ(backend.popups.size(), 1u);
    EXPECT_EQ(backend.popups[0], &menu);
}

TEST_F(FormsRuntime, PicturesMustBePngOrJpeg) {
    auto& image = window.control<Image>("imgGeneral");
    const std::string dir = kelvara::testing::makeTempDir();
    kelvara::testing::writeSquarePng(dir + "/icon.png", 4, 0xff336699);
    image.Picture(dir + "/icon.png");
    EXPECT_EQ(image.Picture(), dir + "/icon.png");
    try {
        image.Picture(dir + "/missing.png");
        ADD_FAILURE();
    } catch (const text::VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
    FILE* f = fopen((dir + "/text.png").c_str(), "w");
    fputs("not a picture", f);
    fclose(f);
    try {
        image.Picture(dir + "/text.png");
        ADD_FAILURE();
    } catch (const text::VbError& e) {
        EXPECT_EQ(e.number(), 481);
    }
    EXPECT_EQ(image.Picture(), dir + "/icon.png");
    image.Picture("");
    EXPECT_EQ(image.Picture(), "");
    kelvara::testing::removeTree(dir);
}

// A window owned the way the program owns its windows.
struct ClosingWindow : Window {
    ClosingWindow() : Window("frmClosing", backend_for_test) {
        const LayoutRow rows[] = {
            {K::CommandButton, "btnCancel", -1, "", 0, 0, 1320, 360, "&Close"}};
        buildControls(*this, rows);
        control<CommandButton>("btnCancel").on_click = [this] { Unload(); };
    }
    void Form_Load() { ++loads; }
    void Form_Unload() { ++unloads; }
    static inline Backend* backend_for_test = nullptr;
    static inline int loads = 0, unloads = 0;
};

TEST_F(FormsRuntime, AWindowUnloadedFromItsOwnHandlerIsGoneAndNothingIsTouched) {
    ClosingWindow::backend_for_test = &backend;
    ClosingWindow::loads = ClosingWindow::unloads = 0;
    SingleWindow<ClosingWindow> owner;
    owner.get().Show();
    // The button's handler unloads the window that raised it (ASan watches).
    owner.get().control<CommandButton>("btnCancel").dispatchClick();
    EXPECT_FALSE(owner.loaded());
    EXPECT_EQ(ClosingWindow::unloads, 1);
    // The close box does the same.
    owner.get().Show();
    owner.get().dispatchClose();
    EXPECT_FALSE(owner.loaded());
    EXPECT_EQ(ClosingWindow::loads, 2);
    EXPECT_EQ(ClosingWindow::unloads, 2);
}

TEST_F(FormsRuntime, AWindowWithoutOwnerUnloadsToItsUnrealisedState) {
    window.Show();
    window.Unload();
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(window.realised());
    EXPECT_EQ(window.Controls().Count(), 10);  // the model stays
}

TEST(AccessKeys, ClassicCaptionsBecomeGtkMnemonics) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Save", "_Save"},
        {"Debug &Info.", "Debug _Info."},
        {"10  && 11", "10  & 11"},
        {"snake_case", "snake__case"},
        {"&&&Close", "&_Close"},
        {"trailing &", "trailing "},
        {"", ""},
    };
    for (const auto& [caption, mnemonic] : cases)
        EXPECT_EQ(mnemonicOf(caption), mnemonic) << caption;
}

}  // namespace
}  // namespace tk
