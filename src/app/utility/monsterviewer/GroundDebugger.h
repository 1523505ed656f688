#pragma once

#include "engine/physics/Physics.h"

namespace Velk::Debugs {

/// Lists what lies below its object, once each time `m_Fire` is set.
class GroundDebugger final : public Component {
public:
    struct Info {
        Handle<SceneObject> sceneObject;
    };

    void Fire();
    const std::vector<Info>& InfoList() const { return m_InfoList; }

private:
    VELK_REFLECT(GroundDebugger);
    void UpdateStep() override;

    bool m_Fire = false;
    std::array<RaycastHit, 10> m_RaycastHits;
    std::vector<Info> m_InfoList;
};

} // namespace Velk::Debugs
