#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Asset.h"

namespace Engine {
class Transform;
}

namespace Velk {

class IHasLookAtNode;
class LookAtCharacterTarget;

/// How the head, the neck and the spine share a turn: each curve gives a bone's share of the angle by the angle's
/// absolute value in degrees; the interpolations are the seconds each bone takes to follow.
struct LookAtCurveSet {
    Curve head;
    Curve neck;
    Curve spine;
    float headInterpolation = 0.2f;
    float neckInterpolation = 0.2f;
    float spineInterpolation = 0.2f;

    /// The largest key time of the three curves.
    float MaxAngle() const;
};

class LookAtNearCharacterSettingData final : public Asset {
public:
    static constexpr const char* RESOURCES_ASSET_PATH = "LookAt/LookAtNearCharacterSettingData";

    LookAtCurveSet m_YawCurve;
    LookAtCurveSet m_PitchCurve;
    /// The weight of the whole turn by the horizontal distance to the target.
    Curve m_DistanceCurve;
    int m_TargetUpdateTickWeight = 10;
    int m_LookAtTickWeight = 3;

private:
    VELK_REFLECT(LookAtNearCharacterSettingData);
};

/// Turns one bone, after the animation has posed it, toward eased yaw and pitch rotations.
class NodeRotator {
public:
    NodeRotator() = default;
    NodeRotator(Handle<Transform> node, float yawInterpolation, float pitchInterpolation);

    void SetDestination(float yaw, float pitch);
    void Update(float seconds);
    const Handle<Transform>& Node() const { return m_Node; }
    const Quaternion& CurrentYaw() const { return m_CurrentYaw; }

private:
    Handle<Transform> m_Node;
    float m_YawInterPolation = 0.2f;
    float m_PitchInterPolation = 0.2f;
    Quaternion m_CurrentYaw;
    Quaternion m_CurrentPitch;
    Quaternion m_DestinationYaw;
    Quaternion m_DestinationPitch;
};

/// Turns a person's head, neck and spine toward a nearby character after each frame: a town player toward the
/// nearest townsperson, a townsperson toward the controlled player, an episode's cast toward what it is told.
/// Target searches and new aims are spread over frames by the setting's tick weights and the module's own id.
class LookAtNearCharacter final : public CharacterModule {
public:
    VELK_MEMBER_ENUM(Type, None = 0, Player = 1, Npc = 2, Episode = 3);

    static constexpr const char* HEAD_NODE_NAME = "j_head";
    static constexpr const char* NECK_NODE_NAME = "j_neck";
    static constexpr const char* SPINE_NODE_NAME = "j_spine";
    static constexpr Vector3 WorldForward{0, 0, 1};
    static constexpr Vector3 PitchAxis{0, 1, 0};
    static constexpr Vector3 YawAxis{-1, 0, 0};

    /// Without setting data it loads the shared one.
    explicit LookAtNearCharacter(Type type, Ptr<LookAtNearCharacterSettingData> settingData = nullptr);
    ~LookAtNearCharacter() override;

    void SetSettingData(Ptr<LookAtNearCharacterSettingData> data);
    /// The episode's look-at command; other types choose for themselves.
    void UpdateLookTarget(Ptr<IHasLookAtNode> target);
    /// From the present weight to `rate` over so many seconds of game time.
    void SetApplyRateGradually(float rate, float duration);
    /// After each frame, while the module is on.
    void AfterFrame();

    /// The character looked at, when it is one.
    const Handle<LookAtCharacterTarget>& CharacterTarget() const { return m_CharacterTarget; }
    bool HasTarget() const { return static_cast<bool>(TargetNode()); }
    float ApplyRate() const { return m_ApplyRate; }
    const NodeRotator& Head() const { return m_Head; }

protected:
    void OnAttach(Character& character) override;
    void OnActive() override;

private:
    struct ApplyRateProgressInfo {
        float startRate = 1;
        float endRate = 1;
        double startAt = -1;
        float duration = -1;
        double endAt = -1;
    };

    bool IsSearchTick() const;
    Handle<Transform> TargetNode() const;
    void SearchTarget();
    void Aim();
    Handle<Transform> FindBone(const char* name) const;

    Handle<Character> m_Character;
    Ptr<LookAtNearCharacterSettingData> m_SettingData;
    Type m_Type;
    /// What an episode gives, or a registered character target.
    Ptr<IHasLookAtNode> m_Target;
    Handle<LookAtCharacterTarget> m_CharacterTarget;
    int m_TickCount = 0;
    int m_UniqueId;
    float m_TargetRangeMax = 0;
    float m_TargetAngleYawMax = 0;
    float m_TargetAnglePitchMax = 0;
    float YawMaxDot = 1;
    float PitchMaxDot = 1;
    NodeRotator m_Head;
    NodeRotator m_Neck;
    NodeRotator m_Spine;
    float m_ApplyRate = 1;
    std::optional<ApplyRateProgressInfo> m_ApplyRateInfo;
};

} // namespace Velk
