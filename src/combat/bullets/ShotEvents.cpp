/*
 * Turns the events of an action sequence into bullets. Loading records, per element, which bullet
 * and attack actions an event uses; Begin then finds the entry of the character's element, works
 * out a launch pose and hands a new status to the shooter's launcher. The shot events differ
 * mainly in where they launch: from a node, at chosen targets, or from a drop point. LoadAsset has
 * to run before Begin, since an element without an entry is logged and not fired.
 */
#include "combat/bullets/ShotEvents.h"

#include "actors/assembly/VelkRandom.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/NodeSettingModule.h"
#include "actors/character/OptionalModule.h"
#include "actors/targeting/ITargetable.h"
#include "actors/targeting/Targeting.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "combat/attack/AttackAlert.h"
#include "combat/boss/BossMagnaRockWallModule.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/registry/Database.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/statuswindows/UIEnemyAlert.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"

namespace Velk {

namespace {

/// The elements prepared for a loader that prepares all: those of None to Water only.
constexpr std::array ALL_PREPARED_ELEMENTS{ElementalType::None, ElementalType::Fire, ElementalType::Wind,
                                           ElementalType::Thunder, ElementalType::Water};

// An id with no record leaves the attack actions unset, which Shoot later turns into an empty
// list. The bullet data starts null because FindEntry fetches it on first use.
ElementBulletShotData EntryFor(ElementalType element, int32_t bulletId) {
    ElementBulletShotData entry{element, bulletId, std::nullopt, nullptr};
    const Ptr<BulletModel> record = Database::I().Bullets().Find(
        [bulletId](const Ptr<BulletModel>& bullet) { return bullet->BulletId == bulletId; });
    if (record)
        entry.bulletAttackActionIds =
            std::vector<int32_t>(record->AttackActionIds.begin(), record->AttackActionIds.end());
    return entry;
}

/// The action's bullet id at the index, when it lies inside the list.
std::optional<int32_t> BulletIdAt(const SequenceEventAssetLoader& loader, int32_t index) {
    // With three ids, indices 0 to 2 pass, while -1 and 3 give no id and the caller prepares
    // nothing for them.
    if (index < 0 || static_cast<std::size_t>(index) >= loader.BulletIds.size())
        return std::nullopt;
    return loader.BulletIds[static_cast<std::size_t>(index)];
}

Ptr<ISkillModel> CurrentSkill(const Ptr<Object>& item) {
    // A missing action item gives a null skill and does not stop the shot, as Shoot makes no
    // demand on the skill.
    return item ? item.As<ISkillModel>() : nullptr;
}

Handle<Transform> NodeOf(const Character& character, const std::string& name) {
    const Handle<Transform> root = character.RootTransform();
    if (name.empty())
        return root;
    return TransformExtension::FindChildByName(root, name);
}

} // namespace

// The shared part.

void Detail::ShotEventCore::PrepareBullet(SequenceEventAssetLoader& loader, int32_t bulletIndex) {
    const std::optional<int32_t> id = BulletIdAt(loader, bulletIndex);
    if (!id)
        return;
    loader.AddBulletId(*id);
    // All five entries share one bullet id, so Begin finds an entry whichever of these elements
    // the character has.
    if (loader.IsUseAllElements) {
        for (const ElementalType element : ALL_PREPARED_ELEMENTS)
            m_BulletDataList.push_back(EntryFor(element, *id));
        return;
    }
    // Only the element is compared, not the bullet id: the first entry prepared for an element
    // stays.
    const bool known = std::ranges::any_of(m_BulletDataList, [&](const ElementBulletShotData& entry) {
        return entry.elementalType == loader.ElementalType;
    });
    if (!known)
        m_BulletDataList.push_back(EntryFor(loader.ElementalType, *id));
}

// The pointer leads into m_BulletDataList, so it holds only until the list grows; code that runs
// later needs a copy of the entry.
ElementBulletShotData* Detail::ShotEventCore::FindEntry(ElementalType element, const char* eventName) {
    const auto found = std::ranges::find_if(
        m_BulletDataList, [&](const ElementBulletShotData& entry) { return entry.elementalType == element; });
    if (found == m_BulletDataList.end()) {
        EngineLog::Error(Format("[{0}] バレット情報が存在しません", eventName));
        return nullptr;
    }
    // Fetched once and kept in the entry. While no manager exists the entry is returned with null
    // data, Shoot then fires nothing, and the next call tries again.
    if (!found->bulletData && BulletManager::IsValid())
        found->bulletData = BulletManager::I()->GetBulletData(found->bulletId);
    return &*found;
}

Handle<BulletObject> Detail::ShotEventCore::Shoot(const Handle<Character>& shooter, const Ptr<ISkillModel>& skill,
                                                  const ElementBulletShotData& entry, Handle<ITargetable> forcedTarget,
                                                  const Vector3& position, const Quaternion& rotation) {
    if (!shooter || !entry.bulletData || !shooter->Bullet())
        return nullptr;
    // Each shot gets its own status, so the attack values are those of this moment, and bullets of
    // one event do not share a target.
    const auto status =
        Make<BulletStatus>(shooter, skill, entry.bulletAttackActionIds.value_or(IdList{}), std::move(forcedTarget));
    return shooter->Bullet()->Shot(status, entry.bulletData, position, rotation);
}

// ShotEvent.

void ShotEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>&) {
    PrepareBullet(loader, m_BulletIndex);
}

