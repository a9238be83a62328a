#pragma once
#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/geometry.h"

namespace tk {

// One horizontal run of pixels with alpha > 0 in a scaled picture.
struct AlphaRun {
    int y;
    int x0;
    int x1;  // exclusive
};

// Pictures by key. Scaled copies are cached per key so that repainting at an
// unchanged size is a plain blend, not a resample.
class ImageList {
  public:
    ImageList();
    ~ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    // Registers the PNG at path (spelled as on disk: callers resolve letter
    // case themselves) under key; width and height 0 keep the picture's own size. Throws VbError 53
    // when the file is missing or not a PNG. Decoding waits for the first use.
    // `detailed` (optional) is the same picture with more pixels: sizes above the
    // picture's own (HiDPI screens) are resampled from it.
    void AddImage(const std::string& key, const std::string& path, int width = 0, int height = 0,
                  const std::string& detailed = "");
    // Registers a picture drawn in memory (an ARGB32 image surface; the list
    // keeps its own reference).
    void AddSurface(const std::string& key, cairo_surface_t* surface);
    bool Exists(const std::string& key) const;
    // The decoded picture at its registered size; nullptr when missing or
    // undecodable. Kept until settled while paints need only sizes of the
    // half-size copy.
    cairo_surface_t* Surface(const std::string& key) const;
    // Whether key can be drawn: drawn in memory, a copy is kept, or its file
    // decodes. Decodes only when nothing is kept, so asking at every paint
    // does not hold the full picture once the half-size copy serves.
    bool Drawable(const std::string& key) const;
    // The registered size without decoding; 0 x 0 when missing or undecodable.
    Size PictureSize(const std::string& key) const;
    // Frees the decoded and scaled copies of key; the next use decodes again.
    void Release(const std::string& key);
    void Clear();

    // Sizes within half a picture are first resampled from the decoded
    // picture itself, so a first frame does not wait for the half-size copy.
    // Settle() then makes that copy and frees the decoded picture; Unsettled()
    // tells whether a paint has left one to make.
    bool Unsettled() const;
    void Settle();

    // The picture resampled to width x height device pixels with the given
    // cairo filter; cached until a different size is asked for.
    cairo_surface_t* Scaled(const std::string& key, int width, int height, cairo_filter_t filter);
    // Rows of non-transparent pixels of Scaled(key, width, height, filter).
    const std::vector<AlphaRun>& OpaqueRuns(const std::string& key, int width, int height,
                                            cairo_filter_t filter);

  private:
    struct Entry;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
};

}  // namespace tk
