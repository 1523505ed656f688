#pragma once

#include "app/binding/BindingNames.h"
#include "app/widgets/icons/SpriteSets.h"
#include "data/monsters/MonsterEnums.h"
#include "data/skills/SkillEnums.h"
#include "engine/scene/Component.h"
#include "framework/binding/binders/Binder.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Velk {

class RaritySpriteSet final : public EnumSpriteSet<Rarity> {};
class SkillStyleSpriteSet final : public EnumSpriteSet<SkillStyle> {};
/// By rarity, or by sub-rarity in the sets of one star count.
class AbilityRaritySpriteSet final : public EnumSpriteSet<Rarity> {};
/// By the place of the status in its declaration, which skips the number 5; any other value has no picture.
class MonsterTrainedStatusSpriteSet final : public EnumSpriteSet<MonsterTrainedStatusType> {
public:
    Ptr<Sprite> GetSprite(int value) const override;
};

namespace MonsterTrainedStatusTypeExtension {
/// The status's name in the player's language; empty for none, random and any other value.
std::string GetName(MonsterTrainedStatusType type);
} // namespace MonsterTrainedStatusTypeExtension

/// A weapon type's, a mount type's or a companion's role's picture; the root, when there is one, shows only with a
/// picture.
class RoleIcon final : public Component {
public:
    void Set(WeaponType type);
    void Set(MountType type);
    void Set(OptionMonsterRole role);

private:
    VELK_REFLECT(RoleIcon);

    void SetSprite(const Ptr<Sprite>& sprite);

    Handle<SceneObject> m_Root;
    Handle<Image> m_Image;
    Ptr<WeaponSpriteSet> m_WeaponSpriteSet;
    Ptr<OptionMonsterRoleSpriteSet> m_OptionMonsterRoleSpriteSet;
};

/// An element's picture; the root, when there is one, shows only with a picture.
class ElementIcon final : public Component {
public:
    void Set(ElementalType type);
    void SetEmpty();

private:
    VELK_REFLECT(ElementIcon);

    Handle<SceneObject> m_Root;
    Handle<Image> m_Image;
    Ptr<ElementalSpriteSet> m_SpriteSet;
};

/// A row of element pictures, or the no-element text for none. A row set up again replaces its earlier copies.
class ElementIcons final : public Component {
public:
    void Setup(const std::vector<ElementalType>& elements);

private:
    VELK_REFLECT(ElementIcons);

    Handle<Transform> m_Root;
    Handle<Image> m_Template;
    Ptr<ElementalSpriteSet> m_SpriteSet;
    Handle<SceneObject> m_NoElementText;
    std::vector<Handle<SceneObject>> m_Copies;
};

class SkillStyleIcon final : public Component {
public:
    void Set(SkillStyle style);

private:
    VELK_REFLECT(SkillStyleIcon);

    Handle<SceneObject> m_Root;
    Handle<Image> m_Image;
    Ptr<SkillStyleSpriteSet> m_SpriteSet;
};

/// Shows the objects of one rank of a skill's total level.
class SkillTotalLevelRankView final : public Component {
public:
    struct Entry {
        SkillTotalLevelRank Rank = SkillTotalLevelRank::Rank1;
        Handle<SceneObject> Object;
    };

    void Set(SkillTotalLevelRank rank);

private:
    VELK_REFLECT(SkillTotalLevelRankView);

    std::vector<Entry> m_Entries;
};

/// An ability's rarity frame: for one to five stars the picture of the star count's sub-rarity set, falling back to
/// the main set's picture of the rarity.
class AbilityRarityIcon final : public Component {
public:
    void Set(Rarity rarity);
    void SetSubRarity(Rarity subRarity);
    void SetSpriteSet(const Ptr<AbilityRaritySpriteSet>& spriteSet);

    Rarity CurrentRarity() const { return m_Rarity; }

private:
    VELK_REFLECT(AbilityRarityIcon);

    void Redraw();
    Ptr<Sprite> PictureOf() const;

