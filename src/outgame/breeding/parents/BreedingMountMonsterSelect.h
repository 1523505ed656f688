#pragma once

#include "data/GameEnums.h"
#include "outgame/farm/buddy/AdditionalCanSelectCondition.h"

namespace Velk {

class FarmSelectableMountMonsterInfo;
struct FarmBreedingDataSetModel;
struct MonsterPlayerSkillModel;
struct PassiveSkillStatusModel;
struct UserMountMonsterModel;

/// A second list of the player's monsters for one parent's side, with its own rules of who may be chosen against the
/// other side's monster, or against a friend room's mount type.
class BreedingMountMonsterSelect final : public Object {
public:
    static constexpr int32_t MAX_COUNT = 100;

    /// Why a monster may or may not be chosen, with the text over its thumbnail and its weight in the list's order.
    class BreedingSelectCondition final : public AdditionalCanSelectCondition {
    public:
        VELK_MEMBER_ENUM(Kind, Selectable = 0, AlreadySelected = 1, ShortageLevel = 2, TypeMismatch = 3, SameGender = 4,
                         GradeMismatch = 5, GradeMax = 6);

        explicit BreedingSelectCondition(Kind kind) : m_Kind(kind) {}
        /// The rule of breeding alone: the monster against the other side's, which may be none.
        static Ptr<BreedingSelectCondition> ForBreeding(const UserMountMonsterModel& monster,
                                                        const Ptr<UserMountMonsterModel>& otherSide);
        /// The rule of a friend's room: the monster against the room's mount type, 0 for any.
        static Ptr<BreedingSelectCondition> ForFriendBreeding(const UserMountMonsterModel& monster,
                                                              MountType limitation);

        Kind GetKind() const { return m_Kind; }
        bool CanSelect() const override { return m_Kind == Kind::Selectable; }
        std::optional<std::string> DisplayOverlayText() const override;
        /// The higher, the earlier in the list.
        int32_t SortPriority() const;

    private:
        Kind m_Kind;
    };

    BreedingMountMonsterSelect(Ptr<UserMountMonsterModel> currentSideMonster, Ptr<UserMountMonsterModel> otherSide);
    BreedingMountMonsterSelect(Ptr<UserMountMonsterModel> currentMonster, MountType mountTypeLimitation);

    const std::vector<Ptr<UserMountMonsterModel>>& MonsterModels() const { return m_MonsterModels; }
    const Ptr<UserMountMonsterModel>& CurrentSelection() const { return m_CurrentSelectModel; }
    bool VisibleMonsterDetailView() const { return m_CurrentSelectModel != nullptr; }
    /// The empty text without a selection.
    std::string MonsterName() const;
    bool IsUnSelected() const { return !m_CurrentSelectModel && !m_CurrentSideMonster; }
    bool IsRemove() const { return !m_CurrentSelectModel && m_CurrentSideMonster; }
    int32_t MaxCount() const { return MAX_COUNT; }
    int32_t PossesionCount() const { return static_cast<int32_t>(m_MonsterModels.size()); }
    std::vector<Ptr<MonsterPlayerSkillModel>> CurrentMonsterPlayerSkill() const;
    std::vector<Ptr<PassiveSkillStatusModel>> CurrentMonsterPassiveSkill() const;

    /// The entries of breeding alone: the placeholder first, then the monsters, the likeliest choices first.
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> FarmMonsterInfos() const;
    /// The entries of a friend's room, in the list's order, without a placeholder.
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> FarmMonsterInfosForFriend() const;
    /// Whether the placeholder of FarmMonsterInfos may be chosen: only to take a chosen monster off.
    bool CanSelectUnset() const { return m_CurrentSelectModel != nullptr; }

    /// Stored for the screen; no rule reads it.
    void SetupFarmItemCondition(Ptr<FarmBreedingDataSetModel> farmDataSet) { m_FarmDataSet = std::move(farmDataSet); }
    /// A large yes-or-no dialog with the text; yes calls back.
    static void OpenAlert(std::string text, const Action<>& onComplete);

    Action<Ptr<BreedingMountMonsterSelect>> OnChangeSelect;

private:
    void BuildList();
    Ptr<FarmSelectableMountMonsterInfo> EntryOf(const Ptr<UserMountMonsterModel>& monster,
                                                Ptr<AdditionalCanSelectCondition> condition) const;

    std::vector<Ptr<UserMountMonsterModel>> m_MonsterModels;
    Ptr<UserMountMonsterModel> m_CurrentSelectModel;
    Ptr<UserMountMonsterModel> m_CurrentSideMonster;
    Ptr<UserMountMonsterModel> m_OtherSideMonster;
    MountType m_TargetMountType = MountType::None;
    Ptr<FarmBreedingDataSetModel> m_FarmDataSet;
};

} // namespace Velk
