/*
 * Implements a held skill that collects locks and fires a volley on release. OnInitSkillModel
 * turns the skill's values into a MultiLockon and prepares one bullet status per possible lock,
 * while LoadAssets fetches the missile in a routine. During the press OnKeepLongTap ticks the
 * MultiLockon, whose change event runs UpdateMuzzles to match muzzles and SP to the lock count.
 * Release fires from those muzzles, and both release and abort end in Finish, which undoes what
 * the start set up.
 */
#include "actors/skills/HeavyMagicMultiLockMissile.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/RootMotion.h"
#include "actors/movement/Speed.h"
#include "actors/skills/SkillEffects.h"
#include "actors/targeting/Targeting.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/random/Random.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/statuswindows/UIMultiLockonMarker.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

namespace {

constexpr float PER_CENT = 0.01f;
constexpr float MILLISECONDS = 0.001f;
// Muzzles sit on a sphere of this radius, raised by the base height and by a further step for each
// muzzle already there.
constexpr float MUZZLE_RADIUS = 2;
constexpr float MUZZLE_BASE_HEIGHT = 1;
constexpr float MUZZLE_STACK_HEIGHT = 0.2f;

// Null when there is no game manager or no UI, so callers test the result before using it.
Handle<UIMultiLockonMarker> Marker() {
    if (!InGameManager::IsValid() || !InGameManager::I()->UI())
        return nullptr;
    return InGameManager::I()->UI()->MultiLockonMarker();
}

} // namespace

void HeavyMagicMultiLockMissileLongTapSkillModule::OnAttachModule(Character& character) {
    m_Owner = Handle<Character>(&character);
}

// Returns the reason the values are unusable, or an empty string when they pass.
std::string HeavyMagicMultiLockMissileLongTapSkillModule::CheckValues() const {
    if (GetSkillModuleValue(MAX_LOCKON_NUM_INDEX) < 1)
        return "it allows fewer than 1 lock";
    return {};
}

void HeavyMagicMultiLockMissileLongTapSkillModule::OnInitSkillModel() {
    m_LockonConsumedSpRate = static_cast<float>(GetSkillModuleValue(LOCKON_CONSUMED_SP_RATE_INDEX)) * PER_CENT;
    m_MaxLockonNum = GetSkillModuleValue(MAX_LOCKON_NUM_INDEX);
    // The cost of one lock is fixed here from the maximum SP at this moment and rounded down: a
    // rate of 15 with 130 SP gives 19.5, so 19.
    m_ConsumedSpValue = static_cast<int>(m_LockonConsumedSpRate * static_cast<float>(SpMax()));
    m_MultiLockon =
        Make<MultiLockon>(m_MaxLockonNum, static_cast<float>(GetSkillModuleValue(LOCKON_FREQ_INDEX)) * MILLISECONDS,
                          static_cast<float>(GetSkillModuleValue(LOCKON_ANGLE_INDEX)),
                          static_cast<float>(GetSkillModuleValue(LOCKON_RANGE_INDEX)), true);
    m_MultiLockon->RegisterCharacter(m_Character);
    // From here on the lock count drives the muzzles; nothing else in this class calls
    // UpdateMuzzles.
    m_LockChange = m_MultiLockon->onChangeLockedTarget.Subscribe(
        this, &HeavyMagicMultiLockMissileLongTapSkillModule::UpdateMuzzles);
    m_BulletStatusCaches.clear();
    if (!m_SkillModuleStatusModels.empty()) {
        const Ptr<SkillModuleStatusModel>& missile = m_SkillModuleStatusModels.front();
        // One status per possible lock lets each missile of a volley carry its own target. They
        // start without one, and Fire sets it.
        for (int i = 0; i < m_MaxLockonNum; ++i)
            m_BulletStatusCaches.push_back(
                Make<BulletStatus>(m_Character, missile, missile->GetAttackActionIds(), Handle<ITargetable>()));
    }
    // A negative count cast straight to size_t would become a huge number and make reserve throw.
    const auto capacity = static_cast<std::size_t>(std::max(m_MaxLockonNum, 0));
    m_MissileMuzzleVectorList.reserve(capacity);
    m_MissileMuzzlePositionList.reserve(capacity);
    m_MissileMuzzleEffectList.reserve(capacity);
}

// Asks for the price of a single lock, since SP is paid lock by lock and not for the whole volley.
bool HeavyMagicMultiLockMissileLongTapSkillModule::CanUseSkill() const {
    return CanPaySp(static_cast<float>(m_ConsumedSpValue));
}

