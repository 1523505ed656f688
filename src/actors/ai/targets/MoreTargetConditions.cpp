/*
 * Registers behaviour tree nodes and implements them: conditions on the target, status effects,
 * the leader, rays and walls, two scopes around a child, and a task that picks a target by ray. A
 * node attaches its accessors to the keys in its param before it reads through them, and resolves
 * bound values such as a range when the check runs. Ray nodes register a ray with the controller's
 * ViewInfo, have it calculated on initialization and read the hits later. The current target is
 * held twice, on the blackboard under AI_TARGET_KEY and in the owner's Targeting, so code that
 * changes one has to consider the other.
 */
#include "actors/ai/targets/MoreTargetConditions.h"

#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/movement/LookDirection.h"
#include "actors/targeting/Targeting.h"
#include "combat/enchant/EnchantStatus.h"
#include "engine/physics/Collider.h"
#include "framework/visualscripting/Slots.h"

namespace Velk::AI {

// Slot names are matched by the strings in the node's ParameterBinding members, here
// "CharacterType", so a slot and its binding have to be renamed together.
VELK_REGISTER(TargetCharacterTypeCondParam) {
    RegisterBehaviour(type, {"AI/条件/ターゲットの種類", "ターゲットが指定のキャラの種類"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(CharacterType);
}

// The base has no menu entry of its own; it holds the two slots that both status effect conditions
// bind to.
VELK_REGISTER(EnchantCondBaseParam) {
    VELK_SLOT(AdditionalEffectId);
    VELK_SLOT(EffectType);
}

VELK_REGISTER(TargetEnchantCondParam) {
    RegisterBehaviour(type, {"AI/条件/ターゲットの状態異常", "ターゲットに指定の効果がかかっている"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
}

VELK_REGISTER(CheckEnchantCondParam) {
    RegisterBehaviour(type, {"AI/条件/自分の状態異常", "自分に指定の効果がかかっている"});
    VELK_SLOT(Owner);
}

VELK_REGISTER(TargetOverStepCondParam) {
    RegisterBehaviour(type, {"AI/条件/ターゲットが段差の上", "ターゲットが一段以上高い"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
}

VELK_REGISTER(TargetSideCondParam) {
    RegisterBehaviour(type, {"AI/条件/ターゲットの左右", "ターゲットが指定の側にいる"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    // The field is called SideSymbol but TargetSideCond binds to "Side", so the slot is given that
    // name explicitly.
    VELK_FIELD(SideSymbol).With(Nivora::VisualScripting::SlotAttribute{"Side"});
}

VELK_REGISTER(TargetingObjectCondParam) {
    RegisterBehaviour(type, {"AI/条件/ターゲット中のオブジェクト", "今のターゲットがキーのオブジェクト"});
    VELK_SLOT(Owner);
    // The string is the name of a blackboard key, not a value to compare: the condition reads a
    // transform through it.
    VELK_SLOT(m_Key).With(Nivora::VisualScripting::BlackboardKeyAttribute{});
}

VELK_REGISTER(LeaderTargetCondParam) {
    RegisterBehaviour(type, {"AI/条件/リーダーのターゲット", "リーダーにターゲットがいる"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(IsExist);
}

VELK_REGISTER(RayCastCondParam) {
    RegisterBehaviour(type, {"AI/条件/レイ", "レイが範囲内で何かに当たる"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(Range);
    VELK_SLOT(Offset);
    VELK_SLOT(Direction);
    VELK_SLOT(HitLayerMask);
}

VELK_REGISTER(CheckWallCondParam) {
    RegisterBehaviour(type, {"AI/条件/壁", "ターゲットとのあいだ、または前に壁がある"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(IsTargetWall);
    VELK_SLOT(IsAttackThroughWall);
    VELK_SLOT(IsHitThroughWall);
    VELK_SLOT(Range);
}

VELK_REGISTER(TargetScopeParam) {
    RegisterBehaviour(type, {"AI/デコレータ/ターゲットスコープ", "子の終了後にターゲットを元に戻します"});
    VELK_SLOT(Owner);
}

VELK_REGISTER(LookScopeParam) {
    RegisterBehaviour(type, {"AI/デコレータ/向きスコープ", "子の実行中は向きを保ち、終了後に戻します"});
    VELK_SLOT(Owner);
}

VELK_REGISTER(SetTargetRayHitTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/レイでターゲット設定", "レイに最初に当たったキャラをターゲットにします"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(Range);
    VELK_SLOT(Offset);
    VELK_SLOT(Direction);
    VELK_SLOT(HitLayerMask);
}

namespace {

// Bit 14, a mask value of 16384; CheckWallCond adds it to the layers its wall checks ignore.
constexpr int32_t AREA_WALL_LAYER = 1 << 14;

// Updates the owner's Targeting only, so callers write the blackboard themselves where it must
// agree. A null target unsets the current one, and an owner that is null or has no Targeting is
// left alone.
void SetOwnerTarget(const Handle<Character>& owner, ITargetable* target) {
    if (Targeting* const targeting = owner ? owner->GetTargeting().Get() : nullptr) {
        if (target) {
            targeting->SetTarget(ToTargetHandle(target));
        } else {
            targeting->UnsetTarget();
        }
    }
}

} // namespace

// A target without a character, such as a way point, matches no type, not even the default one.
bool TargetCharacterTypeCond::Condition(const TargetCharacterTypeCondParam& /*param*/) {
    const ITargetable* target = Target();
    const Handle<Character> character = target ? target->GetCharacter() : nullptr;
    return character && character->CharacterType() == m_CharacterType.Resolve(*this);
}

bool HoldsEnchant(const Character* character, int32_t additionalEffectId, AdditionalEffectType effectType) {
    EnchantStatus* const enchant = character ? character->GetEnchantStatus().Get() : nullptr;
    if (!enchant) {
        return false;
    }
    // An id other than 0 wins and the type is then not looked at: id 5 with any type asks for
    // effect 5, while id 0 asks for the type.
    return additionalEffectId != 0 ? enchant->IsEnchant(additionalEffectId) : enchant->IsEnchant(effectType);
}

// This class doesn't derive from TargetConditional, so it repeats the choice of key here: the
// override if one is given, otherwise AI_TARGET_KEY.
void TargetEnchantCond::OnInitializeCondition() {
    const TargetEnchantCondParam& param = *GetParam();
    m_Target.Attach(param.OverrideTargetKey.empty() ? std::string(AI_TARGET_KEY) : param.OverrideTargetKey);
}

bool TargetEnchantCond::IsCheck() {
    const ITargetable* target = AsTargetable(m_Target.Get(*this));
    return target && Holds(target->GetCharacter().Get());
}

bool TargetOverStepCond::Condition(const TargetOverStepCondParam& /*param*/) {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    return ctrl && ctrl->IsOverStepTarget(Target());
}

bool TargetSideCond::Condition(const TargetSideCondParam& /*param*/) {
    const ITargetable* target = Target();
    Character* const owner = m_Owner.Peek(*this);
    if (!target || !owner) {
        return false;
    }
    const Vector3 f = owner->RootTransform()->Forward();
    const Vector3 o = owner->RootTransform()->Position();
    const Vector3 t = target->GetPosition();
    // The sign of a cross product on the ground plane tells the side; height plays no part. Facing
    // +z from the origin, a target at x = -2 gives 1 * (0 + 2) = 2, which is left, and one at x =
    // 2 gives -2, which is right. A target straight ahead or straight behind gives 0 and is on
    // neither side.
    const float c = f.z * (o.x - t.x) - f.x * (o.z - t.z);
    switch (m_Side.Resolve(*this)) {
    case TargetSideCondParam::Side::Left:
        return c > 0;
    case TargetSideCondParam::Side::Right:
        return c < 0;
    default:
        return false;
    }
}

void TargetingObjectCond::OnInitializeCondition() {
    m_Owner.Attach(GetParam()->Owner);
    m_Key.Attach(GetParam()->m_Key);
}

bool TargetingObjectCond::Condition(const TargetingObjectCondParam& /*param*/) {
    Character* const owner = m_Owner.Peek(*this);
    Targeting* const targeting = owner ? owner->GetTargeting().Get() : nullptr;
    const ITargetable* object = targeting ? targeting->TargetObject() : nullptr;
    if (!object) {
        return false;
    }
    const Handle<Transform> expected = m_Key.Get(*this);
    // Compares transforms by identity. The check for an expected transform comes first so that an
    // empty key can't match a target that has no transform.
    return expected && object->GetTransform() == expected;
}

bool LeaderTargetCond::Condition(const LeaderTargetCondParam& /*param*/) {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    const Handle<Character> leader = ctrl ? ctrl->Leader() : nullptr;
    if (!leader) {
        return false;
    }
    const Ptr<Targeting>& targeting = leader->GetTargeting();
    return m_IsExist.Resolve(*this) && targeting && targeting->TargetCharacter();
}

// The accessors must be attached before the controller is read through them. Without a controller
// or its ViewInfo no ray is registered, and Condition then answers false.
void RayCastCond::OnPrepare(const RayCastCondParam& param) {
    AttachTarget(param);
    if (AIController* const ctrl = m_AICtrl.Peek(*this); ctrl && ctrl->ViewInfo) {
        m_RayInfo = ctrl->ViewInfo->RegisterRayCheck(param.Range, param.Offset, param.HitLayerMask, param.Direction);
    }
}

void RayCastCond::OnInitializeCondition() {
    AttachTarget(*GetParam());
    const ITargetable* target = Target();
    if (target && m_RayInfo) {
        // Casts toward the present target at once, so that Condition has a result for this run to
        // read. With no target, nothing is calculated here.
        m_RayInfo->Calculation(target->GetTransform(), m_AICtrl.Get(*this).Get(), false);
    }
}

bool RayCastCond::Condition(const RayCastCondParam& /*param*/) {
    return m_RayInfo && m_RayInfo->IsHit(m_Range.Resolve(*this), ViewInfo::THROUGH_WALL_LAYER);
}

bool CheckWallCond::Condition(const CheckWallCondParam& /*param*/) {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    const Ptr<ViewInfo> view = ctrl ? ctrl->ViewInfo : nullptr;
    if (!view) {
        return false;
    }
    // Collects the layers the wall checks skip. The two flags work in opposite senses: the first
    // adds its layer when set, the second when clear. With the defaults, true and false, both
    // layers are ignored; with false and true the mask stays 0 and neither is.
    int32_t ignored = 0;
    if (m_IsAttackThroughWall.Resolve(*this)) {
        ignored |= AREA_WALL_LAYER;
    }
    if (!m_IsHitThroughWall.Resolve(*this)) {
        ignored |= ViewInfo::THROUGH_WALL_LAYER;
    }
    if (m_IsTargetWall.Resolve(*this)) {
        return view->IsTargetWall(ignored);
    }
    const float range = m_Range.Resolve(*this);
    // A range of 0 or less means no limit of its own, so the front check without a distance is
    // used.
    return range > 0 ? view->IsDistanceFrontWall(range, ignored) : view->IsFrontWall(ignored);
}

void TargetScope::OnInitialize() {
    DecoratorBase::OnInitialize();
    m_Owner.Attach(GetParam()->Owner);
    // Has to be read before the child runs, since the child may replace the target.
    m_PreTarget = m_Target.Get(*this);
    Wait();
    RunDecoratorChild(true);
}

void TargetScope::OnTerminate(State reason) {
    // Writes only when the blackboard target differs from the saved one, so a child that left it
    // alone causes no new SetTarget on the owner. When it differs, both places are put back, and
    // an empty saved target unsets the owner's.
    if (m_Target.Get(*this) != m_PreTarget) {
        m_Target.Set(*this, m_PreTarget);
        SetOwnerTarget(m_Owner.Get(*this), AsTargetable(m_PreTarget));
    }
    DecoratorBase::OnTerminate(reason);
}

void LookScope::OnInitialize() {
    DecoratorBase::OnInitialize();
    m_Owner.Attach(GetParam()->Owner);
    Character* const owner = m_Owner.Peek(*this);
    Targeting* const targeting = owner ? owner->GetTargeting().Get() : nullptr;
    // The saved target comes from the owner's Targeting, not from the blackboard as in
    // TargetScope; an empty reference stands for having had none.
    m_PreTarget = targeting && targeting->HasTarget() ? ToTargetRef(targeting->TargetObject()) : TargetRef();
    if (LookDirection* const look = owner ? owner->Look().Get() : nullptr) {
        // OnTerminate has to clear this lock again, or the owner's look would stay locked after
        // the scope ends.
        look->IsSequenceLookDirectionLock = true;
    }
    Wait();
    RunDecoratorChild(true);
}

void LookScope::OnTerminate(State reason) {
    Character* const owner = m_Owner.Peek(*this);
    if (LookDirection* const look = owner ? owner->Look().Get() : nullptr) {
        // Takes the facing the body has now as the look direction. The limit and target flags are
        // then cleared whatever they were before the scope, because OnInitialize doesn't save
        // them.
        look->SetDirection(owner->RootTransform()->Forward(), false);
        look->EnableLimit = false;
        look->UseTarget = false;
        look->IsSequenceLookDirectionLock = false;
    }
    // Runs even if the target never changed, and unsets it if there was none at the start. The
    // blackboard isn't touched.
    SetOwnerTarget(owner, AsTargetable(m_PreTarget));
    DecoratorBase::OnTerminate(reason);
}

void SetTargetRayHitTask::OnPrepare(const SetTargetRayHitTaskParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
    if (AIController* const ctrl = m_AICtrl.Peek(*this); ctrl && ctrl->ViewInfo) {
        m_RayInfo = ctrl->ViewInfo->RegisterRayCheck(param.Range, param.Offset, param.HitLayerMask, param.Direction);
    }
}

void SetTargetRayHitTask::InitializeTask() {
    const SetTargetRayHitTaskParam& param = *GetParam();
    IsOverrideKey = !param.OverrideTargetKey.empty();
    // This key only supplies the target to aim at. The character found is written through
    // m_Target, which stays on AI_TARGET_KEY even when an override is given.
    m_Key.Attach(IsOverrideKey ? param.OverrideTargetKey : std::string(AI_TARGET_KEY));
    const ITargetable* aimed = AsTargetable(m_Key.Get(*this));
    if (m_RayInfo) {
        m_RayInfo->Calculation(aimed ? aimed->GetTransform() : nullptr, m_AICtrl.Get(*this).Get(), false);
    }
}

bool SetTargetRayHitTask::DoTask() {
    Engine::RaycastHit hit;
    // With no ray or no hit in range the task fails before anything is written, so the old target
    // remains.
    if (!m_RayInfo || !m_RayInfo->TryGetShortestRayHit(m_Range.Resolve(*this), hit)) {
        return false;
    }
    // The collider may sit on a child object, so the Character is looked for up the parents. If
    // there is none, the null result unsets the owner's target below and the task still succeeds.
    const Handle<Character> character =
        hit.collider ? hit.collider->GetSceneObject()->GetComponentInParent<Character>() : nullptr;
    m_Target.Set(*this, ToTargetRef(character.Get()));
    SetOwnerTarget(m_Owner.Get(*this), character.Get());
    return true;
}

} // namespace Velk::AI