// Aiming on all axes replaces the node's rotation; plain aiming only adds the target's elevation
// to it. Every case without a usable direction falls back to the node's rotation.
Quaternion ShotEvent::AimRotation(const Character& character, const Handle<Transform>& node,
                                  const Vector3& launch) const {
    const Quaternion nodeRotation = node->Rotation();
    if (!m_IsLookAtTarget && !m_IsLookAtTargetAllAxis)
        return nodeRotation;
    const Ptr<Targeting> targeting = character.GetTargeting();
    const Handle<ITargetable> target = targeting ? targeting->TargetObjectHandle() : nullptr;
    if (!target)
        return nodeRotation;
    const Vector3 d = target->GetBulletTargetPosition() - launch;
    // A target exactly at the launch point gives no direction to look along.
    if (!(d.SqrMagnitude() > 0))
        return nodeRotation;
    if (m_IsLookAtTargetAllAxis)
        return Quaternion::LookRotation(d);
    const Vector3 level{d.x, 0, d.z};
    // A target straight above or below has no level part to tilt from.
    if (!(level.SqrMagnitude() > 0))
        return nodeRotation;
    // For d = (3, 4, 0) the level part is (3, 0, 0) and the tilt about 53 degrees. A node facing x
    // is raised onto the target, while one facing z keeps its forward direction: the heading is
    // not turned towards the target.
    return Quaternion::FromToRotation(level, d) * nodeRotation;
}

float ShotEvent::GroundPitch(const Character& character) const {
    const Handle<Transform> transform = character.RootTransform();
    const Vector3 normal = InGameManager::GetGroundNormal(transform->Position());
    // Right crossed with the ground normal is the direction that runs ahead along the slope.
    const Vector3 v = Vector3::Cross(transform->Right(), normal).Normalized();
    const Vector3 forward = transform->Forward();
    float theta = Vector3::Angle(v, forward);
    // The angle comes without a sign, so the heights decide it. For a level character, ground
    // rising 20 degrees ahead gives -20 and ground falling 20 degrees gives 20.
    if (v.y > forward.y)
        theta = -theta;
    return theta >= 90 ? 0 : theta;
}

void ShotEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    const Handle<Transform> node = NodeOf(*character, m_NodeName);
    if (!node)
        return;
    // A world position takes the offset as the launch point itself, yet the node is still required
    // because its rotation feeds the aim.
    const Vector3 launch = m_IsWorldPosition ? m_Offset : node->TransformPoint(m_Offset);
    const Quaternion aim = AimRotation(*character, node, launch);
    Vector3 rotate = m_Rotate;
    // The slope's pitch replaces the configured x angle instead of adding to it; y and z stay as
    // set.
    if (m_IsAlongGround && !m_IsLookAtTarget)
        rotate.x = GroundPitch(*character);
    ElementBulletShotData* entry = FindEntry(GetElementalType(character), "ShotEvent");
    if (!entry)
        return;
    Ptr<Object> item;
    TryResolve(SequenceObjectName::CurrentActionItem(), item);
    // The configured angles multiply from the right, so they turn the bullet about its already
    // aimed axes. With no forced target, the status takes the shooter's current one.
    const Handle<BulletObject> bullet =
        Shoot(character, CurrentSkill(item), *entry, nullptr, launch, aim * Quaternion::Euler(rotate));
    if (bullet && m_IsAlert && InGameManager::IsValid() && InGameManager::I()->UI())
        if (const Handle<UIEnemyAlert>& alert = InGameManager::I()->UI()->EnemyAlert())
            alert->SetBullet(bullet);
}

