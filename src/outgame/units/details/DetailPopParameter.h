#pragma once

#include "data/party/PartyEnums.h"

namespace Velk {

class BreedingResultPassiveSkill;
class BreedingResultPlayerSkill;
class IHasAccessoryDetail;
class IHasOptionMonsterDetail;
class IHasWeaponDetail;
class MountMonsterInfo;
class UserCharacterInfo;
struct MonsterPlayerSkillModel;
struct MountMonsterBornResultModel;
struct MountMonsterModel;
struct PassiveSkillStatusModel;
struct UserMountMonsterModel;

/// Which buttons a detail popup offers. The left cover alone reads `showLeftButtons` and `isExistZoom`;
/// `isExistDisease` and `isExistGachaShowcaseCaution` are carried for the popups that come to read them.
class DetailPopParameterBase : public Object {
public:
    /// From the gacha showcase: no home, no favourite, and the showcase's caution.
    void SetupForGachaShowcaseDetail();

    bool showLeftButtons = false;
    bool isExistHome = true;
    bool isExistZoom = false;
    bool isExistChangeNickName = true;
    bool isExistFavorite = true;
    bool isExistGenerationDiagram = false;
    bool isExistDisease = false;
    bool isExistGachaShowcaseCaution = false;
};

/// What a detail popup is opened with: the things it pages through and the one shown first. A list screen above the
/// opener may put its whole list in before the popup opens.
template <class T>
class DetailPopParameter : public DetailPopParameterBase {
public:
    /// The entry at `initialIndex`; none without a list, or when the index lies outside it.
    T Info() const {
        if (!infoList || initialIndex < 0 || static_cast<std::size_t>(initialIndex) >= infoList->size())
            return T{};
        return (*infoList)[static_cast<std::size_t>(initialIndex)];
    }
    /// Makes the list that one thing alone.
    void SetInfo(T value) {
        infoList = std::vector<T>{std::move(value)};
        initialIndex = 0;
    }

    std::optional<std::vector<T>> infoList;
    int32_t initialIndex = 0;
};

/// The entry that a paged detail reports as shown last, as itself or as its detail interface; none for another kind.
template <class TInfo, class TDetail>
Ptr<TInfo> ReportedInfo(const Value& value) {
    if (value.Is<Ptr<TInfo>>())
        return value.As<Ptr<TInfo>>();
    if (value.Is<Ptr<TDetail>>())
        return value.As<Ptr<TDetail>>().template As<TInfo>();
    return nullptr;
}

class DetailPopParameterCharacter final : public DetailPopParameter<Ptr<UserCharacterInfo>> {
public:
    DetailPopParameterCharacter();
};

class DetailPopParameterMountMonster final : public DetailPopParameter<Ptr<MountMonsterInfo>> {
public:
    DetailPopParameterMountMonster();

    /// Whether the monster's favourite mark has changed since the opener built the parameter; openers ask after the
    /// popup has finished, to refresh their lists' marks.
    bool IsUpdateFavorite() const;

    std::vector<int32_t> LevelupPassiveSkillIds;
    std::vector<int32_t> RarePassiveSkillIds;
    /// The abilities and player skills of a monster just born, with what is new about them.
    std::vector<Ptr<BreedingResultPassiveSkill>> BreedingResultPassiveSkills;
    std::vector<Ptr<BreedingResultPlayerSkill>> BreedingResultPlayerSkills;
    /// The breeding result that the popup shows a just-born monster of, with its two parents.
    Ptr<MountMonsterBornResultModel> BornResult;
    std::vector<Ptr<UserMountMonsterModel>> Parents;
    bool IsPrevFavorite = false;
    /// Once the popup's status layout has loaded.
    Action<> OnLoadUI;
    Action<> OnComplete;
    /// When set, closing the popup calls this instead of completing it.
    Action<> ReplaceClose;
};

class DetailPopParameterOptionMonster final : public DetailPopParameter<Ptr<IHasOptionMonsterDetail>> {
public:
    DetailPopParameterOptionMonster();

    OptionMonsterStandType standType = OptionMonsterStandType::None;
    Action<> OnComplete;
};

class DetailPopParameterWeapon final : public DetailPopParameter<Ptr<IHasWeaponDetail>> {
public:
    DetailPopParameterWeapon();

    Action<> OnComplete;
};

class DetailPopParameterAccessory final : public DetailPopParameter<Ptr<IHasAccessoryDetail>> {
public:
    DetailPopParameterAccessory();

    int32_t accessoryNo = 0;
    Action<> OnComplete;
};

/// The egg of a breeding: the monster it will give and its breed count.
class DetailPopParameterMysteriousEgg final : public DetailPopParameter<bool> {
public:
    Ptr<MountMonsterModel> MountMonster;
    int32_t BreedCount = 0;
    std::vector<Ptr<PassiveSkillStatusModel>> PassiveSkills;
    std::vector<Ptr<MonsterPlayerSkillModel>> FlickSkills;
    std::vector<int32_t> LevelupChancePassiveSkillIds;
    std::vector<int32_t> LevelupChanceFlickSkillIds;
};

} // namespace Velk
