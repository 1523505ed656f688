/*
 * Answers where a character stands and where a camera goes by reading named marks below a movable
 * rig. Both queries turn or place the rig by the location, find a mark by a name built from the
 * enum arguments, copy what they need of its world transform and put the rig back at the origin.
 * The rig is shared state: a query that left it turned would skew the next character query, which
 * multiplies onto the rig's rotation. Offsets per body size come from a setting loaded on first
 * need. A null rig or location ends a query before anything is written.
 */
#include "episode/stage/EpisodeLayoutHelper.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/content/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/format/Format.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velk {

VELK_REGISTER(EpisodeLocationOffsetParameter) {
    VELK_FIELDS(LocationOffsetZ, CameraOffsetY);
}
VELK_REGISTER(EpisodeLocationOffsetParameterSetting) {
    VELK_FIELDS(Parameters);
}
VELK_REGISTER(EpisodeLocationParameterSetting) {
    VELK_FIELDS(FovLongShot, FovFullShot, FovWaistShot, FovUpShot, FovLegShot, FovChestShot);
}
VELK_REGISTER(EpisodeLayoutHelper) {
    VELK_FIELDS(m_ScenarioObject, m_OffSetParameter);
}

namespace {

using Layout = Episode::AvaterLayoutType;
using CameraLayout = Episode::CameraPresetLayoutType;

/// The ground's layer, 10, alone.
constexpr int GROUND_MASK = 1 << 10;
// The ray starts this far above the position, so ground up to 5 units higher is still found. Of
// the length of 20, 15 remain below the position: one at height 2 is tested from 7 down to -13.
constexpr float GROUND_RAY_LIFT = 5;
constexpr float GROUND_RAY_LENGTH = 20;

/// A camera mark: layout, body size, shot, direction, position and angle codes.
constexpr const char* CAMERA_MARK_FORMAT = "{0}_{1}_{2}_{3}_{4}_{5}";

} // namespace

Ptr<EpisodeLocationOffsetParameterSetting> EpisodeLocationOffsetParameterSetting::Load() {
    return Resources::Load<EpisodeLocationOffsetParameterSetting>(ASSET_PATH);
}

void EpisodeLocationOffsetParameterSetting::LoadAsync(
    const Action<Ptr<EpisodeLocationOffsetParameterSetting>>& onLoaded) {
    const Ptr<AssetRequest> request = Resources::LoadAsync<EpisodeLocationOffsetParameterSetting>(ASSET_PATH);
    // The callback captures the request itself, because it reads the result from it after this
    // function has returned.
    request->WhenDone([onLoaded, request] { onLoaded(request->Result<EpisodeLocationOffsetParameterSetting>()); });
}

const EpisodeLocationOffsetParameter& EpisodeLocationOffsetParameterSetting::GetParameter(
    Episode::AvaterBodySizeType bodySize) const {
    // A negative number would turn into a huge unsigned index here, so the single comparison below
    // rejects both ends.
    const auto index = static_cast<std::size_t>(ToNumber(bodySize));
    if (index >= Parameters.size())
        throw OutOfRangeException("No location offset for the body size " + EnumName(bodySize));
    return Parameters[index];
}

std::string EpisodeLayoutHelper::LayoutGroupName(Layout layout) {
    switch (layout) {
    case Layout::Solo:
        return "ep_rayout_01shot";
    case Layout::Pair:
        return "ep_rayout_02shot";
    case Layout::Trio:
        return "ep_rayout_03shot";
    case Layout::OneOnOne:
        return "ep_rayout_1on1";
    case Layout::OneOnOneOnOne:
        return "ep_rayout_1on1on1";
    case Layout::OneOnTwo:
        return "ep_rayout_1on2";
    case Layout::OneOnThree:
        return "ep_rayout_1on3";
    case Layout::TwoOnTwo:
        return "ep_rayout_2on2";
    case Layout::TwoOnThree:
        return "ep_rayout_2on3";
    }
    // A value outside the listed layouts falls back to the solo group. The strings are lookup keys
    // for the rig's children, so their spelling has to match the object names exactly.
    return "ep_rayout_01shot";
}

std::string EpisodeLayoutHelper::CameraGroupName(CameraLayout cameraLayout) {
    switch (cameraLayout) {
    case CameraLayout::Pair:
        return "cam_02shot";
    case CameraLayout::OneOnOne:
        return "cam_1on1";
    case CameraLayout::Other:
        return "cam_longshot";
    // Solo takes this branch, as does a value that is not listed.
    default:
        return "cam_01shot";
    }
}

