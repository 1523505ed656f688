/*
 * Holds the party's units twice: in a list sorted by party number, and in three slots for the
 * controlled unit and the two waiting ones. A normal change runs from ChangeUnit to ChangeTo,
 * which queues the command on the outgoing character, swaps the slots, places the incoming one and
 * then raises onChangeUnit, so listeners see the new slots. When the controlled unit dies,
 * OnDeadUnit starts WaitDeadMotion, which ends in ChangeTo or in onAnnihilated. While
 * m_WaitDeadChange is set, ChangeUnit can take over that pending change. Update runs cool times
 * and SP recovery.
 */
#include "actors/party/PlayerUnitSet.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/ControlLinks.h"
#include "actors/party/Party.h"
#include "actors/party/PlayerUnit.h"
#include "actors/skills/ExtremeSkill.h"
#include "app/shell/GameManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/maps/MapTravelRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/UserManager.h"
#include "engine/core/Clock.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

namespace {

constexpr std::size_t RETIRE_CAPACITY = 3;

// A missing unit or a unit without a player counts as not alive, so the queries below treat it
// like a dead one.
bool IsAlive(const Ptr<PlayerUnit>& unit) {
    return unit && unit->Player && !unit->Player->IsDead();
}

Ptr<Party> PartyOf(const Ptr<PlayerUnit>& unit) {
    return unit && unit->Player ? unit->Player->GetModule<Party>() : nullptr;
}

void SetObjectActive(const Ptr<PlayerUnit>& unit, bool active) {
    if (unit && unit->Player)
        unit->Player->GetSceneObject()->SetActive(active);
}

} // namespace

// Index 0 is the controlled unit and 1 the first waiting one; any other value gives the second
// waiting slot, so callers must keep the index within 0 to 2.
Ptr<PlayerUnit>& PlayerUnitSet::Slot(int index) {
    return index == 0 ? m_Current : index == 1 ? m_Sub1 : m_Sub2;
}

Handle<Character> PlayerUnitSet::CurrentControlCharacter() const {
    return m_Current ? m_Current->Player : nullptr;
}

Ptr<PlayerUnit> PlayerUnitSet::AddUnit(const Ptr<PlayerUnit>& unit) {
    m_PlayerUnits.push_back(unit);
    // List order follows the party number, not the order of arrival: adding 3, 1, 2 gives 1, 2, 3.
    // Slot changes never reorder the list.
    std::ranges::stable_sort(m_PlayerUnits, {}, &PlayerUnit::PartyUnitNo);
    m_RetireUnitIdList.reserve(RETIRE_CAPACITY);
    if (const Handle<Character>& player = unit->Player) {
        // The lambda holds its own copy of the handle, as the reference to the unit's member need
        // not outlive the subscription.
        m_DeathSubscriptions.push_back(player->onDied.Subscribe(this, [this, player] { OnDeadUnit(player); }));
        AddFriendCharacters(*unit);
    }
    // A number outside 1 to 3, or one whose slot is taken already, takes no slot.
    switch (unit->PartyUnitNo) {
    case 1:
        if (m_Current)
            break;
        m_Current = unit;
        // There is no outgoing unit yet, so the previous one is null; listeners must allow for
        // that.
        onChangeUnit(unit, nullptr);
        break;
    case 2:
    case 3: {
        Ptr<PlayerUnit>& slot = unit->PartyUnitNo == 2 ? m_Sub1 : m_Sub2;
        if (slot)
            break;
        slot = unit;
        // A waiting unit starts without visible companions.
        unit->HideOptionMonster();
        break;
    }
    default:
        break;
    }
    onUpdateUnit(unit);
    return unit;
}

void PlayerUnitSet::RegisterChangeUnitEvent(const Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>>& callback,
                                            bool callWithCurrentUnit) {
    onChangeUnit.Add(callback);
    // A listener that registers late can receive the current unit at once, in the same form as the
    // first placement, with no previous unit.
    if (callWithCurrentUnit && m_Current)
        callback(m_Current, nullptr);
}

