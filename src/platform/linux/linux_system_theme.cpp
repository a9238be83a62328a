#include "platform/linux/linux_system_theme.h"

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <pango/pango.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace platform {

namespace {

// Not a Windows platform id: no Windows version name matches it.
constexpr int kNotWindows = 255;
const char* const kA11ySchema = "org.gnome.desktop.a11y.interface";

std::uint32_t colorref(const GdkRGBA& c) {
    auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return byte(c.red) | byte(c.green) << 8 | byte(c.blue) << 16;
}

// A style context for a widget of this CSS node name inside a window, on the
// default screen, so the theme's current providers apply.
GtkStyleContext* contextFor(GType type) {
    GtkStyleContext* context = gtk_style_context_new();
    GtkWidgetPath* path = gtk_widget_path_new();
    gtk_widget_path_append_type(path, GTK_TYPE_WINDOW);
    if (type != GTK_TYPE_WINDOW) gtk_widget_path_append_type(path, type);
    gtk_style_context_set_path(context, path);
    gtk_widget_path_free(path);
    if (GdkScreen* screen = gdk_screen_get_default()) gtk_style_context_set_screen(context, screen);
    return context;
}

std::optional<std::uint32_t> namedColour(const char* name) {
    GtkStyleContext* context = contextFor(GTK_TYPE_WINDOW);
    GdkRGBA rgba;
    const bool found = gtk_style_context_lookup_color(context, name, &rgba);
    g_object_unref(context);
    if (!found) return std::nullopt;
    return colorref(rgba);
}

// A theme without named colours: the colour a button's background paints.
std::uint32_t renderedButtonFace() {
    GtkStyleContext* context = contextFor(GTK_TYPE_BUTTON);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_render_background(context, cr, -8, -8, 17, 17);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, cairo_image_surface_get_data(surface), sizeof pixel);
    cairo_surface_destroy(surface);
    g_object_unref(context);
    // xRGB in native order to COLORREF.
    return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | (pixel & 0xFF) << 16;
}

std::string themeName() {
    // GTK_THEME overrides the desktop's setting ("Name" or "Name:variant").
    if (const char* forced = std::getenv("GTK_THEME"); forced && *forced) return forced;
    std::string name;
    if (GtkSettings* settings = gtk_settings_get_default()) {
        gchar* value = nullptr;
        g_object_get(settings, "gtk-theme-name", &value, nullptr);
        if (value) name = value;
        g_free(value);
    }
    return name;
}

}  // namespace

LinuxSystemTheme::LinuxSystemTheme() = default;

GSettings* LinuxSystemTheme::highContrastSettings() const {
    if (std::exchange(a11y_looked_up_, true)) return a11y_;
    // Opening a schema that is not installed aborts the process: look first.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return nullptr;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, kA11ySchema, TRUE);
    if (!schema) return nullptr;
    if (g_settings_schema_has_key(schema, "high-contrast"))
        a11y_ = g_settings_new_full(schema, nullptr, nullptr);
    g_settings_schema_unref(schema);
    return a11y_;
}

LinuxSystemTheme::~LinuxSystemTheme() {
    if (a11y_) g_object_unref(a11y_);
}

std::uint32_t LinuxSystemTheme::buttonFace() const {
    if (auto colour = namedColour("theme_bg_color")) return *colour;
    return renderedButtonFace();
}

bool LinuxSystemTheme::visualStylesActive() const {
    if (themeName().rfind("HighContrast", 0) == 0) return false;
    GSettings* a11y = highContrastSettings();
    return !(a11y && g_settings_get_boolean(a11y, "high-contrast"));
}

std::uint32_t LinuxSystemTheme::highlight() const {
    return namedColour("theme_selected_bg_color").value_or(0xD77800);
}

std::uint32_t LinuxSystemTheme::buttonText() const {
    return namedColour("theme_fg_color").value_or(0);
}

std::optional<OsVersionRecord> LinuxSystemTheme::osVersion() const {
    utsname name{};
    if (uname(&name) != 0) return std::nullopt;
    OsVersionRecord record;
    record.platformId = kNotWindows;
    record.major = std::atoi(name.release);
    const char* dot = std::strchr(name.release, '.');
    record.minor = dot ? std::atoi(dot + 1) : 0;
    return record;
}

std::string fontDescriptionText(const FontChoice& choice) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, choice.face.c_str());
    if (choice.italic) pango_font_description_set_style(description, PANGO_STYLE_ITALIC);
    if (choice.weight > 0) {
        pango_font_description_set_weight(description, static_cast<PangoWeight>(choice.weight));
    }
    if (choice.pointTenths > 0) {
        pango_font_description_set_size(description, choice.pointTenths * PANGO_SCALE / 10);
    }
    char* text = pango_font_description_to_string(description);
    std::string out = text;
    g_free(text);
    pango_font_description_free(description);
    return out;
}

FontChoice choiceFromDescription(const std::string& text, std::uint32_t colour) {
    PangoFontDescription* description = pango_font_description_from_string(text.c_str());
    FontChoice choice;
    if (const char* family = pango_font_description_get_family(description)) choice.face = family;
    const double size = pango_font_description_get_size(description);
    choice.pointTenths = static_cast<int>(std::lround(size * 10 / PANGO_SCALE));
    const PangoStyle style = pango_font_description_get_style(description);
    choice.italic = style == PANGO_STYLE_ITALIC || style == PANGO_STYLE_OBLIQUE;
    choice.weight = pango_font_description_get_weight(description);
    choice.colour = colour;
    pango_font_description_free(description);
    return choice;
}

}  // namespace platform
