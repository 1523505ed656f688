/*
 * Shows weak-point markers on an enemy's body and turns player hits on them into breaks.
 * Initialize builds the runtime weak points from their records; SetWeakPoint then takes a marker
 * from a pool, fixes it to a node and wires its onHit to DamageWeakPoint. An accepted hit goes to
 * ApplyBreak, which lowers the HP, raises the events, feeds the BreakModule and removes the
 * markers, and these return to the pool through onDeactive. Two limits work side by side: the HP
 * of each weak point, and a shared count of breaks left, which is refilled when a break ends.
 */
#include "combat/damage/WeakPointModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/damage/BreakModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/skills/ISkillModel.h"
#include "data/stages/QuestLogRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/Instantiate.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

// Holds the one prefab shared by all modules. As a local static it exists from its first use,
// whatever the order in which other statics are set up.
Ptr<SceneObject>& SharedTemplate() {
    static Ptr<SceneObject> prefab;
    return prefab;
}

// Loads the prefab on first use. While the cache is empty, each call tries the load again.
const Ptr<SceneObject>& WeakPointTemplate() {
    Ptr<SceneObject>& prefab = SharedTemplate();
    if (!prefab)
        prefab = Resources::Load<SceneObject>(WeakPointModule::PREFAB_PATH);
    return prefab;
}

// Registers a callback that empties the cache, after which the next WeakPointTemplate call loads
// the prefab anew.
const ProcessReset RESET_TEMPLATE([] { SharedTemplate() = nullptr; });

} // namespace

void WeakPointModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    BindParameter();
    // The end of a break refills all weak points and the count of breaks left, so the enemy can be
    // broken again.
    if (const Ptr<BreakModule> breakModule = character.GetModule<BreakModule>())
        m_BreakEndSubscription = breakModule->onBreakEnd.Subscribe(this, &WeakPointModule::ResetWeakPointStatus);
    m_SequenceSubscription = character.onChangeCurrentSequence.Subscribe(this, &WeakPointModule::OnChangeSequence);
}

// Copies the enemy's limits once. The parameter may not be there yet at attach time, so
// ResetWeakPointStatus and SetWeakPoint call this again until it succeeds; after that it returns
// at once.
void WeakPointModule::BindParameter() {
    if (m_IsParameterBound || !m_Character || !m_Character->Parameter())
        return;
    if (const Ptr<EnemyParameter> enemy = m_Character->Parameter()->EnemyParameter.Pin()) {
        m_MaxWeakPoint = enemy->WeakPointHp();
        m_WeakPointBreakDamage = static_cast<float>(enemy->WeakPointDamage());
        m_IsParameterBound = true;
    }
}

// Ends both subscriptions so that the character and its BreakModule no longer call into a detached
// module.
void WeakPointModule::OnDetach() {
    m_BreakEndSubscription.Dispose();
    m_SequenceSubscription.Dispose();
}

void WeakPointModule::Initialize(const std::vector<Ptr<EnemyWeakPointModel>>& weakPoints) {
    // Prepares one marker in advance; TakeMarker creates more when the pool has no idle one.
    if (const Handle<WeakPointObject> marker = CreateMarker())
        m_WeakPointObjPool.push_back(marker);
    m_WeakPoints.clear();
    for (const Ptr<EnemyWeakPointModel>& record : weakPoints) {
        // Each weak point gets its own object, so lost HP is not written back to the record. The
        // record's HP also becomes the maximum that later resets restore.
        auto weakPoint = Make<EnemyWeakPoint>();
        weakPoint->No = record->No;
        weakPoint->WeakPointHp = record->WeakPointHp;
        weakPoint->MaxWeakPointHp = record->WeakPointHp;
        weakPoint->WeakMountType = record->WeakMountType;
        weakPoint->WeakCommandType = record->WeakCommandType;
        m_WeakPoints.push_back(weakPoint);
    }
    ResetWeakPointStatus();
}

// Refills HP and the count of breaks left and clears the weak damage in the BreakModule.
// TotalBrokenCount is kept, so the logs add up breaks across several refills. onReset comes last,
// so its listeners see the restored state.
void WeakPointModule::ResetWeakPointStatus() {
    BindParameter();
    m_WeakPointDamageLeft = m_MaxWeakPoint;
    for (const Ptr<EnemyWeakPoint>& weakPoint : m_WeakPoints)
        weakPoint->WeakPointHp = weakPoint->MaxWeakPointHp;
    if (const Ptr<BreakModule> breakModule = m_Character ? m_Character->GetModule<BreakModule>() : nullptr)
        breakModule->ResetWeakDamage();
    onReset();
}

