#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "outgame/lists/selection/SelectableCollection.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"

namespace Velk {

class ServerTime;
class SkillTrainingPair;

/// One monster of the training list as the sort and filter see it: the monster, and whether the visit started with
/// it, which keeps it visible through every filter.
class SelectedUserMountMonsterModel final : public Object,
                                            public IHasSortFilterTargetModel,
                                            public IPriorityFilterTarget {
public:
    SelectedUserMountMonsterModel(Ptr<UserMountMonsterModel> monster, bool isSelected)
        : Monster(std::move(monster)), IsSelected(isSelected) {}

    Ptr<Object> GetModel() const override;
    bool AlwaysVisible() const override { return IsSelected; }

    Ptr<UserMountMonsterModel> Monster;
    bool IsSelected = false;

private:
    friend class SkillTraining;

    /// The leading sort keys, worked out once: a wrapper lives for one enumeration of the list.
    mutable std::optional<int32_t> m_TrainableCharacterKey;
    mutable std::optional<int32_t> m_EmptySlotKey;
};

/// One visit's passive-skill training: the candidate monsters, the selected monster's slots and the candidate
/// trainers, each a pick list, with who may train what, what it costs and how long a trainer still waits. The
/// server decides every outcome; this only filters, prices and orders.
class SkillTraining final : public Object {
public:
    using MonsterList = SelectableCollection<UserMountMonsterModel>;
    using SlotList = SelectableCollection<PassiveSkillStatusModel>;
    using CharacterList = SelectableCollection<UserCharacterModel>;

    /// `selectedUserMountMonsterId` empty: the first monster is selected; one that no monster has: none.
    SkillTraining(Ptr<PassiveSkillTrainingDataSetModel> skillTrainingDataSet,
                  std::vector<Ptr<UserMountMonsterModel>> userMountMonsters,
                  std::vector<Ptr<UserCharacterModel>> userCharacters, Ptr<ServerTime> serverTime,
                  std::string selectedUserMountMonsterId);

    /// A visit over the registry: the current user's Normal monsters and Playable characters, every cool time and
    /// the game's clock.
    static Ptr<SkillTraining> FromRegistry(const std::string& selectedUserMountMonsterId);

    const Ptr<MonsterList>& MountMonsters() const { return m_MountMonsters; }
    const Ptr<SlotList>& MountMonsterSkillSlots() const { return m_MountMonsterSkillSlots; }
    const Ptr<CharacterList>& Characters() const { return m_Characters; }

    Ptr<UserMountMonsterModel> TrainUserMountMonster() const;
    Ptr<PassiveSkillStatusModel> TrainPassiveSkillSlot() const;
    Ptr<UserCharacterModel> TrainerUserCharacter() const;
    std::vector<Ptr<PassiveSkillTrainingRarityDependenceModel>> RarityDependences() const;
    int32_t CoolTimeReductionRequiredGoldPerMinutes() const;

    // The rules of who may train what.
    static bool IsTrained(const Ptr<UserCharacterModel>& character, const Ptr<UserMountMonsterModel>& mountMonster);
    bool IsTrained(const Ptr<UserCharacterModel>& character) const;
    static bool CanTrain(const Ptr<PassiveSkillTrainingModel>& skill, Rarity skillSlotRarity, MountType mountType);
    bool CanTrain(const Ptr<PassiveSkillTrainingModel>& skill) const;
    static bool HasTrainableSkill(const Ptr<UserCharacterModel>& character, Rarity skillSlotRarity,
                                  MountType mountType);
    bool HasTrainableSkill(const Ptr<UserCharacterModel>& character) const;
    Ptr<UserPassiveSkillTrainingModel> GetTraining(const Ptr<UserCharacterModel>& character) const;
    bool IsCoolTime(const Ptr<UserPassiveSkillTrainingModel>& training) const;
    bool IsCoolTime(const Ptr<UserCharacterModel>& character) const;
    bool CanTrain(const Ptr<UserCharacterModel>& character) const;
    bool CanTrain(const Ptr<UserCharacterModel>& character, Rarity slotRarity) const;
    bool CanStartTraining() const;
    /// Some base character could fill an empty slot of the monster; cool time is not counted against it.
    bool IsTrainableCharacterExists(const Ptr<UserMountMonsterModel>& userMountMonster) const;
    bool IsTrainableCharacterExists() const;
    bool IsTrainableCharacterExists(const Ptr<PassiveSkillStatusModel>& slot) const;
    /// For the recommended training: the monster's own rarity stands in for the slot's.
    bool IsAffectableCharacterExists() const;
    /// Every element or mount-type trigger of the skill names the monster's.
    static bool CanAffect(const Ptr<PassiveSkillTrainingModel>& skill, const Ptr<MountMonsterModel>& mountMonster);
    /// The skills of the records for a detail popup that pages through them, and the tapped one's place; the tapped
    /// record's skill alone when it is not among them.
    static std::pair<std::vector<Ptr<PassiveSkillModel>>, int> SkillsForDetail(
        const std::vector<Ptr<PassiveSkillTrainingModel>>& records, const Ptr<PassiveSkillTrainingModel>& tapped);
    /// 0, with one line in the log, when the master data has no row for the rarity: the server rules the price.
    int32_t GetCost(Rarity rarity) const;
    /// The remaining cool time rounded up to whole minutes, times the gold of a minute; 0 without a cool time.
    int32_t CalcCoolTimeReductionRequiredGold(const Ptr<UserCharacterModel>& character) const;
    /// The slot number that training requests send; -1 for a slot of no list.
    int32_t GetPassiveSkillSlotIndex(const Ptr<PassiveSkillStatusModel>& slot) const;

