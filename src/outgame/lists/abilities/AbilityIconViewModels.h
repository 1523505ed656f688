#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

namespace Velk {

struct PassiveSkillModel;
struct PassiveSkillStatusModel;

/// The icon of an ability: its rarity frame, whether it holds one, its unique mark and the animation it plays.
class AbilityIconViewModel : public VelkViewModel {
public:
    static constexpr const char* SHOW_ANIMATION_NAME = "show";

    /// A passive-skill slot: an empty one shows only its frame.
    void Setup(const Ptr<PassiveSkillStatusModel>& slot);
    /// An ability without a slot, at its own rarity.
    void Setup(const Ptr<PassiveSkillModel>& skill);
    void SetUniqueSkill(bool isUnique) { m_IsUniqueSkill.Set(isUnique); }
    /// None plays nothing.
    void SetAnimation(const std::string& name) { m_ChangeRarityAnimation.Set(name); }
    void SetActive(bool active) { m_IsActive.Set(active); }

    /// The record behind the icon, which a tap reports.
    const Ptr<Object>& GetModel() const { return m_Model; }
    bool HasSkill() const { return m_HasSkill.Get(); }
    Velk::Rarity Rarity() const { return m_Rarity.Get(); }
    Velk::Rarity EffectRarity() const { return m_EffectRarity.Get(); }
    bool IsUniqueSkill() const { return m_IsUniqueSkill.Get(); }
    bool IsActive() const { return m_IsActive.Get(); }
    std::string ChangeRarityAnimation() const { return m_ChangeRarityAnimation.Get(); }
    std::string Name() const { return m_Name.Get(); }

    /// The icon's animation asks for its sound: heard only while an animation is named.
    VELK_EVENT(PlayIconSEEvent);
    VELK_EVENT(ClickIcon) { OnClick.Invoke(this); }

    /// Heard with the rarity when the icon's animation asks for its sound.
    Action<int32_t> OnPlayIconSEEvent;
    /// Heard with the icon when it is tapped.
    Action<Ptr<AbilityIconViewModel>> OnClick;

protected:
    /// A rarity-5 ability plays the effect of its sub-rarity above 4.
    static Velk::Rarity EffectRarityOf(Velk::Rarity shown, Velk::Rarity subRarity);
    /// Plays, or stops, the effect of a rarity over the icon.
    void SetRarityEffect(bool enabled, Velk::Rarity rarity) {
        m_EffectRarity.Set(rarity);
        m_IsEnableRarityEffect.Set(enabled);
    }
    bool IsEnableRarityEffect() const { return m_IsEnableRarityEffect.Get(); }
    /// The record that a tap reports, in place of the one that the icon was set up from.
    void SetModel(Ptr<Object> model) { m_Model = std::move(model); }

private:
    VELK_REFLECT(AbilityIconViewModel);

    Ptr<Object> m_Model;
    Property<bool> m_HasSkill{this, "HasSkill"};
    Property<Velk::Rarity> m_Rarity{this, "Rarity"};
    Property<Velk::Rarity> m_SubRarity{this, "SubRarity"};
    Property<Velk::Rarity> m_EffectRarity{this, "EffectRarity"};
    Property<bool> m_IsEnableRarityEffect{this, "IsEnableRarityEffect"};
    Property<bool> m_IsUniqueSkill{this, "IsUniqueSkill"};
    Property<std::string> m_ChangeRarityAnimation{this, "ChangeRarityAnimation"};
    Property<bool> m_IsActive{this, "IsActive", true};
    Property<std::string> m_Name{this, "Name"};
};

/// An ability's icon with its name, and whether a condition triggers it rather than it being always active.
class AbilitySummaryViewModel : public AbilityIconViewModel {
public:
    void Setup(const Ptr<PassiveSkillStatusModel>& slot);
    void Setup(const Ptr<PassiveSkillModel>& skill);

    bool HasTrigger() const { return m_HasTrigger.Get(); }
    Velk::Rarity LearnedSkillRarity() const { return m_LearnedSkillRarity.Get(); }

private:
    Property<bool> m_HasTrigger{this, "HasTrigger"};
    Property<Velk::Rarity> m_LearnedSkillRarity{this, "LearnedSkillRarity"};
};

/// The badge of a unique ability; an empty slot shows as a plain badge of its rarity.
class AbilityBadgeViewModel final : public AbilityIconViewModel {
public:
    void SetupBadge(const Ptr<PassiveSkillStatusModel>& slot);
    /// On the plain badge, or else on the icon.
    void SetBadgeAnimation(const std::string& name);

    bool IsBadge() const { return m_IsBadge.Get(); }
    Velk::Rarity BadgeRarity() const { return m_BadgeRarity.Get(); }
    std::string BadgeAnimation() const { return m_BadgeAnimation.Get(); }

    VELK_EVENT(PlayBadgeSEEvent) { OnPlayBadgeSEEvent.Invoke(static_cast<int32_t>(m_BadgeRarity.Get())); }

    /// Heard with the badge's rarity when its animation asks for its sound.
    Action<int32_t> OnPlayBadgeSEEvent;

private:
    VELK_REFLECT(AbilityBadgeViewModel);

    Property<bool> m_IsBadge{this, "IsBadge"};
    Property<Velk::Rarity> m_BadgeRarity{this, "BadgeRarity"};
    Property<std::string> m_BadgeAnimation{this, "BadgeAnimation"};
};

} // namespace Velk