void WeakPointModule::OnReset() {
    // Must come before the events are cleared: it raises onReset, and listeners would miss that
    // last call if onReset were already empty.
    ResetWeakPointStatus();
    IsActiveWeakPointMarker = true;
    onBreakWeakMarker.Clear();
    onBreakWeakMarkerWithFromCharacter.Clear();
    onWeakBonusStart.Clear();
    onWeakBonusStartWithFromCharacter.Clear();
    onBreakAllWeakMarker.Clear();
    onBreakAllWeakMarkerWithFromCharacter.Clear();
    onReset.Clear();
    onWeakMarkerStart.Clear();
}

// A weak point takes at most one hit per sequence; the change to another sequence opens it again.
void WeakPointModule::OnChangeSequence() {
    for (const Ptr<EnemyWeakPoint>& weakPoint : m_WeakPoints)
        weakPoint->isDamaged = false;
}

// The copy waits inactive under the character's root, which is the state TakeMarker looks for.
// Gives null without a prefab or a character.
Handle<WeakPointObject> WeakPointModule::CreateMarker() {
    const Ptr<SceneObject>& prefab = WeakPointTemplate();
    if (!prefab || !m_Character)
        return nullptr;
    const Handle<SceneObject> copy = Instantiate(Handle<SceneObject>(prefab), m_Character->RootTransform());
    copy->SetActive(false);
    return copy->GetComponent<WeakPointObject>();
}

Handle<WeakPointObject> WeakPointModule::TakeMarker() {
    Handle<WeakPointObject> marker;
    // A pooled marker can still have an active scene object, so those are passed over, as are
    // handles to destroyed ones.
    const auto idle = std::ranges::find_if(m_WeakPointObjPool, [](const Handle<WeakPointObject>& object) {
        return object && !object->GetSceneObject()->IsActiveSelf();
    });
    if (idle != m_WeakPointObjPool.end()) {
        marker = *idle;
        m_WeakPointObjPool.erase(idle);
    } else {
        marker = CreateMarker();
    }
    if (!marker)
        return nullptr;
    // From here on the marker is in the active list and not in the pool; OnMarkerDeactive makes
    // the opposite move.
    marker->onDeactive.Add(this, &WeakPointModule::OnMarkerDeactive);
    m_CurrentActiveWeakPointObjs.push_back(marker);
    return marker;
}

void WeakPointModule::OnMarkerDeactive(Handle<WeakPointObject> object) {
    // The subscription has to go before the marker is pooled. TakeMarker adds it on each use, and
    // a leftover one would put the same marker into the pool twice.
    object->onDeactive.Remove(this, &WeakPointModule::OnMarkerDeactive);
    std::erase(m_CurrentActiveWeakPointObjs, object);
    m_WeakPointObjPool.push_back(object);
}

Handle<WeakPointObject> WeakPointModule::SetWeakPoint(int markerIndex, const std::string& nodeName,
                                                      const Vector3& position, const Vector3& rotation,
                                                      const Vector3& scale) {
    if (!IsActiveWeakPointMarker)
        return nullptr;
    // Catches a parameter that arrived after the last reset. The count of breaks left was then
    // filled from an unbound maximum, so it is filled again here.
    if (!m_IsParameterBound) {
        BindParameter();
        m_WeakPointDamageLeft = m_MaxWeakPoint;
    }
    const Handle<Transform> node = m_Character->Transforms()->Find(nodeName);
    const Ptr<EnemyWeakPoint> weakPoint = GetWeakPoint(markerIndex);
    // No marker appears for an unknown node or number, for a broken weak point, or for one already
    // hit in this sequence.
    if (!node || !weakPoint || weakPoint->WeakPointHp <= 0 || weakPoint->isDamaged)
        return nullptr;
    const Handle<WeakPointObject> marker = TakeMarker();
    if (!marker)
        return nullptr;
    const Handle<Transform>& transform = marker->Component::GetTransform();
    transform->SetParent(node, KeepPose::Local);
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(Quaternion::Euler(rotation));
    // With a local scale of one, the lossy scale shows what the parents contribute, and dividing
    // by it gives the marker the wanted size in the world. Under a node scaled by 2, a wanted 3
    // becomes a local 1.5. An axis with a lossy scale of 0 takes the wanted value as it is, which
    // avoids a division by zero.
    transform->SetLocalScale(Vector3::One());
    const Vector3 lossy = transform->LossyScale();
    transform->SetLocalScale({lossy.x != 0 ? scale.x / lossy.x : scale.x, lossy.y != 0 ? scale.y / lossy.y : scale.y,
                              lossy.z != 0 ? scale.z / lossy.z : scale.z});
    marker->OnActive(weakPoint->WeakCommandType);
    // The marker can outlive this module, so the handle is tested before the captured pointer is
    // used; without an owner the hit is refused.
    marker->onHit = [this, owner = Handle<WeakPointModule>(this)](
                        const Handle<Character>& from, const Ptr<AttackData>& attack, WeakPointObject& object) {
        return owner ? DamageWeakPoint(from, attack, object) : false;
    };
    marker->SetMarker(m_Character, weakPoint);
    // Registers the marker as a region of the character; RemoveWeakPoint must take it out again.
    m_Character->Status()->AddRegionTransform(marker.Pin());
    onWeakMarkerStart();
    return marker;
}

