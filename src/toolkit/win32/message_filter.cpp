#include "toolkit/win32/message_filter.h"

#include <utility>
#include <vector>

namespace tk::win32 {

namespace {
struct Entry {
    int id;
    MessageFilter filter;
};
std::vector<Entry>& filters() {
    static std::vector<Entry> list;
    return list;
}
int g_next_id = 0;
}  // namespace

int addMessageFilter(MessageFilter filter) {
    filters().push_back({++g_next_id, std::move(filter)});
    return g_next_id;
}

void removeMessageFilter(int id) {
    std::erase_if(filters(), [id](const Entry& e) { return e.id == id; });
}

bool filterMessage(MSG& message) {
    // A copy: a filter may add or remove filters (a window closing on Escape).
    const std::vector<Entry> list = filters();
    for (const Entry& e : list) {
        if (e.filter(message)) return true;
    }
    return false;
}

}  // namespace tk::win32