void PlayerUnitSet::UnregisterChangeUnitEvent(const Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>>& callback) {
    onChangeUnit.Remove(callback);
}

Ptr<PlayerUnit> PlayerUnitSet::Find(const UserPartyUnitModel& userPartyUnit) const {
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits)
        if (unit->UserPartyUnit && unit->UserPartyUnit->UserPartyUnitId == userPartyUnit.UserPartyUnitId)
            return unit;
    return nullptr;
}

// Compares the unique id of the player character, not the party number or the record id.
Ptr<PlayerUnit> PlayerUnitSet::FindById(int32_t uniqueId) const {
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits)
        if (unit->Player && unit->Player->UniqueId() == uniqueId)
            return unit;
    return nullptr;
}

// Searches in party number order, so the result is the living unit with the lowest number, which
// need not be the controlled one.
Ptr<PlayerUnit> PlayerUnitSet::GetLivingPlayerUnit() const {
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits)
        if (IsAlive(unit))
            return unit;
    return nullptr;
}

Handle<Transform> PlayerUnitSet::GetCurrentPlayerTransform() const {
    const Handle<Character> character = CurrentControlCharacter();
    return character ? character->RootTransform() : nullptr;
}

Vector3 PlayerUnitSet::GetCurrentPlayerPosition() const {
    const Handle<Character> character = CurrentControlCharacter();
    return character ? character->RootTransform()->Position() : Vector3::Zero();
}

// True as soon as one unit is down, false for an empty party. IsAnnihilated is the opposite
// extreme and is true for an empty party.
bool PlayerUnitSet::IsDeadUnit() const {
    return std::ranges::any_of(m_PlayerUnits, [](const Ptr<PlayerUnit>& unit) { return !IsAlive(unit); });
}

bool PlayerUnitSet::IsAnnihilated() const {
    return std::ranges::none_of(m_PlayerUnits, IsAlive);
}

std::vector<std::string> PlayerUnitSet::GetDeadUserPartyUnitIds() const {
    std::vector<std::string> ids;
    // Walks the list backwards: with units 1 and 3 dead, the id of 3 comes first, then that of 1.
    for (auto unit = m_PlayerUnits.rbegin(); unit != m_PlayerUnits.rend(); ++unit)
        if (!IsAlive(*unit) && (*unit)->UserPartyUnit)
            ids.push_back((*unit)->UserPartyUnit->UserPartyUnitId);
    return ids;
}

std::vector<Handle<Character>> PlayerUnitSet::GetAlivePlayers() const {
    std::vector<Handle<Character>> players;
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits)
        if (IsAlive(unit))
            players.push_back(unit->Player);
    return players;
}

std::vector<Ptr<UserMountMonsterModel>> PlayerUnitSet::GetMyUserMountMonsters() const {
    std::vector<Ptr<UserMountMonsterModel>> monsters;
    const std::string me = UserManager::GetMyUserId();
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits) {
        const Ptr<UserPartyUnitModel>& record = unit->UserPartyUnit;
        // Units that belong to another user or have no mount monster are passed over, so the
        // result can be shorter than the party.
        if (!record || record->UserId != me || record->UserMountMonsterId.empty())
            continue;
        if (const Ptr<UserMountMonsterModel> monster = record->UserMountMonster())
            monsters.push_back(monster);
    }
    return monsters;
}

std::vector<std::string> PlayerUnitSet::GetCurrentMyMountMonsterId() const {
    std::vector<std::string> ids;
    for (const Ptr<UserMountMonsterModel>& monster : GetMyUserMountMonsters())
        ids.push_back(monster->UserMountMonsterId);
    return ids;
}

