#pragma once

#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct UserCharacterModel;
struct UserFarmBuildingModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;

/// What a unit on a farm deck or building slot can be told.
class IEditFarmAssignedStatus {
public:
    virtual ~IEditFarmAssignedStatus() = default;
    virtual void Set(int32_t deckNo) = 0;
    virtual void Unset() = 0;
};

/// Whether a unit on a farm deck trains there, and on which deck.
struct BuildingAssignedStatus {
    bool IsTraining = false;
    int32_t BuildingNo = 0;
};

/// A building the player owns, and whether some building position of a farm holds it.
class FarmAssignBuilding final : public Object {
public:
    FarmAssignBuilding(Ptr<UserFarmBuildingModel> model, bool isAssigned)
        : Model(std::move(model)), IsAssigned(isAssigned) {}

    Ptr<UserFarmBuildingModel> Model;
    bool IsAssigned = false;
};

/// How busy one unit is: in a party, training on the farm, in a skill training, placed on a farm deck, or with every
/// parameter at its maximum. It is read from the registry when updated; nothing follows the registry afterwards.
class FarmAssignedStatus final : public Object, public IEditFarmAssignedStatus, public IThumbnailAssignBadgeStatus {
public:
    void Set(int32_t deckNo) override;
    void Unset() override;

    bool IsAssignedParty() const override { return m_IsAssignedParty; }
    bool IsAssignedTraining() const override { return m_IsAssignedTraining; }
    bool IsParameterAllMax() const override { return m_IsParameterAllMax; }
    bool IsTraining() const { return m_IsTraining; }
    bool IsAssignedDeck() const { return m_IsAssignedDeck; }
    int32_t AssignedDeckNo() const { return m_AssignedDeckNo; }
    bool IsSkillTraining() const { return m_IsSkillTraining; }
    void SetSkillTraining(bool isSkillTraining) { m_IsSkillTraining = isSkillTraining; }

    /// Each answers whether the deck placement changed; a character and a mount monster never change it.
    bool UpdateAssignedStatus(const UserCharacterModel& character);
    bool UpdateAssignedStatus(const UserMountMonsterModel& monster);
    bool UpdateAssignedStatus(const UserOptionMonsterModel& monster);
    bool UpdateAssignedStatus(const UserFarmBuildingModel& building);

    /// Whether a party of the current user holds the character.
    static bool GetAssignedStatusUserUnit(const UserCharacterModel& character);
    /// Whether the character is in a running skill training.
    static bool GetAssignedSkillTraining(const UserCharacterModel& character);

    /// The thumbnail badge of the party and training marks.
    ThumbnailBadgeType CovertToThumbnailBadgeType() const;

private:
    bool InnerUpdate(const std::optional<BuildingAssignedStatus>& status, bool isAssignedParty);

    bool m_IsTraining = false;
    bool m_IsAssignedDeck = false;
    int32_t m_AssignedDeckNo = 0;
    bool m_IsAssignedParty = false;
    bool m_IsParameterAllMax = false;
    bool m_IsAssignedTraining = false;
    bool m_IsSkillTraining = false;
};

} // namespace Velk
