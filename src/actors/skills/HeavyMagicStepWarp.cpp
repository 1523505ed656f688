/*
 * Turns a flick made during a long press into a warp step paid with SP, and keeps the decoys that
 * stand in for the character as a target. ConvertMove records the flick; ConvertAction checks the
 * press and the SP and makes a command whose Execute calls OnWarp. The two sides share
 * AcceptLongTap, written by the control, and CanWarp, which the module's Update derives from it
 * and the control reads back for its events. SetDecoy needs OnAttachModule to have run, and a
 * decoy that leaves use reports back through its OnRemoveDecoy action.
 */
#include "actors/skills/HeavyMagicStepWarp.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/Step.h"
#include "actors/skills/SkillEffects.h"
#include "actors/skills/StepMotionOverrides.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

const Vector3 HeavyMagicStepWarpLongTapSkillModule::OFFSET{0, 1, 0};

namespace {

// Null while there is no map manager or the decoy's template is not loaded, so the caller needs a
// single null test.
Ptr<DynamicGimmickController> DecoyPool() {
    if (!MapManager::IsValid())
        return nullptr;
    const Ptr<DynamicGimmickController>& pool = MapManager::I()->GetDynamicGimmickController();
    return pool && pool->IsLoadedGimmickAsset(DynamicGimmickType::HeavyMagicDecoy) ? pool : nullptr;
}

} // namespace

// The module.

void HeavyMagicStepWarpLongTapSkillModule::OnAttachModule(Character& character) {
    m_StepModule = character.Optional().Step.Module();
    m_TargetableSettingModule = Make<TargetableSettingModule>();
    character.Optional().TargetableSettingModule.Attach(m_TargetableSettingModule);
}

void HeavyMagicStepWarpLongTapSkillModule::OnDetach() {
    // Update is what otherwise turns the ready effect and sound off, so detaching has to do it
    // here.
    ShowWarpReady(false);
    m_DecoySubscriptions.clear();
}

void HeavyMagicStepWarpLongTapSkillModule::OnInitSkillModel() {
    const auto name = [this](int index) {
        return m_SkillModuleStatusModels[static_cast<std::size_t>(index)]->PlayerSkillStatus()->GetMotionName();
    };
    // The right step is index 5, so six statuses are needed; with fewer, the names and the cost
    // (20 by default) keep their values. The forward step's cost is charged for all four
    // directions.
    if (m_SkillModuleStatusModels.size() <= MOTION_STEP_RIGHT)
        return;
    m_StepForwardMotionName = name(MOTION_STEP_FORWARD);
    m_StepBackMotionName = name(MOTION_STEP_BACK);
    m_StepLeftMotionName = name(MOTION_STEP_LEFT);
    m_StepRightMotionName = name(MOTION_STEP_RIGHT);
    m_ConsumeSp = m_SkillModuleStatusModels[MOTION_STEP_FORWARD]->PlayerSkillStatus()->ConsumedSp;
}

bool HeavyMagicStepWarpLongTapSkillModule::CanAvoid() const {
    return m_StepModule && m_StepModule->CanAvoid();
}

bool HeavyMagicStepWarpLongTapSkillModule::CanUseSp() const {
    return CanPaySp(static_cast<float>(m_ConsumeSp));
}

void HeavyMagicStepWarpLongTapSkillModule::Update() {
    // AcceptLongTap is what ConvertAction last wrote, so CanWarp follows a change of the press at
    // the next tick, not at once.
    CanWarp = AcceptLongTap && CanAvoid() && CanUseSp();
    ShowWarpReady(CanWarp);
}

