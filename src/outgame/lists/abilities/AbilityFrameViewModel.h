#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "outgame/thumbnails/SelectableItem.h"

namespace Velk {

/// The named frame of one ability slot or ability, with its rarity, the mount type it is bound to, its marks and
/// selection, which a tap reports.
class AbilityFrameViewModel : public VelkViewModel {
public:
    /// A slot: an empty one shows the not-mastered text. A tap reports the slot.
    void Setup(const Ptr<PassiveSkillStatusModel>& slot);
    /// A slot that follows its entry's selection while the frame is bound.
    void Setup(const Ptr<SelectableItem<PassiveSkillStatusModel>>& item);
    /// An ability without a restriction, which follows its entry's selection while the frame is bound.
    void Setup(const Ptr<SelectableItem<PassiveSkillModel>>& item);
    /// An ability, with its mount-type restriction shown as asked. A tap reports no slot.
    void Setup(const Ptr<PassiveSkillModel>& skill, MountType mountType, bool showMountType);
    /// The same, showing the restriction unless the mount type is none.
    void Setup(const Ptr<PassiveSkillModel>& skill, MountType mountType) {
        Setup(skill, mountType, mountType != MountType::None);
    }
    /// An unnamed frame of that rarity.
    void SetupEmptyActive(Velk::Rarity rarity);
    void SetupFlags(bool isNew, bool isDowngrade);
    void SetActive(bool active) { m_IsActive.Set(active); }
    void Select(bool selected) { m_Highlight.Set(selected); }
    void UpdateChangeEffect(bool enabled) { m_ChangeEffect.Set(enabled); }
    void SetBadgeAnimation(const std::string& name) { m_BadgeAnimation.Set(name); }
    void PlayBadgeEffect() { m_BadgeEffect.Set(static_cast<int32_t>(m_Rarity.Get())); }
    void StopBadgeEffect() { m_BadgeEffect.Set(0); }

    bool IsActive() const { return m_IsActive.Get(); }
    bool HasSkill() const { return m_HasSkill.Get(); }
    bool IsShowMountType() const { return m_IsShowMountType.Get(); }
    Velk::Rarity Rarity() const { return m_Rarity.Get(); }
    std::string Name() const { return m_Name.Get(); }
    bool Highlight() const { return m_Highlight.Get(); }
    Velk::MountType MountType() const { return m_MountType.Get(); }
    bool IsNew() const { return m_IsNew.Get(); }
    bool IsDowngrade() const { return m_IsDowngrade.Get(); }
    std::string BadgeAnimation() const { return m_BadgeAnimation.Get(); }
    int32_t BadgeEffect() const { return m_BadgeEffect.Get(); }
    bool ChangeEffect() const { return m_ChangeEffect.Get(); }

    /// The frame's tap: reports the slot of the last slot set-up, none after the other set-ups.
    void Click() { OnClick(m_Slot); }
    /// The badge animation asks for its sound.
    VELK_EVENT(PlayBadgeSEEvent, int32_t rarity) { OnPlayBadgeSEEvent(rarity); }

    Action<Ptr<PassiveSkillStatusModel>> OnClick;
    Action<int32_t> OnPlayBadgeSEEvent;

private:
    VELK_REFLECT(AbilityFrameViewModel);

    void FollowSelection(const Ptr<SelectableItemBase>& item);

    EventMethod m_ClickPublication{this, "OnClick", &AbilityFrameViewModel::Click};

    Ptr<PassiveSkillStatusModel> m_Slot;
    Property<bool> m_IsActive{this, "IsActive"};
    Property<bool> m_HasSkill{this, "HasSkill"};
    Property<bool> m_IsShowMountType{this, "IsShowMountType"};
    Property<Velk::Rarity> m_Rarity{this, "Rarity"};
    Property<std::string> m_Name{this, "Name"};
    Property<bool> m_Highlight{this, "Highlight"};
    Property<Velk::MountType> m_MountType{this, "MountType"};
    Property<bool> m_IsNew{this, "IsNew"};
    Property<bool> m_IsDowngrade{this, "IsDowngrade"};
    Property<std::string> m_BadgeAnimation{this, "BadgeAnimation"};
    Property<int32_t> m_BadgeEffect{this, "BadgeEffect"};
    Property<bool> m_ChangeEffect{this, "ChangeEffect"};
};

} // namespace Velk
