/*
 * Turns a command type into what the screens show for it: fixed texts, a sort position and three
 * families of numbered sprites. The switches end in a default, so a type without its own case
 * reads as a tap and sorts behind the flicks. The sprite loaders share one helper that writes the
 * enum's integer into a resource path, which ties the numbers in the sprite names to the enum
 * values.
 */
#include "actors/control/ComboCommandTypeExtension.h"

#include "engine/content/Resources.h"
#include "engine/core/format/Format.h"
#include "engine/render/Sprite.h"

namespace Velk {

namespace {

// Larger than the flick orders 1 to 4, so in an ascending sort the long tap and the taps come
// after them.
constexpr int UNORDERED = 100;

// `D2` in the callers' formats pads to two digits: a type with value 3 loads the path ending in
// `_03`.
Ptr<Sprite> LoadNumbered(std::string_view format, ComboCommandType type) {
    return Resources::Load<Sprite>(Format(format, ComboCommandTypeExtension::GetSpriteNumber(type)));
}

} // namespace

std::string_view ComboCommandTypeExtension::ToCommandName(ComboCommandType type) {
    switch (type) {
    case ComboCommandType::FlickForward:
        return "Forward";
    // Left and right share one name here, while the control text and the sort order keep them
    // apart.
    case ComboCommandType::FlickLeft:
    case ComboCommandType::FlickRight:
        return "Side";
    case ComboCommandType::FlickBack:
        return "Back";
    case ComboCommandType::LongTap:
        return "Roll";
    default:
        return "Tap";
    }
}

std::string_view ComboCommandTypeExtension::ToCommandControlText(ComboCommandType type) {
    switch (type) {
    case ComboCommandType::FlickForward:
        return "上フリック";
    case ComboCommandType::FlickLeft:
        return "左フリック";
    case ComboCommandType::FlickRight:
        return "右フリック";
    case ComboCommandType::FlickBack:
        return "下フリック";
    case ComboCommandType::LongTap:
        return "長押し";
    default:
        return "タップ";
    }
}

int ComboCommandTypeExtension::GetUISortOrder(ComboCommandType type) {
    switch (type) {
    case ComboCommandType::FlickForward:
        return 1;
    case ComboCommandType::FlickLeft:
        return 2;
    case ComboCommandType::FlickRight:
        return 3;
    case ComboCommandType::FlickBack:
        return 4;
    default:
        return UNORDERED;
    }
}

// The enum value goes out unchanged, so renumbering the enumerators changes which sprites load.
int ComboCommandTypeExtension::GetSpriteNumber(ComboCommandType type) {
    return static_cast<int>(type);
}

Ptr<Sprite> ComboCommandTypeExtension::LoadComboCommandTypeSprite(ComboCommandType type) {
    return LoadNumbered("ActionBoard/Operation/combo_board_icon_operation_{0:D2}", type);
}

Ptr<Sprite> ComboCommandTypeExtension::LoadActionSlotFrame(ComboCommandType type) {
    return LoadNumbered("ActionBoard/SlotFrame/action_board_base2_{0:D2}", type);
}

Ptr<Sprite> ComboCommandTypeExtension::LoadComboCommandFrameSprite(ComboCommandType type) {
    return LoadNumbered("ActionBoard/ActionSelect/action_board_select_{0:D2}", type);
}

} // namespace Velk