    Handle<CanvasGroup> m_Root;
    Handle<Image> m_Image;
    Ptr<AbilityRaritySpriteSet> m_SpriteSet;
    Ptr<AbilityRaritySpriteSet> m_Star1SubRaritySpriteSet;
    Ptr<AbilityRaritySpriteSet> m_Star2SubRaritySpriteSet;
    Ptr<AbilityRaritySpriteSet> m_Star3SubRaritySpriteSet;
    Ptr<AbilityRaritySpriteSet> m_Star4SubRaritySpriteSet;
    Ptr<AbilityRaritySpriteSet> m_Star5SubRaritySpriteSet;
    Rarity m_Rarity = Rarity::Star0;
    Rarity m_SubRarity = Rarity::Star0;
};

/// Places an ability icon's effect at one of its anchors, or hides it for a negative index.
class AbilityIconEffectPosition final : public Component {
public:
    struct Param {
        int32_t Index = -1;
    };

    void Set(const Param& param);

private:
    VELK_REFLECT(AbilityIconEffectPosition);

    std::vector<Handle<Transform>> m_Anchors;
};

/// A binder that drives the icon component on its own object.
template <class T, class TComponent>
class IconWidgetBinder : public Binder<T> {
protected:
    void OnAwake() override { m_Target = this->template GetComponent<TComponent>(); }
    Handle<TComponent> m_Target;
};

/// A weapon type, a role or a mount type; anything else shows the weapon type none.
class RoleIconBinder final : public BinderBase {
private:
    VELK_REFLECT(RoleIconBinder);
    void OnAwake() override;
    void OnValueChanged(const Value& value) override;

    Handle<RoleIcon> m_Target;
};

class ElementIconBinder final : public IconWidgetBinder<std::optional<ElementalType>, ElementIcon> {
    VELK_REFLECT(ElementIconBinder);
    void OnValueChanged(const std::optional<ElementalType>& value) override;
};

class ElementIconsBinder final : public IconWidgetBinder<std::vector<ElementalType>, ElementIcons> {
    VELK_REFLECT(ElementIconsBinder);
    void OnValueChanged(const std::vector<ElementalType>& value) override;
};

class SkillStyleIconBinder final : public IconWidgetBinder<SkillStyle, SkillStyleIcon> {
    VELK_REFLECT(SkillStyleIconBinder);
    void OnValueChanged(const SkillStyle& value) override;
};

class SkillTotalLevelRankBinder final : public IconWidgetBinder<SkillTotalLevelRank, SkillTotalLevelRankView> {
    VELK_REFLECT(SkillTotalLevelRankBinder);
    void OnValueChanged(const SkillTotalLevelRank& value) override;
};

/// Puts the status's picture into its target image.
class MonsterTrainedStatusIconBinder final : public Binder<MonsterTrainedStatusType> {
private:
    VELK_REFLECT(MonsterTrainedStatusIconBinder);
    void OnValueChanged(const MonsterTrainedStatusType& value) override;

    Handle<Image> m_Target;
    Ptr<MonsterTrainedStatusSpriteSet> m_SpriteSet;
};

/// A rarity; anything else is no star.
class AbilityRarityIconBinder final : public BinderBase {
private:
    VELK_REFLECT(AbilityRarityIconBinder);
    void OnAwake() override;
    void OnValueChanged(const Value& value) override;

    Handle<AbilityRarityIcon> m_Target;
};

/// A rarity as the sub-rarity; anything else resets it to no star.
class AbilityRarityIconSubRarityBinder final : public BinderBase {
private:
    VELK_REFLECT(AbilityRarityIconSubRarityBinder);
    void OnAwake() override;
    void OnValueChanged(const Value& value) override;

    Handle<AbilityRarityIcon> m_Target;
};

class AbilityRarityIconSpriteSetSwitchBinder final : public IconWidgetBinder<bool, AbilityRarityIcon> {
    VELK_REFLECT(AbilityRarityIconSpriteSetSwitchBinder);
    void OnValueChanged(const bool& value) override;

    Ptr<AbilityRaritySpriteSet> m_TrueSpriteSet;
    Ptr<AbilityRaritySpriteSet> m_FalseSpriteSet;
};

class AbilityIconEffectPositionBinder final
    : public IconWidgetBinder<AbilityIconEffectPosition::Param, AbilityIconEffectPosition> {
    VELK_REFLECT(AbilityIconEffectPositionBinder);
    void OnValueChanged(const AbilityIconEffectPosition::Param& value) override;
};

} // namespace Velk
