#include "toolkit/image_list.h"

#include <png.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/file_system.h"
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

// A PNG as cairo's ARGB32 (premultiplied, rounded as cairo's own reader
// does). cairo's reader also keeps a copy of the compressed file beside the
// pixels, grown step by step while it reads: on Windows' heap that leaves
// half a MiB committed for good after the first picture.
SurfacePtr decodePng(const std::string& path) {
    constexpr unsigned kLargest = 16384;
    std::string file;
    if (platform::loadWholeFile(path, file) != platform::Load::Ok) return nullptr;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return nullptr;
    if (image.width == 0 || image.height == 0 || image.width > kLargest ||
        image.height > kLargest) {
        png_image_free(&image);
        return nullptr;
    }
    // Bytes B, G, R, A: cairo's ARGB32 words on a little-endian machine.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "ARGB32 words are stored B, G, R, A");
    image.format = PNG_FORMAT_BGRA;
    SurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(image.width), int(image.height)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        png_image_free(&image);
        return nullptr;
    }
    const int stride = cairo_image_surface_get_stride(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    cairo_surface_flush(surface.get());
    if (!png_image_finish_read(&image, nullptr, data, stride, nullptr)) return nullptr;
    auto premultiply = [](unsigned alpha, unsigned char& colour) {
        const unsigned temp = alpha * colour + 0x80;
        colour = static_cast<unsigned char>((temp + (temp >> 8)) >> 8);
    };
    for (unsigned y = 0; y < image.height; ++y) {
        unsigned char* pixel = data + std::size_t(y) * std::size_t(stride);
        for (unsigned x = 0; x < image.width; ++x, pixel += 4) {
            const unsigned alpha = pixel[3];
            if (alpha == 0xff) continue;
            for (int c = 0; c < 3; ++c) premultiply(alpha, pixel[c]);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The size from a PNG's header, or nothing when the file is no PNG.
std::optional<Size> pngSize(const std::string& path) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Through the file layer: on Windows the path is UTF-8, not the ANSI code page.
    const std::optional<std::string> read = platform::readFileHead(path, 24);
    if (!read) return std::nullopt;
    unsigned char head[24] = {};
    const std::size_t got = read->size();
    std::memcpy(head, read->data(), got);
    if (got < sizeof kSignature || std::memcmp(head, kSignature, sizeof kSignature) != 0) {
        return std::nullopt;
    }
    // IHDR comes first: width and height as big-endian 32-bit numbers.
    auto number = [&](int at) {
        return int((uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 |
                    uint32_t(head[at + 2]) << 8 | uint32_t(head[at + 3])) &
                   0x7fffffff);
    };
    if (got < sizeof head) return Size{0, 0};
    return Size{number(16), number(20)};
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
    Size size;  // as registered (header or wanted size); 0 until known
    // The decoded picture is kept only while a paint needs more pixels than
    // the half-size copy holds; zooming within that copy resamples from it.
    SurfacePtr original;
    SurfacePtr half;
    // A paint within half the size was made straight from the decoded picture
    // (a first frame does not wait for the half-size copy): settle() builds
    // that copy and lets the picture go.
    bool unsettled = false;
    bool undecodable = false;
    // Drawn by the program (AddSurface): there is no file to decode it again.
    bool in_memory = false;
    std::string detailed_path;
    SurfacePtr detailed;

    bool usable() const { return in_memory || (!undecodable && !path.empty()); }

    cairo_surface_t* decoded() {
        if (!original && !in_memory && usable()) {
            SurfacePtr loaded = decodePng(path);
            if (!loaded) {
                undecodable = true;
                return nullptr;
            }
            if (want_width > 0 && want_height > 0) {
                loaded = resample(loaded.get(), want_width, want_height, CAIRO_FILTER_GOOD);
            }
            size = {cairo_image_surface_get_width(loaded.get()),
                    cairo_image_surface_get_height(loaded.get())};
            original = std::move(loaded);
        }
        return original.get();
    }

    // Sizes above the picture's own (HiDPI screens) come from the detailed
    // copy when there is one and it decodes.
    cairo_surface_t* detailedFor(int width, int height) {
        if (detailed_path.empty() || (width <= size.width && height <= size.height)) return nullptr;
        if (!detailed) {
            detailed = decodePng(detailed_path);
            if (!detailed) {
                detailed_path.clear();
                detailed.reset();
                return nullptr;
            }
        }
        return detailed.get();
    }

    // The smallest kept picture that still holds width x height pixels.
    cairo_surface_t* sourceFor(int width, int height) {
        if (cairo_surface_t* more = detailedFor(width, height)) return more;
        const int hw = size.width / 2, hh = size.height / 2;
        if (!in_memory && hw > 0 && hh > 0 && width <= hw && height <= hh) {
            if (!half) {
                cairo_surface_t* full = decoded();
                unsettled = full != nullptr;
                return full;
            }
            original.reset();
            return half.get();
        }
        // A zoom past the copy's size needs the decoded picture kept.
        unsettled = false;
        return decoded();
    }

    void settle() {
        if (!std::exchange(unsettled, false) || !original) return;
        half = resample(original.get(), size.width / 2, size.height / 2, CAIRO_FILTER_GOOD);
        original.reset();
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

    Scaled* scaled(int width, int height, cairo_filter_t filter) {
        for (auto& c : cache) {
            if (c.width == width && c.height == height && c.filter == filter) return &c;
        }
        cairo_surface_t* source = sourceFor(width, height);
        if (!source) return nullptr;
        SurfacePtr surface;
        if (source == original.get() && width == size.width && height == size.height) {
            // At its own size the picture is its own scaled copy.
            surface.reset(cairo_surface_reference(source));
        } else {
            surface = resample(source, width, height, filter);
        }
        if (cache.size() >= 3) cache.erase(cache.begin());
        cache.push_back({width, height, filter, std::move(surface), false, {}});
        return &cache.back();
    }

    void release() {
        unsettled = false;
        cache.clear();
        half.reset();
        detailed.reset();
        if (!in_memory) original.reset();
    }
};

ImageList::ImageList() = default;
ImageList::~ImageList() = default;

void ImageList::AddImage(const std::string& key, const std::string& path, int width, int height,
                         const std::string& detailed) {
    const std::optional<Size> size = pngSize(path);
    if (!size) throw text::fileNotFound();
    auto entry = std::make_unique<Entry>();
    entry->size = width > 0 && height > 0 ? Size{width, height} : *size;
    entry->path = path;
    if (!detailed.empty() && pngSize(detailed)) entry->detailed_path = detailed;
    entry->want_width = width;
    entry->want_height = height;
    entries_[key] = std::move(entry);
}

void ImageList::AddSurface(const std::string& key, cairo_surface_t* surface) {
    auto entry = std::make_unique<Entry>();
    entry->original.reset(cairo_surface_reference(surface));
    entry->in_memory = true;
    entry->size = {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    entries_[key] = std::move(entry);
}

bool ImageList::Exists(const std::string& key) const {
    return entries_.count(key) != 0;
}

cairo_surface_t* ImageList::Surface(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second->decoded();
}

bool ImageList::Drawable(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    Entry& e = *it->second;
    if (e.original || e.half || !e.cache.empty()) return true;
    return e.decoded() != nullptr;
}

Size ImageList::PictureSize(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second->usable()) return {};
    return it->second->size;
}

void ImageList::Release(const std::string& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) it->second->release();
}

void ImageList::Clear() {
    entries_.clear();
}

bool ImageList::Unsettled() const {
    for (const auto& [key, entry] : entries_) {
        if (entry->unsettled) return true;
    }
    return false;
}

void ImageList::Settle() {
    for (auto& [key, entry] : entries_) entry->settle();
}

cairo_surface_t* ImageList::Scaled(const std::string& key, int width, int height,
                                   cairo_filter_t filter) {
    auto it = entries_.find(key);
    if (it == entries_.end() || width <= 0 || height <= 0) return nullptr;
    Entry::Scaled* s = it->second->scaled(width, height, filter);
    return s ? s->surface.get() : nullptr;
}

const std::vector<AlphaRun>& ImageList::OpaqueRuns(const std::string& key, int width, int height,
                                                   cairo_filter_t filter) {
    static const std::vector<AlphaRun> kNone;
    auto it = entries_.find(key);
    if (it == entries_.end() || width <= 0 || height <= 0) return kNone;
    Entry::Scaled* s = it->second->scaled(width, height, filter);
    if (!s) return kNone;
    if (!s->has_runs) {
        s->runs = runsOf(s->surface.get());
        s->has_runs = true;
    }
    return s->runs;
}

}  // namespace tk
