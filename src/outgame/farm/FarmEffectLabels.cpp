/*
 * Turns farm effect types and summed experience into what the labels show: names, icons with
 * colours, and values. An icon is found in two steps, from the type to its position in the enum
 * and from there to the entry of a sprite set, and the binders put the result on their images.
 * Label view models are filled either from one effect record, which also sets a size class, or
 * from a FarmExp, which yields entries only for values above zero.
 */
#include "outgame/farm/FarmEffectLabels.h"

#include "data/farm/FarmRecords.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/FarmDetail.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

/// The plain icon set holds the types up to Tension.
constexpr int PLAIN_ICON_COUNT = 8;

// Both limits are exclusive: 10 itself is still middle and 5 itself is still small.
constexpr int32_t LARGE_VALUE = 10;
constexpr int32_t MIDDLE_VALUE = 5;

} // namespace

VELK_REGISTER(FarmEffectSpriteSet) {}
VELK_REGISTER(FarmEffectSpriteAndColorSet) {}
VELK_REGISTER(FarmEffectIconBinder) {
    VELK_FIELDS(m_SpriteSet);
}
VELK_REGISTER(FarmEffectIconAndColorBinder) {
    VELK_FIELDS(m_SpriteAndColorSet, m_TargetImage, m_TargetColor);
}
VELK_REGISTER(MonsterTrainedStatusTypeToFarmEffectTypeConverter) {}
VELK_REGISTER(FarmEffectLabelViewModel) {}
VELK_REGISTER(FarmElementEffectLabelViewModel) {}

std::string FarmEffectModelExtension::GetName(const FarmEffectModel& effect) {
    return GetName(effect.Type);
}

// Attack has a single name here, since effects do not split it into physical and magical.
std::string FarmEffectModelExtension::GetName(FarmEffectType type) {
    switch (type) {
    case FarmEffectType::ExpHP:
        return TextHolder::StatusTxt(TextIdStatus::Hp);
    case FarmEffectType::ExpSP:
        return TextHolder::StatusTxt(TextIdStatus::Sp);
    case FarmEffectType::ExpAttack:
        return TextHolder::StatusTxt(TextIdStatus::ATK1);
    case FarmEffectType::ExpPhysicalDefense:
        return TextHolder::StatusTxt(TextIdStatus::DEF1);
    case FarmEffectType::ExpMagicalDefense:
        return TextHolder::StatusTxt(TextIdStatus::MagicDEF1);
    case FarmEffectType::ExpElement:
        return TextHolder::StatusTxt(TextIdStatus::ElementValue);
    default:
        return {};
    }
}

// Maps by name and not by number, so types that train no parameter end in None instead of in some
// unrelated status.
MonsterTrainedStatusType FarmEffectTypeExtension::ConvertToMonsterTrainedStatusType(FarmEffectType type) {
    switch (type) {
    case FarmEffectType::ExpHP:
        return MonsterTrainedStatusType::HP;
    case FarmEffectType::ExpAttack:
        return MonsterTrainedStatusType::Attack;
    case FarmEffectType::ExpPhysicalDefense:
        return MonsterTrainedStatusType::PhysicalDefense;
    case FarmEffectType::ExpMagicalDefense:
        return MonsterTrainedStatusType::MagicalDefense;
    case FarmEffectType::ExpElement:
        return MonsterTrainedStatusType::Element;
    case FarmEffectType::ExpSP:
        return MonsterTrainedStatusType::SP;
    default:
        return MonsterTrainedStatusType::None;
    }
}

std::optional<int> FarmEffectSpriteAndColorIndex(FarmEffectType type) {
    // Both sets follow the order in which the types are declared.
    const std::vector<FarmEffectType> types = EnumValues<FarmEffectType>();
    // The index is the position in the list and not the enum's number. A type inserted among the
    // others shifts all that follow it, and the entries of both sprite sets must then move with
    // them.
    const auto found = std::ranges::find(types, type);
    if (found == types.end())
        return std::nullopt;
    return static_cast<int>(found - types.begin());
}

std::optional<int> FarmEffectSpriteIndex(FarmEffectType type) {
    const std::optional<int> index = FarmEffectSpriteAndColorIndex(type);
    // Index 7 is the last with a plain icon. A type at index 8 gets none here but still has an
    // index for the set with colours.
    return index && *index < PLAIN_ICON_COUNT ? index : std::nullopt;
}

Ptr<Sprite> FarmEffectSpriteSet::Get(FarmEffectType type) const {
    const std::optional<int> index = FarmEffectSpriteIndex(type);
    return index ? ElementAt(*index) : nullptr;
}

std::optional<SpriteAndColor> FarmEffectSpriteAndColorSet::Get(FarmEffectType type) const {
    const std::optional<int> index = FarmEffectSpriteAndColorIndex(type);
    return index ? ElementAt(*index) : std::nullopt;
}

