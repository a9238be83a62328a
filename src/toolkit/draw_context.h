#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "toolkit/geometry.h"

namespace tk {

class ImageList;

// A picture painted during the last paint, in device pixels; the binder builds
// the window's input shape from these.
struct PaintedImage {
    std::string key;
    Rect device;
    cairo_filter_t filter;
};

// The font SelectFont chose for DrawText and TextWidth.
struct TextFont {
    std::string face = "Sans";
    double size_pt = 9;
    unsigned colour = 0;  // COLORREF
    bool bold = false;
    bool italic = false;
};

// The drawing context handed to paint events: a thin layer over cairo_t.
class DrawContext {
  public:
    // origin: where cr's device (0, 0) lies in form pixels; painted rectangles are
    // recorded in form pixels.
    DrawContext(cairo_t* cr, ImageList& images, std::vector<PaintedImage>* painted = nullptr,
                int origin_x = 0, int origin_y = 0);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    void TranslateDrawings(double x, double y);
    void ScaleDrawings(double sx, double sy);
    void Save();
    void Restore();

    // Paints the picture registered under key with its top-left at (x, y), scaled
    // to dx x dy user units (0, 0 = its own size), with a resampling filter code
    // (0 fast, 1 good, 2 best) and an alpha.
    void RenderSurfaceContent(const std::string& key, double x, double y, double dx, double dy,
                              int filter, double alpha);

    // Font for DrawText: face, size in points, colour as COLORREF, italic/bold.
    void SelectFont(const std::string& face, double size_pt, unsigned colour, bool bold = false,
                    bool italic = false);
    // Text in a box; hAlign 0 left, 1 right, 2 centre; innerSpace pads the box.
    void DrawText(double x, double y, double dx, double dy, const std::string& text,
                  bool singleLine, int hAlign, double innerSpace, bool vCenter, double alpha);

    // Width in user units of one line of text in the selected font.
    double TextWidth(const std::string& text);

    cairo_t* cairo() const { return cr_; }

  private:
    cairo_t* cr_;
    ImageList& images_;
    std::vector<PaintedImage>* painted_;
    int origin_x_, origin_y_;
    int saves_ = 0;
    TextFont font_;
};

// Drops the font caches text drawing builds up (the text engine's and cairo's); for
// leak checks at the end of a test run, when no drawing can follow.
void releaseTextCaches();

}  // namespace tk