    /// Only the monster stays selected.
    void ResetSelection();
    void UpdateRequiredMoney(Rarity rarity);
    /// After an answer replaced the monster's slots: the slot list anew, at the position selected before.
    void RefreshMountMonsterSkills();
    void SelectMountMonsterFirst();
    void SucceedCoolTimeReduction(const Ptr<UserCharacterModel>& character);

    /// The sort framework's view of the monster list and of the character list.
    const Ptr<ISortUI<SelectedUserMountMonsterModel>>& MonsterSortUI() const { return m_MonsterSortUI; }
    const Ptr<ISortUI<UserCharacterModel>>& CharacterSortUI() const { return m_CharacterSortUI; }
    std::vector<Ptr<SelectedUserMountMonsterModel>> BaseMountMonsters() const;
    const std::vector<Ptr<UserCharacterModel>>& BaseCharacters() const { return m_BaseUserCharacters; }
    /// Keeps the selected monster when it is still listed, else selects the first.
    void UpdateMountMonsters(const std::vector<Ptr<SelectedUserMountMonsterModel>>& newCollection,
                             const Ptr<SortFilterDirector>& director);
    /// Keeps the selected character when it is still listed, else selects none.
    void UpdateCharacters(const std::vector<Ptr<UserCharacterModel>>& newCollection,
                          const Ptr<SortFilterDirector>& director);

    // The leading sort keys of the two lists, 0 first.
    static SortComparer HasTrainableCharacterMonssterComparer(const Ptr<SkillTraining>& training);
    static SortComparer HasEmptySkillSlotMonsterCompare();
    static SortComparer IsTrainedCharacterComparer(const Ptr<SkillTraining>& training);
    static SortComparer HasTrainedSkillCharacterComparer(const Ptr<SkillTraining>& training);

    /// One pair per slot of the selected monster, filled by the recommendation.
    std::vector<Ptr<SkillTrainingPair>> RecommendResult;
    /// Settable; nothing reads it.
    int32_t RequiredTime = 0;
    int32_t RequiredMoney = 0;

    Action<Ptr<UserCharacterModel>> OnReduceCoolTime;
    Action<Ptr<SkillTraining>, Ptr<SortFilterDirector>> OnListChanged;

private:
    void OnSelectMountMonster(const Ptr<UserMountMonsterModel>& monster);
    void OnSelectPassiveSkillSlot(const Ptr<PassiveSkillStatusModel>& slot);
    bool CanBeTaughtBySomeone(Rarity rarity, const Ptr<UserMountMonsterModel>& monster) const;
    int32_t TrainableCharacterKey(const Object* element) const;
    static int32_t EmptySlotKey(const Object* element);

    Ptr<PassiveSkillTrainingDataSetModel> m_PassiveSkillTrainingDataSet;
    Ptr<ServerTime> m_ServerTime;
    Ptr<MonsterList> m_MountMonsters;
    Ptr<SlotList> m_MountMonsterSkillSlots;
    Ptr<CharacterList> m_Characters;
    std::vector<Ptr<UserMountMonsterModel>> m_BaseUserMountMonsters;
    std::string m_SelectedUserMountMonsterId;
    std::vector<Ptr<UserCharacterModel>> m_BaseUserCharacters;
    Ptr<ISortUI<SelectedUserMountMonsterModel>> m_MonsterSortUI;
    Ptr<ISortUI<UserCharacterModel>> m_CharacterSortUI;
};

} // namespace Velk
