#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/forms/control.h"

namespace tk {

// The controls of one window in creation order (the order the theme, font and
// resize procedures walk), with lookup by name and array index.
class ControlCollection {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    // By position in creation order, 0-based.
    Control& item(int position) const { return *items_.at(static_cast<size_t>(position)); }
    // nullptr when absent.
    Control* find(std::string_view name, int index = -1) const;
    // Throws std::out_of_range for a missing control or one of another kind.
    template <class T>
    T& get(std::string_view name, int index = -1) const {
        Control* c = find(name, index);
        if (!c || c->Kind() != T::kKind) missing(name, index);
        return static_cast<T&>(*c);
    }
    // Every control of kind T, in creation order.
    template <class T, class F>
    void forEach(F&& visit) const {
        for (const auto& c : items_) {
            if (c->Kind() == T::kKind) visit(static_cast<T&>(*c));
        }
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Takes ownership; a second control with the same name and index throws.
    Control& add(std::unique_ptr<Control> control);

  private:
    [[noreturn]] static void missing(std::string_view name, int index);

    std::vector<std::unique_ptr<Control>> items_;
    std::unordered_map<std::string, Control*> by_key_;
};

}  // namespace tk