void HeavyMagicMultiLockMissileLongTapSkillModule::LoadAssets() {
    if (!m_Character)
        return;
    if (CharacterManager::IsValid())
        CharacterManager::I()->StartRoutine(LoadAssetsRoutine());
    else
        m_Character->StartRoutine(LoadAssetsRoutine());
}

Routine HeavyMagicMultiLockMissileLongTapSkillModule::LoadAssetsRoutine() {
    const Ptr<PlayerSkillStatusModel> own = m_PlayerSkillModel ? m_PlayerSkillModel->PlayerSkillStatus() : nullptr;
    const int32_t bulletId = own && !own->BulletIds.empty() ? own->BulletIds.front() : DEFAULT_BULLET_ID;
    Ptr<BulletData> data;
    co_await BulletManager::LoadBullet(
        bulletId, {this, [this, &data](const Ptr<AssetHolderBase>& holder, const Ptr<BulletData>& loaded) {
                       if (holder)
                           m_AssetHolders.push_back(holder);
                       // The local lives in the coroutine's frame, so the callback can fill it
                       // while the routine is suspended.
                       data = loaded;
                   }});
    if (!data) {
        EngineLog::Error(Format("The missile {0} of skill {1} did not load: its release fires nothing", bulletId,
                                m_PlayerSkillModel ? m_PlayerSkillModel->PlayerSkillId : 0));
        co_return;
    }
    const ElementalType element =
        m_Character && m_Character->Status() ? m_Character->Status()->Element() : ElementalType::None;
    if (EffectManager::IsValid()) {
        bool loaded = false;
        EffectManager::I()->LoadEffect(data->GetEffectNames(element),
                                       {this, [this, &loaded](const EffectManager::Holders& holders) {
                                            for (const Ptr<EffectManager::EffectHolder>& holder : holders)
                                                m_AssetHolders.push_back(holder);
                                            loaded = true;
                                        }});
        // Waits frame by frame for the callback, and also stops waiting if the effect manager goes
        // away.
        while (!loaded && EffectManager::IsValid())
            co_await NextFrame();
    }
    m_BulletEffectHash = data->ElementEffectHash(BulletData::EffectFamily::Bullet, element);
    // Set last, so IsInited turns true and Fire starts to shoot only once the effect step is over
    // and the hash is known.
    m_BulletData = data;
}

void HeavyMagicMultiLockMissileLongTapSkillModule::OnStartLongTap(const Vector3& /*moveVec*/) {
    if (!m_Character || !m_MultiLockon)
        return;
    Character& character = *m_Character;
    Vector3 forward = character.Component::GetTransform()->Forward();
    if (const Ptr<Targeting> targeting = character.GetTargeting(); targeting && targeting->HasTarget()) {
        TurnToTarget();
        // The direction is taken from the positions rather than from the transform, so the search
        // faces the target whether or not the turn has finished.
        forward = (targeting->TargetPoint() - character.Component::GetTransform()->Position()).Normalized();
    }
    // Holds the unit in place during the press; Finish restores the rate.
    character.GetRootMotion()->SetSpeedRate(0);
    PlayAction(0);
    // Locks left from an earlier press must go before the new search.
    m_MultiLockon->Reset();
    m_MultiLockon->FindEnemy(forward);
    CurrentState = State::Start;
    if (const Handle<UIMultiLockonMarker> marker = Marker())
        marker->RegisterMultiLockon(m_MultiLockon);
}

void HeavyMagicMultiLockMissileLongTapSkillModule::OnKeepLongTap(const Vector3& /*moveVec*/) {
    // Locking waits until the start clip has given way to a looping one. The call that sees the
    // change can already tick a lock, as the second test is not an else. Start is set only after
    // m_MultiLockon was found present, so it is used here without a test.
    if (CurrentState == State::Start) {
        if (!CurrentClipIsLooping())
            return;
        CurrentState = State::Loop;
    }
    // When SP no longer covers another lock, ticking stops but the press goes on with the locks it
    // has.
    if (CurrentState == State::Loop && CanUseSkill())
        m_MultiLockon->OnTickLockon();
}

