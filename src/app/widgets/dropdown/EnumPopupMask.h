#pragma once

namespace Velk {

/// A set of names, stored as all the names and a flag for each.
struct PopupMask {
    bool IsEnable(std::string_view name) const;

    std::vector<std::string> MaskList;
    std::deque<bool> EnableContainer;
};

/// A set of enumerators. It goes by their names, so stored sets survive a change of the enumeration. Register each
/// instance that a layout holds, with an empty body.
template <class TEnum>
struct EnumPopupMask : PopupMask {
    EnumPopupMask() {
        MaskList = PopupString();
        EnableContainer.resize(MaskList.size());
    }

    static std::vector<std::string> PopupString() {
        std::vector<std::string> names;
        std::ranges::transform(EnumValues<TEnum>(), std::back_inserter(names), &EnumName<TEnum>);
        return names;
    }

    bool IsEnable(TEnum value) const { return PopupMask::IsEnable(EnumName(value)); }

    std::vector<TEnum> GetEnableList() const {
        std::vector<TEnum> values = EnumValues<TEnum>();
        std::erase_if(values, [this](TEnum value) { return !IsEnable(value); });
        std::ranges::sort(values);
        return values;
    }
};

} // namespace Velk
