#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Velk {

class BezierPath;
class Character;
class CharacterAnimationSet;

/// Drives a character of the home field or the farm, which neither input nor AI moves: it places and turns it, plays
/// its loose idle clips and walks it along Bezier paths with random run and idle phases.
class FarmCharacterController : public Component {
public:
    /// Keeps the character and its clip sets: the common actions by their action names, the attacks as given.
    /// Taking over the character's loose-clip player and standing it in "idle_001" wait on that player.
    void Initialize(const Handle<Character>& character, std::vector<Ptr<CharacterAnimationSet>> commonAnimations,
                    std::vector<Ptr<CharacterAnimationSet>> attackAnimations);
    /// The clip set of a common action; none when the character's assets lack it.
    Ptr<CharacterAnimationSet> CommonAnimation(std::string_view actionName) const;
    const std::vector<Ptr<CharacterAnimationSet>>& AttackAnimations() const { return m_AttackAnimations; }

    /// The character it drives.
    void SetCharacter(const Handle<Character>& character) { m_Character = character; }
    const Handle<Character>& GetCharacter() const { return m_Character; }

    /// Sets the character's physics position.
    void SetPosition(const Vector3& position);
    /// With `immediate` the character turns at once, else smoothly.
    void LookDirection(const Vector3& forward, bool immediate, bool forceLook);

    /// Pauses the loose clip that plays.
    void PauseAnimation() { VELK_PENDING("FarmCharacterController::PauseAnimation"); }
    /// Ends the character's move and plays its idle clip (the normal variant with `isNormal`), at once with
    /// `isImmediate`.
    void PlayIdle(bool /*isImmediate*/, bool /*isNormal*/) { VELK_PENDING("FarmCharacterController::PlayIdle"); }
    /// Stops a pending turn where the character faces now.
    void ClearRotate() { VELK_PENDING("FarmCharacterController::ClearRotate"); }
    /// False silences the character's voices until true.
    void SetVoicePlayable(bool /*playable*/) { VELK_PENDING("FarmCharacterController::SetVoicePlayable"); }
    /// Runs along the path anchored at `baseNode`, then idles, again and again: each run lasts a time drawn from the
    /// run range, each idle one from the idle range, and a run after an idle is walked with chance `walkRate`. It
    /// never ends by itself.
    Routine RunBezierAndIdle(Ptr<BezierPath> /*path*/, Handle<Transform> /*baseNode*/, bool /*isNormalAnimation*/,
                             int /*initialSegment*/, float /*offset*/, float /*motionOffset*/, float /*idleTimeMin*/,
                             float /*idleTimeMax*/, float /*runTimeMin*/, float /*runTimeMax*/, float /*walkRate*/) {
        VELK_PENDING("FarmCharacterController::RunBezierAndIdle");
        return {};
    }

private:
    VELK_REFLECT(FarmCharacterController);

    Handle<Character> m_Character;
    std::vector<Ptr<CharacterAnimationSet>> m_CommonAnimations;
    std::vector<Ptr<CharacterAnimationSet>> m_AttackAnimations;
};

} // namespace Velk
