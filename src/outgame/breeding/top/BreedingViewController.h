#pragma once

#include "data/GameEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

namespace Velk {

class BreedingAssetData;
class SimpleCharacterCreate;
struct MountMonsterModel;
struct UserMountMonsterModel;

/// What the breeding screens share about the direction behind them: the two parents on the stage with their idle
/// clips, whether the direction plays, and who hears its end.
class BreedingViewController final : public Object {
public:
    BreedingViewController();

    bool IsDirectionPlaying() const { return m_IsDirectionPlaying; }
    const Ptr<BreedingAssetData>& AssetData() const { return m_AssetData; }
    void SetAssetData(Ptr<BreedingAssetData> assetData) { m_AssetData = std::move(assetData); }
    /// The stage's characters, named "Left" and "Right".
    const Ptr<SimpleCharacterCreate>& LeftMonster() const { return m_LeftMonster; }
    const Ptr<SimpleCharacterCreate>& RightMonster() const { return m_RightMonster; }
    MountType LeftMountType() const { return m_LeftMountType; }
    MountType RightMountType() const { return m_RightMountType; }

    /// Shows the monster, or none, on its side, idling by its mount type.
    void ChangeLeftMonster(const Ptr<UserMountMonsterModel>& monster);
    void ChangeLeftMonster(const Ptr<MountMonsterModel>& monster);
    void ChangeRightMonster(const Ptr<UserMountMonsterModel>& monster);
    void ChangeRightMonster(const Ptr<MountMonsterModel>& monster);
    Ptr<AnimationClip> GetLeftMonsterIdleMotionClip() const;
    Ptr<AnimationClip> GetRightMonsterIdleMotionClip() const;
    Ptr<AnimationClip> GetLeftMonsterWalkMotionClip() const;
    Ptr<AnimationClip> GetRightMonsterWalkMotionClip() const;

    void PlayDirection();
    /// The direction's timeline has ended, played out or skipped.
    void OnCompleteTimelineAnimation();

    Action<> OnCompleteTimeLine;
    Action<Ptr<BreedingViewController>> OnChangeDirectionStatus;

private:
    VELK_REFLECT(BreedingViewController);

    void Change(bool left, Ptr<Object> record, const Ptr<MountMonsterModel>& master);

    Ptr<BreedingAssetData> m_AssetData;
    Ptr<SimpleCharacterCreate> m_LeftMonster;
    Ptr<SimpleCharacterCreate> m_RightMonster;
    MountType m_LeftMountType = MountType::None;
    MountType m_RightMountType = MountType::None;
    bool m_IsDirectionPlaying = false;
};

} // namespace Velk
