/*
 * Ties both kinds of dropdown to view models: a binder applies a bound DropdownSettingModel to the
 * widget, and a command carries the user's choice back as an int.
 */
#pragma once

#include "app/binding/commands/ListenerCommands.h"
#include "app/binding/elements/ElementBinder.h"
#include "app/widgets/dropdown/DropdownViewModel.h"
#include "app/widgets/dropdown/UIDropdown.h"

namespace Velk {

template <class TDropdown>
class DropdownBinderOf : public ElementBinder<DropdownSettingModel, TDropdown> {
    // One template serves both widgets, because Apply has an overload for each; a missing element
    // is skipped.
    void OnValueChanged(const DropdownSettingModel& setting) override {
        if (this->Element()) {
            setting.Apply(*this->Element());
        }
    }
};

class DropdownBinder : public DropdownBinderOf<Dropdown> {};
class UIDropdownBinder : public DropdownBinderOf<UIDropdown> {};

/// These two pass the chosen index.
class DropdownSelectionChangeCommand : public ListenerCommand {
    Subscription Listen() override;
    // Must match the argument of the event that Listen subscribes to.
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<int>()}; }
};

class UIDropdownSelectionChangeCommand : public ListenerCommand {
    Subscription Listen() override;
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<int>()}; }
};

} // namespace Velk
