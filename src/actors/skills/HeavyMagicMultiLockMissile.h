#pragma once

#include "actors/skills/MultiLockon.h"
#include "actors/skills/SkillModule.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

class AssetHolderBase;
class BulletData;
class BulletStatus;

/// Heavy-magic missiles: while the press is held the unit stands and locks on to the enemies in front of it one by
/// one, each lock paying SP and raising a muzzle beside it; on release each muzzle fires a missile, spread over the
/// locked enemies in turn.
class HeavyMagicMultiLockMissileLongTapSkillModule final : public SkillModule {
public:
    enum class State : int32_t {
        None = 0,
        Start = 1,
        Loop = 2
    };

    static constexpr int LOCKON_CONSUMED_SP_RATE_INDEX = 0;
    static constexpr int MAX_LOCKON_NUM_INDEX = 1;
    static constexpr int LOCKON_FREQ_INDEX = 2;
    static constexpr int LOCKON_ANGLE_INDEX = 3;
    static constexpr int LOCKON_RANGE_INDEX = 4;
    /// The missile of a skill whose status names none.
    static constexpr int32_t DEFAULT_BULLET_ID = 900001;

    bool CanUseSkill() const override;
    int RequiredValueCount() const override { return 5; }
    int RequiredStatusCount() const override { return 1; }
    std::string CheckValues() const override;
    void LoadAssets() override;
    bool IsInited() const { return static_cast<bool>(m_BulletData); }
    bool HasTarget() const { return m_MultiLockon && m_MultiLockon->HasLockedEnemy(); }
    const Ptr<MultiLockon>& GetMultiLockon() const { return m_MultiLockon; }
    /// The direction of each muzzle, one per lock, in the character's own frame.
    const std::vector<Vector3>& MuzzleDirections() const { return m_MissileMuzzleVectorList; }
    const std::vector<EffectLease>& MuzzleEffects() const { return m_MissileMuzzleEffectList; }
    /// Where each muzzle stands, in the character's own frame.
    const std::vector<Vector3>& MuzzlePositions() const { return m_MissileMuzzlePositionList; }
    int ConsumedSpPerLock() const { return m_ConsumedSpValue; }

    State CurrentState = State::None;

protected:
    void OnAttachModule(Character& character) override;
    void OnInitSkillModel() override;
    void OnStartLongTap(const Vector3& moveVec) override;
    void OnKeepLongTap(const Vector3& moveVec) override;
    void OnEndLongTap(const Vector3& moveVec) override;
    void OnAbortLongTap() override { Finish(); }

private:
    Routine LoadAssetsRoutine();
    void UpdateMuzzles();
    void Fire();
    void Finish();
    void ReleaseMuzzle(std::size_t index);

    Handle<Character> m_Owner;
    int m_BulletEffectHash = 0;
    Ptr<BulletData> m_BulletData;
    int m_ConsumedSpValue = 0;
    Ptr<MultiLockon> m_MultiLockon;
    std::vector<Vector3> m_MissileMuzzleVectorList;
    std::vector<Vector3> m_MissileMuzzlePositionList;
    std::vector<EffectLease> m_MissileMuzzleEffectList;
    std::vector<Ptr<BulletStatus>> m_BulletStatusCaches;
    float m_LockonConsumedSpRate = 0;
    int m_MaxLockonNum = 0;
    std::vector<Ptr<AssetHolderBase>> m_AssetHolders;
    Subscription m_LockChange;
};

} // namespace Velk
