#pragma once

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

/// An owned mount monster as the farm lists it.
class FarmMountMonsterInfo : public Object {
public:
    Ptr<UserMountMonsterModel> UserMountMonster;
};

} // namespace Velk
