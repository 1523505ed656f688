/*
 * Keeps the opponents a character hates, the target chosen among them, and a hash index that finds
 * a row by unique id. Registering an opponent also subscribes to that opponent's events, so hate
 * changes both through the owner's own damage handler and when an opponent is hit, healed or
 * enchanted. The table owns the rows, while the index and the target hold plain pointers to them,
 * so a row that leaves the table must leave both. Death, reset and detaching empty the table and
 * announce it, so that subscribed modules drop their rows for the owner.
 */
#include "actors/hate/HateModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/ControlLinks.h"
#include "actors/hate/TargetLine.h"
#include "combat/attack/HitProcessInfo.h"
#include "data/battle/BattleRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Velk {

int HateModule::Param::BaseHatePoint() const {
    return Chara ? BaseHatePointOf(*Chara) : 0;
}

// The bonus is worked out at each read and not stored in HatePoint: lowering and clamping work on
// the bare points, while comparisons between opponents use this sum.
int HateModule::Param::NowHatePoint() const {
    return HatePoint + (Chara ? HateBonusOf(*Chara) : 0);
}

// The size is a power of two of at least twice the capacity: 32 rows give 64 slots and a shift of
// 26, which leaves Home the top 6 bits of its product. Starting at 2 keeps the shift below 32, as
// shifting a 32-bit value by 32 is undefined.
HateModule::RowIndex::RowIndex(std::size_t capacity) {
    std::size_t size = 2;
    while (size < 2 * capacity)
        size *= 2;
    m_Slots.resize(size);
    m_Shift = 32 - std::countr_zero(size);
}

void HateModule::RowIndex::Insert(int32_t uniqueId, Param* row) {
    // Keeping at least half the slots empty is what ends the probe loops here and in FindSlot.
    // With 64 slots, the 33rd row gives 66 > 64 and doubles the table first.
    if (2 * (m_Count + 1) > m_Slots.size())
        Grow();
    std::size_t i = Home(uniqueId);
    while (m_Slots[i].Row)
        i = Next(i);
    m_Slots[i] = {uniqueId, row->SqrMagnitude, row};
    ++m_Count;
}

void HateModule::RowIndex::Erase(int32_t uniqueId) {
    std::size_t hole = Home(uniqueId);
    while (m_Slots[hole].Row && m_Slots[hole].UniqueId != uniqueId)
        hole = Next(hole);
    if (!m_Slots[hole].Row)
        return;
    m_Slots[hole] = {};
    --m_Count;
    // Each entry after the hole in the same run moves into it unless its home lies after the hole, up to itself: a
    // lookup then never meets an empty slot before what it looks for.
    for (std::size_t i = Next(hole); m_Slots[i].Row; i = Next(i)) {
        const std::size_t home = Home(m_Slots[i].UniqueId);
        // With the hole at 5 and an entry at 7, a home of 6 stays and a home of 5 moves. The
        // second form covers a run that wraps past the end: with the hole at 62 and the entry at
        // 1, a home of 63 stays and a home of 62 moves.
        const bool staysPut = hole < i ? hole < home && home <= i : hole < home || home <= i;
        if (!staysPut) {
            m_Slots[hole] = std::exchange(m_Slots[i], {});
            hole = i;
        }
    }
}

void HateModule::RowIndex::Clear() {
    std::ranges::fill(m_Slots, Slot{});
    m_Count = 0;
}

void HateModule::RowIndex::Grow() {
    SlotList old(m_Slots.size() * 2);
    old.swap(m_Slots);
    // Twice the slots take one more bit of the hash, so homes change and the rows are inserted
    // afresh; Insert counts them again from 0.
    --m_Shift;
    m_Count = 0;
    for (const Slot& slot : old)
        if (slot.Row)
            Insert(slot.UniqueId, slot.Row);
}

HateModule::HateModule(Ptr<HateModel> model)
    : m_RowsById(TABLE_CAPACITY), m_HateParameter(model ? std::move(model) : Make<HateModel>()) {
    m_TargetableCharacters.reserve(TABLE_CAPACITY);
}

