#pragma once

#include "actors/movement/FootStepData.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// A footstep of the current player's unit: the effect and sound that the map's footstep table gives for the ground
/// under it and the unit's mount type, at the character or one of its nodes. Other characters, and one in the air,
/// make none.
class FootStepEvent final : public AutoGenerate::FootStepEventAutoGenerate {
public:
    static constexpr Vector3 RAY_OFFSET{0, 0.5f, 0};
    static constexpr float RAY_LENGTH = 1;

    void Begin() override;

    /// The kind of ground of the floor material under the point, read from the sub-mesh that the ray hits; none
    /// where no floor material tells one.
    static std::optional<FootStepData::GroundType> GroundTypeUnder(Vector3 position);

private:
    VELK_REFLECT(FootStepEvent);
};

} // namespace Velk