// Brings the three parallel muzzle lists to the current number of locks, adding or dropping at the
// end.
void HeavyMagicMultiLockMissileLongTapSkillModule::UpdateMuzzles() {
    const std::size_t locks = m_MultiLockon ? static_cast<std::size_t>(m_MultiLockon->GetLockonNum()) : 0;
    if (locks == 0) {
        // Runs from the back so that erasing an entry does not shift those still to be released.
        for (std::size_t i = m_MissileMuzzleEffectList.size(); i-- > 0;)
            ReleaseMuzzle(i);
        return;
    }
    while (m_MissileMuzzleVectorList.size() < locks) {
        const Vector3 v = Random::OnUnitSphere();
        // The random direction is folded to the upper half with z negative. For v = (0, -0.6, 0.8)
        // and two muzzles already there, the direction is (0, 0.6, -0.8) and the position (0, 1.2
        // + 1 + 0.4, -1.6), so y is 2.6.
        const Vector3 direction{v.x, std::abs(v.y), -std::abs(v.z)};
        const auto stacked = static_cast<float>(m_MissileMuzzleVectorList.size());
        const Vector3 position{MUZZLE_RADIUS * v.x,
                               MUZZLE_RADIUS * std::abs(v.y) + MUZZLE_BASE_HEIGHT + MUZZLE_STACK_HEIGHT * stacked,
                               -MUZZLE_RADIUS * std::abs(v.z)};
        m_MissileMuzzleVectorList.push_back(direction);
        m_MissileMuzzlePositionList.push_back(position);
        m_MissileMuzzleEffectList.push_back(SkillEffects::PlayOnCharacter(m_Character, m_BulletEffectHash, position));
        // Paid once per new muzzle. A dropped muzzle gives nothing back, and a lock gained later
        // pays again.
        PaySp(m_ConsumedSpValue);
    }
    while (m_MissileMuzzleVectorList.size() > locks)
        ReleaseMuzzle(m_MissileMuzzleVectorList.size() - 1);
}

// The index must be valid in all three lists. They are erased together because Fire pairs position
// and direction by index, and the effect is released while its lease is still in the list.
void HeavyMagicMultiLockMissileLongTapSkillModule::ReleaseMuzzle(std::size_t index) {
    SkillEffects::Release(m_MissileMuzzleEffectList[index]);
    m_MissileMuzzleEffectList.erase(m_MissileMuzzleEffectList.begin() + static_cast<std::ptrdiff_t>(index));
    m_MissileMuzzleVectorList.erase(m_MissileMuzzleVectorList.begin() + static_cast<std::ptrdiff_t>(index));
    m_MissileMuzzlePositionList.erase(m_MissileMuzzlePositionList.begin() + static_cast<std::ptrdiff_t>(index));
}

void HeavyMagicMultiLockMissileLongTapSkillModule::OnEndLongTap(const Vector3& /*moveVec*/) {
    // If the unit has left the attack state by the time of release, nothing is fired and only the
    // clean-up below runs.
    if (m_Character && m_Character->State() == CharacterState::Attack) {
        if (HasTarget()) {
            m_Character->LoopEnd();
            Fire();
        } else {
            QueueAction(MotionKey::Idle);
        }
    }
    // Has to come after Fire, because it resets the locks that Fire reads.
    Finish();
}

void HeavyMagicMultiLockMissileLongTapSkillModule::Fire() {
    m_MultiLockon->CheckLockonList();
    const std::vector<Handle<Character>>& locks = m_MultiLockon->GetLockonList();
    // Tested again after CheckLockonList, since the modulo below would divide by zero on an empty
    // list. A missile that has not loaded ends the volley here too.
    if (locks.empty() || !m_BulletData)
        return;
    const Handle<Transform> transform = m_Character->Component::GetTransform();
    const Ptr<IBulletLauncher> launcher = m_Character->Bullet();
    // Muzzles may outnumber the locks, so targets repeat in turn: five muzzles over three locks
    // aim at 0, 1, 2, 0, 1. The second bound keeps the index inside the prepared statuses.
    for (std::size_t i = 0; i < m_MissileMuzzleVectorList.size() && i < m_BulletStatusCaches.size(); ++i) {
        const Ptr<BulletStatus>& status = m_BulletStatusCaches[i];
        status->SetTarget(locks[i % locks.size()]);
        // Muzzles are stored in the character's frame and turned into world space only now, so the
        // missiles start from where the unit stands and faces at release.
        const Vector3 position = transform->TransformPoint(m_MissileMuzzlePositionList[i]);
        const Quaternion rotation = transform->Rotation() * Quaternion::LookRotation(m_MissileMuzzleVectorList[i]);
        if (launcher)
            launcher->Shot(status, m_BulletData, position, rotation);
    }
}

// Shared by release and abort, so it tests for the character and the MultiLockon instead of
// relying on a completed start.
void HeavyMagicMultiLockMissileLongTapSkillModule::Finish() {
    if (m_Character) {
        m_Character->GetRootMotion()->ResetSpeedRate();
        if (const Ptr<Velk::Speed> speed = m_Character->GetSpeed())
            speed->SetSequenceSpeedRate(1);
    }
    if (m_MultiLockon)
        m_MultiLockon->Reset();
    CurrentState = State::None;
    if (const Handle<UIMultiLockonMarker> marker = Marker())
        marker->UnregisterMultiLockon(m_MultiLockon);
}

} // namespace Velk
