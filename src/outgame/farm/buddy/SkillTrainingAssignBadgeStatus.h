#pragma once

#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"

namespace Velk {

/// The badges of a thumbnail in the list of monsters to teach: in a party or in a farm slot, as the monster stood when
/// the thumbnail was set up; the all-parameters badge never shows there.
class SkillTrainingAssignBadgeStatus final : public Object, public IThumbnailAssignBadgeStatus {
public:
    explicit SkillTrainingAssignBadgeStatus(const UserMountMonsterModel& monster) {
        m_Status->UpdateAssignedStatus(monster);
    }

    bool IsAssignedParty() const override { return m_Status->IsAssignedParty(); }
    bool IsAssignedTraining() const override { return m_Status->IsAssignedTraining(); }
    bool IsParameterAllMax() const override { return false; }

private:
    const Ptr<FarmAssignedStatus> m_Status = Make<FarmAssignedStatus>();
};

} // namespace Velk