std::string EpisodeLayoutHelper::CameraMarkName(CameraLayout cameraLayout, Episode::AvaterBodySizeType bodySize,
                                                Episode::CameraPresetShotType shot,
                                                Episode::CameraPresetDirectionType direction,
                                                Episode::CameraPresetPositionType cameraPosition,
                                                Episode::CameraPresetAngleType angle) {
    using Shot = Episode::CameraPresetShotType;
    using Direction = Episode::CameraPresetDirectionType;
    using Position = Episode::CameraPresetPositionType;
    using Angle = Episode::CameraPresetAngleType;
    const char* layoutCode = "cam_01shot";
    switch (cameraLayout) {
    case CameraLayout::Solo:
        layoutCode = "01s";
        break;
    case CameraLayout::Pair:
        layoutCode = "02s";
        break;
    case CameraLayout::OneOnOne:
        layoutCode = "1on1";
        break;
    case CameraLayout::Other:
        layoutCode = "99s";
        break;
    }
    // A shot outside the cases below keeps the waist shot's code.
    const char* shotCode = "ws";
    switch (shot) {
    case Shot::LongShot:
        shotCode = "ls";
        break;
    case Shot::FullShot:
        shotCode = "fs";
        break;
    case Shot::WaistShot:
        shotCode = "ws";
        break;
    case Shot::UpShot:
        shotCode = "us";
        break;
    case Shot::LegShot:
        shotCode = "leg";
        break;
    case Shot::ChestShot:
        shotCode = "chest";
        break;
    }
    const char* directionCode = direction == Direction::Right ? "r" : direction == Direction::Left ? "l" : "c";
    // A position that is neither right, left nor back counts as the front, "000"; the direction
    // and the angle fall back to "c" and "hzn" in the same way.
    const char* positionCode = cameraPosition == Position::Right  ? "001"
                               : cameraPosition == Position::Left ? "002"
                               : cameraPosition == Position::Back ? "003"
                                                                  : "000";
    const char* angleCode = angle == Angle::Low ? "low" : angle == Angle::High ? "high" : "hzn";
    // The marks know two sizes: HumanM has its own, and the other body sizes share "h999".
    const char* sizeCode = bodySize == Episode::AvaterBodySizeType::HumanM ? "h000" : "h999";
    // A pair seen in an up shot from the left, with position Back, angle High and size HumanM,
    // gives "02s_h000_us_l_003_high".
    return Format(CAMERA_MARK_FORMAT, layoutCode, sizeCode, shotCode, directionCode, positionCode, angleCode);
}

Vector3 EpisodeLayoutHelper::ProjectOnGround(Vector3 position) {
    // The ray is vertical and tests the ground layer alone, so characters and props on other
    // layers do not catch it. Without a hit the position comes back unchanged, which callers can't
    // tell from a position already on the ground.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Ray(position + UP * GROUND_RAY_LIFT, -UP), GROUND_RAY_LENGTH, {.layerMask = GROUND_MASK});
    return hit ? hit->point : position;
}

Handle<Transform> EpisodeLayoutHelper::FindCharacterMark(Layout layout,
                                                         Episode::AvaterLayoutPositionType position) const {
    const Handle<Transform> group = TransformExtension::FindChildByName(m_ScenarioObject, LayoutGroupName(layout));
    // The enumerator's own name is part of the key, so renaming a position in the enum would break
    // the lookup. A missing group and a missing mark both end as null.
    return group ? TransformExtension::FindChildByName(group, "chara" + EnumName(position)) : nullptr;
}

Handle<Transform> EpisodeLayoutHelper::FindCameraMark(CameraLayout cameraLayout, const std::string& name) const {
    const Handle<Transform> rig = m_ScenarioObject ? m_ScenarioObject->GetTransform() : nullptr;
    if (!rig)
        return nullptr;
    // The first child with the group's name settles the search: if the mark is not below it, no
    // other child is tried.
    for (const Handle<Transform>& child : rig->Children())
        if (child && child->GetSceneObject()->Name() == CameraGroupName(cameraLayout))
            return TransformExtension::FindChildByName(child, name);
    return nullptr;
}

const EpisodeLocationOffsetParameter* EpisodeLayoutHelper::Offset(Episode::AvaterBodySizeType bodySize) {
    // Loads the setting when none is assigned yet and keeps it for later calls. If loading yields
    // none, the next call tries again.
    if (!m_OffSetParameter)
        m_OffSetParameter = EpisodeLocationOffsetParameterSetting::Load();
    const auto index = static_cast<std::size_t>(ToNumber(bodySize));
    // Null stands for "no offset" and callers then skip the shift, unlike GetParameter, which
    // throws. The pointer leads into the Parameters vector, so it holds until that vector changes.
    return m_OffSetParameter && index < m_OffSetParameter->Parameters.size() ? &m_OffSetParameter->Parameters[index]
                                                                             : nullptr;
}

void EpisodeLayoutHelper::ResetRig() const {
    // Identity is the state that GetCharacterPositionAndRotation counts on when it multiplies the
    // location's rotation onto the rig.
    if (m_ScenarioObject)
        m_ScenarioObject->GetTransform()->SetPositionAndRotation(Vector3(), Quaternion::Identity());
}

