/*
 * Five modules that each hold one piece of a character's state and, for most, mirror it in their
 * active flag. Down follows sequence changes and books a timed end for the lying loop; SuperArmor
 * and InvincibleModule are switched by their add and remove calls; ForceChangeMotionKeyModule
 * pushes its winning entry to the sequence player; TargetableSettingModule answers from a decoy,
 * else from the character. Those that need the character take its handle in OnAttach, so attaching
 * comes first.
 */
#include "actors/character/CharacterStateModules.h"

#include "actors/assembly/VelkRandom.h"
#include "actors/character/Character.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

constexpr float DOWN_LOOP_MIN_SECONDS = 0.8f;
constexpr float DOWN_LOOP_MAX_SECONDS = 1.2f;

// Rising and the end of a face-up fall count too, so the module also switches on when the plain
// down motions were skipped.
bool StartsDown(MotionKey key) {
    switch (key) {
    case MotionKey::DownFaceDown:
    case MotionKey::DownFaceDownLoop:
    case MotionKey::DownFaceUp:
    case MotionKey::DownFaceUpLoop:
    case MotionKey::RiseFaceDown:
    case MotionKey::FallFaceUpEnd:
    case MotionKey::RiseFaceUp:
        return true;
    default:
        return false;
    }
}

// One bit for each type: a type of value 3 gives 1 << 3 = 8. Callers leave out None beforehand.
int32_t FlagOf(InvincibleType type) {
    return 1 << static_cast<int32_t>(type);
}

} // namespace

// Down.

void Down::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    character.onChangeCurrentSequence.Add(this, &Down::OnChangeSequence);
}

void Down::CancelEvent() {
    if (m_LoopEndEvent)
        m_LoopEndEvent->Cancel();
    m_LoopEndEvent = nullptr;
}

void Down::OnChangeSequence() {
    if (!m_Character)
        return;
    const MotionKey key = m_Character->CurrentSequenceType();
    // The motion that switches the module on books nothing itself; a loop end is booked only by a
    // change that finds the module already active.
    if (!IsActive()) {
        if (StartsDown(key))
            SetActive(true);
        return;
    }
    if (key != MotionKey::DownFaceDownLoop && key != MotionKey::DownFaceUpLoop)
        return;
    // A loop entered again before the last one's end came takes a new end: the old one would cut it short.
    CancelEvent();
    const float seconds = m_Character->Random().Range(DOWN_LOOP_MIN_SECONDS, DOWN_LOOP_MAX_SECONDS);
    m_LoopEndEvent =
        m_Character->RegisterEvent(seconds, {m_Character, [character = m_Character] { character->LoopEnd(); }});
}

// SuperArmor.

void SuperArmor::AddSuperArmor() {
    ++m_Count;
    SetActive(true);
}

// Stays on while another source remains: from 2 the count drops to 1 and nothing else happens. A
// surplus call at 0 reaches -1 and is put back to 0, so the next add counts from 1 again.
void SuperArmor::SubSuperArmor() {
    if (--m_Count > 0)
        return;
    m_Count = 0;
    SetActive(false);
}

void SuperArmor::ForceReset() {
    m_Count = 0;
    SetActive(false);
}

// InvincibleModule.

void InvincibleModule::AddInvincibleCount(InvincibleType type) {
    // A bit, not a tally: adding the same type twice is undone by one removal.
    if (type != InvincibleType::None)
        m_InvincibleCount |= FlagOf(type);
}

void InvincibleModule::SubInvincibleCount(InvincibleType type) {
    if (type != InvincibleType::None)
        m_InvincibleCount &= ~FlagOf(type);
}

void InvincibleModule::AddInvincibleAttackId(int64_t id) {
    // An id is stored once, so a single removal is enough however often it was added.
    if (!ContaionsInvincibleAttackId(id))
        m_InvincibleAttackIdList.push_back(id);
    SetActive(true);
}

void InvincibleModule::RemoveInvincibleAttackId(int64_t id) {
    std::erase(m_InvincibleAttackIdList, id);
    // Only the id list decides this; the type flags neither keep the module on nor switch it off.
    if (m_InvincibleAttackIdList.empty())
        SetActive(false);
}