bool PlayerUnitSet::CanChangeUnit(const Ptr<PlayerUnit>& next) const {
    if (!next || !m_Current)
        return false;
    const Handle<Character>& current = m_Current->Player;
    const bool usable = !current || current->IsEnabled();
    if (!usable || !current)
        return false;
    const Ptr<Party> party = current->GetModule<Party>();
    const Ptr<Party> nextParty = PartyOf(next);
    // The two sides are asked different questions: the outgoing party whether it may be left, the
    // incoming one whether it may be entered. A character without a Party module fails the check
    // on either side.
    return party && party->CanChangeFrom() && nextParty && nextParty->CanChange();
}

void PlayerUnitSet::ChangeUnit(const Ptr<PlayerUnit>& next, bool isAction, bool isAttachInvincible) {
    if (!PartyOf(m_Current))
        return;
    // The controlled unit has died and its automatic change is still waiting. The routine is
    // stopped first, or it would later change to its own choice as well. CanChange is asked of
    // neither side here, and the change-out is turned off, as in the automatic change.
    if (m_WaitDeadChange) {
        m_WaitDeadMotion.Stop();
        m_WaitDeadChange = false;
        ChangeTo(next, isAction, false, isAttachInvincible);
        return;
    }
    const Ptr<Party> current = PartyOf(m_Current);
    const Ptr<Party> nextParty = PartyOf(next);
    if (current->CanChange() && nextParty && nextParty->CanChange())
        ChangeTo(next, isAction, true, isAttachInvincible);
}

// The two units trade places and the third stays. With slots 1, 2, 3, a change to 3 gives 3, 2, 1.
// A unit in neither waiting slot moves nothing.
void PlayerUnitSet::SwapIntoCurrent(const Ptr<PlayerUnit>& next) {
    if (m_Sub1 == next)
        std::swap(m_Sub1, m_Current);
    else if (m_Sub2 == next)
        std::swap(m_Sub2, m_Current);
}

void PlayerUnitSet::ChangeTo(const Ptr<PlayerUnit>& next, bool isAction, bool isChangeOut, bool isAttachInvincible) {
    if (!m_Current || !next)
        return;
    // Both are taken before the swap, since m_Current names the incoming unit afterwards.
    const Ptr<PlayerUnit> previous = m_Current;
    const Handle<Character> outgoing = previous->Player;
    if (outgoing)
        outgoing->EnqueueCommand(Make<CharacterChangeCommand>(next->Player, isAction, isChangeOut, isAttachInvincible));
    SwapIntoCurrent(next);
    if (const Handle<Character>& incoming = m_Current->Player) {
        // The incoming character appears where the outgoing one stands, so control continues from
        // the same spot.
        if (outgoing)
            PlaceBody(*incoming, outgoing->RootTransform()->Position());
        if (const Handle<Camera> camera = FindMainCamera()) {
            Vector3 forward = camera->GetTransform()->Forward();
            // Flattened so that the character turns only around the vertical axis. A camera that
            // looks straight down or up leaves a zero vector, which has no direction to normalize,
            // and the facing is then kept.
            forward.y = 0;
            if (forward != Vector3::Zero())
                incoming->LookDirectionImmediately(forward.Normalized(), true);
        }
    }
    // The user's party record follows the controlled unit by party number, not by slot.
    if (UserManager::IsValid() && UserManager::HasMy())
        if (const Ptr<UserPartyModel> party = UserManager::I()->My()->GetCurrentParty())
            party->SetCurrentUnitNo(m_Current->PartyUnitNo);
    // Raised last, when slots, position and record already agree.
    onChangeUnit(m_Current, previous);
}

// Looks at the slots in the order current, first waiting, second waiting, and returns the first
// living unit whose party can change. If none can, the last living one found is used: with the
// current unit dead and both waiting ones alive but not ready, that is the second. Null means no
// living unit was found.
Ptr<PlayerUnit> PlayerUnitSet::FindReadyToPlayUnit() const {
    Ptr<PlayerUnit> lastAlive;
    // With two units in the list only the first two slots are looked at.
    const std::size_t slots = std::min<std::size_t>(m_PlayerUnits.size(), 3);
    for (std::size_t i = 0; i < slots; ++i) {
        const Ptr<PlayerUnit>& unit = i == 0 ? m_Current : i == 1 ? m_Sub1 : m_Sub2;
        if (!IsAlive(unit))
            continue;
        if (const Ptr<Party> party = PartyOf(unit); party && party->CanChange())
            return unit;
        lastAlive = unit;
    }
    return lastAlive;
}