// TargetShotEvent.

void TargetShotEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>&) {
    PrepareBullet(loader, m_BulletIndex);
}

void TargetShotEvent::Initalize() {
    // Begin gives up without this module, so it is attached here unless one is already present.
    Ptr<AttackAlertModule> module;
    if (!TryGetModule(module))
        AttachModule(Make<AttackAlertModule>());
}

void TargetShotEvent::ChooseTargets(Character& character) {
    m_CurrentTargetList.clear();
    std::vector<Handle<Character>> inRange;
    if (CharacterManager::IsValid()) {
        // The manager's query list is one shared buffer: copied before anything else can ask.
        const std::vector<Handle<Character>> opponents =
            CharacterManager::I()->FindOpponentAll(character.GroupType(), true, false);
        const Vector3 origin = character.RootTransform()->Position();
        // Squared to match SqrMagnitude and spare a root: with a range of 5, an opponent exactly 5
        // away compares 25 with 25 and counts as inside.
        const float range = m_Range * m_Range;
        for (const Handle<Character>& opponent : opponents)
            if (opponent && (opponent->RootTransform()->Position() - origin).SqrMagnitude() <= range)
                inRange.push_back(opponent);
    }
    const auto pickRandom = [&] {
        // The index must stay below the size, so this relies on the integer Range leaving out its
        // upper bound. An empty list adds no target.
        if (!inRange.empty())
            m_CurrentTargetList.push_back(Handle<ITargetable>(
                inRange[static_cast<std::size_t>(character.Random().Range(0, static_cast<int32_t>(inRange.size())))]));
    };
    switch (m_TargetShotType) {
    case TargetShotTargetType::AllInRange:
        // Walks backwards, so opponents listed as A, B, C are shot at in the order C, B, A.
        for (auto it = inRange.rbegin(); it != inRange.rend(); ++it)
            m_CurrentTargetList.push_back(Handle<ITargetable>(*it));
        break;
    case TargetShotTargetType::RandomInRange:
        pickRandom();
        break;
    case TargetShotTargetType::CurrentTarget: {
        const Ptr<Targeting> targeting = character.GetTargeting();
        // The current target is taken at whatever distance; m_Range matters only for the random
        // choice that stands in when there is none.
        if (targeting && targeting->TargetObjectHandle())
            m_CurrentTargetList.push_back(targeting->TargetObjectHandle());
        else
            pickRandom();
        break;
    }
    }
}

void TargetShotEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    ElementBulletShotData* entry = FindEntry(GetElementalType(character), "TargetShotEvent");
    if (!entry)
        return;
    // Needed even when m_AlertTime is 0 and no circle will be shown.
    Ptr<AttackAlertModule> alert;
    if (!TryGetModule(alert))
        return;
    ChooseTargets(*character);
    Ptr<Object> item;
    TryResolve(SequenceObjectName::CurrentActionItem(), item);
    const Ptr<ISkillModel> skill = CurrentSkill(item);
    const Quaternion base = Quaternion::Euler(m_Rotate);
    // With nobody chosen, one bullet leaves the shooter's own node at once, with a separate offset
    // and rotation and without an alert.
    if (m_CurrentTargetList.empty()) {
        const Handle<Transform> node = NodeOf(*character, m_NodeNameForNoTarget);
        if (node)
            Shoot(character, skill, *entry, nullptr, node->TransformPoint(m_OffsetForNoTarget),
                  node->Rotation() * Quaternion::Euler(m_RotateForNoTarget));
        return;
    }
    const Handle<Transform> self = character->RootTransform();
    // Copied because the alert callbacks below run later and must not depend on a pointer into the
    // entry list.
    const ElementBulletShotData shot = *entry;
    for (const Handle<ITargetable>& target : m_CurrentTargetList) {
        const Handle<Transform> at = target->GetTransform();
        // By self direction, the offset turns with the shooter: facing x, an offset of (0, 0, 2)
        // on a target at (5, 0, 0) launches from (7, 0, 0). Otherwise the offset lies in the
        // target's own space.
        const Vector3 launch =
            m_IsBaseBySelfDirection ? at->Position() + self->Rotation() * m_Offset : at->TransformPoint(m_Offset);
        const Quaternion rotation = (m_IsBaseBySelfDirection ? self->Rotation() : at->Rotation()) * base;
        if (!(m_AlertTime > 0)) {
            Shoot(character, skill, shot, target, launch, rotation);
            continue;
        }
        // The circle takes its radius from the bullet data, so without it neither alert nor shot
        // happens for this target.
        if (!shot.bulletData)
            continue;
        // Launch point and rotation are captured by value, so the shot goes where the circle was
        // placed even if the target has moved. The status is built only when the callback runs,
        // and a shooter dead by then fires nothing.
        alert->StartCircleAlert(launch, shot.bulletData->ColliderRadius(), m_AlertTime, true,
                                {character, [character, skill, shot, target, launch, rotation] {
                                     if (character && !character->IsDead())
                                         Shoot(character, skill, shot, target, launch, rotation);
                                 }});
    }
}

