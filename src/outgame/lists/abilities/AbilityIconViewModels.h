#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "outgame/thumbnails/SelectableItem.h"

namespace Velk {

class BreedingResultPassiveSkill;
struct PassiveSkillModel;
struct PassiveSkillStatusModel;
struct PassiveSkillTrainingModel;

/// How a screen wants an ability icon drawn: plainly, highlighted, greyed out, or without its rarity effect.
VELK_ENUM(AbilityIconState, Normal = 0, Highlight = 1, Disable = 2, NoEffect = 3);
using AbilityIconStateProvider = Ptr<IModelProvider<AbilityIconState>>;

/// The icon of an ability: its rarity frame, whether it holds one, its unique mark and the animation it plays.
class AbilityIconViewModel : public VelkViewModel {
public:
    static constexpr const char* ShowAnimationName = "show";

    static constexpr const char* StartChangeAnimationName = "start";
    static constexpr const char* EndChangeAnimationName = "end";

    /// A passive-skill slot: an empty one shows only its frame.
    void Setup(const Ptr<PassiveSkillStatusModel>& slot);
    /// The same, drawn as the provider says from now on, in place of an earlier provider.
    void Setup(const Ptr<PassiveSkillStatusModel>& slot, const AbilityIconStateProvider& state);
    /// The slot at its place in a list.
    void Setup(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, const AbilityIconStateProvider& state);
    /// An ability without a slot, at its own rarity.
    void Setup(const Ptr<PassiveSkillModel>& skill);
    /// The same, with its rarity effect as the provider says.
    void Setup(const Ptr<PassiveSkillModel>& skill, const AbilityIconStateProvider& state);
    /// The ability of a training entry.
    void Setup(const Ptr<PassiveSkillTrainingModel>& training);
    /// The ability's picture; an ability without details keeps the one shown.
    void SetIcon(const PassiveSkillModel& skill);
    void HideIcon() { m_Icon.Set(AssetPath::AssetPathData{}); }
    void SetUniqueSkill(bool isUnique) { m_IsUniqueSkill.Set(isUnique); }
    /// None plays nothing.
    void SetAnimation(const std::string& name) { m_ChangeRarityAnimation.Set(name); }
    void SetActive(bool active) { m_IsActive.Set(active); }
    /// Marks the icon as the one picked in its list.
    void SetHighlight(bool highlight) { m_Highlight.Set(highlight); }
    void SetupFlags(bool isNew, bool isDowngrade) {
        m_IsNew.Set(isNew);
        m_IsDowngrade.Set(isDowngrade);
    }
    void SetInactive(bool inactive) { m_IsInactive = inactive; }
    bool IsInactive() const { return m_IsInactive; }
    /// Starts the rarity frame and its effect again.
    void PlayEffect();
    void StopEffect() { m_IsEnableRarityEffect.Set(false); }
    /// Plays the reveal with the change effect of the icon's rarity.
    void ShowAbility();
    void HideAbility();
    void StopChangeAnimation();
    void InvokePlayIconSEEvent(int32_t rarity) { OnPlayIconSEEvent.Invoke(rarity); }
    Vector2 Position() const { return m_Position.Get(); }

    /// The record behind the icon, which a tap reports.
    const Ptr<Object>& GetModel() const { return m_Model; }
    bool HasSkill() const { return m_HasSkill.Get(); }
    Velk::Rarity Rarity() const { return m_Rarity.Get(); }
    Velk::Rarity EffectRarity() const { return m_EffectRarity.Get(); }
    bool IsUniqueSkill() const { return m_IsUniqueSkill.Get(); }
    bool IsActive() const { return m_IsActive.Get(); }
    std::string ChangeRarityAnimation() const { return m_ChangeRarityAnimation.Get(); }
    std::string Name() const { return m_Name.Get(); }

