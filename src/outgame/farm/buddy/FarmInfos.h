#pragma once

#include "data/RecordViews.h"
#include "outgame/farm/FarmAssignedStatus.h"

namespace Velk {

struct CharacterModel;
struct MonsterModel;
struct MountMonsterModel;
struct OptionMonsterModel;
struct PlayableCharacterModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
class UIModelRenderData;

/// An owned character as the farm lists it. Its status holds only whether it is in a party and in a skill training.
class FarmCharacterInfo : public Object, public IEditFarmAssignedStatus {
public:
    FarmCharacterInfo() = default;
    explicit FarmCharacterInfo(Ptr<UserCharacterModel> character);

    void Set(int32_t deckNo) override;
    void Unset() override;

    Ptr<UserCharacterModel> UserCharacter;
    /// The character's playable master record.
    Ptr<PlayableCharacterModel> PlayableCharacter;
    Ptr<CharacterModel> Character;
    Ptr<FarmAssignedStatus> AssignedStatus = Make<FarmAssignedStatus>();
    /// When its deck placement changes.
    Action<Ptr<FarmCharacterInfo>> onValueChanged;
};

/// An owned companion as the farm lists it, with how busy it is.
class FarmOptionMonsterInfo : public Object, public IEditFarmAssignedStatus {
public:
    FarmOptionMonsterInfo() = default;
    explicit FarmOptionMonsterInfo(Ptr<UserOptionMonsterModel> monster);

    /// Reads its assignment from the registry again.
    void UpdateTrainingFlag();
    /// What a model renderer shows for it: its master record.
    Ptr<UIModelRenderData> CreateRenderData() const;
    void Set(int32_t deckNo) override;
    void Unset() override;

    Ptr<UserOptionMonsterModel> UserOptionMonster;
    Ptr<OptionMonsterModel> OptionMonster;
    Ptr<MonsterModel> Monster;
    Ptr<FarmAssignedStatus> AssignedStatus = Make<FarmAssignedStatus>();
    /// When its deck placement changes.
    Action<Ptr<FarmOptionMonsterInfo>> onValueChanged;
};

/// An owned mount monster as the farm lists it, with how busy it is and whether the farm still trains it. The sorts
/// and filters read its owned record.
class FarmMountMonsterInfo : public Object, public IEditFarmAssignedStatus, public IHasSortFilterTargetModel {
public:
    FarmMountMonsterInfo() = default;
    /// Reads the monster's master records and its assignment from the registry.
    explicit FarmMountMonsterInfo(Ptr<UserMountMonsterModel> monster);

    /// Places it on a farm deck unless it is on one, and tells so.
    void Set(int32_t deckNo) override;
    /// Takes it off its farm deck, if it is on one, and tells so.
    void Unset() override;
    /// Tells nobody: the owner of the list sets it before the list is shown.
    void UpdateGrowLimitFlag(bool isGrowLimit) { m_IsGrowLimit = isGrowLimit; }
    bool IsGrowLimit() const { return m_IsGrowLimit; }
    Ptr<Object> GetModel() const override;

    Ptr<UserMountMonsterModel> UserMountMonster;
    Ptr<MountMonsterModel> MountMonster;
    Ptr<MonsterModel> Monster;
    Ptr<FarmAssignedStatus> AssignedStatus = Make<FarmAssignedStatus>();
    /// When its deck placement changes.
    Action<Ptr<FarmMountMonsterInfo>> onValueChanged;

private:
    bool m_IsGrowLimit = false;
};

} // namespace Velk
