#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/widgets/icons/SpriteSets.h"
#include "data/farm/FarmEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/converters/Converter.h"
#include "outgame/lists/icons/ElementValueViewModel.h"

namespace Velk {

class FarmExp;
struct FarmEffectModel;

/// The display names of building effects.
namespace FarmEffectModelExtension {

/// That of the effect's type.
std::string GetName(const FarmEffectModel& effect);
/// The status text of a trained parameter; empty for a type that trains none.
std::string GetName(FarmEffectType type);

} // namespace FarmEffectModelExtension

namespace FarmEffectTypeExtension {

/// The parameter that an effect type trains; None for a type that trains none.
MonsterTrainedStatusType ConvertToMonsterTrainedStatusType(FarmEffectType type);

} // namespace FarmEffectTypeExtension

/// Where an effect type's icon and colour stand in the farm's sprite sets; none for a type without one. The plain icon
/// set holds only the first eight types.
std::optional<int> FarmEffectSpriteIndex(FarmEffectType type);
std::optional<int> FarmEffectSpriteAndColorIndex(FarmEffectType type);

/// The icons of the building effects, by type.
class FarmEffectSpriteSet final : public SpriteSetAsset {
public:
    Ptr<Sprite> Get(FarmEffectType type) const;

private:
    VELK_REFLECT(FarmEffectSpriteSet);
};

/// The icons of the building effects with their colours, by type.
class FarmEffectSpriteAndColorSet final : public SpriteAndColorSetAsset {
public:
    std::optional<SpriteAndColor> Get(FarmEffectType type) const;

private:
    VELK_REFLECT(FarmEffectSpriteAndColorSet);
};

/// Shows the icon of the bound effect type, and hides its image for a type without one.
class FarmEffectIconBinder final : public Binder<FarmEffectType> {
public:
    /// Only changes the sprite.
    void Set(FarmEffectType type);

private:
    VELK_REFLECT(FarmEffectIconBinder);
    void OnAwake() override;
    void OnValueChanged(const FarmEffectType& value) override;

    Ptr<FarmEffectSpriteSet> m_SpriteSet;
    Handle<Image> m_Image;
};

/// Shows the icon of the bound effect type on one image and its colour on another graphic; the image hides for a type
/// without an icon.
class FarmEffectIconAndColorBinder final : public Binder<FarmEffectType> {
    VELK_REFLECT(FarmEffectIconAndColorBinder);
    void OnValueChanged(const FarmEffectType& value) override;

    Ptr<FarmEffectSpriteAndColorSet> m_SpriteAndColorSet;
    Handle<Image> m_TargetImage;
    Handle<Graphic> m_TargetColor;
};

/// A trained status type as the building effect type of the same number, so that a status label takes the icon of the
/// effect that trains it; None and Random have none.
class MonsterTrainedStatusTypeToFarmEffectTypeConverter final
    : public Converter<MonsterTrainedStatusType, FarmEffectType> {
    FarmEffectType ConvertFromValue(const Ptr<IContext>&, const MonsterTrainedStatusType& type) override {
        return static_cast<FarmEffectType>(ToNumber(type));
    }
};

/// One effect that a building or a farm trains: its icon and colour, name and value per step.
class FarmEffectLabelViewModel final : public VelkViewModel {
public:
    /// A value above 10 is of the large size, above 5 of the middle one. Without an effect the label says so.
    void Setup(const Ptr<FarmEffectModel>& effect);
    void Setup(FarmEffectType type, int32_t value);
    void ChangeValue(int32_t value) { m_Value.Set(value); }

    /// A label for each parameter that the experience trains, in the order HP, SP, attack, physical and magical
    /// defence; the elements are left to their own row.
    static std::vector<Ptr<FarmEffectLabelViewModel>> CreateViewModels(const FarmExp& exp);

    std::string Name() const { return m_Name.Get(); }
    FarmEffectType IconAndColor() const { return m_IconAndColor.Get(); }
    int32_t ValueType() const { return m_ValueType.Get(); }
    int32_t Value() const { return m_Value.Get(); }
    bool IsNoEffect() const { return m_IsNoEffect.Get(); }

private:
    Property<std::string> m_Name{this, "Name"};
    Property<FarmEffectType> m_IconAndColor{this, "IconAndColor"};
    Property<int32_t> m_ValueType{this, "ValueType"};
    Property<int32_t> m_Value{this, "Value"};
    Property<bool> m_IsNoEffect{this, "IsNoEffect"};
};

/// The row of element icons with what the farm gives each element per step.
class FarmElementEffectLabelViewModel final : public VelkViewModel {
public:
    /// The elements that the experience trains, fire, wind, thunder, water, light and dark in this order.
    void Setup(const FarmExp& exp);
    void Add(ElementalType element, int32_t value);
    void Clear() { m_Values.Clear(); }

    bool IsActive() const { return m_IsActive.Get(); }
    int ValueCount() const { return m_Values.Count(); }

private:
    Property<bool> m_IsActive{this, "IsActive"};
    Collection<ElementValueViewModel> m_Values{this, "Values"};
};

} // namespace Velk
