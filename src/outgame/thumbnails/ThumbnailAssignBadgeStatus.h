#pragma once

namespace Velk {

/// The assignment state that a thumbnail's assignment badge shows.
class IThumbnailAssignBadgeStatus {
public:
    virtual ~IThumbnailAssignBadgeStatus() = default;
    virtual bool IsAssignedParty() const = 0;
    virtual bool IsAssignedTraining() const = 0;
    virtual bool IsParameterAllMax() const = 0;
};

} // namespace Velk
