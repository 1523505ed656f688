#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Velk {

/// Builds the strongest units from the candidates it is offered, and the skills of a unit's empty slots.
class PartyRecommendor final {
public:
    /// What a recommendation aims for: elements and mount types to leave out, the value to maximise (a
    /// `GenericSortType`; battle power by default) and the quest's entry regulations.
    struct Condition {
        std::vector<ElementalType> ignoreElements;
        std::vector<MountType> ignoreJobs;
        int32_t focusType = 14;
        std::vector<Ptr<QuestEntranceRegulationModel>> QuestRegulations;

        /// Sorts by the focus, highest first, leaving out the ignored elements and mount types.
        SortConditionParameter ConvertToSortCondition() const {
            SortConditionParameter condition;
            condition.priority = static_cast<GenericSortType>(focusType);
            condition.ignoreElementals = ignoreElements;
            condition.ignoreJobs = ignoreJobs;
            condition.IsAscendOrder = false;
            return condition;
        }
    };

    /// Fills `result` with three units built from the candidates, empty where nothing was left; false when the
    /// candidates cannot make a party. Without weapons or accessories none are recommended.
    bool CreateRecommendUnits(const Condition& /*condition*/,
                              const std::vector<Ptr<UserCharacterModel>>& /*characters*/,
                              const std::vector<Ptr<UserMountMonsterModel>>& /*mountMonsters*/,
                              const std::vector<Ptr<UserOptionMonsterModel>>& /*optionMonsters*/,
                              const std::vector<Ptr<UserWeaponModel>>* /*weapons*/,
                              const std::vector<Ptr<UserAccessoryModel>>* /*accessories*/,
                              std::vector<Ptr<UserPartyUnitModel>>& /*result*/) {
        VELK_PENDING("PartyRecommendor::CreateRecommendUnits");
        return false;
    }
    /// Puts the recommended skill into each slot of the unit; unless overriding, only into the empty ones.
    void UpdateToRecommendedUnitSkills(const Ptr<UserPartyUnitModel>& /*targetUnit*/, bool /*isOverrideAlreadySet*/) {
        VELK_PENDING("PartyRecommendor::UpdateToRecommendedUnitSkills");
    }
};

} // namespace Velk
