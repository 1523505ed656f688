#pragma once

#include "actors/assembly/ICharacterSetup.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpringManager;
}

namespace Velk {

class CharacterBuilder;

/// Gives a character's spring bones the ground under it, the map's wind when asked, and for a rider the mount's
/// body as colliders.
class SpringBoneSetup final : public Object, public ICharacterSetup {
public:
    SpringBoneSetup(bool hasSub, bool isApplyWindVolume) : m_HasSub(hasSub), m_IsApplyWindVolume(isApplyWindVolume) {}
    void Process(const Handle<Character>& character) override;

private:
    void Prepare(const Handle<SpringManager>& manager, const Handle<Character>& character) const;

    bool m_HasSub;
    bool m_IsApplyWindVolume;
};

namespace SpringBoneSetupExtensions {
void SpringBoneSetup(CharacterBuilder& builder, bool sub);
/// With the map's wind, as out-game human models have it.
void SpringBoneSetupWithWindVolume(CharacterBuilder& builder, bool sub);
} // namespace SpringBoneSetupExtensions

/// Keeps a spring manager's ground at the height of the ground under its character.
class SpringBoneGroundUpdater final : public Component {
public:
    void Initialize(Handle<SpringManager> manager, Handle<Character> character);

private:
    VELK_REFLECT(SpringBoneGroundUpdater);
    void UpdateStep() override;

    Handle<SpringManager> m_SpringManager;
    Handle<Character> m_Character;
};

/// Settles the spring bones of its object when it jumps in position, or turns sharply when asked, within a frame: at
/// the frame of the jump and again at the first frame at rest.
class SpringStabilizer final : public Component {
public:
    void ActivateAngleStable() { m_DoStableAngle = true; }

    float m_DoStableSpeed = 0.1f;
    float m_DoStableEulerAngleSpeed = 10;

protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(SpringStabilizer);
    void AfterFrameStep() override;

    bool m_ShouldStable = false;
    Handle<SpringManager> m_SpringManager;
    Vector3 m_PrevWorldPosition;
    Vector3 m_PrevForward;
    bool m_DoStableAngle = false;
};

} // namespace Velk
