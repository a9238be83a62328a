#include "toolkit/menu.h"

namespace tk {

MenuItem& MenuItem::add(std::string name, std::string caption) {
    items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
    return *items_.back();
}

MenuItem* MenuItem::find(const std::string& name) {
    if (name_ == name) return this;
    for (auto& item : items_) {
        if (MenuItem* found = item->find(name)) return found;
    }
    return nullptr;
}

}  // namespace tk
