#pragma once

#include "engine/ui/events/StoredEvent.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

struct ButtonState {
    Ptr<Sprite> stateSprite;
    std::string stateText;
    Color stateTextColor;
};

using UISwitchStateButtonClickEvent = StoredEvent<int>;

/// Steps through a list of states, one for each click.
class UISwitchStateButton : public Component {
public:
    void Init(int index);
    /// For the layout to wire the button's click to.
    void OnButtonClick();
    void SetOnButtonClickEvent(const Action<int>& listener) { ButtonClicked.Add(listener); }

    UISwitchStateButtonClickEvent ButtonClicked;

private:
    VELK_REFLECT(UISwitchStateButton);

    Handle<Image> iconImage;
    Handle<Text> buttonText;
    std::vector<ButtonState> stateList;
    int selectIndex = 0;
};

} // namespace Velk