bool InvincibleModule::ContaionsInvincibleAttackId(int64_t id) const {
    return std::find(m_InvincibleAttackIdList.begin(), m_InvincibleAttackIdList.end(), id) !=
           m_InvincibleAttackIdList.end();
}

void InvincibleModule::ResetInvincible() {
    m_InvincibleCount = 0;
    m_InvincibleAttackIdList.clear();
}

// Takes over the active state and the ids; the type flags are left cleared.
void InvincibleModule::CopyModuleStateFrom(const InvincibleModule& other) {
    ResetInvincible();
    SetActive(other.IsActive());
    if (other.IsActive())
        m_InvincibleAttackIdList = other.m_InvincibleAttackIdList;
}

// ForceChangeMotionKeyModule.

void ForceChangeMotionKeyModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void ForceChangeMotionKeyModule::SetForceChangeKeyName(MotionKey key, std::string motionName, int priority) {
    m_ForceChangeKeyList.push_back({key, std::move(motionName), priority});
    Evaluate(key);
}

void ForceChangeMotionKeyModule::RemoveForceChangeKeyName(MotionKey key, const std::string& motionName) {
    const auto found =
        std::find_if(m_ForceChangeKeyList.begin(), m_ForceChangeKeyList.end(),
                     [&](const ChangeKeyNamePair& e) { return e.Key == key && e.MotionName == motionName; });
    if (found != m_ForceChangeKeyList.end())
        m_ForceChangeKeyList.erase(found);
    Evaluate(key);
}

// Picks the entry to play for the key. Starting from -1 shuts out negative priorities, and the
// strict comparison lets the earliest added win a tie: with priorities 1, 3 and 3, the second
// entry wins.
void ForceChangeMotionKeyModule::Evaluate(MotionKey key) {
    const ChangeKeyNamePair* winner = nullptr;
    int best = -1;
    for (const ChangeKeyNamePair& entry : m_ForceChangeKeyList)
        if (entry.Key == key && entry.Priority > best) {
            best = entry.Priority;
            winner = &entry;
        }
    if (!m_Character)
        return;
    const Ptr<SequencePlayer>& player = m_Character->GetSequencePlayer();
    // Removed first, so that a key left without a winner has no replacement in the player.
    player->RemoveForceChangeKeyName(key);
    if (winner)
        player->SetForceChangeKeyName(key, winner->MotionName);
}

void ForceChangeMotionKeyModule::OnReset() {
    // The player's replacements are taken back before the list is cleared, as the list is the only
    // record of which keys were touched.
    if (m_Character)
        for (const ChangeKeyNamePair& entry : m_ForceChangeKeyList)
            m_Character->GetSequencePlayer()->RemoveForceChangeKeyName(entry.Key);
    m_ForceChangeKeyList.clear();
}

// TargetableSettingModule.

void TargetableSettingModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void TargetableSettingModule::SetCamouflageTargetPosition(Weak<ITargetable> target) {
    m_CamouflageTarget = std::move(target);
    SetActive(true);
}

void TargetableSettingModule::UnsetCamouflageTargetPosition() {
    m_CamouflageTarget = nullptr;
    SetActive(false);
}

Vector3 TargetableSettingModule::GetCamouflagePosition() {
    if (m_CamouflageTarget)
        return m_CamouflageTarget->GetPosition();
    SetActive(false);
    return m_Character ? m_Character->GetPosition() : Vector3();
}

Vector3 TargetableSettingModule::GetCamouflageBulletPosition() {
    if (m_CamouflageTarget)
        return m_CamouflageTarget->GetBulletTargetPosition();
    SetActive(false);
    return m_Character ? m_Character->GetBulletTargetPosition() : Vector3();
}

const Handle<Transform>& TargetableSettingModule::GetCamouflageTargetTransform() {
    // Returns a reference, so the last fallback is a shared empty handle rather than a temporary.
    if (m_CamouflageTarget)
        return m_CamouflageTarget->GetTransform();
    SetActive(false);
    return m_Character ? m_Character->GetTransform() : ITargetable::NoTransform();
}

void TargetableSettingModule::OnReset() {
    if (m_IsForceActive)
        SetActive(true);
}

} // namespace Velk
