/*
 * Runs a one-shot damage trap from placement to its end. The setting passes itself to the trap
 * object, which turns the record's amount into attack data and a hit handler. The first admitted
 * touch then starts one routine: warning effect, damage effect with the attack collider switched
 * on for a time, and last the hiding of chosen objects. m_IsRunning is set before that routine
 * starts and is not cleared here, which is what makes the trap fire once. SetGimmickSetting has to
 * come before the touch, since without attack data the collider stays off.
 */
#include "ingame/gimmicks/hazards/StationalDamageGimmick.h"

#include "actors/character/Character.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/gimmicks/GimmickAttackInfo.h"
#include "ingame/gimmicks/GimmickTriggerAreas.h"
#include "ingame/questevents/QuestEventManager.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {
namespace {

/// A status that attacks with the trap's amount and nothing else.
Ptr<CharacterStatus> TrapStatus(int amount) {
    return Make<CharacterStatus>(0, 0, amount, 0, ElementalType::None, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0);
}

// Empty handles are passed over, so an unfilled slot does not stop the behaviours after it.
void RunAll(const std::vector<Handle<AdditionalGimmickBehaviour>>& behaviours) {
    for (const Handle<AdditionalGimmickBehaviour>& behaviour : behaviours) {
        if (behaviour)
            behaviour->Run();
    }
}

/// Quest time stops while quest events are paused; without a quest the game clock counts.
Routine WaitOnQuestClock(float seconds) {
    if (QuestEventManager::IsValid())
        co_await QuestEventManager::I()->WaitForTime(seconds);
    else
        co_await WaitSeconds(seconds);
}

// A lease is empty until its effect is played, and the warning's is empty again once it has ended.
void PauseEffect(const EffectLease& effect) {
    if (effect)
        effect->Pause();
}

void ResumeEffect(const EffectLease& effect) {
    if (effect)
        effect->Resume();
}

} // namespace

VELK_REGISTER(StationalDamageGimmickSetting) {
    VELK_FIELDS(m_GimmickObject);
}

VELK_REGISTER(StationalDamageGimmickObject) {
    VELK_FIELDS(m_WarningEffectName, m_DamageEffectName, m_TargetGroup, m_AttackCollider, m_ColliderExistTime,
                m_AttackInfo, m_HideObjectsAfterRunning, m_AdditionalRunningBehaviours, m_AdditionalDamagingBehaviours);
}

void StationalDamageGimmickSetting::SetGimmickModel(const Ptr<GimmickModel>& model) {
    GimmickSettingOf::SetGimmickModel(model);
    if (m_GimmickObject)
        m_GimmickObject->SetGimmickSetting(this);
}

StationalDamageGimmickObject::StationalDamageGimmickObject() : m_HitHandler(Make<CharacterHitHandler>()) {}

// The amount goes to two places: with 120, both the action's AttackPower and the handler's status
// receive 120.
void StationalDamageGimmickObject::SetGimmickSetting(const Handle<StationalDamageGimmickSetting>& setting) {
    if (!setting)
        return;
    const int amount = setting->Param()->Amount;
    const auto action = Make<AttackActionModel>();
    action->AttackPower = amount;
    if (m_AttackInfo) {
        m_AttackData = m_AttackInfo->CreateAttackData(action);
        m_AttackData->SetFixedDamage(true);
    } else {
        // m_AttackData is left as it was, null on a first call, and Run then plays the damage
        // effect without switching the collider on.
        EngineLog::Error("A stationary damage trap has no attack info");
    }
    m_HitHandler->Initialize(nullptr, GetTransform(), TrapStatus(amount));
}

void StationalDamageGimmickObject::WhenStarted() {
    if (m_AttackCollider) {
        m_AttackCollider->Initialize();
        // 768 is 256 + 512, so bits 8 and 9. Both layers are taken in whatever m_TargetGroup is;
        // that group only decides who sets the trap off.
        m_AttackCollider->SetLayerMask(HIT_LAYER_MASK);
        m_AttackCollider->SetHandler(Ptr<IHasHitHandler>(Handle<StationalDamageGimmickObject>(this).Pin()));
    }
    if (!EffectManager::IsValid())
        return;
    std::vector<std::string> names;
    for (const std::string* name : {&m_WarningEffectName, &m_DamageEffectName}) {
        if (!name->empty())
            names.push_back(*name);
    }
    if (!names.empty())
        EffectManager::I()->LoadEffect(std::move(names));
}

bool StationalDamageGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    return !m_IsRunning && character && character->GroupType() == m_TargetGroup;
}

void StationalDamageGimmickObject::Interact(const Handle<Character>& /*character*/) {
    if (m_IsRunning)
        return;
    // Set before the routine starts, so a second touch is refused even while the first steps of
    // Run are under way.
    m_IsRunning = true;
    StartRoutine(Run());
}

HitInfo StationalDamageGimmickObject::CreateHitInfo(const Handle<Collider>& other) {
    return m_HitHandler->CreateHitWithNoStatus(other);
}

EffectLease StationalDamageGimmickObject::PlayEffect(const std::string& name) const {
    if (!EffectManager::IsValid())
        return nullptr;
    return EffectManager::I()->Play(EffectManager::NameToHash(name), GetTransform()->Position(),
                                    GetTransform()->Rotation(), Vector3::One());
}

// An empty warning name skips the running behaviours too and goes straight to the damage; an empty
// damage name skips the collider, leaving only the hiding.
Routine StationalDamageGimmickObject::Run() {
    if (!m_WarningEffectName.empty()) {
        RunAll(m_AdditionalRunningBehaviours);
        m_WarningEffectHandler = PlayEffect(m_WarningEffectName);
        // An empty lease ends this wait at once, so without an effect manager the warning takes no
        // time.
        while (m_WarningEffectHandler && m_WarningEffectHandler->IsPlaying())
            co_await NextFrame();
        m_WarningEffectHandler = nullptr;
    }
    if (!m_DamageEffectName.empty()) {
        m_DamageEffectHandler = PlayEffect(m_DamageEffectName);
        if (m_AttackCollider && m_AttackData) {
            RunAll(m_AdditionalDamagingBehaviours);
            // The data goes in before the collider is switched on, so no hit can come from this
            // activation without it.
            m_AttackCollider->SetAttackData(m_AttackData);
            m_AttackCollider->GetSceneObject()->SetActive(true);
            // The collider's time is independent of the damage effect's length, which is not
            // waited for.
            co_await WaitOnQuestClock(m_ColliderExistTime);
            m_AttackCollider->GetSceneObject()->SetActive(false);
        }
    }
    for (const Handle<SceneObject>& hidden : m_HideObjectsAfterRunning) {
        if (hidden)
            hidden->SetActive(false);
    }
}

void StationalDamageGimmickObject::OnPause() {
    PauseEffect(m_WarningEffectHandler);
    PauseEffect(m_DamageEffectHandler);
}

void StationalDamageGimmickObject::OnResume() {
    ResumeEffect(m_WarningEffectHandler);
    ResumeEffect(m_DamageEffectHandler);
}

} // namespace Velk
