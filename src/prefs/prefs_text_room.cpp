// Room for the text in the window's font: a larger font than the layout was
// drawn for makes labels, boxes and panels taller instead of cutting text.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error_box.h"
#include "prefs/planet_prefs.h"
#include "prefs/prefs_layout.h"
#include "prefs/prefs_tabs.h"
#include "toolkit/backend.h"
#include "toolkit/forms/text_fit.h"
#include "toolkit/forms/text_measure.h"
#include "toolkit/toolkit.h"

namespace kelvara {

namespace {

const platform::Unit kUnit{platform::UnitKind::Form, "planetPrefs"};
// Room beside a tab caption inside its button.
constexpr float kCaptionPad = 120;

const tk::LayoutRow& rowOf(std::string_view name, int index = -1) {
    for (const tk::LayoutRow& row : prefs::prefsLayout()) {
        if (row.name == name && row.index == index) return row;
    }
    throw std::out_of_range("no layout row " + std::string(name));
}

const tk::TextMeasure& textMeasure() {
    return tk::Cairo().backend().textMeasure();
}

}  // namespace

void PlanetPrefs::fitLayoutToText() {
    platform::guarded("fitLayoutToText", kUnit, [this] {
        // Corner resizing scales the layout it recorded; a fresh load restores it.
        if (corner_resizing_) return;
        const tk::TextMeasure& measure = textMeasure();
        for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
            tk::Frame& panel = control<tk::Frame>(tab.panel);
            const float growth = tk::fitToText(*this, panel, prefs::prefsLayout(), measure);
            panel_growth_[tab.panel] = growth;
            panel.Height(static_cast<float>(tab.panelHeight) + growth);
        }
        fitTabRow();
        // Under the panels each keeps its place (the tab switch sets the tops)
        // and grows down to its text.
        for (const char* name :
             {"btnHelp", "btnSave", "btnCancel", "lblAsterix", "chkEnableResizing"}) {
            tk::Control& c = *Controls().find(name, -1);
            const float laidOut = rowOf(name).height;
            c.Height(std::max(laidOut, tk::textHeightNeeded(c, measure)));
            if (std::string_view(name) == "lblAsterix") note_growth_ = c.Height() - laidOut;
        }
        // Once a tab has placed the buttons, its height follows (a font chosen
        // with the window open); before, the load's tab switch does it.
        if (!panel_placed_) return;
        for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
            const tk::Frame& panel = control<tk::Frame>(tab.panel);
            if (panel.Visible()) placeUnderPanel(panel);
        }
    });
}

void PlanetPrefs::fitTabRow() {
    // A caption wider than its button widens the button; the row then spreads
    // over the same span, its gaps shared out evenly, so the right edge the
    // panels are laid out from stays where it is.
    const tk::TextMeasure& measure = textMeasure();
    struct Button {
        tk::Control* frame;
        tk::Control* caption = nullptr;
        const tk::LayoutRow* row;
        float width;
    };
    std::vector<Button> buttons;
    bool wider = false;
    for (const prefs::PrefsTab& tab : prefs::prefsTabs()) {
        Button b{Controls().find(tab.buttonFrame, -1), nullptr, &rowOf(tab.buttonFrame), 0};
        for (const auto& c : Controls()) {
            if (c->Container() == b.frame && c->Kind() == tk::ControlKind::Label)
                b.caption = c.get();
        }
        b.width = b.row->width;
        if (b.caption) {
            const float text = measure.measure(*b.caption, b.caption->Caption(), 0).width;
            b.width = std::max(b.width, text + kCaptionPad);
        }
        wider = wider || b.width > b.row->width;
        buttons.push_back(b);
    }
    const float start = buttons.front().row->left;
    const float end = buttons.back().row->left + buttons.back().row->width;
    float total = 0;
    for (const Button& b : buttons) total += b.width;
    const float gap =
        wider ? std::max(0.0f, (end - start - total) / static_cast<float>(buttons.size() - 1)) : 0;
    float left = start;
    for (const Button& b : buttons) {
        const float x = wider ? left : b.row->left;
        const float shift = (b.width - b.row->width) / 2;
        b.frame->Move(x, b.frame->Top(), b.width, b.row->height);
        for (const auto& c : Controls()) {
            if (c->Container() != b.frame) continue;
            const tk::LayoutRow& row = rowOf(c->Name(), c->Index());
            if (c.get() == b.caption) {
                // Taller text rises into the room under the icon.
                c->Move(0, row.top, b.width, row.height);
                const float height = std::max(row.height, tk::textHeightNeeded(*c, measure));
                c->Move(0, std::min(row.top, b.row->height - height), b.width, height);
            } else {
                c->Move(row.left + shift, row.top, row.width, row.height);
            }
        }
        left += b.width + gap;
    }
}

}  // namespace kelvara