// Called on every tick with the current state, so it must be repeatable: effect and sound start
// only while their handles are empty, and turning off twice does no harm.
void HeavyMagicStepWarpLongTapSkillModule::ShowWarpReady(bool ready) {
    m_IsWarpReady = ready;
    if (ready) {
        if (!m_BodyEffect && m_Character)
            m_BodyEffect = m_Character->EffectPlayer()->PlayHandledEffect(
                InGameEffectDefine::HEAVY_MAGIC_DECOY_ACCEPT_EFFECT_HASH, m_Character->GetPosition(), {},
                Vector3::One(), m_Character->Component::GetTransform(),
                {this, [this] {
                     // The callback empties both handles, so if the character is still ready, the
                     // next tick starts effect and sound again together.
                     m_BodyEffect = {};
                     if (m_EnableSound && SoundManager::IsValid())
                         SoundManager::I()->StopPlayback(m_EnableSound);
                     m_EnableSound = nullptr;
                 }});
        if (!m_EnableSound)
            m_EnableSound = SoundManager::PlaySE(SOUND_WARP_READY, 1, 1, true, nullptr, SoundDef::TYPE::SE, true);
        return;
    }
    SkillEffects::Release(m_BodyEffect);
    if (m_EnableSound && SoundManager::IsValid())
        SoundManager::I()->StopPlayback(m_EnableSound);
    m_EnableSound = nullptr;
}

void HeavyMagicStepWarpLongTapSkillModule::OnWarp(const Vector3& direction) {
    if (!m_Character)
        return;
    const StepMotionOverrides overrides{m_StepForwardMotionName, m_StepBackMotionName, m_StepLeftMotionName,
                                        m_StepRightMotionName};
    // The overrides are in place only around StartStep, so ordinary steps keep their own motions.
    // Removing them before the step starts would lose the warp motions.
    overrides.Set(*m_Character, OVERRIDE_PRIORITY);
    if (m_StepModule)
        m_StepModule->StartStep(direction);
    overrides.Remove(*m_Character);
    PaySp(m_ConsumeSp);
}

void HeavyMagicStepWarpLongTapSkillModule::Initialize(float lifeTime, int maxCount) {
    // Both values act on later SetDecoy calls; a decoy already standing keeps the life time it was
    // given.
    m_MaxDecoyLifeTime = lifeTime;
    m_MaxDecoyNum = maxCount;
}

void HeavyMagicStepWarpLongTapSkillModule::SetDecoy() {
    if (!m_Character)
        return;
    const Ptr<DynamicGimmickController> pool = DecoyPool();
    if (!pool) {
        // The flag keeps the log to one error per module, however many warps find no template.
        if (!m_ReportedMissingDecoy)
            EngineLog::Error("The decoy's template is not loaded: the warp leaves no decoy");
        m_ReportedMissingDecoy = true;
        return;
    }
    const Handle<Transform> transform = m_Character->Component::GetTransform();
    const Handle<HeavyMagicDecoyGimmickObject> decoy =
        pool->Set(DynamicGimmickType::HeavyMagicDecoy, transform->Position() + OFFSET, transform->Rotation(), nullptr)
            .As<HeavyMagicDecoyGimmickObject>();
    if (!decoy)
        return;
    // List and subscriptions are parallel: the decoy at index i owns the subscription at index i,
    // so both must be pushed and erased together.
    decoy->InitializeParam(m_MaxDecoyLifeTime);
    m_DecoyObjList.push_back(decoy);
    m_DecoySubscriptions.push_back(
        decoy->OnRemoveDecoy.Subscribe(this, &HeavyMagicStepWarpLongTapSkillModule::OnRemoveDecoy));
    // The new decoy is already counted. With a maximum of 3, the fourth makes the size 4 and the
    // oldest goes; with 0, the new one is itself the front and goes. Re-aiming the camouflage is
    // then left to OnRemoveDecoy.
    if (static_cast<int>(m_DecoyObjList.size()) > m_MaxDecoyNum)
        m_DecoyObjList.front()->RemoveDecoy();
    else
        m_TargetableSettingModule->SetCamouflageTargetPosition(Weak<ITargetable>(m_DecoyObjList.front().Get()));
}

