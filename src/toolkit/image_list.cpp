#include "toolkit/image_list.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "text/vb_error.h"

namespace tk {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

SurfacePtr resample(cairo_surface_t* source, int width, int height, cairo_filter_t filter) {
    SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const int sw = cairo_image_surface_get_width(source);
    const int sh = cairo_image_surface_get_height(source);
    if (sw <= 0 || sh <= 0) return out;
    cairo_t* cr = cairo_create(out.get());
    cairo_scale(cr, double(width) / sw, double(height) / sh);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    // Pad so the edge pixels are not blended with transparent black.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out.get());
    return out;
}

bool isPng(const std::string& path) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[8] = {};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    const std::size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return got == sizeof head && std::memcmp(head, kSignature, sizeof head) == 0;
}

std::vector<AlphaRun> runsOf(cairo_surface_t* s) {
    std::vector<AlphaRun> runs;
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        auto row = reinterpret_cast<const uint32_t*>(data + y * stride);
        int x = 0;
        while (x < w) {
            while (x < w && (row[x] >> 24) == 0) ++x;
            int start = x;
            while (x < w && (row[x] >> 24) != 0) ++x;
            if (x > start) runs.push_back({y, start, x});
        }
    }
    return runs;
}

}  // namespace

struct ImageList::Entry {
    // Decoded on first use: a picture that is never shown costs no memory.
    std::string path;
    int want_width = 0, want_height = 0;
    SurfacePtr original;
    bool undecodable = false;
    std::string detailed_path;
    SurfacePtr detailed;

    // The source for a size: the detailed picture when the asked size is above
    // the picture's own and it decodes, else the picture itself.
    cairo_surface_t* sourceFor(int width, int height) {
        cairo_surface_t* plain = surface();
        if (detailed_path.empty() || (width <= cairo_image_surface_get_width(plain) &&
                                      height <= cairo_image_surface_get_height(plain))) {
            return plain;
        }
        if (!detailed) {
            detailed.reset(cairo_image_surface_create_from_png(detailed_path.c_str()));
            if (cairo_surface_status(detailed.get()) != CAIRO_STATUS_SUCCESS) {
                detailed_path.clear();
                detailed.reset();
                return plain;
            }
        }
        return detailed.get();
    }

    cairo_surface_t* surface() {
        if (!original && !undecodable && !path.empty()) {
            SurfacePtr loaded(cairo_image_surface_create_from_png(path.c_str()));
            if (cairo_surface_status(loaded.get()) != CAIRO_STATUS_SUCCESS) {
                undecodable = true;
                return nullptr;
            }
            if (want_width > 0 && want_height > 0) {
                loaded = resample(loaded.get(), want_width, want_height, CAIRO_FILTER_GOOD);
            }
            original = std::move(loaded);
        }
        return original.get();
    }
    struct Scaled {
        int width, height;
        cairo_filter_t filter;
        SurfacePtr surface;
        bool has_runs = false;
        std::vector<AlphaRun> runs;
    };
    // A few sizes: the paint size and, on HiDPI screens, the logical size.
    std::vector<Scaled> cache;

    Scaled& scaled(int width, int height, cairo_filter_t filter) {
        for (auto& c : cache) {
            if (c.width == width && c.height == height && c.filter == filter) return c;
        }
        if (cache.size() >= 3) cache.erase(cache.begin());
        cache.push_back({width,
                         height,
                         filter,
                         resample(sourceFor(width, height), width, height, filter),
                         false,
                         {}});
        return cache.back();
    }
};

ImageList::ImageList() = default;
ImageList::~ImageList() = default;

void ImageList::AddImage(const std::string& key, const std::string& path, int width, int height,
                         const std::string& detailed) {
    if (!isPng(path)) throw text::fileNotFound();
    auto entry = std::make_unique<Entry>();
    entry->path = path;
    if (!detailed.empty() && isPng(detailed)) entry->detailed_path = detailed;
    entry->want_width = width;
    entry->want_height = height;
    entries_[key] = std::move(entry);
}

void ImageList::AddSurface(const std::string& key, cairo_surface_t* surface) {
    auto entry = std::make_unique<Entry>();
    entry->original.reset(cairo_surface_reference(surface));
    entries_[key] = std::move(entry);
}

bool ImageList::Exists(const std::string& key) const {
    return entries_.count(key) != 0;
}

cairo_surface_t* ImageList::Surface(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second->surface();
}

void ImageList::Clear() {
    entries_.clear();
}

cairo_surface_t* ImageList::Scaled(const std::string& key, int width, int height,
                                   cairo_filter_t filter) {
    auto it = entries_.find(key);
    if (it == entries_.end() || width <= 0 || height <= 0 || !it->second->surface()) {
        return nullptr;
    }
    return it->second->scaled(width, height, filter).surface.get();
}

const std::vector<AlphaRun>& ImageList::OpaqueRuns(const std::string& key, int width, int height,
                                                   cairo_filter_t filter) {
    static const std::vector<AlphaRun> kNone;
    auto it = entries_.find(key);
    if (it == entries_.end() || width <= 0 || height <= 0 || !it->second->surface()) return kNone;
    Entry::Scaled& s = it->second->scaled(width, height, filter);
    if (!s.has_runs) {
        s.runs = runsOf(s.surface.get());
        s.has_runs = true;
    }
    return s.runs;
}

}  // namespace tk
