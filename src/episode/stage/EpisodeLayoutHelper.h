#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "episode/Episode.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Velk {

/// How far each body size stands from its mark and how high its solo camera rises.
struct EpisodeLocationOffsetParameter {
    /// Along the mark's forward direction.
    float LocationOffsetZ = 0;
    float CameraOffsetY = 0;
};

/// The offsets by body size (Episode::AvaterBodySizeType).
class EpisodeLocationOffsetParameterSetting final : public Asset {
public:
    static constexpr const char* ASSET_PATH = "Episode/EpisodeLocationOffsetParameterSetting";

    /// From the built-in resources; none without the file.
    static Ptr<EpisodeLocationOffsetParameterSetting> Load();
    /// The same in the background: calls back with the setting, or none, once it is read.
    static void LoadAsync(const Action<Ptr<EpisodeLocationOffsetParameterSetting>>& onLoaded);
    /// Throws OutOfRangeException for a body size beyond the table.
    const EpisodeLocationOffsetParameter& GetParameter(Episode::AvaterBodySizeType bodySize) const;

    std::vector<EpisodeLocationOffsetParameter> Parameters;
};

/// The field of view of each preset shot, in degrees.
class EpisodeLocationParameterSetting final : public Asset {
public:
    float FovLongShot = 60;
    float FovFullShot = 45;
    float FovWaistShot = 40;
    float FovUpShot = 30;
    float FovLegShot = 30;
    float FovChestShot = 30;
};

/// Turns the preset layouts of scripts into places: the second place of a pair, a waist shot from the left seen
/// from below. It reads them off a rig beside the episode manager, whose named children are the character marks of
/// every cast layout ("ep_rayout_02shot/charaB") and the camera marks of every shot ("cam_01shot" holds
/// "01s_h000_ws_c_000_hzn"); it moves the rig to the location for the query and back to the origin after it.
class EpisodeLayoutHelper final : public Component {
public:
    static constexpr Vector3 UP{0, 1, 0};

    void GetCharacterPositionAndRotation(Episode::AvaterLayoutType layout, Episode::AvaterLayoutPositionType position,
                                         const Handle<Transform>& location, bool isGrounded,
                                         Episode::AvaterBodySizeType bodySize, Vector3& outPosition, float& outYaw);
    /// A mark that is missing for another camera layout is looked for under the solo one; a missing solo mark logs
    /// an error and gives no placement: the out values are left as they were.
    void GetCameraPositionAndRotation(Episode::AvaterLayoutType layout, Episode::AvaterLayoutPositionType position,
                                      Episode::CameraPresetLayoutType cameraLayout,
                                      Episode::AvaterBodySizeType bodySize, Episode::CameraPresetShotType shot,
                                      Episode::CameraPresetDirectionType direction,
                                      Episode::CameraPresetPositionType cameraPosition,
                                      Episode::CameraPresetAngleType angle, const Handle<Transform>& location,
                                      bool isGrounded, Vector3& outPosition, Vector3& outEulerAngles);

    /// "ep_rayout_1on2" for OneOnTwo.
    static std::string LayoutGroupName(Episode::AvaterLayoutType layout);
    /// "cam_02shot" for Pair.
    static std::string CameraGroupName(Episode::CameraPresetLayoutType cameraLayout);
    /// "01s_h000_ws_c_000_hzn" for a solo waist shot of a middle-sized human from the centre, in front, at eye level.
    static std::string CameraMarkName(Episode::CameraPresetLayoutType cameraLayout,
                                      Episode::AvaterBodySizeType bodySize, Episode::CameraPresetShotType shot,
                                      Episode::CameraPresetDirectionType direction,
                                      Episode::CameraPresetPositionType cameraPosition,
                                      Episode::CameraPresetAngleType angle);
    /// Onto the ground below, when there is ground within reach.
    static Vector3 ProjectOnGround(Vector3 position);

    void SetScenarioObject(Handle<SceneObject> rig) { m_ScenarioObject = std::move(rig); }

private:
    VELK_REFLECT(EpisodeLayoutHelper);

    Handle<Transform> FindCharacterMark(Episode::AvaterLayoutType layout,
                                        Episode::AvaterLayoutPositionType position) const;
    Handle<Transform> FindCameraMark(Episode::CameraPresetLayoutType cameraLayout, const std::string& name) const;
    const EpisodeLocationOffsetParameter* Offset(Episode::AvaterBodySizeType bodySize);
    void ResetRig() const;

    Handle<SceneObject> m_ScenarioObject;
    Ptr<EpisodeLocationOffsetParameterSetting> m_OffSetParameter;
};

} // namespace Velk
