#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/CharacterFaceType.h"

namespace Engine {
class Animator;
}

namespace Velk {

class CharacterRenderer;
class EyeController;

/// A module that puts a job of its own after the evaluation of the character's main animation graph. Those injected
/// later run nearer the output.
class IPlayableNodeInjectModule {
public:
    virtual ~IPlayableNodeInjectModule() = default;
    /// The job, which reads the clips' named floats after each evaluation of the animator that may have set them
    /// (AnimationPlayer::InjectLast): it starts from what reading 0 for each would give it.
    virtual Action<> CreatePlayable(const Handle<Animator>& animator) = 0;

    /// Asks the character's sequence player to run the module's job.
    static void Inject(IPlayableNodeInjectModule& module, const Character& character);
};

/// Reads the pupil offset that the clips carry as "eye_u" and "eye_v".
struct EyeAnimationPropertyHandleJob {
    static constexpr const char* EYE_U = "eye_u";
    static constexpr const char* EYE_V = "eye_v";

    void ProcessAnimation();

    Handle<Animator> animator;
    Vector2 uv;
};

/// Reads the face that the clips carry as "face_number". Only a whole number counts, so a curve between two faces
/// changes nothing until it reaches the next.
struct FacialAnimationPropertyHandleJob {
    static constexpr const char* FACE_NUMBER = "face_number";
    /// How near a whole number the value must be: curve sampling leaves a few millionths.
    static constexpr float WHOLE_TOLERANCE = 1e-5f;

    /// Whether the face changed.
    bool ProcessAnimation();
    /// The face of a value, or none when it lies between two.
    static std::optional<int> WholeFace(float value);

    Handle<Animator> animator;
    int facialNum = 0;
};

/// Shows the pupil offset of the clips.
class EyeControlModule final : public CharacterModule, public ITickModule, public IPlayableNodeInjectModule {
public:
    EyeControlModule() : CharacterModule(Starts::Off) {}

    Action<> CreatePlayable(const Handle<Animator>& animator) override;
    void Update() override;

protected:
    void OnAttach(Character& character) override;

private:
    std::shared_ptr<EyeAnimationPropertyHandleJob> m_Job;
    Handle<EyeController> m_EyeController;
};

/// Shows the face of the clips whenever it changes. Its tick sleeps from one showing to the next change of what it
/// shows, as most frames of most characters change no face.
class FacialControlModule final : public CharacterModule, public ITickModule, public IPlayableNodeInjectModule {
public:
    FacialControlModule() : CharacterModule(Starts::Off) {}

    static constexpr int NO_FACE = -1000;

    Action<> CreatePlayable(const Handle<Animator>& animator) override;
    void Update() override;
    /// Face 0 of the clips blinks from now on.
    void SetDefaultFacialBlinkEyes();

protected:
    void OnAttach(Character& character) override;

private:
    /// The job after an evaluation, which wakes the tick when the face of the clips has changed.
    void ProcessFace();
    /// The tick is passed over until `Wake`: it would show nothing new.
    void Sleep();
    void Wake();

    std::shared_ptr<FacialAnimationPropertyHandleJob> m_Job;
    int m_PrevFacialNum = NO_FACE;
    Ptr<CharacterRenderer> m_Renderer;
    Handle<Character> m_Character;
    bool m_IsDefaultFacialBlinkEyes = false;
    /// Whether it has put its tick to sleep in its character's list since it was attached.
    bool m_IsAsleep = false;
};

/// Anything that offers a node for the eyes to look at.
class IHasLookAtNode {
public:
    virtual ~IHasLookAtNode() = default;
    virtual Handle<Transform> GetLookAtNode() const = 0;
};

/// How far the eyes turn for a signed angle, in degrees, of the target from the head's heading.
class EyeLookAtCharacterSettingData final : public Asset {
public:
    static constexpr const char* RESOURCES_ASSET_PATH = "LookAt/EyeLookAtCharacterSettingData";

    Curve Yaw;
    Curve Pitch;

private:
    VELK_REFLECT(EyeLookAtCharacterSettingData);
};

/// Turns the eyes toward a target every tick, without smoothing.
class EyeLookAtControl final : public CharacterModule, public ITickModule {
public:
    static constexpr const char* HEAD_NODE_NAME = "j_head";

    /// Centres the eyes.
    void SetTarget(Ptr<IHasLookAtNode> target);
    void Update() override;

    /// The normalised eye offset for a yaw and a pitch in [0, 360).
    static Vector2 EyeOffset(const EyeLookAtCharacterSettingData* settings, float yaw, float pitch);
    /// The yaw and the pitch of the target's direction from the head's heading, in [0, 360).
    static Vector2 LookAngles(const Vector3& headForward, const Vector3& toTarget);

protected:
    void OnAttach(Character& character) override;

private:
    void LoadSettings();

    Handle<EyeController> m_EyeController;
    Handle<Transform> m_HeadNode;
    Ptr<IHasLookAtNode> m_Target;
    Ptr<EyeLookAtCharacterSettingData> m_Settings;
};

} // namespace Velk
