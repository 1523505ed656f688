/*
 * Behaviour-tree task that arms an enemy's self-destruct. OnPrepare starts a routine that loads
 * the bullet and its effects, InitializeTask looks up the action that supplies the explosion's
 * hits, and DoTask hands both to an EnemyDestructModule on the owner. Loading runs beside the
 * tree, so the node's bullet stays empty until the routine has finished. The asset holders
 * gathered by the routine belong to the node and are released in its destructor.
 */
#include "actors/enemies/death/EnemyDestructTask.h"

#include "actors/character/ChangeColorModule.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/death/EnemyDestructModule.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "framework/visualscripting/Blackboard.h"
#include "framework/visualscripting/Slots.h"
#include "presentation/effects/EffectManager.h"

namespace Velk::AI {

// The task's ParameterBinding members name these slots as strings, so a slot renamed here has to
// be renamed there too.
VELK_REGISTER(EnemyDestructTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/自爆", "自爆のカウントダウンを始めます"});
    VELK_SLOT(Owner);
    VELK_SLOT(DestructTime);
    VELK_SLOT(BulletId);
    VELK_SLOT(AttackId);
    VELK_SLOT(IsChangeColor);
    VELK_SLOT(StartColor);
    VELK_SLOT(EndColor);
}

namespace {

/// What the loading gathers before it hands everything to the node at once.
struct LoadedBullet final : Object {
    Ptr<BulletData> data;
    std::vector<Ptr<AssetHolderBase>> holders;
};

// Returns the first of the enemy's actions with this attack id, skipping empty entries. The result
// is null if the parameter, unit or enemy model is missing or no action matches.
Ptr<ISkillModel> ActionWithAttackId(const Character& owner, int32_t attackId) {
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(owner);
    const Ptr<EnemyModel> enemy = parameter && parameter->EnemyUnitModel ? parameter->EnemyUnitModel->Enemy() : nullptr;
    if (!enemy) {
        return nullptr;
    }
    for (const Ptr<EnemyActionModel>& action : enemy->EnemyActions) {
        if (action && action->AttackId == attackId) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

EnemyDestructTask::~EnemyDestructTask() {
    for (const Ptr<AssetHolderBase>& holder : m_AssetHolders) {
        holder->Release();
    }
}

void EnemyDestructTask::OnPrepare(const EnemyDestructTaskParam& param) {
    m_Owner.Attach(param.Owner);
    // The routine runs on the character manager; without one nothing is loaded and the countdown
    // later ends without a shot.
    if (CharacterManager::IsValid()) {
        CharacterManager::I()->StartRoutine(LoadAssets());
    }
}

Routine EnemyDestructTask::LoadAssets() {
    const int32_t bulletId = m_BulletId.Resolve(*this);
    const auto loaded = Make<LoadedBullet>();
    // The callback captures a plain pointer, while the routine's own reference keeps the gathered
    // object alive across the wait.
    co_await BulletManager::LoadBullet(
        bulletId, {loaded, [loaded = loaded.Get()](const Ptr<AssetHolderBase>& holder, const Ptr<BulletData>& data) {
                       if (holder) {
                           loaded->holders.push_back(holder);
                       }
                       loaded->data = data;
                   }});
    const Handle<Character> owner = m_Owner.Get(*this);
    // The effect names depend on the owner's element, so they can be asked for only once the
    // bullet data has arrived and the owner has a status. Otherwise the bullet is kept without
    // loading its effects in advance.
    if (loaded->data && owner && owner->Status() && EffectManager::IsValid()) {
        const std::vector<std::string> names = loaded->data->GetEffectNames(owner->Status()->Element());
        if (!names.empty()) {
            co_await EffectManager::I()->LoadEffect(
                names, {loaded, [loaded = loaded.Get()](const EffectManager::Holders& holders) {
                            loaded->holders.insert(loaded->holders.end(), holders.begin(), holders.end());
                        }});
        }
    }
    // Stored only after both waits, so DoTask sees either no bullet or one whose effect loading
    // has already been waited for.
    m_BulletData = loaded->data;
    m_AssetHolders.insert(m_AssetHolders.end(), loaded->holders.begin(), loaded->holders.end());
}

void EnemyDestructTask::InitializeTask() {
    const Handle<Character> owner = m_Owner.Get(*this);
    m_BulletSkill = owner ? ActionWithAttackId(*owner, m_AttackId.Resolve(*this)) : nullptr;
    // Without the action there is nothing to build the explosion's hits from.
    if (!m_BulletSkill) {
        Terminate(State::Failure);
    }
}

void EnemyDestructTask::DoTask() {
    const Handle<Character> owner = m_Owner.Get(*this);
    if (!owner) {
        Terminate(State::Failure);
        return;
    }
    // Returning without Terminate leaves the task unfinished, so it waits for the owner to be able
    // to attack instead of failing.
    if (!owner->CanAttack()) {
        return;
    }
    const Ptr<Blackboard> blackboard = GetBlackboard();
    Ptr<EnemyDestructModule> module =
        blackboard ? blackboard->Get<Handle<EnemyDestructModule>>(MODULE_KEY).Pin() : nullptr;
    // A module found on the blackboard is used again and its countdown restarted. Without a
    // blackboard there is nowhere to remember it, so each run attaches a new one.
    if (!module) {
        module = Make<EnemyDestructModule>();
        owner->AttachModule(module);
        if (blackboard) {
            blackboard->Set(MODULE_KEY, Handle<EnemyDestructModule>(module));
        }
    }
    const float time = m_DestructTime.Resolve(*this);
    if (m_IsChangeColor.Resolve(*this)) {
        if (const Ptr<ChangeColorModule>& colors = owner->Optional().ChangeColorModule.Module()) {
            colors->m_EnableColorChange = true;
            colors->m_StartColor = m_StartColor.Resolve(*this);
            colors->m_EndColor = m_EndColor.Resolve(*this);
            colors->m_ShaderProperties = {EMISSION_COLOR};
            // The colour change gets the same time as the countdown, so with 3 seconds both run
            // for 3 seconds.
            colors->Start(time, true, false);
        }
    }
    // The skill is used without a check here and must have been found by InitializeTask.
    const auto status =
        Make<BulletStatus>(owner, m_BulletSkill, m_BulletSkill->GetAttackActionIds(), Handle<Character>());
    module->Start(time, status, m_BulletData);
    Terminate(State::Success);
}

} // namespace Velk::AI
