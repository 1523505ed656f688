#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct PassiveSkillModel;
struct PassiveSkillStatusModel;
struct UserAccessoryModel;
struct UserMountMonsterModel;
struct UserWeaponModel;

/// The abilities of one mount monster, weapon or accessory: its thumbnail and name over a summary of each ability,
/// whose tap hands the ability to the screen.
class PassiveSkillsViewModel final : public VelkViewModel {
public:
    PassiveSkillsViewModel();

    /// One summary per slot, in their order; a tap hands over the slot.
    void Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& slots,
               const std::function<void(const Ptr<PassiveSkillStatusModel>&)>& onClick);
    /// One summary per ability, in their order; a tap hands over the ability.
    void Setup(const std::vector<Ptr<PassiveSkillModel>>& skills,
               const std::function<void(const Ptr<PassiveSkillModel>&)>& onClick);
    /// Marks the summary of that record as the picked one, and no other; none marks none.
    void Pick(const Ptr<Object>& record);
    void SetupThumbnail(const Ptr<UserMountMonsterModel>& monster);
    void SetupThumbnail(const Ptr<UserWeaponModel>& weapon);
    void SetupThumbnail(const Ptr<UserAccessoryModel>& accessory);

    /// Hands the tapped summary's record to the callback of the latest set-up.
    VELK_EVENT(ClickAbility, const Ptr<AbilitySummaryViewModel>& summary) {
        if (m_OnClickSkill)
            m_OnClickSkill(summary ? summary->GetModel() : nullptr);
    }

    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    std::string TargetName() const { return m_TargetName.Get(); }
    const Collection<AbilitySummaryViewModel>& PassiveSkill() const { return m_PassiveSkill; }

private:
    VELK_REFLECT(PassiveSkillsViewModel);

    template <class T>
    void Fill(const std::vector<Ptr<T>>& records, const std::function<void(const Ptr<T>&)>& onClick);

    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_TargetName{this, "TargetName"};
    Collection<AbilitySummaryViewModel> m_PassiveSkill{this, "PassiveSkill"};
    std::function<void(const Ptr<Object>&)> m_OnClickSkill;
};

/// A named ability row with its levels and its badges.
class PassiveSkillViewModel final : public VelkViewModel {
public:
    /// Name, description and level limit from the ability; none leaves them as they are.
    void Setup(const Ptr<PassiveSkillModel>& skill);
    void Setup(const Ptr<PassiveSkillModel>& skill, const Ptr<PassiveSkillStatusModel>& /*slot*/) { Setup(skill); }
    /// The slot's ability.
    void Setup(const Ptr<PassiveSkillStatusModel>& slot);
    void Setup(const Ptr<PassiveSkillModel>& skill, int32_t currentLevel);
    void SetupBadge(bool isShowLevelupChange, bool isShowLevelup, bool isShowRare);
    void SetActiveSeparator(bool active) { m_SeparatorActive.Set(active); }

    std::string Name() const { return m_Name.Get(); }
    std::string Description() const { return m_Description.Get(); }
    int32_t CurrentLevel() const { return m_CurrentLevel.Get(); }
    int32_t MaxLevel() const { return m_MaxLevel.Get(); }
    bool IsShowBadge() const { return m_IsShowBadge.Get(); }
    bool IsShowBadgeLevelupChance() const { return m_IsShowBadgeLevelupChance.Get(); }
    bool IsShowBadgeLevelup() const { return m_IsShowBadgeLevelup.Get(); }
    bool IsShowBadgeRare() const { return m_IsShowBadgeRare.Get(); }
    bool SeparatorActive() const { return m_SeparatorActive.Get(); }

private:
    Property<bool> m_SeparatorActive{this, "SeparatorActive"};
    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    Property<int32_t> m_MaxLevel{this, "MaxLevel"};
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Description{this, "Description"};
    Property<bool> m_IsShowBadge{this, "IsShowBadge"};
    Property<bool> m_IsShowBadgeLevelupChance{this, "IsShowBadgeLevelupChance"};
    Property<bool> m_IsShowBadgeLevelup{this, "IsShowBadgeLevelup"};
    Property<bool> m_IsShowBadgeRare{this, "IsShowBadgeRare"};
};

/// A view model without members, which no screen fills.
class CollectSkillViewModel final : public VelkViewModel {};

} // namespace Velk
