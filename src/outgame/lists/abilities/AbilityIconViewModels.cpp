/*
 * Fills ability icons, their summary variant and their badge variant from slots, abilities or
 * training entries. A set-up stores the record that a tap reports and then sets rarity, name and
 * picture; a state provider, if given, goes on changing the look afterwards. The summary runs the
 * icon's set-up and adds the trigger and the ability's own rarity. The badge chooses between a
 * plain badge and the icon, and its effect and animation calls follow that choice, so SetupBadge
 * has to come before them.
 */
#include "outgame/lists/abilities/AbilityIconViewModels.h"

#include "assets/AssetPath.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"

namespace Velk {

VELK_REGISTER(AbilityIconViewModel) {}
VELK_REGISTER(AbilityBadgeViewModel) {}
VELK_REGISTER(AbilitySummaryViewModel) {}

// Only a shown rarity of Star5 looks at the sub-rarity: number 2 gives effect 2 + 4 = 6. A Star4
// ability keeps effect Star4 whatever its sub-rarity is.
Rarity AbilityIconViewModel::EffectRarityOf(Velk::Rarity shown, Velk::Rarity subRarity) {
    constexpr int32_t SUB_RARITY_STEP = 4;
    return shown == Rarity::Star5 ? static_cast<Velk::Rarity>(static_cast<int32_t>(subRarity) + SUB_RARITY_STEP)
                                  : shown;
}

namespace {

// Multiplies red, green and blue while alpha stays 1, so a disabled icon is darker but not
// transparent.
constexpr float DISABLED_SHADE = 0.4f;

} // namespace

void AbilityIconViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot) {
    m_Model = slot;
    const Ptr<PassiveSkillModel> master = slot && slot->HasPassiveSkill() ? slot->PassiveSkill() : nullptr;
    // Asks the slot alone, not the master record. A slot whose ability has no record still counts
    // as holding one, but gets an empty name and no picture.
    const bool holds = slot && slot->HasPassiveSkill();
    m_HasSkill.Set(holds);
    m_IsEnableRarityHighlight.Set(holds);
    m_IsEnableRarityEffect.Set(holds);
    m_EffectRarity.Set(Rarity::Star0);
    // Going through Star0 makes the next line a change even when the new slot has the same rarity
    // as the last, so the rarity frame starts again.
    m_Rarity.Set(Rarity::Star0);
    const Velk::Rarity rarity = slot ? slot->Rarity : Rarity::Star0;
    m_Rarity.Set(rarity);
    if (holds && master) {
        m_SubRarity.Set(master->SubRarity);
        m_EffectRarity.Set(EffectRarityOf(rarity, master->SubRarity));
        m_Name.Set(std::string(master->Name));
        SetIcon(*master);
    } else {
        // Without a record there is no sub-rarity to add, so the effect is the slot's plain
        // rarity.
        m_EffectRarity.Set(rarity);
        m_Name.Set("");
        HideIcon();
    }
}

void AbilityIconViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot, const AbilityIconStateProvider& state) {
    Setup(slot);
    if (!state)
        return;
    Follow(state, {this, [this](AbilityIconState shown) {
                       // Read at each state change instead of being captured, so the handler goes
                       // by what the icon holds at that moment.
                       const bool holds = HasSkill();
                       m_Highlight.Set(shown == AbilityIconState::Highlight);
                       m_MultiplyColor.Set(shown == AbilityIconState::Disable
                                               ? Color(DISABLED_SHADE, DISABLED_SHADE, DISABLED_SHADE, 1)
                                               : Color::White());
                       // Disable turns off both the rarity highlight and the effect, while
                       // NoEffect turns off the effect alone. An icon without an ability has
                       // neither in any state.
                       m_IsEnableRarityHighlight.Set(shown != AbilityIconState::Disable && holds);
                       m_IsEnableRarityEffect.Set(shown != AbilityIconState::Disable &&
                                                  shown != AbilityIconState::NoEffect && holds);
                       // Comes last, so the frame restarts with the flags already in their new
                       // state.
                       RestartRarity();
                   }});
}

void AbilityIconViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot, int32_t index,
                                 const AbilityIconStateProvider& state) {
    Index = index;
    Setup(slot, state);
}

void AbilityIconViewModel::Setup(const Ptr<PassiveSkillModel>& skill) {
    m_Model = skill;
    m_HasSkill.Set(static_cast<bool>(skill));
    if (skill)
        ShowSkill(*skill);
}

void AbilityIconViewModel::Setup(const Ptr<PassiveSkillModel>& skill, const AbilityIconStateProvider& state) {
    Setup(skill);
    if (state)
        Follow(state, {this, [this](AbilityIconState shown) {
                           // For an ability without a slot just NoEffect matters; Highlight and
                           // Disable leave the highlight and the colour as they are.
                           m_IsEnableRarityEffect.Set(shown != AbilityIconState::NoEffect);
                           RestartRarity();
                       }});
}

void AbilityIconViewModel::Setup(const Ptr<PassiveSkillTrainingModel>& training) {
    // A tap reports the training entry, not the ability that the icon shows.
    m_Model = training;
    const Ptr<PassiveSkillModel> skill = training ? training->PassiveSkill() : nullptr;
    m_HasSkill.Set(static_cast<bool>(skill));
    if (skill)
        ShowSkill(*skill);
}

void AbilityIconViewModel::ShowSkill(const PassiveSkillModel& skill) {
    m_Rarity.Set(skill.Rarity);
    m_SubRarity.Set(skill.SubRarity);
    m_EffectRarity.Set(EffectRarityOf(skill.Rarity, skill.SubRarity));
    m_Name.Set(std::string(skill.Name));
    SetIcon(skill);
}

void AbilityIconViewModel::SetIcon(const PassiveSkillModel& skill) {
    if (!skill.Details.empty())
        m_Icon.Set(AssetPath::AbilityIcon::NameData(skill.GetIconId()));
}

void AbilityIconViewModel::Follow(const AbilityIconStateProvider& state, const Action<AbilityIconState>& apply) {
    // Drops the earlier provider first; otherwise two providers would both drive the same icon.
    UnbindAllModel();
    ModelBind(state, apply);
}

void AbilityIconViewModel::RestartRarity() {
    // Must be read before the reset to Star0 overwrites it.
    const Velk::Rarity rarity = m_Rarity.Get();
    m_Rarity.Set(Rarity::Star0);
    m_Rarity.Set(rarity);
}

void AbilityIconViewModel::PlayEffect() {
    // Enabled before the restart, so that the restarted rarity finds its effect on.
    m_IsEnableRarityEffect.Set(true);
    RestartRarity();
}

void AbilityIconViewModel::ShowAbility() {
    m_IsActive.Set(true);
    m_ChangeRarityAnimation.Set(ShowAnimationName);
    m_IsEnableChangeRarityEffect.Set(true);
    m_ChangeEffectRarity.Set(static_cast<int32_t>(m_Rarity.Get()));
}

void AbilityIconViewModel::HideAbility() {
    m_IsActive.Set(false);
    m_ChangeEffectRarity.Set(0);
    m_IsEnableChangeRarityEffect.Set(false);
    m_ChangeRarityAnimation.Set("");
}

// Ends the animation and its effects but leaves IsActive alone, so the icon stays in view, unlike
// after HideAbility.
void AbilityIconViewModel::StopChangeAnimation() {
    m_IsPlayStartChangeEffect.Set(false);
    m_ChangeEffectRarity.Set(0);
    m_IsEnableChangeRarityEffect.Set(false);
    m_ChangeRarityAnimation.Set("");
}

void AbilitySummaryViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot) {
    AbilityIconViewModel::Setup(slot);
    const Ptr<PassiveSkillModel> master = slot && slot->HasPassiveSkill() ? slot->PassiveSkill() : nullptr;
    m_HasTrigger.Set(master && !master->Triggers.empty());
    // The rarity of the ability itself, which can differ from the slot's rarity in the frame. An
    // empty slot gives Star1 here, while a null bare ability gives Star0.
    m_LearnedSkillRarity.Set(master ? master->Rarity : Rarity::Star1);
}

void AbilitySummaryViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot, int32_t index,
                                    const AbilityIconStateProvider& state) {
    // The icon's set-up is not virtual and calls its own overloads, never the summary's, so the
    // trigger and the learned rarity have to be set again here.
    AbilityIconViewModel::Setup(slot, index, state);
    const Ptr<PassiveSkillModel> master = slot && slot->HasPassiveSkill() ? slot->PassiveSkill() : nullptr;
    m_HasTrigger.Set(master && !master->Triggers.empty());
    m_LearnedSkillRarity.Set(master ? master->Rarity : Rarity::Star1);
}

void AbilitySummaryViewModel::Setup(const Ptr<BreedingResultPassiveSkill>& entry, int32_t index,
                                    const AbilityIconStateProvider& state) {
    // A null entry is treated as an empty slot, and both marks are then cleared.
    Setup(entry ? entry->PassiveSkillStatus : nullptr, index, state);
    SetupFlags(entry && entry->IsNew, entry && entry->IsDowngrade);
}

void AbilitySummaryViewModel::Setup(const Ptr<SelectableItem<PassiveSkillModel>>& item) {
    Setup(item ? item->Model : nullptr);
    // Must follow Setup, which stores the bare record as the model; in the other order a tap would
    // report that record instead of the wrapper.
    SetModel(item);
}

void AbilitySummaryViewModel::Setup(const Ptr<SelectableItem<PassiveSkillStatusModel>>& item) {
    Setup(item ? item->Model : nullptr);
    SetModel(item);
}

void AbilitySummaryViewModel::Setup(const Ptr<PassiveSkillModel>& skill) {
    AbilityIconViewModel::Setup(skill);
    m_HasTrigger.Set(skill && !skill->Triggers.empty());
    m_LearnedSkillRarity.Set(skill ? skill->Rarity : Rarity::Star0);
}

void AbilityIconViewModel::PlayIconSEEvent() {
    if (!m_ChangeRarityAnimation.Get().empty())
        OnPlayIconSEEvent.Invoke(static_cast<int32_t>(m_Rarity.Get()));
}

void AbilityBadgeViewModel::SetupBadge(const Ptr<PassiveSkillStatusModel>& slot) {
    // Set before the branch, since the badge's sound event reports this rarity in both forms.
    m_BadgeRarity.Set(slot ? slot->Rarity : Rarity::Star0);
    // An empty slot returns before the icon's set-up, so the icon's own properties keep their
    // earlier values behind the plain badge.
    if (!slot || !slot->HasPassiveSkill()) {
        m_IsBadge.Set(true);
        return;
    }
    m_IsBadge.Set(false);
    Setup(slot);
    SetUniqueSkill(true);
}

void AbilityBadgeViewModel::PlayBadgeEffect() {
    if (m_IsBadge.Get())
        m_BadgeEffect.Set(static_cast<int32_t>(m_BadgeRarity.Get()));
    else
        PlayEffect();
}

// Goes by the present form, not by the one in which the effect was started. Stop a running effect
// before SetupBadge changes the form, or this call reaches the other target.
void AbilityBadgeViewModel::StopBadgeEffect() {
    if (m_IsBadge.Get())
        m_BadgeEffect.Set(0);
    else
        StopEffect();
}

// The name goes to one target only; the other keeps the animation it had.
void AbilityBadgeViewModel::SetBadgeAnimation(const std::string& name) {
    if (m_IsBadge.Get())
        m_BadgeAnimation.Set(name);
    else
        SetAnimation(name);
}

} // namespace Velk
