#pragma once

#include "actors/skills/SkillModule.h"
#include "actors/targeting/ITargetable.h"
#include "ingame/gimmicks/DynamicGimmickController.h"
#include "presentation/effects/EffectHandler.h"

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

class HeavyMagicDecoyGimmickObject;
class Step;
class TargetableSettingModule;

/// While the action finger is held in a long press, a flick warps the unit with motions of its own, for SP; the
/// motions leave decoys behind, short-lived objects that enemies aim at instead of the unit. The extra control drives
/// it; the long-tap hooks do nothing.
class HeavyMagicStepWarpLongTapSkillModule final : public SkillModule, public ITickModule {
public:
    static constexpr int MOTION_IDLE = 0;
    static constexpr int MOTION_WALK = 1;
    static constexpr int MOTION_STEP_FORWARD = 2;
    static constexpr int MOTION_STEP_BACK = 3;
    static constexpr int MOTION_STEP_LEFT = 4;
    static constexpr int MOTION_STEP_RIGHT = 5;
    static constexpr int SOUND_WARP_READY = 4040206;
    static constexpr int OVERRIDE_PRIORITY = 1;
    static const Vector3 OFFSET;

    bool CanUseSkill() const override { return CanUseSp(); }
    int RequiredStatusCount() const override { return 6; }
    bool CanAvoid() const;
    bool CanUseSp() const;
    bool IsCurrentCanWarp() const { return CanWarp; }
    /// Steps in the direction with the warp motions, and pays.
    void OnWarp(const Vector3& direction);
    /// The decoy event's life time and most decoys alive at once, before each decoy.
    void Initialize(float lifeTime, int maxCount);
    void SetDecoy();
    void OnRemoveDecoy(const Handle<HeavyMagicDecoyGimmickObject>& decoy);
    bool HasTarget() const { return true; }
    int GetConsumedSpOnStart() const { return m_ConsumeSp; }
    const std::vector<Handle<HeavyMagicDecoyGimmickObject>>& Decoys() const { return m_DecoyObjList; }
    bool IsWarpReadyShown() const { return m_BodyEffect || m_IsWarpReady; }

    bool AcceptLongTap = false;
    bool CanWarp = false;

protected:
    void OnAttachModule(Character& character) override;
    void OnDetach() override;
    void OnInitSkillModel() override;

private:
    void Update() override;
    void ShowWarpReady(bool ready);

    Ptr<Velk::Step> m_StepModule;
    Ptr<TargetableSettingModule> m_TargetableSettingModule;
    int m_ConsumeSp = 20;
    EffectLease m_BodyEffect;
    bool m_IsWarpReady = false;
    bool m_ReportedMissingDecoy = false;
    float m_MaxDecoyLifeTime = 3;
    int m_MaxDecoyNum = 3;
    Ptr<Nivora::Sound::SoundPlayback> m_EnableSound;
    std::vector<Handle<HeavyMagicDecoyGimmickObject>> m_DecoyObjList;
    std::vector<Subscription> m_DecoySubscriptions;
    std::string m_StepForwardMotionName;
    std::string m_StepBackMotionName;
    std::string m_StepLeftMotionName;
    std::string m_StepRightMotionName;
};

/// Watches flicks on the move channel and the long press on the action channel, and turns a flick into a warp while
/// the press is held, the step is possible and SP can pay.
class HeavyMagicStepWarpControl final : public SkillModuleControl<HeavyMagicStepWarpLongTapSkillModule> {
public:
    Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;

private:
    Ptr<CharacterCommand> ConvertMove(PlayerTouchInfo& info);
    Ptr<CharacterCommand> ConvertAction(PlayerTouchInfo& info);

    bool m_PrevCanWarp = false;
    bool m_ReserveInvokeShortOfSp = false;
    bool m_IsCurrentFlick = false;
    Vector3 m_CurrentPlayerDirection;
    bool m_IsReservedFlick = false;
    Vector3 m_ReservedPlayerDirection;
};

class HeavyMagicStepWarpStartCommand final : public SkillModuleCommand<HeavyMagicStepWarpLongTapSkillModule> {
public:
    HeavyMagicStepWarpStartCommand(Ptr<HeavyMagicStepWarpLongTapSkillModule> module, const Vector3& direction)
        : SkillModuleCommand(std::move(module)), m_Direction(direction) {}
    void Execute(Character& character) override;

    Vector3 m_Direction;
};

/// The decoy: a pooled object at the unit's place that its targeting hands to enemies in place of the unit, until its
/// life runs out or an enemy attack volume touches it.
class HeavyMagicDecoyGimmickObject final : public DynamicGimmickObject, public ITargetable {
public:
    DynamicGimmickType GimmickType() const override { return DynamicGimmickType::HeavyMagicDecoy; }
    Velk::InteractType InteractType() const override { return Velk::InteractType::ContactWhile; }
    void InitializeParam(float lifeTime);
    void OnSet(Vector3 position, Quaternion rotation, const Ptr<BulletStatus>& status) override;
    void OnDeinitialize() override;
    /// Plays the vanish effect and gives the decoy back to the pool.
    void RemoveDecoy();
    void WhenTriggerEntered(Handle<Collider> other) override;

    bool CanInteractByParam(const Handle<Character>& /*character*/) override { return false; }
    void BeginInteraction(const Handle<Character>& /*character*/, bool /*isRemoteExecute*/) override {}
    void EndInteraction(const Handle<Character>& /*character*/, bool /*isRemoteExecute*/) override {}

    const Handle<Transform>& GetTransform() const override;
    Vector3 GetPosition() const override;
    Vector3 GetBulletTargetPosition() const override { return GetPosition(); }
    Handle<Character> GetCharacter() const override { return nullptr; }
    bool CanTarget() const override { return false; }
    bool CanLookAt() const override { return false; }
    float GetSqrMagnitude(const Vector3& point) const override;
    float GetTargetRadius() const override { return 1; }
    float GetTargetUIRadius() const override { return 1; }

    float LifeTime() const { return m_LifeTime; }
    bool IsPause() const { return m_IsPause; }
    const EffectLease& LoopEffect() const { return m_Effect; }

    Action<Handle<HeavyMagicDecoyGimmickObject>> OnRemoveDecoy;

protected:
    void OnPause() override;
    void OnResume() override;

private:
    VELK_REFLECT(HeavyMagicDecoyGimmickObject);
    void AfterFrameStep() override;

    EffectLease m_Effect;
    float m_LifeTime = 0;
    float m_MaxLifeTime = 0;
    bool m_IsPause = false;
};

} // namespace Velk