void PlayerUnitSet::FixToPlayInGame() {
    if (IsAlive(m_Current))
        return;
    // The current unit isn't alive at this point, so the search can't return it.
    if (const Ptr<PlayerUnit> next = FindReadyToPlayUnit())
        ChangeTo(next, false, true, false);
}

// Switches directly, without a change command, placement or cool time check, by turning the player
// objects off and on.
void PlayerUnitSet::SetActiveUnit(const Ptr<PlayerUnit>& next) {
    if (next == m_Current) {
        SetObjectActive(next, true);
        return;
    }
    const Ptr<PlayerUnit> previous = m_Current;
    SwapIntoCurrent(next);
    // Off before on: if the swap moved nothing, both calls reach the same unit and it must end
    // active.
    SetObjectActive(previous, false);
    SetObjectActive(m_Current, true);
    onChangeUnit(m_Current, previous);
}

void PlayerUnitSet::SetControlUnitForMultiplay(const Ptr<PlayerUnit>& unit) {
    const Ptr<PlayerUnit> previous = m_Current;
    if (m_Sub1 == unit) {
        std::swap(m_Sub1, m_Current);
    } else if (m_Sub2 == unit) {
        // The second waiting unit comes in by rotation rather than by a swap: slots 1, 2, 3 become
        // 3, 1, 2, where SwapIntoCurrent would give 3, 2, 1.
        const Ptr<PlayerUnit> oldSub1 = m_Sub1;
        m_Current = m_Sub2;
        m_Sub1 = previous;
        m_Sub2 = oldSub1;
    }
    // Raised even if no slot moved; current and previous are then the same unit.
    onChangeUnit(m_Current, previous);
}

// Puts each unit back into the slot of its own party number and leaves only number 1 active. With
// two units and slots 2, 1, the result is 1, 2. A slot whose number no unit has keeps its content.
void PlayerUnitSet::ResetUnitOrderInSafetySpot(bool isCallChangeUnit) {
    const Ptr<PlayerUnit> remembered = m_Current;
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits) {
        const Ptr<Party> party = PartyOf(unit);
        switch (unit->PartyUnitNo) {
        case 1:
            m_Current = unit;
            if (party)
                party->ForceRefreshChange();
            SetObjectActive(unit, true);
            break;
        case 2:
        case 3:
            (unit->PartyUnitNo == 2 ? m_Sub1 : m_Sub2) = unit;
            if (party)
                party->ForceRefreshChange();
            SetObjectActive(unit, false);
            break;
        default:
            break;
        }
    }
    // The change event needs a different controlled unit, while the reset event below is raised in
    // either case.
    if (isCallChangeUnit && m_Current != remembered)
        onChangeUnit(m_Current, remembered);
    onResetOrderPartyUnit();
}

// Takes the party number wanted for each slot. A number of 0 or less, or one that no unit has,
// leaves its slot alone: 2, 1, 0 puts unit 2 in control and unit 1 first in waiting, and keeps the
// second waiting slot. Unlike the other overload, it activates each unit it places and doesn't
// refresh the change state.
void PlayerUnitSet::ResetUnitOrderInSafetySpot(int current, int sub1, int sub2, bool isCallChangeUnit) {
    const Ptr<PlayerUnit> remembered = m_Current;
    const std::array numbers{current, sub1, sub2};
    for (std::size_t slot = 0; slot < numbers.size(); ++slot) {
        if (numbers[slot] <= 0)
            continue;
        for (const Ptr<PlayerUnit>& unit : m_PlayerUnits) {
            if (unit->PartyUnitNo == numbers[slot]) {
                Slot(static_cast<int>(slot)) = unit;
                SetObjectActive(unit, true);
                break;
            }
        }
    }
    if (isCallChangeUnit && m_Current != remembered)
        onChangeUnit(m_Current, remembered);
    onResetOrderPartyUnit();
}

