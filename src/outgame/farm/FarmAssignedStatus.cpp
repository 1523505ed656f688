/*
 * Works out how busy a unit or building is by scanning the user's party units, skill trainings and
 * farm mount monsters in the registry, and keeps the answers as flags. The UpdateAssignedStatus
 * overloads refresh different subsets: the character and mount monster ones leave the deck fields
 * alone, while the option monster and building ones go through InnerUpdate, which overwrites them.
 * Set and Unset write the deck placement directly, and the thumbnail badge is derived from the
 * stored flags, so an update has to come before it is read.
 */
#include "outgame/farm/FarmAssignedStatus.h"

#include "data/characters/UserCharacterModel.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/SkillTrainingRecords.h"

namespace Velk {
namespace {

/// Whether some party unit of the current user passes the test.
template <class Test>
bool InMyParty(Test test) {
    const std::string me = UserManager::GetMyUserId();
    // The owner is compared before the test runs, so the test sees only units of the current user.
    for (const Ptr<UserPartyUnitModel>& unit : Database::I().UserPartyUnits())
        if (std::string_view(unit->UserId) == me && test(*unit))
            return true;
    return false;
}

/// Whether the first running skill training of the unit is found.
template <class Test>
bool InSkillTraining(Test test) {
    for (const Ptr<UserSkillTrainingModel>& training : Database::I().UserSkillTrainings())
        if (training->IsTraining && test(*training))
            return true;
    return false;
}

} // namespace

void FarmAssignedStatus::Set(int32_t deckNo) {
    m_IsAssignedDeck = true;
    m_AssignedDeckNo = deckNo;
}

void FarmAssignedStatus::Unset() {
    m_IsAssignedDeck = false;
    m_AssignedDeckNo = 0;
}

bool FarmAssignedStatus::GetAssignedStatusUserUnit(const UserCharacterModel& character) {
    const std::string_view id = character.UserCharacterId;
    return InMyParty(
        [id](const UserPartyUnitModel& unit) { return unit.IsExistUserChara() && unit.UserCharacterId == id; });
}

bool FarmAssignedStatus::GetAssignedSkillTraining(const UserCharacterModel& character) {
    const std::string_view id = character.UserCharacterId;
    return InSkillTraining([id](const UserSkillTrainingModel& training) { return training.UserCharacterId == id; });
}

bool FarmAssignedStatus::UpdateAssignedStatus(const UserCharacterModel& character) {
    m_IsAssignedParty = GetAssignedStatusUserUnit(character);
    m_IsSkillTraining = GetAssignedSkillTraining(character);
    return false;
}

// Parameter maximum comes from the monster itself; the other three flags are looked up by its id.
// Flags without a match are set to false, so an earlier true does not linger.
bool FarmAssignedStatus::UpdateAssignedStatus(const UserMountMonsterModel& monster) {
    const std::string_view id = monster.UserMountMonsterId;
    m_IsAssignedParty = InMyParty(
        [id](const UserPartyUnitModel& unit) { return unit.UserMountMonster() && unit.UserMountMonsterId == id; });
    m_IsAssignedTraining =
        std::ranges::any_of(Database::I().UserFarmMountMonsters(), [id](const Ptr<UserFarmMountMonsterModel>& slot) {
            return std::string_view(slot->UserMountMonsterId) == id;
        });
    m_IsSkillTraining =
        InSkillTraining([id](const UserSkillTrainingModel& training) { return training.UserMountMonsterId == id; });
    m_IsParameterAllMax = monster.IsMaxParameterLevel();
    return false;
}

// Either side counts as being in the party. Passing no building status clears the deck placement,
// so after Set(3) this returns true and leaves deck number 0; a second call returns false.
bool FarmAssignedStatus::UpdateAssignedStatus(const UserOptionMonsterModel& monster) {
    const std::string_view id = monster.UserOptionMonsterId;
    return InnerUpdate(std::nullopt, InMyParty([id](const UserPartyUnitModel& unit) {
                           return unit.LeftUserOptionMonsterId == id || unit.RightUserOptionMonsterId == id;
                       }));
}

bool FarmAssignedStatus::UpdateAssignedStatus(const UserFarmBuildingModel& /*building*/) {
    return InnerUpdate(std::nullopt, false);
}

// The old deck flag has to be read before it is overwritten, since the result compares the two.
// Farm training, skill training and the parameter maximum keep their values.
bool FarmAssignedStatus::InnerUpdate(const std::optional<BuildingAssignedStatus>& status, bool isAssignedParty) {
    const bool before = m_IsAssignedDeck;
    m_IsAssignedDeck = status.has_value();
    m_IsTraining = status ? status->IsTraining : false;
    m_AssignedDeckNo = status ? status->BuildingNo : 0;
    m_IsAssignedParty = isAssignedParty;
    return before != m_IsAssignedDeck;
}

// Only the party and farm training flags count here; a skill training or a deck placement gives no
// badge of its own.
ThumbnailBadgeType FarmAssignedStatus::CovertToThumbnailBadgeType() const {
    if (m_IsAssignedParty)
        return m_IsAssignedTraining ? ThumbnailBadgeType::AssignedPartyAndAssignedFarm
                                    : ThumbnailBadgeType::AssignedParty;
    return m_IsAssignedTraining ? ThumbnailBadgeType::AssignedTraining : ThumbnailBadgeType::None;
}

} // namespace Velk
