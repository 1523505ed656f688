/*
 * Registers the settings of the AI's state conditions and evaluates each condition to a bool. A
 * run reads the controller or the owner through a blackboard accessor, resolves the settings it
 * compares with, and then tests the state. A missing controller, owner or status generally makes
 * the condition false, but the stopwatch condition compares a time of 0 instead. The group order
 * condition is the one that may also write to the blackboard.
 */
#include "actors/ai/conditions/StateConditions.h"

#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/TimeWatch.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/status/CharacterStatus.h"
#include "ingame/map/MapManager.h"

namespace Velk::AI {

VELK_REGISTER(ControllerConditionParam) {
    VELK_SLOT(AICtrl);
}

VELK_REGISTER(OwnerConditionParam) {
    VELK_SLOT(Owner);
}

VELK_REGISTER(CheckDamageCondParam) {
    RegisterBehaviour(type, {"AI/条件/被ダメージ", "攻撃を受けた"});
}

VELK_REGISTER(CheckExistGroupCondParam) {
    RegisterBehaviour(type, {"AI/条件/グループの部下", "自分がリーダーで部下がいる"});
}

VELK_REGISTER(CheckExistGroupLeaderCondParam) {
    RegisterBehaviour(type, {"AI/条件/グループのリーダー", "グループにリーダーがいる"});
}

VELK_REGISTER(CheckGroupLeaderCondParam) {
    RegisterBehaviour(type, {"AI/条件/リーダー", "自分がグループのリーダー"});
}

VELK_REGISTER(CheckGroupMessageCondParam) {
    RegisterBehaviour(type, {"AI/条件/リーダーの命令", "リーダーの最後の命令が指定の種類"});
    VELK_SLOT(MessageType);
    VELK_SLOT(ClearOrderKey);
}

VELK_REGISTER(CheckHpConditionParam) {
    RegisterBehaviour(type, {"AI/条件/HP", "自分のHPの割合を比べます"});
    VELK_SLOT(Ratio);
    VELK_SLOT(MathematicalSymbol);
}

VELK_REGISTER(CheckSkillTargetCondParam) {
    RegisterBehaviour(type, {"AI/条件/スキルの対象", "スキルの効果が誰かに届く"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(AttackNo);
}

VELK_REGISTER(CheckStateConditionParam) {
    RegisterBehaviour(type, {"AI/条件/状態", "自分が指定の状態"});
    VELK_SLOT(StateType);
}

VELK_REGISTER(CheckSummonMonsterParam) {
    RegisterBehaviour(type, {"AI/条件/召喚", "召喚した敵が残っていない"});
    VELK_SLOT(SummonID);
}

VELK_REGISTER(ElapsedTimeCondParam) {
    RegisterBehaviour(type, {"AI/条件/経過時間", "ストップウォッチの時間を比べます"});
    VELK_SLOT(Time);
    VELK_SLOT(MathematicalSymbol);
    // The key is read straight from the parameter at prepare and at each run, without a binding.
    // An overridden key could name a watch that prepare never created.
    VELK_SLOT(IndexKey).With(Nivora::VisualScripting::DontOverrideAttribute{});
}

VELK_REGISTER(BehaviorChangeCountConditionParam) {
    RegisterBehaviour(type, {"AI/条件/行動変化回数", "HPで変わった行動の回数を比べます"});
    VELK_SLOT(BehaviorChangeCount);
    VELK_SLOT(MathematicalSymbol);
}

VELK_REGISTER(SkillLockCondParam) {
    RegisterBehaviour(type, {"AI/条件/スキルロック", "スキルが使えない"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(AttackNo);
}

VELK_REGISTER(MapTypeCondParam) {
    RegisterBehaviour(type, {"AI/条件/マップの種類", "今のマップが一覧のどれか"});
    VELK_SLOT(MapTypes);
}

VELK_REGISTER(ExistsObjectCondParam) {
    RegisterBehaviour(type, {"AI/条件/オブジェクト", "キーにオブジェクトがある"});
    VELK_SLOT(m_Key).With(Nivora::VisualScripting::BlackboardKeyAttribute{});
}

bool CheckDamageCond::Condition(const CheckDamageCondParam& /*param*/) {
    const AIController* ctrl = Controller();
    // The flag is only read, so the condition keeps holding on later runs until other code clears
    // it.
    return ctrl && ctrl->IsHitDamage;
}

bool CheckExistGroupCond::Condition(const CheckExistGroupCondParam& /*param*/) {
    const AIController* ctrl = Controller();
    // Data() is tested before its field is read, since a controller may have none.
    return ctrl && ctrl->Data() && ctrl->Data()->IsLeader && ctrl->HasGroupFollower();
}

bool CheckExistGroupLeaderCond::Condition(const CheckExistGroupLeaderCondParam& /*param*/) {
    const AIController* ctrl = Controller();
    return ctrl && ctrl->HasGroupLeader();
}

bool CheckGroupLeaderCond::Condition(const CheckGroupLeaderCondParam& /*param*/) {
    const AIController* ctrl = Controller();
    return ctrl && ctrl->Data() && ctrl->Data()->IsLeader;
}

bool CheckGroupMessageCond::Condition(const CheckGroupMessageCondParam& /*param*/) {
    // A different order is left in place, so another condition can still match it.
    if (m_Order.Get(*this) != m_MessageType.Resolve(*this)) {
        return false;
    }
    if (m_ClearOrderKey.Resolve(*this)) {
        // Consumes the order, so it passes once: the next run reads None until a new order is
        // written.
        m_Order.Set(*this, AIMessageType::None);
    }
    return true;
}

bool CheckHpCondition::Condition(const CheckHpConditionParam& /*param*/) {
    const Character* owner = Owner();
    CharacterStatus* const status = owner ? owner->Status().Get() : nullptr;
    if (!status) {
        return false;
    }
    // The cast drops the fraction: a rate of 0.299 becomes 29 and passes Less against 30, and a
    // rate below 0.01 reads as 0. Whole numbers on both sides also keep Equal usable.
    const auto percent = static_cast<int32_t>(status->HpRate() * 100);
    return MathematicalSymbolExtensions::Check(m_MathematicalSymbol.Resolve(*this), static_cast<float>(percent),
                                               static_cast<float>(m_Ratio.Resolve(*this)));
}

void CheckSkillTargetCond::OnInitializeCondition() {
    // The base attaches m_Owner; without this call Owner() would read through an unattached
    // accessor.
    OwnerConditional::OnInitializeCondition();
    m_AICtrl.Attach(GetParam()->AICtrl);
    // Reserved once; clear() keeps the capacity, so refilling up to 16 entries needs no new
    // memory.
    m_Targets.reserve(16);
}

bool CheckSkillTargetCond::Condition(const CheckSkillTargetCondParam& /*param*/) {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    const Ptr<AISkillInfo> slot = ctrl ? ctrl->GetActionInfo(m_AttackNo.Resolve(*this)) : nullptr;
    // A missing slot is no skill at all: nothing to aim at.
    if (!slot) {
        return false;
    }
    // A skill without an additional effect has no range to test, so it passes even when the owner
    // is missing.
    if (!slot->CurrentAdditionalEffectParam()) {
        return true;
    }
    const Character* owner = Owner();
    if (!owner) {
        return false;
    }
    // The buffer outlives the run. Targets left from the last one would make the emptiness test
    // below pass wrongly.
    m_Targets.clear();
    GrantEnchant::EffectRangeTarget(*owner, *slot->CurrentAdditionalEffectParam(), m_Targets);
    return !m_Targets.empty();
}

bool CheckStateCondition::Condition(const CheckStateConditionParam& /*param*/) {
    const Character* owner = Owner();
    return owner && owner->State() == m_StateType.Resolve(*this);
}

bool CheckSummonMonster::Condition(const CheckSummonMonsterParam& /*param*/) {
    // Without an EnemyManager the result is false, not "none left".
    return EnemyManager::IsValid() && EnemyManager::I()->IsSummonEnemyDefeat(m_Owner.Get(*this), true);
}

void ElapsedTimeCond::OnPrepare(const ElapsedTimeCondParam& param) {
    // The base attaches m_AICtrl, so it must run before the accessor is read below.
    ControllerConditional::OnPrepare(param);
    if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
        m_TimeWatch = ctrl->TimeWatch();
        // Created here so that the lookups at each run find the key instead of logging an error. A
        // watch that another node already made under this key is not disturbed.
        m_TimeWatch->Create(param.IndexKey);
    }
}

bool ElapsedTimeCond::Condition(const ElapsedTimeCondParam& param) {
    // With no controller at prepare the time counts as 0, so Less against 5 passes and GreaterEq
    // against 5 fails.
    const float elapsed = m_TimeWatch ? m_TimeWatch->ElapsedSeconds(param.IndexKey) : 0;
    return MathematicalSymbolExtensions::Check(m_MathematicalSymbol.Resolve(*this), elapsed, m_Time.Resolve(*this));
}

bool BehaviorChangeCountCondition::Condition(const BehaviorChangeCountConditionParam& /*param*/) {
    const Character* owner = Owner();
    const Ptr<EnemyParameter> parameter = owner ? EnemyParameter::Of(*owner) : nullptr;
    CharacterStatus* const status = owner ? owner->Status().Get() : nullptr;
    // Only enemies change their behaviour by HP.
    if (!parameter || !status) {
        return false;
    }
    const int count = parameter->GetCurrentBehaviorChangeCount(status->Hp());
    // The configured count stands on the left, unlike in the HP and time conditions. A configured
    // 2 with 1 change so far passes Greater, because 2 > 1.
    return MathematicalSymbolExtensions::Check(m_MathematicalSymbol.Resolve(*this),
                                               static_cast<float>(m_BehaviorChangeCount.Resolve(*this)),
                                               static_cast<float>(count));
}

// Locked covers a use in progress, cool time left and a spent use limit, such as 3 uses of 3.
bool SkillLockCond::Condition(const SkillLockCondParam& /*param*/) {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    const Ptr<AISkillInfo> slot = ctrl ? ctrl->GetActionInfo(m_AttackNo.Resolve(*this)) : nullptr;
    // An attack index without a slot holds no lock to report.
    return slot && slot->IsLock();
}

bool MapTypeCond::Condition(const MapTypeCondParam& /*param*/) {
    if (!MapManager::IsValid()) {
        return false;
    }
    // A manager without a map model counts as None, so a list that contains None matches then. An
    // empty list matches nothing.
    const MapType current = MapManager::I()->IsExistMapModel() ? MapManager::I()->GetMapType() : MapType::None;
    return std::ranges::find(m_MapTypes, current) != m_MapTypes.end();
}

bool ExistsObjectCond::Condition(const ExistsObjectCondParam& /*param*/) {
    // The entry is a weak reference, so the test asks whether the object still lives, not whether
    // the key was ever written.
    return static_cast<bool>(m_Key.Get(*this));
}

} // namespace Velk::AI
