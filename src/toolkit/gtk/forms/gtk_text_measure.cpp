#include "toolkit/gtk/forms/gtk_text_measure.h"

#include <gtk/gtk.h>

#include <cmath>
#include <string>

#include "toolkit/forms/control.h"

namespace tk::gtk {

namespace {

constexpr float kMinFont = 1;
constexpr float kMaxFont = 200;

}  // namespace

int screenTwipsPerPixel() {
    double dpi = 96;
    if (GdkScreen* screen = gdk_screen_get_default()) {
        const double resolution = gdk_screen_get_resolution(screen);
        if (resolution > 0) dpi = std::lround(resolution);
    }
    return static_cast<int>(std::lround(1440.0 / dpi));
}

GtkTextMeasure::~GtkTextMeasure() {
    if (context_) g_object_unref(context_);
}

TextExtent GtkTextMeasure::measure(const Control& control, std::string_view text,
                                   float wrapWidth) const {
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return headlessTextMeasure().measure(control, text, wrapWidth);
    // The desktop's font, then what the control sets, as the style sheet does.
    gchar* desktop = nullptr;
    g_object_get(gtk_settings_get_for_screen(screen), "gtk-font-name", &desktop, nullptr);
    PangoFontDescription* font = pango_font_description_from_string(desktop ? desktop : "Sans");
    g_free(desktop);
    if (!control.FontName().empty()) {
        pango_font_description_set_family(font, control.FontName().c_str());
    }
    float points = control.FontSize();
    if (!(points >= kMinFont)) points = kMinFont;
    if (points > kMaxFont) points = kMaxFont;
    pango_font_description_set_size(font, static_cast<gint>(std::lround(points * PANGO_SCALE)));
    pango_font_description_set_style(
        font, control.FontItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_weight(font,
                                      control.FontBold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);

    if (screen != screen_ || !context_) {
        if (context_) g_object_unref(context_);
        context_ = gdk_pango_context_get_for_screen(screen);
        screen_ = screen;
    }
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    const double twips = screenTwipsPerPixel();
    if (wrapWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(wrapWidth / twips * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    pango_font_description_free(font);
    return {static_cast<float>(width * twips), static_cast<float>(height * twips)};
}

}  // namespace tk::gtk
