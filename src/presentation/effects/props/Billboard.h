#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

/// Turns its object to face a target. A vertical one stays upright.
class Billboard : public Component {
public:
    VELK_MEMBER_ENUM(BillboardType, Normal = 0, Vertical = 1);

    void UpdateRotation(const Transform& target);

    BillboardType type = BillboardType::Normal;
    /// The main camera unless set.
    Handle<Transform> targetTrans;

private:
    void AfterFrameStep() override;
};

} // namespace Velk
