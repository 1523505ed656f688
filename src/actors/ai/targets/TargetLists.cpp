#include "actors/ai/targets/TargetLists.h"

#include "actors/ai/AIController.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/hate/HateModule.h"
#include "actors/targeting/Targeting.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/status/CharacterStatus.h"
#include "framework/bt/runtime/Evaluator.h"

namespace Velk::AI {

VELK_REGISTER(InitTypeTargetListParam) {
    RegisterBehaviour(type, {"AI/ターゲットリスト/種類で作成", "味方、敵、または両方でリストを作ります"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(TargetType);
    VELK_SLOT(IsPrioritizeLeaderTarget);
}

VELK_REGISTER(InitSkillTargetListParam) {
    RegisterBehaviour(type, {"AI/ターゲットリスト/スキルで作成", "スキルの効果が届くキャラでリストを作ります"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(AttackNo);
}

VELK_REGISTER(FilterTargetListByCanTargetParam) {
    RegisterBehaviour(type, {"AI/ターゲットリスト/ターゲット可能", "ターゲットにできないキャラを除きます"});
    VELK_SLOT(Owner);
}

VELK_REGISTER(TargetListDistanceCondParam) {
    RegisterBehaviour(type, {"AI/ターゲットリスト/距離", "距離の条件を満たすキャラを残します"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(Center);
    VELK_SLOT(Range);
    VELK_SLOT(MathematicalSymbol);
}

VELK_REGISTER(TargetListHpCondParam) {
    RegisterBehaviour(type, {"AI/ターゲットリスト/HP", "HPの割合の条件を満たすキャラを残します"});
    VELK_SLOT(Ratio);
    VELK_SLOT(MathematicalSymbol);
}

VELK_REGISTER(TargetListNearDistanceCondParam) {
    RegisterBehaviour(type, {"AI/ターゲットリスト/最寄り", "一番近い、または遠いキャラだけを残します"});
    VELK_SLOT(Owner);
    VELK_SLOT(Type);
}

VELK_REGISTER(TargetListSkillInfoCondParam) {
    RegisterBehaviour(type, {"AI/ターゲットリスト/スキル", "スキルが使えるときだけリストを残します"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(AttackNo);
}

namespace {

/// The list for the length of the node's call: the controller keeps it, and the node writes no key. Every node of a
/// list fetches it on every run, so it costs them no call: the list read in place is the usual case.
[[gnu::always_inline]] inline AITargetList* ListOf(TargetListAccessor& accessor, const ParameterUser& user,
                                                   const Blackboard* tick) {
    return accessor.PeekKept(user, tick);
}
[[gnu::always_inline]] inline AITargetList* ListOf(TargetListAccessor& accessor, const ParameterUser& user) {
    return ListOf(accessor, user, user.TickBlackboard());
}

/// What measuring one run's candidates reads of the owner, read once for the whole list: its group, and its unique
/// id, by which an opponent's hate row for it is found, only when the list holds an opponent. The owner's hate module
/// holds both beside the rows that a list of opponents was built from.
class OwnerDistances {
public:
    explicit OwnerDistances(const Character& owner)
        : m_Owner(owner), m_Hate(owner.Hate().Get()), m_Group(m_Hate ? m_Hate->OwnerGroup() : owner.GroupType()) {}

    /// As TargetListSqrDistance measures it.
    [[gnu::always_inline]] std::optional<float> SqrDistance(const Character& candidate) {
        if (CharacterOpponentUtility::IsOpponent(m_Group, candidate.GroupType())) {
            // The player's index holds the distance of its row for the owner: the row itself is not read.
            const HateModule* const hate = candidate.Hate().Get();
            return hate ? hate->SqrMagnitudeOf(UniqueId(), m_MeasuredSlot) : std::nullopt;
        }
        return ByPositions(candidate);
    }
    /// Where the index of the last opponent measured by its hate keeps the row for the owner, or none.
    const void* MeasuredSlot() const { return m_MeasuredSlot; }

    float ByPositions(const Character& candidate) const {
        return (candidate.RootTransform()->Position() - m_Owner.RootTransform()->Position()).SqrMagnitude();
    }

private:
    int32_t UniqueId() {
        if (!m_UniqueId) {
            m_UniqueId = m_Hate ? m_Hate->OwnerUniqueId() : m_Owner.UniqueId();
        }
        return *m_UniqueId;
    }

    const Character& m_Owner;
    const HateModule* m_Hate;
    CharacterGroup m_Group;
    std::optional<int32_t> m_UniqueId;
    const void* m_MeasuredSlot = nullptr;
};

/// Drops the entries for which `drop` is true in one pass, the others moving down in their order: a list mostly keeps
/// all or none of its few entries, and one that keeps all is only read.
template <class Drop>
[[gnu::always_inline]] inline void DropWhere(AITargetList& targets, Drop drop) {
    std::vector<Handle<Character>>& list = targets.Items;
    const auto end = list.end();
    auto kept = list.begin();
    for (auto it = kept; it != end; ++it) {
        if (!drop(*it)) {
            if (kept != it) {
                *kept = std::move(*it);
            }
            ++kept;
        }
    }
    if (kept != end) {
        targets.Truncate(static_cast<std::size_t>(kept - list.begin()));
    }
}

[[gnu::noinline]] bool KeepUnmeasured() {
    VelkLog::AI().Warning("[TargetDistanceCond] すでに対象が除外されている（不具合調査用）");
    return false;
}

/// Whether the distance cond drops a candidate: it fails the comparison. An opponent whose hate has no row for the
/// owner is kept, with a warning.
[[gnu::always_inline]] inline bool IsDropped(std::optional<float> sqrDistance, float sqrRange,
                                             MathematicalSymbol symbol) {
    return sqrDistance ? !MathematicalSymbolExtensions::Check(symbol, *sqrDistance, sqrRange) : KeepUnmeasured();
}

[[gnu::always_inline]] inline float SqrDistanceFrom(const WayPoint& home, const Character& candidate) {
    return (candidate.RootTransform()->Position() - home.GetPosition()).SqrMagnitude();
}

} // namespace

std::optional<float> TargetListSqrDistance(const Character& owner, const Character& candidate) {
    return OwnerDistances(owner).SqrDistance(candidate);
}

// Built by kind.

void InitTypeTargetList::OnPrepare(const InitTypeTargetListParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
    m_HeldTargetType.Prepare(m_TargetType, *this, param.TargetType);
    m_HeldIsPrioritizeLeaderTarget.Prepare(m_IsPrioritizeLeaderTarget, *this, param.IsPrioritizeLeaderTarget);
}

[[gnu::always_inline]] inline void InitTypeTargetList::AddOpponentTarget(const Character* owner, AITargetList& list) {
    const HateModule* hate = owner ? owner->Hate().Get() : nullptr;
    if (!hate) {
        return;
    }
    // The owner's handle of its hate module, the module's rows and the first of them, which this reads at the ends of
    // chains of loads, arrive with the next search's nodes.
    const auto& rows = hate->TargetableCharacters();
    Nivora::BT::Evaluator::WarmNextTick(&owner->Hate(), &rows, rows.data(),
                                        rows.empty() ? nullptr : rows.front().get());
    for (const std::unique_ptr<HateModule::Param>& row : hate->TargetableCharacters()) {
        const Handle<Character>& opponent = row->Chara;
        if (!opponent || !opponent->IsActiveAndEnabled()) {
            continue;
        }
        if (const Ptr<HateModule>& opponentHate = opponent->Hate(); opponentHate && opponentHate->IsActive()) {
            list.Add(opponent);
        }
    }
}

void InitTypeTargetList::AddFriendTarget(const Character* owner, AITargetList& list) {
    if (!owner) {
        return;
    }
    if (owner->GroupType() == CharacterGroup::Player) {
        // The party's players and companions, not every character of the group.
        if (CharacterManager::IsValid()) {
            for (const Handle<Character>& each : CharacterManager::I()->FriendCharacters()) {
                list.Add(each);
            }
        }
    } else if (EnemyManager::IsValid()) {
        for (const Ptr<EnemyPopState>& slot : EnemyManager::I()->EnemyList()) {
            if (slot->Enemy) {
                list.Add(slot->Enemy);
            }
        }
    }
    DropWhere(list, [](const Handle<Character>& c) { return !c || c->IsDead(); });
}

void InitTypeTargetList::OnInitialize() {
    DecoratorBase::OnInitialize();
    // The list and the owner are read together: nothing between them, the leader's target included, makes another tree
    // current.
    const Blackboard* const tick = TickBlackboard();
    AITargetList* list = ListOf(m_AITargetList, *this, tick);
    if (list) {
        list->Clear();
        bool done = false;
        // The setting first: it spares the blackboard read in the trees that do not ask for the leader's target.
        if (m_HeldIsPrioritizeLeaderTarget.Resolve(m_IsPrioritizeLeaderTarget, *this) && !m_IsLeader.Get(*this)) {
            AIController* const ctrl = m_AICtrl.Peek(*this);
            const Handle<Character> leader = ctrl ? ctrl->Leader() : nullptr;
            Targeting* const targeting = leader ? leader->GetTargeting().Get() : nullptr;
            const ITargetable* object = targeting ? targeting->TargetObject() : nullptr;
            if (const Handle<Character> character = object ? object->GetCharacter() : nullptr) {
                list->Add(character);
                done = true;
            }
        }
        if (!done) {
            Character* const owner = m_Owner.PeekKept(*this, tick);
            switch (m_HeldTargetType.Resolve(m_TargetType, *this)) {
            case CharacterTargetType::Friend:
                AddFriendTarget(owner, *list);
                break;
            case CharacterTargetType::FriendWithOutOwner:
                AddFriendTarget(owner, *list);
                if (const auto self = std::ranges::find(list->Items, owner); self != list->Items.end()) {
                    list->Items.erase(self);
                }
                break;
            case CharacterTargetType::Opponent:
                AddOpponentTarget(owner, *list);
                break;
            default:
                AddOpponentTarget(owner, *list);
                AddFriendTarget(owner, *list);
                break;
            }
        }
        list->DropSpare();
        // The list's entry, its line and its storage, the owner's entry and the line of the blackboard that each read
        // tests first, which every node of the search reads, arrive with the next search's nodes.
        Nivora::BT::Evaluator::WarmNextTick(m_AITargetList.EntryAddress(), &list->Items, list->Items.data(),
                                            m_Owner.EntryAddress(), tick ? tick->ChainGenerationAddress() : nullptr);
    }
    Wait();
    RunDecoratorChild(true);
}

// Built by a skill.

void InitSkillTargetList::OnInitialize() {
    DecoratorBase::OnInitialize();
    Wait();
    m_Owner.Attach(GetParam()->Owner);
    m_AICtrl.Attach(GetParam()->AICtrl);
    AITargetList* list = ListOf(m_AITargetList, *this);
    if (list) {
        list->Clear();
    }
    AIController* const ctrl = m_AICtrl.Peek(*this);
    const Ptr<AISkillInfo> slot = ctrl ? ctrl->GetActionInfo(m_AttackNo.Resolve(*this)) : nullptr;
    Character* const owner = m_Owner.Peek(*this);
    if (!slot || !slot->CurrentAdditionalEffectParam() || !owner || !list) {
        Terminate(State::Failure);
        return;
    }
    GrantEnchant::EffectRangeTarget(*owner, *slot->CurrentAdditionalEffectParam(), list->Items);
    DropWhere(*list, [](const Handle<Character>& c) { return !c || c->IsDead(); });
    RunDecoratorChild(true);
}

// Filters.

void FilterTargetListByCanTarget::OnPrepare(const FilterTargetListByCanTargetParam& param) {
    m_Owner.Attach(param.Owner);
}

void FilterTargetListByCanTarget::OnInitialize() {
    DecoratorBase::OnInitialize();
    if (AITargetList* list = ListOf(m_AITargetList, *this)) {
        DropWhere(*list, [](const Handle<Character>& c) { return !c || !c->CanTarget(); });
    }
    Wait();
    RunDecoratorChild(true);
}

void TargetListDistanceCond::OnPrepare(const TargetListDistanceCondParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
    m_HeldCenter.Prepare(m_Center, *this, param.Center);
    const Nivora::VisualScripting::OverridableEntry* const range = BindingOf(m_Range, *this);
    m_HeldMathematicalSymbol.Prepare(m_MathematicalSymbol, *this, param.MathematicalSymbol);
    m_RangeKey = range ? BlackboardAccessor<float>(range->m_Key) : BlackboardAccessor<float>();
    const auto fitsByte = [](auto value) {
        return static_cast<int32_t>(value) >= 0 && static_cast<int32_t>(value) <= std::numeric_limits<uint8_t>::max();
    };
    m_Run = {
        .Range = param.Range,
        .Center = static_cast<uint8_t>(param.Center),
        .Symbol = static_cast<uint8_t>(param.MathematicalSymbol),
        .IsRangeBound = range != nullptr,
        .IsReadInFull = BindingOf(m_Center, *this) || BindingOf(m_MathematicalSymbol, *this) ||
                        !fitsByte(param.Center) || !fitsByte(param.MathematicalSymbol),
    };
    // Attached anew: each head finds its key again at its first read.
    m_AITargetListHead.Reset();
    m_OwnerHead.Reset();
    m_RangeHead.Reset();
}

bool TargetListDistanceCond::Check(const Character* owner, TargetListDistanceCondParam::CenterType center,
                                   float sqrRange, MathematicalSymbol symbol, const Handle<Character>& candidate) {
    if (!candidate) {
        return false;
    }
    switch (center) {
    case TargetListDistanceCondParam::CenterType::InitialPosition: {
        AIController* const ctrl = m_AICtrl.Peek(*this);
        return ctrl && ctrl->InitialWayPoint &&
               IsDropped(SqrDistanceFrom(*ctrl->InitialWayPoint, *candidate), sqrRange, symbol);
    }
    case TargetListDistanceCondParam::CenterType::CurrentPosition: {
        if (!owner) {
            return false;
        }
        return IsDropped(OwnerDistances(*owner).SqrDistance(*candidate), sqrRange, symbol);
    }
    default:
        return false;
    }
}

void TargetListDistanceCond::OnInitialize() {
    DecoratorBase::OnInitialize();
    // The list, the range and the owner are read together: nothing between them makes another tree current.
    const Blackboard* const tick = TickBlackboard();
    if (AITargetList* list = m_AITargetListHead.PeekKept(m_AITargetList, *this, tick); list && !list->Items.empty()) {
        const TargetListDistanceCondParam::CenterType center = Center();
        const float range = Range(tick);
        const float sqrRange = range * range;
        const MathematicalSymbol symbol = Symbol();
        const void* measuredSlot = nullptr;
        // What the centre needs is read once for the whole list, which is filtered in one pass.
        switch (center) {
        case TargetListDistanceCondParam::CenterType::InitialPosition: {
            AIController* const ctrl = m_AICtrl.Peek(*this);
            if (const WayPoint* const home = ctrl ? ctrl->InitialWayPoint.Get() : nullptr) {
                DropWhere(*list, [&](const Handle<Character>& candidate) {
                    return candidate && IsDropped(SqrDistanceFrom(*home, *candidate), sqrRange, symbol);
                });
            }
            break;
        }
        case TargetListDistanceCondParam::CenterType::CurrentPosition: {
            if (const Character* const owner = m_OwnerHead.PeekKept(m_Owner, *this, tick)) {
                OwnerDistances distances(*owner);
                DropWhere(*list, [&](const Handle<Character>& candidate) {
                    return candidate && IsDropped(distances.SqrDistance(*candidate), sqrRange, symbol);
                });
                measuredSlot = distances.MeasuredSlot();
            }
            break;
        }
        default:
            break;
        }
        // The range's entry, and the slot of the player's index that holds the distance of its row for the owner,
        // which lies at the end of a chain of loads, arrive with the next search's nodes.
        Nivora::BT::Evaluator::WarmNextTick(m_RangeHead.EntryAddress(), measuredSlot);
    }
    Wait();
    RunDecoratorChild(true);
}

bool TargetListHpCond::Check(const Handle<Character>& candidate) {
    CharacterStatus* const status = candidate ? candidate->Status().Get() : nullptr;
    const float percent = status ? status->HpRate() * 100 : 0;
    return !MathematicalSymbolExtensions::Check(m_MathematicalSymbol.Resolve(*this), percent, m_Ratio.Resolve(*this));
}

void TargetListHpCond::OnInitialize() {
    DecoratorBase::OnInitialize();
    if (AITargetList* list = ListOf(m_AITargetList, *this)) {
        DropWhere(*list, [this](const Handle<Character>& candidate) { return Check(candidate); });
    }
    Wait();
    RunDecoratorChild(true);
}

void TargetListNearDistanceCond::OnPrepare(const TargetListNearDistanceCondParam& param) {
    m_Owner.Attach(param.Owner);
    m_HeldType.Prepare(m_Type, *this, param.Type);
}

void TargetListNearDistanceCond::OnInitialize() {
    DecoratorBase::OnInitialize();
    const Blackboard* const tick = TickBlackboard();
    AITargetList* list = ListOf(m_AITargetList, *this, tick);
    const Character* const owner = list && !list->Items.empty() ? m_Owner.PeekKept(*this, tick) : nullptr;
    if (owner) {
        const bool near = m_HeldType.Resolve(m_Type, *this) == TargetListNearDistanceCondParam::DistanceType::Near;
        float best = near ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
        OwnerDistances distances(*owner);
        Handle<Character>* chosen = nullptr;
        for (Handle<Character>& candidate : list->Items) {
            if (!candidate) {
                continue;
            }
            // An opponent without a row for the owner is measured by positions.
            const std::optional<float> measured = distances.SqrDistance(*candidate);
            const float d = measured ? *measured : distances.ByPositions(*candidate);
            if (near ? d < best : d > best) {
                best = d;
                chosen = &candidate;
            }
        }
        // The chosen one moves to the front and the rest goes, without a copy of it.
        if (chosen) {
            if (chosen != &list->Items.front()) {
                std::swap(list->Items.front(), *chosen);
            }
            list->Truncate(1);
        } else {
            list->Clear();
        }
    }
    Wait();
    RunDecoratorChild(true);
}

void TargetListSkillInfoCond::OnPrepare(const TargetListSkillInfoCondParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
}

void TargetListSkillInfoCond::OnInitialize() {
    DecoratorBase::OnInitialize();
    AITargetList* list = ListOf(m_AITargetList, *this);
    if (list && !list->Items.empty()) {
        AIController* const ctrl = m_AICtrl.Peek(*this);
        const Ptr<AISkillInfo> slot = ctrl ? ctrl->GetActionInfo(m_AttackNo.Resolve(*this)) : nullptr;
        if (!slot || slot->IsLock()) {
            list->Clear();
        }
    }
    Wait();
    RunDecoratorChild(true);
}

} // namespace Velk::AI