// AreaShotEvent.

void AreaShotEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>&) {
    // This id only goes to the loader; it gets no entry, because Begin never fires it itself.
    if (const std::optional<int32_t> explosion = BulletIdAt(loader, m_ExplosionGimmickBulletIndex))
        loader.AddBulletId(*explosion);
    PrepareBullet(loader, m_BulletIndex);
}

void AreaShotEvent::Initalize() {
    Ptr<BossMagnaRockWallModule> module;
    if (!TryGetModule(module))
        AttachModule(Make<BossMagnaRockWallModule>());
}

void AreaShotEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    Ptr<BossMagnaRockWallModule> module;
    if (!TryGetModule(module))
        return;
    ElementBulletShotData* entry = FindEntry(GetElementalType(character), "AreaShotEvent");
    if (!entry)
        return;
    Vector3 drop;
    const Ptr<Targeting> targeting = character->GetTargeting();
    // Only the offset's height counts here: a target point of (2, 0, 5) with an offset of (1, 10,
    // 1) drops from (2, 10, 5).
    if (m_IsTargetPlayer && targeting && targeting->TargetObjectHandle())
        drop = targeting->TargetPoint() + Vector3(0, m_LaunchPositionOffset.y, 0);
    else {
        module->SetLaunchPositionOffsetNode(m_LaunchPositionNodeName);
        module->SetExcludedPositionOffsetNode(m_LaunchExcludedPositionNodeName);
        // A false result means no drop position, and the event ends without a shot.
        if (!module->AreaShotPositionCalc(m_LaunchPositionOffset, m_LaunchExcludedPositionOffset, m_LaunchRadius,
                                          m_LaunchExcludedRadius, m_LaunchPositionWidthX, m_LaunchPositionWidthZ,
                                          m_LaunchInterval, drop))
            return;
    }
    // The unsigned cast keeps the remainder within 0 to 2; a signed -1 would leave -1.
    const int32_t quarter = static_cast<int32_t>(static_cast<std::uint32_t>(character->Random().Int()) % 3);
    Ptr<Object> item;
    TryResolve(SequenceObjectName::CurrentActionItem(), item);
    // A pitch of 90 points the bullet straight down, and the random step turns it by 0, 90 or 180
    // degrees.
    const Handle<BulletObject> bullet = Shoot(character, CurrentSkill(item), *entry, nullptr, drop,
                                              Quaternion::Euler(90, static_cast<float>(quarter) * 90, 0));
    module->RegisterBulletObject(bullet);
}

// NodeSettingChangeEvent.

void NodeSettingChangeEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    // The module is optional: a character without one keeps its nodes as they are.
    if (const Ptr<NodeSettingModule>& module = character->Optional().NodeSettingModule.Module())
        module->ChangeNodeSetting(m_EnableNodeSettingIndex);
}

VELK_REGISTER(ShotEvent) {}
VELK_REGISTER(TargetShotEvent) {}
VELK_REGISTER(AreaShotEvent) {}
VELK_REGISTER(NodeSettingChangeEvent) {}

} // namespace Velk
