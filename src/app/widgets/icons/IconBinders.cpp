/*
 * Translates bound values into what icons show: numbers into a color or sprite from a set, flick
 * commands into arrow angles, and other values into the state of an icon or animation. Converters
 * return their result, while binders hand theirs to a component found on their own object.
 */
#include "app/widgets/icons/IconBinders.h"

#include "app/animation/SimpleAnimationController.h"

namespace Velk {

VELK_REGISTER(IntToSpriteAndColorSetColorConverter) {
    VELK_FIELDS(m_SpriteAndColor);
}
VELK_REGISTER(IntToSpriteAndColorSetSpriteConverter) {
    VELK_FIELDS(m_SpriteAndColor);
}
VELK_REGISTER(ComboCommandTypeToRotationConverter) {}
VELK_REGISTER(SpriteSetterBinder) {}
VELK_REGISTER(GenderIconBinder) {}
VELK_REGISTER(StatusBonusRatioIconBinder) {}
VELK_REGISTER(StopSimpleAnimationControllerBinder) {}

Color IntToSpriteAndColorSetColorConverter::ConvertFromValue(const Ptr<IContext>&, const int& value) {
    // A missing entry is replaced by a default-built one, so there is always a color to read.
    return m_SpriteAndColor->ElementAt(value).value_or(SpriteAndColor()).m_Color;
}

Ptr<Sprite> IntToSpriteAndColorSetSpriteConverter::ConvertFromValue(const Ptr<IContext>&, const int& value) {
    return m_SpriteAndColor->ElementAt(value).value_or(SpriteAndColor()).m_Sprite;
}

float ComboCommandTypeToRotationConverter::ConvertFromValue(const Ptr<IContext>&, const ComboCommandType& value) {
    return FlickArrowRotation(value);
}

float FlickArrowRotation(ComboCommandType type) {
    // Positive degrees turn counterclockwise, which takes an upward arrow to the left at 90 and to
    // the right at -90.
    switch (type) {
    case ComboCommandType::FlickLeft:
        return 90;
    case ComboCommandType::FlickRight:
        return -90;
    case ComboCommandType::FlickBack:
        return 180;
    default:
        return 0;
    }
}

void StatusBonusRatioIconBinder::OnValueChanged(const Value& value) {
    const auto* evaluation = value.TryGet<StatusBonusRatioEvaluation>();
    GetComponent<StatusBonusRatioIcon>()->Set(evaluation ? *evaluation : StatusBonusRatioEvaluation::None);
}

void StopSimpleAnimationControllerBinder::OnValueChanged(const bool& value) {
    if (!value)
        return;
    GetComponent<SimpleAnimationController>()->Player()->Stop();
    // Puts the bound value back to false so that the next true is a change again. If this write
    // calls the method once more, the check at the top ends that call.
    SetValue(false);
}

} // namespace Velk
