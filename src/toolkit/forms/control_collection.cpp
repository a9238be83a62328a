#include "toolkit/forms/control_collection.h"

#include <stdexcept>

namespace tk {

namespace {
std::string keyOf(std::string_view name, int index) {
    std::string key(name);
    if (index >= 0) key += "(" + std::to_string(index) + ")";
    return key;
}
}  // namespace

Control* ControlCollection::find(std::string_view name, int index) const {
    auto it = by_key_.find(keyOf(name, index));
    return it == by_key_.end() ? nullptr : it->second;
}

Control& ControlCollection::add(std::unique_ptr<Control> control) {
    const std::string key = control->key();
    if (by_key_.count(key)) throw std::logic_error("control " + key + " exists twice");
    Control& added = *control;
    items_.push_back(std::move(control));
    by_key_.emplace(key, &added);
    return added;
}

void ControlCollection::missing(std::string_view name, int index) {
    throw std::out_of_range("no control " + keyOf(name, index) + " of that kind");
}

}  // namespace tk
