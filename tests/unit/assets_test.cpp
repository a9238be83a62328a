// The application folder's generated files: each one is there under its exact
// name, decodes, and has the size or format the program loads it with.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Kind { Png, Jpeg, Wav, Chm, Text };

struct Expected {
    std::string path;  // relative to the application folder
    Kind kind;
    int width = 0, height = 0;
};

std::string app(const std::string& rel) {
    return std::string(KELVARA_APP_DIR) + "/" + rel;
}

std::vector<Expected> expected_files() {
    std::vector<Expected> files = {
        {"Resources/images/kelvara.png", Kind::Png, 1140, 1140},
        {"Resources/images/about.png", Kind::Png, 470, 670},
        {"Resources/images/kelvara-icon.png", Kind::Png, 256, 256},
        {"Resources/images/kelvara-icon-48.png", Kind::Png, 48, 48},
        // The guide in Windows' words, a Linux install's and a Linux build's.
        {"Resources/images/help.jpg", Kind::Jpeg, 681, 520},
        {"Resources/images/help-linux.jpg", Kind::Jpeg, 681, 520},
        {"Resources/images/help-linux-build.jpg", Kind::Jpeg, 681, 520},
        {"Resources/images/help-background.jpg", Kind::Jpeg, 681, 520},
        {"resources/sounds/till.wav", Kind::Wav},
        {"resources/sounds/lock.wav", Kind::Wav},
        {"resources/sounds/ting.wav", Kind::Wav},
        {"resources/txt/about.txt", Kind::Text},
        {"help/Help.chm", Kind::Chm},
        // HiDPI copies: the same pictures with twice the pixels.
        {"Resources/images/about@2x.png", Kind::Png, 940, 1340},
        {"Resources/images/help@2x.jpg", Kind::Jpeg, 1362, 1040},
        {"Resources/images/help-linux@2x.jpg", Kind::Jpeg, 1362, 1040},
        {"Resources/images/help-linux-build@2x.jpg", Kind::Jpeg, 1362, 1040},
        {"Resources/images/help-background@2x.jpg", Kind::Jpeg, 1362, 1040},
    };
    // Icon sets are named in twips; pixels are twips / 15 rounded to nearest.
    const struct {
        int twips, pixels;
    } sets[] = {{600, 40}, {730, 49}, {834, 56}, {940, 63}, {1010, 67}};
    for (const char* stem :
         {"general", "config", "position", "font", "development", "sounds", "windows", "about"}) {
        for (const char* shade : {"dark", "light"}) {
            const std::string base =
                std::string("Resources/images/") + stem + "-icon-" + shade + "-";
            for (const auto& set : sets) {
                files.push_back({base + std::to_string(set.twips) + ".jpg", Kind::Jpeg, set.pixels,
                                 set.pixels});
                files.push_back({base + std::to_string(set.twips) + "@2x.jpg", Kind::Jpeg,
                                 2 * set.pixels, 2 * set.pixels});
            }
            files.push_back({base + "600-clicked.jpg", Kind::Jpeg, 40, 40});
            files.push_back({base + "600-clicked@2x.jpg", Kind::Jpeg, 80, 80});
        }
    }
    return files;
}

std::vector<unsigned char> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

void check_picture(const Expected& e) {
    const std::string path = app(e.path);
    GError* err = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &err);
    ASSERT_NE(pb, nullptr) << (err ? err->message : "no error text");
    EXPECT_EQ(gdk_pixbuf_get_width(pb), e.width);
    EXPECT_EQ(gdk_pixbuf_get_height(pb), e.height);
    g_object_unref(pb);
    // The name's extension must match the real format: loaders pick by content.
    GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), nullptr, nullptr);
    ASSERT_NE(format, nullptr);
    gchar* name = gdk_pixbuf_format_get_name(format);
    EXPECT_STREQ(name, e.kind == Kind::Png ? "png" : "jpeg");
    g_free(name);
}

// 16-bit PCM mono, short, and silent at both ends so playback never pops.
void check_wav(const Expected& e) {
    const std::vector<unsigned char> b = read_bytes(app(e.path));
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(le32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le16(b, 20), 1) << "not PCM";
    EXPECT_EQ(le16(b, 22), 1) << "not mono";
    const std::uint32_t rate = le32(b, 24);
    EXPECT_EQ(rate, 44100u);
    EXPECT_EQ(le16(b, 34), 16) << "not 16-bit";
    ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    const std::uint32_t bytes = le32(b, 40);
    ASSERT_EQ(bytes, b.size() - 44);
    const double seconds = bytes / 2.0 / rate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 0.6);

    const std::size_t n = bytes / 2;
    auto sample = [&](std::size_t i) { return static_cast<std::int16_t>(le16(b, 44 + 2 * i)); };
    int peak = 0;
    for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int{sample(i)}));
    EXPECT_GT(peak, 3000) << "nearly silent";
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_LT(std::abs(int{sample(0)}), 100);
    EXPECT_LT(std::abs(int{sample(n - 1)}), 100);
}

TEST(AppAssets, EveryFileIsPresentAndDecodes) {
    for (const Expected& e : expected_files()) {
        SCOPED_TRACE(e.path);
        switch (e.kind) {
            case Kind::Png:
            case Kind::Jpeg:
                check_picture(e);
                break;
            case Kind::Wav:
                check_wav(e);
                break;
            case Kind::Chm: {
                const std::vector<unsigned char> b = read_bytes(app(e.path));
                ASSERT_GE(b.size(), 4096u);
                EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "ITSF");
                break;
            }
            case Kind::Text: {
                const std::vector<unsigned char> b = read_bytes(app(e.path));
                EXPECT_NE(std::string(b.begin(), b.end()).find("Kelvara team"), std::string::npos);
                break;
            }
        }
    }
}

