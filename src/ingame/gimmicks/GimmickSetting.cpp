/*
 * Carries a gimmick record into the component that stands for it, and packs scene or quest numbers
 * into its 64-bit id. The base setting copies id, area and effects; the damage area then sizes its
 * box from parameters read in between. Area placement works on the record alone.
 */
#include "ingame/gimmicks/GimmickSetting.h"

#include "data/gimmicks/GimmickModel.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "ingame/gimmicks/GimmickParamText.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Velk {

VELK_REGISTER(GimmickSetting) {
    VELK_FIELDS(m_DefaultEnable);
}
VELK_REGISTER(StartPointGimmickSetting) {}
VELK_REGISTER(PositionNodeGimmickSetting) {}
VELK_REGISTER(ObstacleGimmickSetting) {}
VELK_REGISTER(DamageAreaGimmickSetting) {}

uint64_t GimmickSetting::GetGimmickID(uint64_t sceneId, int32_t localId) {
    // Scene 12 with local id 34 gives 12000034; GetLocalID gets 34 back only while local ids stay
    // below 1000000.
    return sceneId * ID_THRESHOLD + static_cast<uint64_t>(localId);
}

uint64_t GimmickSetting::GetQuestGimmickID(int32_t questId, int32_t floor, int32_t localId) {
    // Quest 7, floor 3 gives 703; floor 100 would run into the next quest's floor 0.
    const uint64_t questFloor = static_cast<uint64_t>(questId) * FLOOR_THRESHOLD + static_cast<uint64_t>(floor);
    return questFloor * ID_THRESHOLD + static_cast<uint64_t>(localId);
}

void GimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    m_Model = model;
    m_Id = model->GimmickId;
    m_AreaId = model->AreaId;
    m_AdditionalEffectIds = {};
    std::size_t slot = 0;
    // Ids of zero or less take no slot, so 0, 5, -1, 8 is stored as 5, 8, 0; positive ids after
    // the third are dropped.
    for (const int32_t effectId : model->AdditionalEffectIds) {
        if (effectId <= 0)
            continue;
        if (slot == m_AdditionalEffectIds.size())
            break;
        m_AdditionalEffectIds[slot++] = effectId;
    }
}

const std::string& GimmickSetting::ParamTextOf(const GimmickModel& model) {
    return model.Param;
}

void GimmickSetting::ReleaseMapIcon() {
    if (m_MapIcon)
        m_MapIcon->Clear();
    m_MapIcon = nullptr;
}

void ObstacleGimmickSetting::SetVisible(bool visible) {
    if (IsDestroyed())
        return;
    // The renderers are gathered once, inactive children included, so children added later are not
    // reached.
    if (!m_HasRenderers) {
        m_Renderers = GetComponentsInChildren<MeshRenderer>(Inactive::Include);
        m_HasRenderers = true;
    }
    for (const Handle<MeshRenderer>& renderer : m_Renderers) {
        if (renderer)
            renderer->SetEnabled(visible);
    }
}

void DamageAreaGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    // Must come first, as it fills the parameters that Range is read from.
    GimmickSettingOf::SetGimmickModel(model);
    m_BoxCollider = GetComponent<Engine::BoxCollider>();
    if (m_BoxCollider)
        m_BoxCollider->SetSize(m_Param->Range);
}

namespace {

/// Whole right angles exactly; any other angle through a rotation.
Vector3 TurnAboutY(Vector3 point, int32_t angle) {
    // The double remainder brings negative angles into 0 to 359: -90 becomes 270.
    switch ((angle % 360 + 360) % 360) {
    case 0:
        return point;
    case 90:
        return {point.z, point.y, -point.x};
    case 180:
        return {-point.x, point.y, -point.z};
    case 270:
        return {-point.z, point.y, point.x};
    default:
        return Quaternion::Euler(0, static_cast<float>(angle), 0) * point;
    }
}

} // namespace

void GimmickModelExtensions::UpdateAreaTransform(GimmickModel& model, Vector3 areaPosition, int32_t areaAngleY) {
    // The offset turns before the area's position is added: (0, 0, 2) in an area at (10, 0, 0)
    // turned by 90 lands at (12, 0, 0).
    const Vector3 turned = TurnAboutY(model.RelativePosition, areaAngleY);
    const Vector3 rotation = model.RelativeRotation;
    model.UpdatePositioningCache(areaPosition + turned,
                                 {rotation.x, rotation.y + static_cast<float>(areaAngleY), rotation.z});
}

} // namespace Velk
