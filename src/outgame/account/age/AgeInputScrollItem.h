#pragma once

#include "app/widgets/scrolling/BindingItems.h"

namespace Engine {
class Text;
}

namespace Velk {

/// A row of the year or month picker; tapping it selects it.
class AgeInputScrollItem : public UIDrumrollViewContentBindingItem {
public:
    using UIDrumrollViewContentBindingItem::Setup;
    void SetIndex(int index) override { m_Index = index; }
    void SetOnClick(const Action<int>& onClick) override { m_OnClick = onClick; }
    void Setup(std::string_view text);
    /// The row's button calls it.
    void OnClickItem();

    Action<int> onClickItem;

private:
    VELK_REFLECT(AgeInputScrollItem);

    Handle<Text> m_Text;
    int m_Index = 0;
    Action<int> m_OnClick;
};

} // namespace Velk
