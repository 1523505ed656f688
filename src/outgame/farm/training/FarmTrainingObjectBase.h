#pragma once

#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

/// A farm building's training object: the monster that trains on it, its moving part and the viewpoint it is seen
/// from.
class FarmTrainingObjectBase : public Component {
public:
    /// Where the viewing camera stands; the x of its local scale is the camera's field of view in degrees.
    Handle<Transform> CameraNode() const {
        VELK_PENDING("FarmTrainingObjectBase::CameraNode");
        return nullptr;
    }
    /// Puts the training monster back on its place, facing the way of that place.
    void ResetCharactersPosition() { VELK_PENDING("FarmTrainingObjectBase::ResetCharactersPosition"); }
    /// Starts the training routine again from its beginning.
    void StartTraining() { VELK_PENDING("FarmTrainingObjectBase::StartTraining"); }
    /// Stops the training and releases what the object holds.
    void Release() { VELK_PENDING("FarmTrainingObjectBase::Release"); }
    /// Shows or hides the training monster.
    void SetActiveCharacters(bool /*active*/) { VELK_PENDING("FarmTrainingObjectBase::SetActiveCharacters"); }

private:
    VELK_REFLECT(FarmTrainingObjectBase);
};

} // namespace Velk
