#pragma once

namespace Velk {

struct PlayableCharacterModel;
struct UserCharacterModel;
struct UserMountMonsterModel;

/// Whether a thing shown in a list or a popup belongs to the player.
class IHasMyItemFlag {
public:
    virtual ~IHasMyItemFlag() = default;
    virtual bool IsMyItem() const = 0;
};

/// What a weapon's detail shows; the wrappers of a user weapon and of a master weapon implement it.
class IHasWeaponDetail {
public:
    virtual ~IHasWeaponDetail() = default;
};

/// What an accessory's detail shows; the wrappers of a user accessory and of a master accessory implement it.
class IHasAccessoryDetail {
public:
    virtual ~IHasAccessoryDetail() = default;
};

/// What a companion monster's detail shows; the wrappers of a user option monster and of a master one implement it.
class IHasOptionMonsterDetail {
public:
    virtual ~IHasOptionMonsterDetail() = default;
};

/// A character as the lists and its detail popup hold it: the user's character, or only the master record.
class UserCharacterInfo final : public Object {
public:
    explicit UserCharacterInfo(Ptr<UserCharacterModel> userCharacter);
    /// The master-only form, of a character the player does not have.
    explicit UserCharacterInfo(Ptr<PlayableCharacterModel> playableCharacter);

    Ptr<UserCharacterModel> UserCharacter;
    Ptr<PlayableCharacterModel> PlayableCharacter;
};

/// A mount monster as the lists and its detail popup hold it. One without a monster stands for the empty choice.
class MountMonsterInfo final : public Object, public IHasMyItemFlag {
public:
    MountMonsterInfo() = default;
    explicit MountMonsterInfo(Ptr<UserMountMonsterModel> userMountMonster)
        : UserMountMonster(std::move(userMountMonster)) {}

    /// The monster's owner is the signed-in user.
    bool IsMyItem() const override;

    Ptr<UserMountMonsterModel> UserMountMonster;
};

} // namespace Velk
