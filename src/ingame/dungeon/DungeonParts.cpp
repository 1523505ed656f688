/*
 * Runs one placed dungeon part in the scene: its map faders, teleport point, start point, renderer
 * switching and extra behaviours. Creation gathers the behaviours, then puts the part and its
 * faders into the same blank state that destruction returns them to. Fade setup builds on shared
 * state: SetFadeParam picks the part's own param, SetupMapFaderSelf writes it to the faders' end
 * side, and SetupMapFader then works in the params of the gates, blending with what the faders
 * already hold. Blended params are scene objects that the part owns until ResetFaders destroys
 * them.
 */
#include "ingame/dungeon/DungeonParts.h"

#include "actors/ai/routes/StaticRouteInfo.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonTeleportCoordinate.h"
#include "ingame/dungeon/DungeonTeleportPoint.h"
#include "ingame/dungeon/DungeonUtils.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "ingame/map/MapSettingFader.h"
#include "ingame/map/MapStartPoint.h"

namespace Velk {

VELK_REGISTER(DungeonPartFadeParam) {
    VELK_FIELDS(m_Type, m_FadeParam);
}
VELK_REGISTER(DungeonParts) {
    VELK_FIELDS(m_PartsData, m_FadeParamSettings, m_WayNodeList, m_IsUseWideFarClip, m_MapFadersRelatedToGateNo);
}
VELK_REGISTER(DungeonPartAdditionalBehaviourBase) {}
VELK_REGISTER(DungeonPartObjectSwitchBehaviour) {
    VELK_FIELDS(m_Objects);
}
VELK_REGISTER(DungeonPartDamageComponent) {
    VELK_FIELDS(m_DamageType);
}
VELK_REGISTER(DungeonTransroomTransitionSetting) {
    VELK_FIELDS(m_DestNode);
}

namespace {

/// The fader's left, in its parent's space.
Vector3 LeftOf(const MapSettingFader& fader) {
    // Turns the local -X axis by the fader's own rotation, so the result can be compared with
    // other offsets in the parent's space.
    return fader.GetTransform()->LocalRotation() * Vector3(-1, 0, 0);
}

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

void DungeonParts::WhenCreated() {
    m_AdditionalBehaviours = GetSceneObject()->GetComponents<DungeonPartAdditionalBehaviourBase>();
    // Initialize has to run before ResetPart: the object switch records its objects' active states
    // there, and ResetBehaviour restores from that record.
    for (const Handle<DungeonPartAdditionalBehaviourBase>& behaviour : m_AdditionalBehaviours)
        behaviour->Initialize();
    ResetPart();
    ResetFaders();
    m_NavInfo = Make<AI::StaticRouteInfo>(m_WayNodeList);
}

void DungeonParts::WhenDestroyed() {
    ResetPart();
    ResetFaders();
}

void DungeonParts::ResetPart() {
    m_InstallData = nullptr;
    // Without a fade param SetupMapFaderSelf does nothing, so a reset part needs SetFadeParam
    // again first.
    m_FadeParam = nullptr;
    for (const Handle<DungeonPartAdditionalBehaviourBase>& behaviour : m_AdditionalBehaviours)
        if (behaviour)
            behaviour->ResetBehaviour();
}

void DungeonParts::ResetFaders() {
    for (const Handle<MapSettingFader>& fader : m_MapFadersRelatedToGateNo) {
        if (!fader)
            continue;
        fader->Reset();
        fader->GetSceneObject()->SetActive(false);
    }
    m_IsActivatedMapFaders = false;
    // The list is emptied as it is walked, so a second reset finds nothing left to destroy. It
    // holds just the params made by blending, never those passed in by a caller.
    for (const Handle<MapSettingFadeParam>& middle : std::exchange(m_MiddleParams, {}))
        if (middle)
            Destroy(middle->GetSceneObject());
}

// The first setting of that type wins, even if its param is null. With no match the previous param
// stays.
void DungeonParts::SetFadeParam(DungeonVisualType visualType) {
    for (const DungeonPartFadeParam& setting : m_FadeParamSettings)
        if (setting.m_Type == visualType) {
            m_FadeParam = setting.m_FadeParam;
            return;
        }
}

// Unlike SetFadeParam, this passes over settings without a param, so a non-null result always
// carries one.
const DungeonPartFadeParam* DungeonParts::GetFadeParamSetting(DungeonVisualType visualType) const {
    for (const DungeonPartFadeParam& setting : m_FadeParamSettings)
        if (setting.m_FadeParam && setting.m_Type == visualType)
            return &setting;
    return nullptr;
}

// Gives both sides of each fader the same param, which leaves no difference to fade between until
// a later setup changes one side.
void DungeonParts::SetDefaultFadeParam(const Handle<MapSettingFadeParam>& param) {
    for (const Handle<MapSettingFader>& fader : m_MapFadersRelatedToGateNo) {
        if (!fader)
            continue;
        fader->SetBeginParam(param);
        fader->SetEndParam(param);
    }
}

void DungeonParts::ActivateMapFaders() {
    if (m_MapFadersRelatedToGateNo.empty())
        return;
    for (const Handle<MapSettingFader>& fader : m_MapFadersRelatedToGateNo)
        if (fader)
            fader->GetSceneObject()->SetActive(true);
    m_IsActivatedMapFaders = true;
}

// Returns null, with nothing changed, when there are no pairs or faders, no model data, or more
// pairs than the model has gates. Otherwise the result points at the part's own fader list, so it
// lives no longer than the part.
const std::vector<Handle<MapSettingFader>>* DungeonParts::SetupMapFader(const std::vector<FadeParamToGate>& pairs) {
    const std::size_t count = pairs.size();
    if (count == 0 || m_MapFadersRelatedToGateNo.empty() || !m_PartsData || !m_PartsData->ModelData() ||
        m_PartsData->ModelData()->Gates().size() < count)
        return nullptr;
    ActivateMapFaders();
    std::vector<Handle<MapSettingFader>>& faders = m_MapFadersRelatedToGateNo;
    const auto blend = [this](const Handle<MapSettingFadeParam>& a, const Handle<MapSettingFadeParam>& b) {
        // Two params give a new one halfway between them; a single one is used as it is, and two
        // nulls give null.
        Handle<MapSettingFadeParam> middle = a && b ? MapSettingFadeParam::Lerp(*a, *b, 0.5f) : (a ? a : b);
        // A param handed in belongs to someone else. Recording it in m_MiddleParams would make
        // ResetFaders destroy it.
        if (middle && middle != a && middle != b) {
            middle->GetSceneObject()->GetTransform()->SetParent(GetTransform());
            m_MiddleParams.push_back(middle);
        }
        return middle;
    };
    // A lone fader serves all the gates, so the side a gate lies on decides which param it sets,
    // not the gate number.
    if (faders.size() == 1) {
        const Handle<MapSettingFader>& fader = faders.front();
        if (!fader)
            return &faders;
        const std::vector<DungeonGateData>& gates = m_PartsData->ModelData()->Gates();
        for (const FadeParamToGate& pair : pairs) {
            if (pair.gateNo < 0 || pair.gateNo >= static_cast<int32_t>(gates.size()))
                continue;
            const Vector3 toGate =
                gates[static_cast<std::size_t>(pair.gateNo)].Position - fader->GetTransform()->LocalPosition();
            // A positive product means the gate is on the fader's left. For an unrotated fader at
            // x = 0, a gate at x = -5 gives (-5) * (-1) = 5 and sets the begin param; a gate at x
            // = 5 gives -5 and sets the end param. Zero counts as the end side. If two gates share
            // a side, the later pair wins.
            if (Dot(toGate, LeftOf(*fader)) > 0)
                fader->SetBeginParam(pair.fadeParam);
            else
                fader->SetEndParam(pair.fadeParam);
            fader->GetSceneObject()->SetActive(true);
        }
        return &faders;
    }
    if (count == 1) {
        const FadeParamToGate& pair = pairs.front();
        const Handle<MapSettingFader>& first = faders.front();
        // Reads the first fader's end param before the loop below overwrites it. Whatever
        // SetupMapFaderSelf or SetDefaultFadeParam put there is therefore half of the blend, and
        // those calls must come first.
        const Handle<MapSettingFadeParam> middle = blend(first ? first->EndParam() : nullptr, pair.fadeParam);
        for (std::size_t index = 0; index < faders.size(); ++index) {
            if (!faders[index])
                continue;
            faders[index]->SetEndParam(middle);
            // With several faders, a fader's index in the list is the number of its gate.
            if (static_cast<int32_t>(index) == pair.gateNo)
                faders[index]->SetBeginParam(pair.fadeParam);
        }
        return &faders;
    }
    if (count == 2) {
        // Both gates meet in one shared middle. With three faders and pairs for gates 0 and 2,
        // faders 0 and 2 begin with their own gate's param, fader 1 keeps its begin param, and all
        // three end at the middle.
        const Handle<MapSettingFadeParam> middle = blend(pairs[0].fadeParam, pairs[1].fadeParam);
        for (std::size_t index = 0; index < faders.size(); ++index) {
            if (!faders[index])
                continue;
            const auto atGate = std::ranges::find(pairs, static_cast<int32_t>(index), &FadeParamToGate::gateNo);
            if (atGate != pairs.end())
                faders[index]->SetBeginParam(atGate->fadeParam);
            faders[index]->SetEndParam(middle);
            faders[index]->GetSceneObject()->SetActive(true);
        }
        return &faders;
    }
    // For three or more pairs nothing is blended: the end params stay as set earlier, and pairs
    // whose gate has no fader are skipped.
    for (const FadeParamToGate& pair : pairs)
        if (pair.gateNo >= 0 && pair.gateNo < static_cast<int32_t>(faders.size()) &&
            faders[static_cast<std::size_t>(pair.gateNo)])
            faders[static_cast<std::size_t>(pair.gateNo)]->SetBeginParam(pair.fadeParam);
    return &faders;
}

void DungeonParts::SetupMapFaderSelf() {
    if (!m_FadeParam || m_MapFadersRelatedToGateNo.empty())
        return;
    ActivateMapFaders();
    for (const Handle<MapSettingFader>& fader : m_MapFadersRelatedToGateNo)
        if (fader)
            fader->SetEndParam(m_FadeParam);
}

bool DungeonParts::HasTeleportPoint() const {
    return m_PartsData && m_PartsData->ModelData() && m_PartsData->ModelData()->HasTeleportPoint();
}

void DungeonParts::CreateTeleportPointObjectIfTeleportExist(const Ptr<SceneObject>& teleportTemplate) {
    if (!teleportTemplate || !HasTeleportPoint())
        return;
    // The object is created once and kept through ResetPart; later calls just initialize it again.
    if (!m_TeleportPointObject) {
        const Handle<Transform>& transform = GetTransform();
        // The model stores the point in the part's space, so it is turned by the part's rotation
        // and then moved by its position.
        const Vector3 position =
            transform->Position() + transform->Rotation() * m_PartsData->ModelData()->TeleportPoint()->Position();
        const Handle<SceneObject> copy = Instantiate(teleportTemplate.Get(), position, Quaternion(), transform);
        m_TeleportPointObject = copy ? copy->GetComponent<DungeonTeleportPointObject>() : nullptr;
    }
    if (m_TeleportPointObject)
        m_TeleportPointObject->Initialize();
}

void DungeonParts::ActivateTeleportPoint() {
    if (m_TeleportPointObject)
        m_TeleportPointObject->Activate();
}

// The first start point gimmick decides the place. Without one, the part's origin and angle are
// used; without install data, the transform's position and angle 0.
Ptr<MapStartPoint> DungeonParts::GetStartPoint() const {
    const Vector3 origin = m_InstallData ? m_InstallData->Position : GetTransform()->Position();
    const int32_t angle = m_InstallData ? m_InstallData->AngleY : 0;
    if (m_PartsData)
        for (const Ptr<GimmickModel>& gimmick : m_PartsData->Gimmicks())
            if (gimmick && gimmick->GimmickType == GimmickType::StartPoint) {
                const Vector3 relative = gimmick->RelativeRotation;
                // The offset turns with the part and the angles add up without wrapping: a part at
                // 270 with a gimmick at 180 gives 450.
                return Make<MapStartPoint>(0, origin + QuaternionByFixedAngle::Rotate(angle, gimmick->RelativePosition),
                                           Vector3(relative.x, static_cast<float>(angle) + relative.y, relative.z));
            }
    return Make<MapStartPoint>(0, origin, Vector3(0, static_cast<float>(angle), 0));
}

void DungeonParts::ResetRendererCache() {
    // The cache is filled once. Renderers that are disabled or on inactive objects at that moment
    // stay out of it, so SetEnableRenderer never switches them on.
    if (m_HasRendererCache)
        return;
    m_HasRendererCache = true;
    for (const Handle<Engine::MeshRenderer>& renderer :
         GetSceneObject()->GetComponentsInChildren<Engine::MeshRenderer>(Inactive::Skip))
        if (renderer->IsEnabled())
            m_RendererCaches.push_back(renderer);
}

void DungeonParts::SetEnableRenderer(bool enable) {
    // The first cached renderer stands for the whole set: if it already has the wanted state, the
    // rest are left alone. Until ResetRendererCache has run, the call has no effect.
    if (m_RendererCaches.empty() || !m_RendererCaches.front() || m_RendererCaches.front()->IsEnabled() == enable)
        return;
    for (const Handle<Engine::MeshRenderer>& renderer : m_RendererCaches)
        if (renderer)
            renderer->SetEnabled(enable);
}

// Extra behaviours

void DungeonPartObjectSwitchBehaviour::Initialize() {
    // Clearing first keeps a repeated call from listing objects twice, but the states recorded are
    // then those of the moment, not of the first call.
    m_ObjectInfos.clear();
    for (const Handle<SceneObject>& object : m_Objects)
        m_ObjectInfos.push_back({object, object && object->IsActiveSelf()});
}

void DungeonPartObjectSwitchBehaviour::ResetBehaviour() {
    for (const ObjectInfo& info : m_ObjectInfos)
        if (info.obj)
            info.obj->SetActive(info.isDefaultActive);
}

// Gives all objects one state, whatever they started with; ResetBehaviour brings back each
// object's own.
void DungeonPartObjectSwitchBehaviour::Set(bool on) {
    for (const Handle<SceneObject>& object : m_Objects)
        if (object)
            object->SetActive(on);
}

} // namespace Velk