// Takes only the characters out of the registry; slots and list are left to the callers.
void PlayerUnitSet::RemoveUnit(const Ptr<PlayerUnit>& unit) {
    if (!unit || !CharacterManager::IsValid())
        return;
    CharacterManager& registry = *CharacterManager::I();
    for (const Handle<Character>& character : {unit->OptionMonsterLeft, unit->OptionMonsterRight, unit->Player})
        if (character)
            registry.Remove(character, true, false);
}

void PlayerUnitSet::RemoveUnitInSafetySpot(int number, bool isCallChangeUnit) {
    if (number >= 1 && number <= 3) {
        // The number is a slot position here, not the unit's party number: 1 is the controlled
        // slot, whichever unit holds it.
        Ptr<PlayerUnit>& slot = Slot(number - 1);
        // The slot is emptied first, while the local pointer keeps the unit available for the
        // removal steps.
        if (const Ptr<PlayerUnit> unit = std::exchange(slot, nullptr)) {
            RemoveFriendCharacters(*unit);
            RemoveUnit(unit);
            std::erase_if(m_PlayerUnits, [&](const Ptr<PlayerUnit>& other) {
                return other->UserPartyUnit && unit->UserPartyUnit &&
                       other->UserPartyUnit->UserPartyUnitId == unit->UserPartyUnit->UserPartyUnitId;
            });
        }
    }
    // Raised even if nothing was removed; after removal of slot 1 the current unit passed is null.
    if (isCallChangeUnit)
        onChangeUnit(m_Current, nullptr);
}

void PlayerUnitSet::RemoveAllUnit() {
    for (const Ptr<PlayerUnit>& unit : {m_Current, m_Sub1, m_Sub2})
        RemoveUnit(unit);
    m_Current = m_Sub1 = m_Sub2 = nullptr;
    m_PlayerUnits.clear();
    m_DeathSubscriptions.clear();
    // A pending death change must not run on against the emptied slots.
    m_WaitDeadMotion.Stop();
    m_WaitDeadChange = false;
}

void PlayerUnitSet::ReviveAllUnits() {
    // Iterates over a copy, so a change to the list during a revival can't invalidate the loop.
    for (const Ptr<PlayerUnit>& unit : std::vector(m_PlayerUnits))
        unit->Revive();
    // Only the controlled unit receives the invincible buff.
    if (const Ptr<Party> party = PartyOf(m_Current))
        party->AttachInvincibleBuffOnPartyChange();
}

void PlayerUnitSet::FullRecover() {
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits) {
        const Handle<Character>& player = unit->Player;
        if (!player)
            continue;
        if (player->IsDead()) {
            EndDeath(*player);
            // An inactive character gets no motion command; only a visible one has to be brought
            // out of its looping death motion.
            if (player->GetSceneObject()->IsActiveInHierarchy())
                player->EnqueueCommand(LoopEndCommand::Instance());
        }
        player->FullRecoverHp();
        player->FullRecoverSp();
        player->ResetEnchant();
        if (const Ptr<Party> party = player->GetModule<Party>())
            party->ClearCoolTime();
        // Companions lose their enchants and regain main skill uses, but their HP isn't refilled
        // here.
        for (const Handle<Character>& companion : {unit->OptionMonsterLeft, unit->OptionMonsterRight}) {
            if (!companion)
                continue;
            companion->ResetEnchant();
            ResetMainSkillUseCount(*companion);
        }
    }
}

void PlayerUnitSet::ResetStatus() {
    FullRecover();
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits)
        if (unit->Player)
            if (const Ptr<ExtremeSkill> extreme = unit->Player->GetModule<ExtremeSkill>())
                extreme->ClearExtremeSkillPoint();
}