void HeavyMagicStepWarpLongTapSkillModule::OnRemoveDecoy(const Handle<HeavyMagicDecoyGimmickObject>& decoy) {
    const auto found = std::ranges::find(m_DecoyObjList, decoy);
    if (found == m_DecoyObjList.end())
        return;
    // The index comes from the iterator, so this erase must precede the one on the decoy list,
    // which invalidates it. Afterwards the oldest remaining decoy becomes the camouflage target.
    m_DecoySubscriptions.erase(m_DecoySubscriptions.begin() + (found - m_DecoyObjList.begin()));
    m_DecoyObjList.erase(found);
    if (m_DecoyObjList.empty())
        m_TargetableSettingModule->UnsetCamouflageTargetPosition();
    else
        m_TargetableSettingModule->SetCamouflageTargetPosition(Weak<ITargetable>(m_DecoyObjList.front().Get()));
}

// The control.

Ptr<CharacterCommand> HeavyMagicStepWarpControl::ConvertInput(PlayerTouchInfo& info, bool& /*forceDisable*/) {
    if (!m_Module || !m_Character)
        return nullptr;
    if (info.controllType == ControllType::Move)
        return ConvertMove(info);
    if (info.controllType == ControllType::Attack)
        return ConvertAction(info);
    return nullptr;
}

Ptr<CharacterCommand> HeavyMagicStepWarpControl::ConvertMove(PlayerTouchInfo& info) {
    if (info.reservedInputType == InputType::Flick && !m_IsReservedFlick) {
        m_IsReservedFlick = true;
        m_ReservedPlayerDirection = info.reservedPlayerDirection;
    }
    // A flick that comes while no step is possible stays reserved over later calls, and becomes
    // the current flick once CanAvoid allows it. The warp itself is left to ConvertAction.
    if ((info.currentInputType == InputType::Flick || m_IsReservedFlick) && m_Module->CanAvoid()) {
        m_IsReservedFlick = false;
        m_IsCurrentFlick = true;
        m_CurrentPlayerDirection = info.currentPlayerDirection;
    }
    return nullptr;
}

Ptr<CharacterCommand> HeavyMagicStepWarpControl::ConvertAction(PlayerTouchInfo& info) {
    HeavyMagicStepWarpLongTapSkillModule& module = *m_Module;
    const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus();
    // A character without an enchant status counts as allowed.
    const bool accept = info.IsCurrentLongTap() && (!enchant || enchant->CanLongTapSkill());
    module.AcceptLongTap = accept;
    if (!accept)
        m_ReserveInvokeShortOfSp = false;
    // Events are sent on a change only, by comparing with the value of the previous call.
    if (module.CanWarp != m_PrevCanWarp) {
        info.eventState = module.CanWarp ? PlayerControllerEvent::HeavyMagicWarpSkillStart
                                         : PlayerControllerEvent::HeavyMagicWarpSkillEnd;
        m_PrevCanWarp = module.CanWarp;
    }
    // Armed by a warp, this reports once that the SP no longer covers another, and waits until the
    // next step would be possible. It overwrites a warp event set just above in the same call.
    if (m_ReserveInvokeShortOfSp && module.CanAvoid() && !module.CanUseSp()) {
        info.eventState = PlayerControllerEvent::ShortOfSp;
        m_ReserveInvokeShortOfSp = false;
    }
    // CanAvoid was tested when the flick was taken, so only SP is tested here. Without enough SP
    // the flick stays pending for as long as the press is accepted.
    if (accept && m_IsCurrentFlick && module.CanUseSp()) {
        m_ReserveInvokeShortOfSp = true;
        m_IsCurrentFlick = false;
        return Make<HeavyMagicStepWarpStartCommand>(Ptr<HeavyMagicStepWarpLongTapSkillModule>(&module),
                                                    m_CurrentPlayerDirection);
    }
    // Without an accepted press both flicks are dropped, so an old one cannot fire at the start of
    // the next press.
    if (!accept) {
        m_IsCurrentFlick = false;
        m_IsReservedFlick = false;
    }
    return nullptr;
}