    AssetPath::AssetPathData Icon() const { return m_Icon.Get(); }
    bool Highlight() const { return m_Highlight.Get(); }
    bool IsEnableRarityHighlight() const { return m_IsEnableRarityHighlight.Get(); }
    Color MultiplyColor() const { return m_MultiplyColor.Get(); }
    bool IsEnableChangeRarityEffect() const { return m_IsEnableChangeRarityEffect.Get(); }
    int32_t ChangeEffectRarity() const { return m_ChangeEffectRarity.Get(); }
    bool IsNew() const { return m_IsNew.Get(); }
    bool IsPlayStartChangeEffect() const { return m_IsPlayStartChangeEffect.Get(); }
    bool IsDowngrade() const { return m_IsDowngrade.Get(); }
    Velk::Rarity SubRarity() const { return m_SubRarity.Get(); }
    bool IsEnableRarityEffect() const { return m_IsEnableRarityEffect.Get(); }

    /// The icon's animation asks for its sound: heard only while an animation is named.
    VELK_EVENT(PlayIconSEEvent);
    VELK_EVENT(PlayChangeEffect) { m_ChangeEffectRarity.Set(static_cast<int32_t>(m_Rarity.Get())); }
    /// Calls the waiting callback once.
    VELK_EVENT(CompleteChangeStartAnimation) {
        if (auto done = std::exchange(OnCompleteStartAnimation, nullptr))
            done();
    }

    /// The icon's place in its list; -1 outside one.
    int32_t Index = -1;
    std::function<void()> OnCompleteStartAnimation;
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
    /// The record that a tap reports, in place of the one that the icon was set up from.
    void SetModel(Ptr<Object> model) { m_Model = std::move(model); }
    Property<bool> m_IsNew{this, "IsNew"};
    Property<int32_t> m_ChangeEffectRarity{this, "ChangeEffectRarity"};
    Property<bool> m_IsPlayStartChangeEffect{this, "IsPlayStartChangeEffect"};

private:
    VELK_REFLECT(AbilityIconViewModel);

    void ShowSkill(const PassiveSkillModel& skill);
    void Follow(const AbilityIconStateProvider& state, const Action<AbilityIconState>& apply);
    /// Sets the rarity to none and back, so that its frame starts again.
    void RestartRarity();

    Ptr<Object> m_Model;
    bool m_IsInactive = false;
    Property<AssetPath::AssetPathData> m_Icon{this, "Icon"};
    Property<bool> m_Highlight{this, "Highlight"};
    Property<bool> m_IsEnableRarityHighlight{this, "IsEnableRarityHighlight"};
    Property<Color> m_MultiplyColor{this, "MultiplyColor", Color::White()};
    Property<bool> m_IsEnableChangeRarityEffect{this, "IsEnableChangeRarityEffect"};
    Property<bool> m_IsDowngrade{this, "IsDowngrade"};
    Property<Vector2> m_Position{this, "Position"};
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
    void Setup(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, const AbilityIconStateProvider& state);
    void Setup(const Ptr<PassiveSkillModel>& skill);
    /// A breeding result's slot at its place, with the result's new and weaker marks.
    void Setup(const Ptr<BreedingResultPassiveSkill>& entry, int32_t index, const AbilityIconStateProvider& state);
    /// The wrapped record; a tap reports the wrapper.
    void Setup(const Ptr<SelectableItem<PassiveSkillModel>>& item);
    void Setup(const Ptr<SelectableItem<PassiveSkillStatusModel>>& item);
    /// The rarity effect, only while the icon holds an ability.
    void PlayHasSkillEffect() {
        if (HasSkill())
            PlayEffect();
    }
    void StopHasSkillEffect() {
        if (HasSkill())
            StopEffect();
    }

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
    VELK_EVENT(PlayBadgeEffectEvent) { PlayBadgeEffect(); }
    /// The plain badge's effect, or else the icon's.
    void PlayBadgeEffect();
    void StopBadgeEffect();
    int32_t BadgeEffect() const { return m_BadgeEffect.Get(); }

    /// Heard with the badge's rarity when its animation asks for its sound.
    Action<int32_t> OnPlayBadgeSEEvent;

private:
    VELK_REFLECT(AbilityBadgeViewModel);

    Property<bool> m_IsBadge{this, "IsBadge"};
    Property<Velk::Rarity> m_BadgeRarity{this, "BadgeRarity"};
    Property<std::string> m_BadgeAnimation{this, "BadgeAnimation"};
    Property<int32_t> m_BadgeEffect{this, "BadgeEffect"};
};

} // namespace Velk
