#pragma once

#include "outgame/farm/FarmAssignedStatus.h"

namespace Velk {

struct PlayableCharacterModel;
struct UserCharacterModel;
struct UserMountMonsterModel;

/// An owned character as the farm lists it.
class FarmCharacterInfo : public Object {
public:
    Ptr<UserCharacterModel> UserCharacter;
    /// The character's playable master record.
    Ptr<PlayableCharacterModel> PlayableCharacter;
};

/// An owned mount monster as the farm lists it, with how busy it is and whether the farm still trains it.
class FarmMountMonsterInfo : public Object {
public:
    FarmMountMonsterInfo() = default;
    /// Reads the monster's assignment from the registry.
    explicit FarmMountMonsterInfo(Ptr<UserMountMonsterModel> monster);

    /// Places it on a farm deck unless it is on one, and tells so.
    void Set(int32_t deckNo);
    /// Takes it off its farm deck, if it is on one, and tells so.
    void Unset();
    void UpdateGrowLimitFlag(bool isGrowLimit) { m_IsGrowLimit = isGrowLimit; }
    bool IsGrowLimit() const { return m_IsGrowLimit; }

    Ptr<UserMountMonsterModel> UserMountMonster;
    Ptr<FarmAssignedStatus> AssignedStatus = Make<FarmAssignedStatus>();
    /// When its deck placement changes.
    Action<Ptr<FarmMountMonsterInfo>> onValueChanged;

private:
    bool m_IsGrowLimit = false;
};

} // namespace Velk
