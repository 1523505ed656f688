#pragma once

#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"

namespace Velk {

/// The party and training badges of a mount monster's thumbnail in a list that picks one for a farm slot or a
/// breeding; the all-parameters badge never shows there. No status shows no badge.
class FarmBuddyAssignThumbnailBadgeStatus final : public Object, public IThumbnailAssignBadgeStatus {
public:
    explicit FarmBuddyAssignThumbnailBadgeStatus(Ptr<FarmAssignedStatus> status) : m_Status(std::move(status)) {}

    bool IsAssignedParty() const override { return m_Status && m_Status->IsAssignedParty(); }
    bool IsAssignedTraining() const override { return m_Status && m_Status->IsAssignedTraining(); }
    bool IsParameterAllMax() const override { return false; }

private:
    Ptr<FarmAssignedStatus> m_Status;
};

} // namespace Velk