void EpisodeLayoutHelper::GetCharacterPositionAndRotation(Layout layout, Episode::AvaterLayoutPositionType position,
                                                          const Handle<Transform>& location, bool isGrounded,
                                                          Episode::AvaterBodySizeType bodySize, Vector3& outPosition,
                                                          float& outYaw) {
    if (!m_ScenarioObject || !location)
        return;
    const Handle<Transform> rig = m_ScenarioObject->GetTransform();
    // The rig rests at identity, so the product is the location's rotation. The rig is not moved:
    // marks then report offsets from the origin, already turned, and the location's position is
    // added below.
    rig->SetRotation(rig->Rotation() * location->Rotation());
    if (const Handle<Transform> mark = FindCharacterMark(layout, position)) {
        // With an unturned location at (10, 0, 5) and a mark at (1, 0, 0) the place is (11, 0, 5).
        // A LocationOffsetZ of 0.5 along a forward of (0, 0, 1) makes it (11, 0, 5.5).
        outPosition = mark->Position() + location->Position();
        outYaw = mark->EulerAngles().y;
        if (const EpisodeLocationOffsetParameter* offset = Offset(bodySize))
            outPosition += mark->Forward() * offset->LocationOffsetZ;
    }
    // Has to come after the mark's position, angles and forward direction are read, since they all
    // follow the rig.
    ResetRig();
    if (isGrounded)
        outPosition = ProjectOnGround(outPosition);
}

void EpisodeLayoutHelper::GetCameraPositionAndRotation(Layout layout, Episode::AvaterLayoutPositionType position,
                                                       CameraLayout cameraLayout, Episode::AvaterBodySizeType bodySize,
                                                       Episode::CameraPresetShotType shot,
                                                       Episode::CameraPresetDirectionType direction,
                                                       Episode::CameraPresetPositionType cameraPosition,
                                                       Episode::CameraPresetAngleType angle,
                                                       const Handle<Transform>& location, bool isGrounded,
                                                       Vector3& outPosition, Vector3& outEulerAngles) {
    using Mark = Episode::AvaterLayoutPositionType;
    if (!m_ScenarioObject || !location)
        return;
    const Handle<Transform> rig = m_ScenarioObject->GetTransform();
    // Unlike the character query, this one moves the rig as well as turning it, so marks report
    // their final world places and the location is not added again.
    rig->SetPositionAndRotation(location->Position(), location->Rotation());
    // Moves the rig from the location to the subject of the shot. The camera marks hang below the
    // rig, so they follow it and frame that subject.
    switch (cameraLayout) {
    case CameraLayout::Solo:
        if (const Handle<Transform> mark = FindCharacterMark(layout, position)) {
            // The mark is a child of the rig and moves with it, so its place is copied before the
            // rig is set onto it.
            Vector3 place = mark->Position();
            if (isGrounded)
                place.y = ProjectOnGround(place).y;
            rig->SetPositionAndRotation(place, mark->Rotation());
        }
        break;
    case CameraLayout::Pair: {
        // The pair is A with B for either of those two positions, and C with D for any other.
        const bool front = position == Mark::A || position == Mark::B;
        const Handle<Transform> first = FindCharacterMark(layout, front ? Mark::A : Mark::C);
        const Handle<Transform> second = FindCharacterMark(layout, front ? Mark::B : Mark::D);
        if (first && second) {
            Vector3 a = first->Position();
            Vector3 b = second->Position();
            if (isGrounded) {
                a = ProjectOnGround(a);
                b = ProjectOnGround(b);
            }
            // The rig stands midway between the two and faces as the first does. Marks at (-1, 0,
            // 0) and (1, 0.5, 0) put it at (0, 0.25, 0). If either mark is missing, it stays at
            // the location.
            rig->SetPositionAndRotation((a + b) * 0.5f, first->Rotation());
        }
        break;
    }
    case CameraLayout::OneOnOne:
        // The subject is the location itself, so it is enough to bring the rig down to the ground.
        if (isGrounded)
            rig->SetPosition(ProjectOnGround(rig->Position()));
        break;
    default:
        break;
    }
    std::string name = CameraMarkName(cameraLayout, bodySize, shot, direction, cameraPosition, angle);
    Handle<Transform> mark = FindCameraMark(cameraLayout, name);
    // The second search goes through the solo group, while the rig keeps the placement chosen
    // above for the requested layout. A solo request has nothing further to fall back to.
    if (!mark && cameraLayout != CameraLayout::Solo) {
        VelkLog::System().Warning(
            name + "がscenario_objectで見つかりませんでした。代わりに被写体レイアウトをSoloにして適用します");
        name = CameraMarkName(CameraLayout::Solo, bodySize, shot, direction, cameraPosition, angle);
        mark = FindCameraMark(CameraLayout::Solo, name);
    }
    if (!mark) {
        VelkLog::System().Error(name + "がscenario_objectで見つかりませんでした");
    } else {
        outPosition = mark->Position();
        outEulerAngles = mark->EulerAngles();
        // Tests the requested layout, so a mark found through the solo fallback is not raised by
        // the offset.
        if (cameraLayout == CameraLayout::Solo)
            if (const EpisodeLocationOffsetParameter* offset = Offset(bodySize))
                outPosition += UP * offset->CameraOffsetY;
    }
    ResetRig();
}

} // namespace Velk
