#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/party/PartyEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A character with its equipment, monsters and flick skills. An id that is empty or absent means an empty place.
struct UserPartyUnitModel final : Model {
    static constexpr int32_t OPTION_MONSTER_NUM = 2;
    static constexpr int32_t ACCESSORY_NUM = 2;

    WireString UserId;
    WireString UserPartyUnitId;
    WireString UserPartyId;
    int32_t No = 0;
    WireString UserCharacterId;
    WireString UserWeaponId;
    WireString UserAccessory1Id;
    WireString UserAccessory2Id;
    WireString UserMountMonsterId;
    WireString LeftUserOptionMonsterId;
    WireString RightUserOptionMonsterId;
    WireArray<Ptr<PlayerSkillSlotModel>> PlayerSkillSlots;
    /// The ids under which its actors are created in play.
    int32_t UniquePlayerId = 0;
    int32_t UniqueLeftOptionMonsterId = 0;
    int32_t UniqueRightOptionMonsterId = 0;
    int32_t CombatPower = 0;

    Ptr<UserPartyModel> UserParty() const;
    Ptr<UserCharacterModel> UserCharacter() const;
    Ptr<UserWeaponModel> UserWeapon() const;
    Ptr<UserAccessoryModel> UserAccessory1() const;
    Ptr<UserAccessoryModel> UserAccessory2() const;
    Ptr<UserMountMonsterModel> UserMountMonster() const;
    Ptr<UserOptionMonsterModel> LeftUserOptionMonster() const;
    Ptr<UserOptionMonsterModel> RightUserOptionMonster() const;

    bool HasLeftOptionMonster() const { return !LeftUserOptionMonsterId.empty(); }
    bool HasRightOptionMonster() const { return !RightUserOptionMonsterId.empty(); }

    /// Index 1 is the right-hand monster or the second accessory; any other index, and `None`, is the first place.
    Ptr<UserOptionMonsterModel> GetOptionMonster(int32_t index) const;
    Ptr<UserOptionMonsterModel> GetOptionMonster(OptionMonsterStandType standType) const;
    WireString GetOptionMonsterId(OptionMonsterStandType standType) const;
    void SetOptionMonsterId(WireString id, OptionMonsterStandType standType);
    Ptr<UserAccessoryModel> GetAccessory(int32_t index) const;
    WireString GetAccessoryId(int32_t index) const;
    void SetAccessoryId(WireString id, int32_t index);
    std::vector<Ptr<UserAccessoryModel>> CreateAccessoryArray() const;

    ElementalType GetMainElementalType() const;

    /// -1 without a character.
    int32_t GetCharacterId() const;
    bool IsExistUserChara() const { return GetCharacterId() > 0; }
    Ptr<MountMonsterModel> GetMountMonsterOrDefault() const;
    Ptr<MountMonsterModel> GetDefaultMoumon() const;

    /// Takes over the contents of `other` and shares its slots, but keeps its own identity and place. Tells nobody.
    void UpdateUnitElement(const Ptr<UserPartyUnitModel>& other);

    /// Empties every place. The slots keep their directions.
    void ClearData();

    /// Whether every place and every flick skill is the same. Ranks and levels are not compared.
    bool EqualsElements(const Ptr<UserPartyUnitModel>& other) const;

    /// Whether both units have the same thing in the same place.
    bool ExistEquals(const Ptr<UserPartyUnitModel>& other) const;

    /// The skills that the mount monster brings, each once.
    std::vector<int32_t> GetFlickSkillIdsBelongingTo() const;

    /// The inputs that have a skill, each with the skill's rank.
    std::vector<std::pair<ComboCommandType, int32_t>> GetCommandTypesAssigned() const;

    /// Takes the skills out of the slots. A unit that has a character and no slots gets its four.
    void ResetSkillSlot();
};

/// A unit as a party edit sends it.
struct UserPartyUnitDesignModel final : Model {
    WireString UserPartyUnitId;
    WireString UserCharacterId;
    WireString UserWeaponId;
    WireString UserAccessory1Id;
    WireString UserAccessory2Id;
    WireString UserMountMonsterId;
    WireString LeftUserOptionMonsterId;
    WireString RightUserOptionMonsterId;
    int32_t FlickForwardSkillId = 0;
    int32_t FlickLeftSkillId = 0;
    int32_t FlickRightSkillId = 0;
    int32_t FlickBackSkillId = 0;

    static Ptr<UserPartyUnitDesignModel> Create(const Ptr<UserPartyUnitModel>& unit);
};

/// Counts of what a unit did.
struct UserPartyUnitActivityModel final : Model {
    int32_t UserPartyUnitNo = 0;
    WireArray<int32_t> DefeatMapEnemyIds;
    WireArray<int32_t> BreakMapEnemyIds;
    int32_t FlickForwardSkillCount = 0;
    int32_t FlickLeftSkillCount = 0;
    int32_t FlickRightSkillCount = 0;
    int32_t FlickBackSkillCount = 0;
    int32_t LongTapSkillCount = 0;
    int32_t LeftOptionMonsterSkillCount = 0;
    int32_t RightOptionMonsterSkillCount = 0;
};

/// The passive skills that each member of a unit may use in a quest.
struct UnitAdditionalDataModel final : Model {
    WireString UserPartyUnitId;
    Ptr<UserCharacterAdditionalDataModel> UserCharacterAdditionalData;
    Ptr<UserMountMonsterAdditionalDataModel> UserMountMonsterAdditionalData;
    Ptr<UserWeaponAdditionalDataModel> UserWeaponAdditionalData;
    WireArray<Ptr<UserOptionMonsterAdditionalDataModel>> UserOptionMonsterAdditionalDataList;
    WireArray<Ptr<UserAccessoryAdditionalDataModel>> UserAccessoryAdditionalDataList;

    Ptr<UserPartyUnitModel> UserPartyUnit() const;
};

} // namespace Velk