// Step and payment happen when the command is executed, not when the control creates it.
void HeavyMagicStepWarpStartCommand::Execute(Character& /*character*/) {
    if (m_Module)
        m_Module->OnWarp(m_Direction);
}

// The decoy.

VELK_REGISTER(HeavyMagicDecoyGimmickObject) {}

void HeavyMagicDecoyGimmickObject::InitializeParam(float lifeTime) {
    // The object is pooled, so SetDecoy must refill the life after taking it; a leftover negative
    // value would remove the decoy on its first step.
    m_LifeTime = lifeTime;
    m_MaxLifeTime = lifeTime;
}

void HeavyMagicDecoyGimmickObject::OnSet(Vector3 position, Quaternion rotation, const Ptr<BulletStatus>& /*status*/) {
    const Handle<Transform> transform = Component::GetTransform();
    transform->SetPositionAndRotation(position, rotation);
    m_Effect = SkillEffects::PlayAt(InGameEffectDefine::HEAVY_MAGIC_DECOY_EFFECT_HASH, position, rotation);
}

void HeavyMagicDecoyGimmickObject::AfterFrameStep() {
    if (m_IsPause)
        return;
    // The test comes before the subtraction and is strict: a life of 1 with frames of 0.5 goes
    // 0.5, 0, -0.5, and the fourth call removes the decoy. Pausing freezes the count.
    if (m_LifeTime < 0) {
        RemoveDecoy();
        return;
    }
    m_LifeTime -= static_cast<float>(Clock::DeltaTime());
}

void HeavyMagicDecoyGimmickObject::WhenTriggerEntered(Handle<Collider> other) {
    if (other && other->GetSceneObject()->Layer() == LayerDefine::EnemyAttack) {
        // The decoy has gone back to the pool after this, so the base handling must not run on it.
        RemoveDecoy();
        return;
    }
    DynamicGimmickObject::WhenTriggerEntered(std::move(other));
}

void HeavyMagicDecoyGimmickObject::RemoveDecoy() {
    const Handle<Transform> transform = Component::GetTransform();
    // The vanish effect reads the transform first, while the decoy is still in use.
    SkillEffects::PlayAt(InGameEffectDefine::HEAVY_MAGIC_DECOY_EFFECT_OUT_HASH, transform->Position(),
                         transform->Rotation());
    if (MapManager::IsValid())
        if (const Ptr<DynamicGimmickController>& pool = MapManager::I()->GetDynamicGimmickController())
            pool->Return(Handle<DynamicGimmickObject>(this));
}

void HeavyMagicDecoyGimmickObject::OnDeinitialize() {
    SkillEffects::Release(m_Effect);
    // Raised here and not in RemoveDecoy, so the module also drops decoys that are deinitialized
    // in another way.
    OnRemoveDecoy(Handle<HeavyMagicDecoyGimmickObject>(this));
}

void HeavyMagicDecoyGimmickObject::OnPause() {
    m_IsPause = true;
    if (m_Effect)
        m_Effect->Pause();
}

void HeavyMagicDecoyGimmickObject::OnResume() {
    m_IsPause = false;
    if (m_Effect)
        m_Effect->Resume();
}

// Enemies may still refer to a decoy that is destroyed, so these getters answer with neutral
// values instead of touching its component.
const Handle<Transform>& HeavyMagicDecoyGimmickObject::GetTransform() const {
    return IsDestroyed() ? NoTransform() : Component::GetTransform();
}

Vector3 HeavyMagicDecoyGimmickObject::GetPosition() const {
    return IsDestroyed() ? Vector3::Zero() : Component::GetTransform()->Position();
}

float HeavyMagicDecoyGimmickObject::GetSqrMagnitude(const Vector3& point) const {
    if (IsDestroyed())
        return std::numeric_limits<float>::max();
    return (GetPosition() - point).SqrMagnitude();
}

} // namespace Velk