void FarmEffectIconBinder::OnAwake() {
    m_Image = GetComponent<Image>();
}

void FarmEffectIconBinder::OnValueChanged(const FarmEffectType& value) {
    // The image is fetched in OnAwake; a value that comes while there is none is dropped.
    if (!m_Image)
        return;
    const Ptr<Sprite> sprite = m_SpriteSet ? m_SpriteSet->Get(value) : nullptr;
    // The object is switched both ways, so an image hidden for one type comes back with the next
    // type that has an icon.
    m_Image->GetSceneObject()->SetActive(static_cast<bool>(sprite));
    m_Image->SetSprite(sprite);
}

// Leaves the active state alone: an image that OnValueChanged has hidden stays hidden even when
// this gives it a sprite.
void FarmEffectIconBinder::Set(FarmEffectType type) {
    if (m_Image)
        m_Image->SetSprite(m_SpriteSet ? m_SpriteSet->Get(type) : nullptr);
}

void FarmEffectIconAndColorBinder::OnValueChanged(const FarmEffectType& value) {
    // A missing set and a type without an entry are treated alike, as no icon.
    const std::optional<SpriteAndColor> entry = m_SpriteAndColorSet ? m_SpriteAndColorSet->Get(value) : std::nullopt;
    const Ptr<Sprite> sprite = entry ? entry->m_Sprite : nullptr;
    if (m_TargetImage) {
        m_TargetImage->GetSceneObject()->SetActive(static_cast<bool>(sprite));
        m_TargetImage->SetSprite(sprite);
    }
    // Without an entry there is no colour to apply, so the graphic keeps the one it had.
    if (m_TargetColor && entry)
        m_TargetColor->SetColor(entry->m_Color);
}

void FarmEffectLabelViewModel::Setup(const Ptr<FarmEffectModel>& effect) {
    // Set before the early return, so that a reused label switches both ways. With no effect the
    // name, icon and value keep what they last held, and a view has to look at this flag first.
    m_IsNoEffect.Set(!effect);
    if (!effect)
        return;
    Setup(effect->Type, effect->Value);
    // A value of 11 gives 2, 10 and 6 give 1, and 5 gives 0. The overload for type and value does
    // not touch this property.
    m_ValueType.Set(effect->Value > LARGE_VALUE ? 2 : effect->Value > MIDDLE_VALUE ? 1 : 0);
}

void FarmEffectLabelViewModel::Setup(FarmEffectType type, int32_t value) {
    m_Name.Set(FarmEffectModelExtension::GetName(type));
    // Carries the type itself; finding the sprite and colour is left to a binder of
    // FarmEffectType.
    m_IconAndColor.Set(type);
    m_Value.Set(value);
}

std::vector<Ptr<FarmEffectLabelViewModel>> FarmEffectLabelViewModel::CreateViewModels(const FarmExp& exp) {
    // The order of this table is the order of the labels.
    const std::pair<FarmEffectType, int32_t> trained[] = {{FarmEffectType::ExpHP, exp.Hp()},
                                                          {FarmEffectType::ExpSP, exp.Sp()},
                                                          {FarmEffectType::ExpAttack, exp.Attack()},
                                                          {FarmEffectType::ExpPhysicalDefense, exp.PhysicalDefense()},
                                                          {FarmEffectType::ExpMagicalDefense, exp.MagicalDefense()}};
    std::vector<Ptr<FarmEffectLabelViewModel>> labels;
    for (const auto& [type, value] : trained) {
        // HP 12, SP 0 and attack 3 give two labels, HP and then attack. A farm that trains none of
        // the five gives an empty list.
        if (value <= 0)
            continue;
        const auto label = Make<FarmEffectLabelViewModel>();
        label->Setup(type, value);
        labels.push_back(label);
    }
    return labels;
}

void FarmElementEffectLabelViewModel::Setup(const FarmExp& exp) {
    // Without this a second Setup would append its elements to those of the first.
    Clear();
    for (const ElementalType element : {ElementalType::Fire, ElementalType::Wind, ElementalType::Thunder,
                                        ElementalType::Water, ElementalType::Light, ElementalType::Dark})
        if (const int32_t value = exp.GetElement(element); value > 0)
            Add(element, value);
    // Decided once the elements are in. Add and Clear do not update it, so code that calls them
    // directly leaves the flag as the last Setup set it.
    m_IsActive.Set(m_Values.Count() > 0);
}

// Takes the value as it is; the filter for values above zero is in Setup.
void FarmElementEffectLabelViewModel::Add(ElementalType element, int32_t value) {
    const auto entry = Make<ElementValueViewModel>();
    entry->Setup(element, value);
    m_Values.Add(entry);
}

} // namespace Velk