// Cool times run for each unit, the controlled one included, but only once its change-out has
// finished. SP returns only to living units that wait. Both stand still while the game is paused.
void PlayerUnitSet::Update(float deltaTime) {
    if (GameManager::IsValid() && GameManager::I()->IsPausing())
        return;
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnits) {
        const Ptr<Party> party = PartyOf(unit);
        if (!party)
            continue;
        if (party->IsActiveCoolTime())
            party->UpdateCoolTime(deltaTime);
        if (unit != m_Current && IsAlive(unit))
            party->UpdateSp(deltaTime);
    }
}

void PlayerUnitSet::AppendRetireLog(const PlayerUnit& unit) {
    const auto log = Make<MapRetireLogModel>();
    const Vector3 position = unit.Player->RootTransform()->Position();
    // The cast drops the fraction toward zero: 12.9 is logged as 12 and -3.7 as -3.
    log->X = static_cast<int32_t>(position.x);
    log->Z = static_cast<int32_t>(position.z);
    log->LastAttackEnemyId = LastAttackEnemyIdOf(*unit.Player);
    log->PlayableCharacterId = unit.UserPartyUnit ? unit.UserPartyUnit->GetCharacterId() : 0;
    bool anyAlive = false;
    WireArray<int32_t> remaining;
    for (const Ptr<PlayerUnit>& other : m_PlayerUnits) {
        if (!IsAlive(other))
            continue;
        anyAlive = true;
        remaining.push_back(other->UserPartyUnit ? other->UserPartyUnit->GetCharacterId() : 0);
    }
    // The list is set only if someone is alive; otherwise the log's field keeps its initial value.
    if (anyAlive)
        log->RemainPlayableCharacterIds = std::move(remaining);
    m_MapRetireLogs.push_back(log);
    if (unit.UserPartyUnit)
        m_RetireUnitIdList.push_back(unit.UserPartyUnit->UserPartyUnitId);
}

void PlayerUnitSet::OnDeadUnit(const Handle<Character>& dying) {
    // The death of a waiting unit needs no change of control, so it is neither logged nor followed
    // by a wait.
    if (!m_Current || m_Current->Player != dying || !dying)
        return;
    AppendRetireLog(*m_Current);
    const Ptr<PlayerUnit> next = FindReadyToPlayUnit();
    if (!next) {
        m_WaitDeadMotion = dying->StartRoutine(WaitDeadMotion(dying, ANNIHILATION_WAIT, true, nullptr));
        return;
    }
    if (!dying->GetModule<Party>())
        return;
    // Marks the change as pending. The routine changes units only if this is still set when its
    // wait ends, and ChangeUnit uses it to recognise that it may step in.
    m_WaitDeadChange = true;
    m_WaitDeadMotion = dying->StartRoutine(WaitDeadMotion(dying, DEAD_CHANGE_WAIT, false, next));
}

// The handle and the unit are taken by value because the coroutine goes on after OnDeadUnit has
// returned.
Routine PlayerUnitSet::WaitDeadMotion(Handle<Character> character, float additionalWaitSeconds, bool annihilated,
                                      Ptr<PlayerUnit> next) {
    // A death motion that never loops ends the wait after a time-out, as if it had.
    const double giveUp = Clock::Time() + DEAD_MOTION_TIMEOUT;
    // The handle is tested on each frame, so the wait also ends if the character goes away.
    while (character && character->CurrentSequenceType() != MotionKey::DeadLoop && Clock::Time() < giveUp)
        co_await NextFrame();
    if (additionalWaitSeconds > 0)
        co_await WaitSeconds(additionalWaitSeconds);
    if (annihilated) {
        onAnnihilated();
        co_return;
    }
    // The successor was chosen at the moment of death. It comes in with the invincible buff
    // requested and without a change-out of the dead unit.
    if (m_WaitDeadChange)
        ChangeTo(next, true, false, true);
    m_WaitDeadChange = false;
}

} // namespace Velk
