/*
 * Casts a ray straight down from the object against the water and ground layers and keeps the
 * objects hit, replacing the former list.
 */
#include "app/utility/monsterviewer/GroundDebugger.h"

#include "engine/render/renderers/DebugLine.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"

namespace Velk::Debugs {
namespace {

constexpr float PROBE_LIFT = 0.001f;
constexpr float PROBE_LENGTH = 100;
constexpr float PROBE_LINE_SECONDS = 0.1f;
constexpr QueryFilter GROUND = {.layerMask = 1 << LayerDefine::Water | 1 << LayerDefine::Ground, .hitTriggers = false};

} // namespace

VELK_REGISTER(GroundDebugger) {
    VELK_FIELDS(m_Fire);
    VELK_METHODS(Fire);
}

void GroundDebugger::UpdateStep() {
    // Resets the flag while reading it, so one setting fires once.
    if (std::exchange(m_Fire, false))
        Fire();
}

void GroundDebugger::Fire() {
    // Starts slightly above the object, so that a surface exactly at its height lies ahead of the
    // ray.
    const Ray down(GetTransform()->Position() + Vector3::Up() * PROBE_LIFT, Vector3::Down());
    DrawDebugLine(down.origin, down.GetPoint(PROBE_LENGTH), Color::Cyan(), PROBE_LINE_SECONDS);
    const int count = Physics::Raycast(down, m_RaycastHits, PROBE_LENGTH, GROUND);
    m_InfoList.clear();
    // Entries past count may be left over from an earlier cast.
    for (const RaycastHit& hit : std::span(m_RaycastHits).first(count))
        m_InfoList.push_back({hit.collider->GetSceneObject()});
}

} // namespace Velk::Debugs