// A second call for the same marker does nothing, because it is no longer active. This matters
// since both ApplyBreak and outside callers may remove it.
void WeakPointModule::RemoveWeakPoint(const Handle<WeakPointObject>& object, bool immediate) {
    if (!object || !object->IsActive())
        return;
    object->OnDeactive(immediate);
    object->onHit = nullptr;
    // Back under the root, the marker no longer follows the node, and keeping the world pose
    // leaves it where it was last seen.
    object->Component::GetTransform()->SetParent(m_Character->RootTransform(), KeepPose::World);
    m_Character->Status()->RemoveRegionTransform(object.Pin());
}

void WeakPointModule::SetForceTargetWeakPoint(const Ptr<ITargetable>& target) {
    m_Character->Status()->SetForceTargetTransform(target);
}

// Returns true only for a hit that changes the weak point. It must come from a player character
// using a skill whose command is neither None nor Tap, and from the required mount type if the
// weak point names one.
bool WeakPointModule::DamageWeakPoint(const Handle<Character>& fromCharacter, const Ptr<AttackData>& attackData,
                                      WeakPointObject& object) {
    const Ptr<EnemyWeakPoint>& weakPoint = object.EnemyWeakPoint();
    if (!weakPoint || weakPoint->isDamaged || weakPoint->WeakPointHp <= 0)
        return false;
    if (!fromCharacter || fromCharacter->CharacterType() != CharacterParameter::CharacterType::Player)
        return false;
    const Ptr<ISkillModel> skill = attackData ? attackData->skill() : nullptr;
    if (!skill || skill->GetCommandType() == ComboCommandType::None || skill->GetCommandType() == ComboCommandType::Tap)
        return false;
    if (weakPoint->WeakMountType != MountType::None) {
        const Ptr<PlayerParameter> player = fromCharacter->Parameter()->PlayerParameter.Pin();
        if (!player || player->MountType != weakPoint->WeakMountType)
            return false;
    }
    // The matching command breaks the weak point at once; any other accepted command takes 1 HP.
    // With 3 HP left, a match gives 0 and a mismatch 2. A weak point with command None has no
    // match and always loses 1.
    const bool matchingFlick =
        weakPoint->WeakCommandType != ComboCommandType::None && weakPoint->WeakCommandType == skill->GetCommandType();
    ApplyBreak(*weakPoint, matchingFlick ? 0 : weakPoint->WeakPointHp - 1, &object, fromCharacter);
    return true;
}

