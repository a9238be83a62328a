#include "toolkit/widget_base.h"

#include "toolkit/draw_context.h"
#include "toolkit/widget_form.h"

namespace tk {

WidgetCollection::~WidgetCollection() = default;

void WidgetCollection::addWidget(std::unique_ptr<WidgetClass> widget, const std::string& key,
                                 double left, double top, double width, double height,
                                 bool visible) {
    widget->Widget().place(form_, key, left, top, width, height, visible);
    items_.emplace_back(key, std::move(widget));
    if (form_) form_->Refresh();
}

WidgetClass* WidgetCollection::Item(const std::string& key) const {
    for (const auto& [k, w] : items_) {
        if (k == key) return w.get();
    }
    return nullptr;
}

void WidgetCollection::RemoveAll() {
    items_.clear();
}

WidgetBase::WidgetBase() : children_(nullptr) {}
WidgetBase::~WidgetBase() = default;

void WidgetBase::Visible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    Refresh();
}

void WidgetBase::SelectFontSettingsInto(DrawContext& cc) const {
    cc.SelectFont(font_name_, font_size_, fore_colour_, font_bold_);
}

void WidgetBase::Refresh() {
    if (form_) form_->Refresh();
}

void WidgetBase::place(WidgetForm* form, const std::string& key, double left, double top,
                       double width, double height, bool visible) {
    form_ = form;
    key_ = key;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    visible_ = visible;
}

}  // namespace tk
