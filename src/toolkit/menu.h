#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tk {

// A menu item model; "-" as caption makes a separator, "" a blank entry.
class MenuItem {
  public:
    MenuItem(std::string name, std::string caption)
        : name_(std::move(name)), caption_(std::move(caption)) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& text) { caption_ = text; }
    bool Checked() const { return checked_; }
    void Checked(bool on) { checked_ = on; }
    bool Visible() const { return visible_; }
    void Visible(bool on) { visible_ = on; }
    bool Enabled() const { return enabled_; }
    void Enabled(bool on) { enabled_ = on; }
    bool isSeparator() const { return caption_ == "-"; }

    MenuItem& add(std::string name, std::string caption);
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    // Depth-first search by name; nullptr when absent.
    MenuItem* find(const std::string& name);

    std::function<void()> on_click;
    // A copy runs: the command may destroy the menu (a reload).
    void click() {
        if (auto handler = on_click) handler();
    }

  private:
    std::string name_;
    std::string caption_;
    bool checked_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace tk
