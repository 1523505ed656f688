#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/widgets/icons/Icons.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/converters/Converter.h"

namespace Velk {

/// White for a number without an entry.
class IntToSpriteAndColorSetColorConverter final : public Converter<int, Color> {
    VELK_REFLECT(IntToSpriteAndColorSetColorConverter);
    Color ConvertFromValue(const Ptr<IContext>& context, const int& value) override;

    Ptr<SpriteAndColorSetAsset> m_SpriteAndColor;
};

/// None for a number without an entry.
class IntToSpriteAndColorSetSpriteConverter final : public Converter<int, Ptr<Sprite>> {
    VELK_REFLECT(IntToSpriteAndColorSetSpriteConverter);
    Ptr<Sprite> ConvertFromValue(const Ptr<IContext>& context, const int& value) override;

    Ptr<SpriteAndColorSetAsset> m_SpriteAndColor;
};

/// The degrees that turn an upward arrow the way of a flick; 0 for any other command.
float FlickArrowRotation(ComboCommandType type);

/// The degrees that turn an upward arrow the way of a flick.
class ComboCommandTypeToRotationConverter final : public Converter<ComboCommandType, float> {
    float ConvertFromValue(const Ptr<IContext>& context, const ComboCommandType& value) override;
};

class SpriteSetterBinder final : public Binder<int> {
    void OnValueChanged(const int& value) override { GetComponent<SpriteSetter>()->Set(value); }
};

class GenderIconBinder final : public Binder<Gender> {
    void OnValueChanged(const Gender& value) override { GetComponent<GenderIcon>()->Set(value); }
};

/// Takes a value of any other type for None.
class StatusBonusRatioIconBinder final : public BinderBase {
    void OnValueChanged(const Value& value) override;
};

/// Stops the animation on its object at each true.
class StopSimpleAnimationControllerBinder final : public Binder<bool> {
    void OnValueChanged(const bool& value) override;
};

class SpriteTextBoxViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<Sprite>& sprite) { m_Image.Set(sprite); }

private:
    Property<Ptr<Sprite>> m_Image{this, "Image"};
};

} // namespace Velk
