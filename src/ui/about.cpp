#include "ui/about.h"

#include "platform/error_box.h"
#include "settings/module_state.h"
#include "text/vb_error.h"
#include "toolkit/toolkit.h"
#include "toolkit/widget_form.h"
#include "ui/cw_about.h"
#include "widget/cf_main.h"

namespace kelvara {

namespace {
const platform::Unit kUnit{platform::UnitKind::Module, "Module1"};
}

void aboutClickEvent() {
    platform::guarded("aboutClickEvent", kUnit, [] {
        ModuleState& s = state();
        tk::WidgetForm* form = formHost().aboutForm();
        if (!form || !s.aboutWidget) throw text::objectNotSet();
        // As large as the card it shows, which is wider than the window the
        // overlay is created with; without the picture it keeps its size.
        if (cairo_surface_t* card = tk::Cairo().imageList().Surface("about")) {
            form->Resize(cairo_image_surface_get_width(card), cairo_image_surface_get_height(card));
        }
        // Centred on the planet's monitor, which need not start at (0, 0).
        form->Move(s.screenLeftPixels + s.screenWidthPixels / 2.0 - form->Width() / 2.0,
                   s.screenTopPixels + s.screenHeightPixels / 2.0 - form->Height() / 2.0);
        form->Prepare();
        // Above the planet at any level: a window manager may open it below
        // the focused planet, or raise the planet over it at a click.
        form->StackOver(formHost().planetForm());
        form->Show();
        s.aboutWidget->show(true);
        s.aboutWidget->Widget().Refresh();
        if (form->WindowState() == 1) form->WindowState(0);
    });
}

}  // namespace kelvara