void HateModule::OnAttach(Character& character) {
    m_Character = &character;
    // Named by this module, which drops them when it is detached.
    character.onDied.Add(this, [this] { OnDied(); });
    character.onRevive.Add(this, &HateModule::OnRevive);
}

void HateModule::OnDetach() {
    // Must run while m_Character is still set: the Reseted event hands the owner to its listeners,
    // which find the row to remove by it.
    ResetTable();
    if (m_Character) {
        m_Character->onDied.RemoveAll(this);
        m_Character->onRevive.RemoveAll(this);
    }
    m_Character = nullptr;
}

int HateModule::IndexOf(int32_t uniqueId) const {
    for (std::size_t i = 0; i < m_TargetableCharacters.size(); ++i)
        if (m_TargetableCharacters[i]->UniqueId == uniqueId)
            return static_cast<int>(i);
    return -1;
}

HateModule::Param* HateModule::GetParam(const Character& character) {
    return RowOf(character.UniqueId());
}

const HateModule::Param* HateModule::Target() const {
    return const_cast<HateModule*>(this)->TargetParam();
}

// A second registration changes nothing, so the points gathered so far survive. An opponent
// without a hate module still gets a row, but no events feed it.
void HateModule::RegisterTargetableCharacter(const Handle<Character>& character) {
    if (!character || GetParam(*character))
        return;
    auto row = std::make_unique<Param>();
    row->UniqueId = character->UniqueId();
    row->Chara = character;
    row->HatePoint = BaseHatePointOf(*character);
    if (const Ptr<HateModule> other = character->Hate()) {
        constexpr std::size_t OPPONENT_EVENTS = 4;
        row->subscriptions.reserve(OPPONENT_EVENTS);
        row->subscriptions.push_back(
            other->Reseted.Subscribe(this, [this](const Handle<Character>& c) { UnRegisterTargetableCharacter(c); }));
        row->subscriptions.push_back(other->Damaged.Subscribe(this, &HateModule::OnOpponentDamaged));
        row->subscriptions.push_back(other->Healed.Subscribe(this, &HateModule::OnOpponentHealed));
        row->subscriptions.push_back(other->Enchanted.Subscribe(this, &HateModule::OnOpponentEnchanted));
    }
    // The pointer is taken before the row moves into the table and stays good afterwards, since
    // moving a unique_ptr leaves the Param where it is.
    m_RowsById.Insert(row->UniqueId, row.get());
    m_TargetableCharacters.push_back(std::move(row));
    MarkDirty();
}

void HateModule::UnRegisterTargetableCharacter(const Handle<Character>& character) {
    if (!character)
        return;
    const int index = IndexOf(character->UniqueId());
    // The target and the index let go of the row before the table erases it, as the erase destroys
    // the Param they point to.
    if (m_Target == character->UniqueId())
        SetTarget(nullptr);
    if (index >= 0) {
        m_RowsById.Erase(m_TargetableCharacters[static_cast<std::size_t>(index)]->UniqueId);
        m_TargetableCharacters.erase(m_TargetableCharacters.begin() + index);
    }
    MarkDirty();
}

void HateModule::AddHate(const Handle<Character>& character, int value) {
    if (Param* row = character ? GetParam(*character) : nullptr) {
        row->HatePoint += value;
    } else {
        const std::string name = character ? character->GetSceneObject()->Name() : std::string();
        EngineLog::Warning("[Hate] 未登録キャラからヘイトが増える行動された(デバッグ調査用)。Chara = " + name);
    }
    MarkDirty();
}

void HateModule::SubHate(const Handle<Character>& character, int value) {
    if (!character)
        return;
    // With 12 points, a base of 10 and a value of 5, the row ends at 10, not 7. A newly registered
    // character starts at its base hate, and the value is not taken off.
    if (Param* row = GetParam(*character))
        row->HatePoint = std::max(row->HatePoint - value, row->BaseHatePoint());
    else
        RegisterTargetableCharacter(character);
    MarkDirty();
}

