// The full help as plain web pages, from the pages Help.chm is compiled from:
// every file the help project lists, in the Linux desktop's words for an
// installed copy ("installed": the command kelvara-planet) or for one run from
// a build ("build": ./planet in the application folder), and a link back to
// the start page where a browser has no contents pane.
//
//   make_html_help <help-project-folder> <icon.png> <output-folder> installed|build
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop_words.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The [FILES] section of the help project, in its order.
std::vector<std::string> projectFiles(const fs::path& project) {
    std::istringstream lines(readFile(project));
    std::vector<std::string> files;
    bool inFiles = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            inFiles = line == "[FILES]";
            continue;
        }
        if (inFiles) files.push_back(line);
    }
    if (files.empty()) throw std::runtime_error(project.string() + " lists no files");
    return files;
}

std::string webPage(const std::string& name, std::string page,
                    const platform::DesktopWords& words) {
    page = platform::withDesktopWords(page, words);
    const std::string::size_type head = page.find("<head>");
    if (head != std::string::npos) {
        page.insert(head + 6, "<meta charset=\"utf-8\">");
    }
    const std::string::size_type body = page.find("<body>");
    if (name != "index.htm" && body != std::string::npos) {
        page.insert(body + 6, "\n<p class=\"nav\"><a href=\"index.htm\">Help contents</a></p>");
    }
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string set = argc == 5 ? argv[4] : "";
    if (set != "installed" && set != "build") {
        std::fprintf(stderr,
                     "usage: %s <help-project-folder> <icon.png> <output-folder> installed|build\n",
                     argv[0]);
        return 2;
    }
    const platform::DesktopWords& words =
        set == "installed" ? platform::linuxDesktopWords() : platform::linuxBuildDesktopWords();
    try {
        const fs::path source = argv[1];
        const fs::path icon = argv[2];
        const fs::path out = argv[3];
        fs::create_directories(out);
        for (const std::string& name : projectFiles(source / "Help.hhp")) {
            if (name == icon.filename()) {
                fs::copy_file(icon, out / name, fs::copy_options::overwrite_existing);
            } else if (fs::path(name).extension() == ".htm") {
                writeFile(out / name, webPage(name, readFile(source / name), words));
            } else {
                fs::copy_file(source / name, out / name, fs::copy_options::overwrite_existing);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_html_help: %s\n", e.what());
        return 1;
    }
    return 0;
}
