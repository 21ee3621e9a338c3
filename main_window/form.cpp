/*
 * Stores controls by name and turns property changes into events. A setter finds the control,
 * writes the property, then raises an event named after the control, so a handler already sees the
 * new value. Raise runs the handler at once, before the setter returns. An unknown control name
 * throws before anything changes.
 */
#include "main_window/form.h"

#include <stdexcept>

namespace zentio {

Form::Form(std::string name, std::string caption_) : caption(std::move(caption_)), name_(std::move(name)) {}

Control& Form::Add(Control c) {
    // Each control has its own heap allocation, so references returned here and the pointers in
    // byName_ survive growth of order_.
    auto owned = std::make_unique<Control>(std::move(c));
    Control* raw = owned.get();
    // With a duplicate name, look-ups find the newest control while the older one stays in order_.
    byName_[raw->name] = raw;
    order_.push_back(std::move(owned));
    return *raw;
}

bool Form::Has(std::string_view name) const {
    return byName_.find(name) != byName_.end();
}

Control& Form::operator[](std::string_view name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::out_of_range(name_ + " has no control named " + std::string(name));
    return *it->second;
}

const Control& Form::operator[](std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::out_of_range(name_ + " has no control named " + std::string(name));
    return *it->second;
}

void Form::SetText(std::string_view name, std::string text) {
    Control& c = (*this)[name];
    c.text = std::move(text);
    Raise(std::string(name) + "_Change");
}

void Form::SetValue(std::string_view name, int value) {
    Control& c = (*this)[name];
    if (c.kind == ControlKind::OptionButton && value != 0) {
        auto groupOf = [this](const std::string& n) {
            auto it = optionGroup_.find(n);
            // Buttons given no group share the empty group name and so exclude each other.
            return it == optionGroup_.end() ? std::string() : it->second;
        };
        const std::string group = groupOf(c.name);
        for (auto& other : order_) {
            // The others are cleared without raising their click events, and before this button's
            // own event, so its handler finds one button selected in the group.
            if (other.get() != &c && other->kind == ControlKind::OptionButton &&
                groupOf(other->name) == group)
                other->value = 0;
        }
    }
    c.value = value;
    Raise(std::string(name) + "_Click");
}

void Form::SetListIndex(std::string_view name, int index) {
    Control& c = (*this)[name];
    c.listIndex = index;
    // An index outside the list, such as -1, is still stored but leaves the combo text as it was.
    if (c.kind == ControlKind::ComboBox && index >= 0 && index < static_cast<int>(c.items.size()))
        c.text = c.items[static_cast<size_t>(index)];
    Raise(std::string(name) + "_Click");
}

void Form::SetPath(std::string_view name, std::string path) {
    Control& c = (*this)[name];
    c.path = std::move(path);
    Raise(std::string(name) + "_Change");
}

void Form::Click(std::string_view name) {
    (void)(*this)[name];
    Raise(std::string(name) + "_Click");
}

void Form::On(std::string event, Handler h) {
    // A second handler for the same event replaces the first.
    handlers_[std::move(event)] = std::move(h);
}

void Form::Raise(std::string_view event) {
    auto it = handlers_.find(event);
    // An event without a handler is silently ignored.
    if (it != handlers_.end() && it->second) it->second();
}

void Form::SetOptionGroup(std::string_view name, std::string group) {
    optionGroup_[std::string(name)] = std::move(group);
}

}  // namespace zentio