void checkWebHelp(const std::filesystem::path& html, const std::string& command);

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The help as web pages, once for an installed copy and once for a build: from
// the start page a browser reaches every page the help is written in, no link
// leads out of the folder or to a missing file, no page speaks of Windows, and
// the pages name the command that copy is run with.
TEST(AppAssets, WebHelpReachesEveryPageFromItsStartPage) {
    for (const auto& [folder, command] : {std::pair{"help/html", "kelvara-planet unhide"},
                                          std::pair{"help/html-build", "./planet unhide"}}) {
        SCOPED_TRACE(folder);
        checkWebHelp(app(folder), command);
    }
}

void checkWebHelp(const std::filesystem::path& html, const std::string& command) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(fs::is_regular_file(html / "index.htm"));
    // The start page, the menu page and the page on using the planet tell how
    // to bring back a hidden planet.
    for (const char* page : {"index.htm", "menu.htm", "using.htm"}) {
        EXPECT_NE(read_text(html / page).find("<code>" + command + "</code>"), std::string::npos)
            << page;
    }
    const std::regex link(R"((?:href|src)="([^"#]*)[^"]*")");
    std::set<std::string> seen{"index.htm"};
    std::vector<std::string> queue{"index.htm"};
    while (!queue.empty()) {
        const std::string page = queue.back();
        queue.pop_back();
        const std::string text = read_text(html / page);
        for (const char* word :
             {"Windows", "CHM", "Help.chm", "Explorer", "planet.exe", "command prompt"}) {
            EXPECT_EQ(text.find(word), std::string::npos) << page << " holds " << word;
        }
        for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m) {
            const std::string target = (*m)[1];
            if (target.empty()) continue;  // a link inside the page
            EXPECT_EQ(target.find_first_of(":/"), std::string::npos) << page << " -> " << target;
            EXPECT_TRUE(fs::is_regular_file(html / target)) << page << " -> " << target;
            if (target.ends_with(".htm") && seen.insert(target).second) queue.push_back(target);
        }
    }
    for (const auto& source : fs::directory_iterator(KELVARA_HELP_SOURCES)) {
        const std::string name = source.path().filename();
        if (name.ends_with(".htm")) {
            EXPECT_TRUE(seen.count(name)) << name << " is not reachable";
        }
    }
}

// The One-Page Help is drawn once per word set: the guides are the same
// picture but for the footer, which tells how to run the program there.
TEST(AppAssets, HelpGuidesDifferOnlyInTheirFooter) {
    const char* names[] = {"help", "help-linux", "help-linux-build"};
    GdkPixbuf* guides[3];
    for (int i = 0; i < 3; ++i) {
        guides[i] = gdk_pixbuf_new_from_file(
            app(std::string("Resources/images/") + names[i] + ".jpg").c_str(), nullptr);
        ASSERT_NE(guides[i], nullptr) << names[i];
    }
    // Rows 0 ..< 400 lie above the footer box (from y 420), rows 430 ..< 500 in it.
    auto difference = [&](int a, int b, int from, int to) {
        const int stride = gdk_pixbuf_get_rowstride(guides[a]);
        const int channels = gdk_pixbuf_get_n_channels(guides[a]);
        const guchar* pa = gdk_pixbuf_get_pixels(guides[a]);
        const guchar* pb = gdk_pixbuf_get_pixels(guides[b]);
        long sum = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < 681 * channels; ++x) {
                sum += std::abs(pa[y * stride + x] - pb[y * stride + x]);
            }
        }
        return sum;
    };
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
        EXPECT_EQ(difference(a, b, 0, 400), 0) << names[a] << " / " << names[b];
        EXPECT_GT(difference(a, b, 430, 500), 0) << names[a] << " / " << names[b];
    }
    for (GdkPixbuf* guide : guides) g_object_unref(guide);
}

// The planet window lets clicks through exactly where alpha is 0, so the
// square around the disc must be fully clear and the disc itself solid.
TEST(AppAssets, PlanetIsClearAroundTheDiscAndSolidInside) {
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(app("Resources/images/kelvara.png").c_str(), nullptr);
    ASSERT_NE(pb, nullptr);
    ASSERT_TRUE(gdk_pixbuf_get_has_alpha(pb));
    const int size = gdk_pixbuf_get_width(pb), stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* px = gdk_pixbuf_get_pixels(pb);
    auto alpha = [&](int x, int y) { return int{px[y * stride + x * 4 + 3]}; };
    const int last = size - 1, mid = size / 2;
    const struct {
        int x, y, alpha;
    } cases[] = {
        {0, 0, 0},
        {last, 0, 0},
        {0, last, 0},
        {last, last, 0},
        {0, mid, 0},
        {mid, 0, 0},
        {last, mid, 0},
        {mid, last, 0},
        {mid, mid, 255},
        // The disc reaches within 5% of each edge.
        {size / 20, mid, 255},
        {last - size / 20, mid, 255},
        {mid, size / 20, 255},
        {mid, last - size / 20, 255},
    };
    for (const auto& c : cases) EXPECT_EQ(alpha(c.x, c.y), c.alpha) << "at " << c.x << "," << c.y;
    g_object_unref(pb);
}

}  // namespace