// The object may be null, in which case no break effect plays but the weak point still changes.
void WeakPointModule::ApplyBreak(EnemyWeakPoint& weakPoint, int weakPointHp, WeakPointObject* object,
                                 const Handle<Character>& fromCharacter) {
    weakPoint.WeakPointHp = weakPointHp;
    if (object) {
        if (weakPointHp <= 0)
            object->PlayAllBreakEffect();
        else
            object->PlayBreakEffect();
    }
    // Once no breaks are left, a weak point can still fall to 0 and lose its markers, but without
    // flinch, sound, events or a higher count.
    if (weakPointHp <= 0 && m_WeakPointDamageLeft > 0) {
        m_Character->PlayAnimation(MotionKey::DamageSmall, 0, 0, false, 0, {}, {});
        SoundManager::PlaySE(SE_ID::WEAK_POINT_BREAK);
        --m_WeakPointDamageLeft;
        onBreakWeakMarker();
        onBreakWeakMarkerWithFromCharacter(fromCharacter);
        if (const Ptr<BreakModule> breakModule = m_Character->GetModule<BreakModule>()) {
            // The damage grows with the part of the breaks already used. With a maximum of 4 and a
            // break damage of 200, the breaks pass 50, 100, 150 and 200: each value is the total
            // so far, not the step. The count must be lowered before this, or the first break
            // would pass 0.
            const float share = m_MaxWeakPoint > 0
                                    ? static_cast<float>(m_WeakPointDamageLeft) / static_cast<float>(m_MaxWeakPoint)
                                    : 0.0f;
            breakModule->SetWeakDamage(m_WeakPointBreakDamage * (1 - share));
        }
        onWeakBonusStart();
        ++weakPoint.TotalBrokenCount;
        if (m_WeakPointDamageLeft == 0) {
            onBreakAllWeakMarker();
            onBreakAllWeakMarkerWithFromCharacter(fromCharacter);
        }
    }
    // Works on a copy, because a marker that reports onDeactive erases itself from the member
    // list, which would upset a loop over that list. Several markers may show the same weak point,
    // and all of them are removed.
    const std::vector<Handle<WeakPointObject>> active = m_CurrentActiveWeakPointObjs;
    for (const Handle<WeakPointObject>& marker : active) {
        if (marker && marker->EnemyWeakPoint() && marker->EnemyWeakPoint()->No == weakPoint.No) {
            marker->UpdateWeakPointHp(weakPointHp);
            RemoveWeakPoint(marker, false);
        }
    }
    // Refuses further hits and new markers for this weak point until OnChangeSequence clears the
    // flag.
    weakPoint.isDamaged = true;
}

// Searches by the record's number, not by position in the list. The first match wins, and an
// unknown number gives null.
Ptr<EnemyWeakPoint> WeakPointModule::GetWeakPoint(int no) const {
    for (const Ptr<EnemyWeakPoint>& weakPoint : m_WeakPoints) {
        if (weakPoint->No == no)
            return weakPoint;
    }
    return nullptr;
}

// Looks only at markers in use; pooled ones are not found even if they still hold a weak point.
Handle<WeakPointObject> WeakPointModule::FindActiveWeakPointObject(int no) const {
    for (const Handle<WeakPointObject>& marker : m_CurrentActiveWeakPointObjs) {
        if (marker && marker->EnemyWeakPoint() && marker->EnemyWeakPoint()->No == no)
            return marker;
    }
    return nullptr;
}

// Writes one entry per weak point, including those never broken, whose count is 0.
std::vector<Ptr<QuestBossWeakPointLogModel>> WeakPointModule::CreateWeakPointLogs() const {
    std::vector<Ptr<QuestBossWeakPointLogModel>> logs;
    for (const Ptr<EnemyWeakPoint>& weakPoint : m_WeakPoints) {
        auto log = Make<QuestBossWeakPointLogModel>();
        log->No = weakPoint->No;
        log->Count = weakPoint->TotalBrokenCount;
        logs.push_back(log);
    }
    return logs;
}

void WeakPointModule::OnCreateBackupValue(CharacterModuleBackupValue& backup) {
    backup.SetValue(BackupName::WeakPointDamageLeft, Value(m_WeakPointDamageLeft));
    // The key is built from the position in the list and not from No, so saving and restoring need
    // the same weak points in the same order.
    for (size_t i = 0; i < m_WeakPoints.size(); ++i)
        backup.SetValue(BackupName::WeakPointHp + std::to_string(i), Value(m_WeakPoints[i]->WeakPointHp));
}

void WeakPointModule::OnReturnBackupValue(CharacterModuleBackupValue& backup) {
    // Only the values present are read back; the others keep what this character has.
    if (int value = 0; backup.TryGetValue(BackupName::WeakPointDamageLeft, value))
        m_WeakPointDamageLeft = value;
    // Initialize has to run before this: it creates the list that is filled here, and running it
    // afterwards would reset the restored HP to the maximum.
    for (size_t i = 0; i < m_WeakPoints.size(); ++i)
        if (int value = 0; backup.TryGetValue(BackupName::WeakPointHp + std::to_string(i), value))
            m_WeakPoints[i]->WeakPointHp = value;
}

} // namespace Velk