bool HateModule::ChangeTargetToHigherTarget(const Handle<Character>& character) {
    Param* row = character ? GetParam(*character) : nullptr;
    if (!row)
        return false;
    const Param* target = TargetParam();
    // A tie is enough to take over here, while the choice in CharacterHateModule::Update needs
    // strictly more hate.
    if (!target || (target->Chara && row->NowHatePoint() >= target->NowHatePoint())) {
        SetTarget(row);
        return true;
    }
    return false;
}

void HateModule::Broadcast(HateEvent event) {
    if (event != HateEvent::VisualizeTargetOneShot || !m_Character)
        return;
    // The owner asks each opponent to weigh it in that opponent's own table. The handles are
    // copied out first, so the loop does not depend on this table staying unchanged.
    for (const Handle<Character>& opponent : [this] {
             std::vector<Handle<Character>> list;
             for (const auto& row : m_TargetableCharacters)
                 list.push_back(row->Chara);
             return list;
         }()) {
        if (!opponent)
            continue;
        if (const Ptr<HateModule> hate = opponent->Hate(); hate && hate->IsActive())
            hate->ChangeTargetToHigherTarget(m_Character);
    }
}

// Follows the stored target rather than the first row, so after a change of hate the two can
// differ until the next choice.
Handle<Transform> HateModule::HighestHateTarget() const {
    const Param* target = Target();
    return target && target->Chara ? target->Chara->GetTransform() : nullptr;
}

void HateModule::PlayTargetLine() {
    const Param* target = TargetParam();
    if (!m_Character || !target || !target->Chara)
        return;
    if (const Handle<TargetLineRenderer> line = TargetLineContainer::Take())
        line->Play(m_Character, target->Chara, TargetLineRenderer::HATE_LINE_TIME);
}

void HateModule::OnDamage(const HitProcessInfo& hit) {
    if (!m_Character || CurrentHp(*m_Character) < 1)
        return;
    if (hit.fromCharacter) {
        AddHate(hit.fromCharacter, m_HateParameter->AttackUp);
        // Modules holding a row for the owner answer in OnOpponentDamaged: one hit raises the
        // attacker in this table and lowers the victim in theirs.
        Damaged(m_Character);
    }
}

void HateModule::OnHeal(const HealInfo& info) {
    Healed(m_Character, &info);
}

void HateModule::OnEnchant(const EnchantInfo& info) {
    Enchanted(m_Character, &info);
}

void HateModule::OnOpponentDamaged(const Handle<Character>& opponent) {
    SubHate(opponent, m_HateParameter->AttackHitDown);
}

// The hate goes to whoever gave the heal, not to the healed opponent.
void HateModule::OnOpponentHealed(const Handle<Character>& /*opponent*/, const HealInfo* info) {
    if (const Handle<Character> grantor = info ? HealGrantorOf(*info) : nullptr)
        AddHate(grantor, m_HateParameter->HealUp);
}

void HateModule::OnOpponentEnchanted(const Handle<Character>& opponent, const EnchantInfo* info) {
    // A null info leaves the grantor null, so the test below returns before IsBuff dereferences
    // it.
    const Handle<Character> grantor = info ? EnchantGrantorOf(*info) : nullptr;
    if (!grantor || !opponent || !IsBuff(*info))
        return;
    if (CharacterOpponentUtility::IsOpponent(grantor->GroupType(), opponent->GroupType()))
        AddHate(grantor, m_HateParameter->BuffUp);
}

// The module stays off with an empty table until something activates it again, as OnRevive does.
void HateModule::OnDied() {
    SetActive(false);
    ResetTable();
}

void HateModule::OnReset() {
    ResetTable();
}

void HateModule::ResetTable() {
    Reseted(m_Character);
    m_TargetableCharacters.clear();
    m_RowsById.Clear();
    // The rows are destroyed by now, so the target pointer must not outlive this call.
    SetTarget(nullptr);
}

void HateModule::OnRevive() {
    SetActive(true);
    if (m_Character)
        RegisterHateAgain(*m_Character);
}

} // namespace Velk
