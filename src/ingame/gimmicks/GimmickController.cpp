/*
 * Builds a map's gimmicks from their data records and keeps the lists through which they are
 * found, paused and released. UpdateGimmickTable stores the records;
 * CreateGimmickByRegisteredModels then loads the templates they name and places a copy for each
 * record, whose setting, interactive object and status holder go into their lists. In towns and
 * fields the copies hang under the root that Initialize makes, so releasing the root destroys
 * them. Merge points made from characters are created here too, but a separate set keeps track of
 * them. Initialize comes before either, since it replaces the root and empties that set.
 */
#include "ingame/gimmicks/GimmickController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterObjectParameter.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/scenes/AppGameSceneManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "combat/damage/Dead.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "ingame/dungeon/DungeonStatusHolderGimmickInfo.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/DynamicGimmickController.h"
#include "ingame/gimmicks/GimmickParamText.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"
#include "ingame/gimmicks/hud/MergeMountMonsterSequenceData.h"
#include "ingame/map/MapManager.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/merge/DeadMountMonsterGimmickObjectSet.h"

namespace Velk {
namespace {

/// The template of each kind that is placed; kinds with a parameter name theirs in it.
std::string FixedTemplateName(GimmickType type) {
    switch (type) {
    case GimmickType::Warp:
        return "WarpGimmick";
    case GimmickType::ForceMove:
        return "ForceMove";
    case GimmickType::Ruin:
        return "Ruin";
    case GimmickType::Npc:
        return "Npc";
    case GimmickType::TreasureBox:
        return "TreasureBox";
    case GimmickType::Shrine:
        return "Shrine";
    case GimmickType::Egg:
        return "Egg";
    case GimmickType::PositionNode:
        return "PositionNode";
    case GimmickType::StatusHolderObject:
        return "StatusHolderGimmick";
    case GimmickType::ChangeCamera:
        return "ChangeCamera";
    case GimmickType::EnteringMap:
        return "EnteringMapGimmick";
    case GimmickType::PickUp:
        return "PickupGimmick";
    case GimmickType::AnnihilationTrigger:
        return "AnnihilationTriggerGimmick";
    case GimmickType::DungeonAnnihilation:
        return "DungeonAnnihilationGimmick";
    case GimmickType::DungeonFloorWarp:
        return "DungeonFloorWarpGimmick";
    case GimmickType::DungeonChallengeMission:
        return "DungeonChallengeMissionGimmick";
    case GimmickType::DungeonWarpInFloor:
        return "DungeonWarpInFloorGimmick";
    case GimmickType::DungeonBonusChallenge:
        return "DungeonBonusChallengeGimmick";
    // An empty name marks a kind with no template; CreateGimmickByRegisteredModels passes over
    // such records.
    default:
        return {};
    }
}

// Fills a whole parameter from the record just to read the template name, so TParam has to have an
// AssetName.
template <class TParam>
std::string AssetNameOf(const GimmickModel& record) {
    TParam param;
    OverwriteGimmickParam(param, record);
    return param.AssetName;
}

/// None for a name that must not reach a path, which is logged.
Ptr<IFuture<Ptr<SceneObject>>> StartTemplateLoad(const std::string& name) {
    if (!IsPlainParamName(name)) {
        EngineLog::Error("A gimmick names no template that can be loaded: " + name);
        return nullptr;
    }
    if (!ResourceManager::IsValid())
        return nullptr;
    return ResourceManager::I()->Load<SceneObject>(AssetPath::Gimmick::NameData(Strings::ToLower(name)));
}

/// The loaded template; none, logged, when it did not load.
Ptr<SceneObject> TakeTemplate(const std::string& name, const IFuture<Ptr<SceneObject>>& loading) {
    // The value is read only after a success. A failed load and a success that holds null both end
    // as null and are logged.
    const Ptr<SceneObject> original = loading.Succeeded() ? loading.GetValue() : nullptr;
    if (!original)
        EngineLog::Error("The gimmick template " + name + " did not load");
    return original;
}

bool IsFieldOrTown(MapType type) {
    return type == MapType::Town || type == MapType::Field;
}

} // namespace

// The controller hands itself to the locker, whose callbacks OnLocked and OnUnlocked pause and
// resume the gimmicks. If the sequence data is missing, construction still goes through, but
// CreateMergeGimmickObject then returns null.
GimmickController::GimmickController()
    : m_MapGimmickPauseLocker(Make<Locker>(this)), m_DeadMoumonGimmickSet(Make<DeadMountMonsterGimmickObjectSet>()),
      m_MergeSequenceData(Resources::Load<MergeMountMonsterSequenceData>(MergeMountMonsterSequenceData::ASSET_PATH)) {}

// Kinds whose template differs from record to record carry its name in their parameter. A Door
// record gives whatever its AssetName says, while each Shrine record gives Shrine.
std::string GimmickController::GetGimmickAssetName(const GimmickModel& record) {
    switch (record.GimmickType) {
    case GimmickType::RecoveryObject:
        return AssetNameOf<RecoveryObjectGimmickParamModel>(record);
    case GimmickType::StationalDamage:
        return AssetNameOf<StationalDamageGimmickParamModel>(record);
    case GimmickType::Obstacle:
        return AssetNameOf<ObstacleGimmickParamModel>(record);
    case GimmickType::DamageArea:
        return AssetNameOf<DamageAreaGimmickParamModel>(record);
    case GimmickType::Door:
        return AssetNameOf<DoorGimmickParamModel>(record);
    default:
        return FixedTemplateName(record.GimmickType);
    }
}

// The members are emptied before the root is destroyed, so code that runs during the destruction
// finds neither the old root nor the old handles. The records and the cached templates stay;
// TruncateGimmickTable and ReleaseTemplates drop those.
void GimmickController::ReleaseGimmickObject() {
    const Handle<SceneObject> root = std::exchange(m_GimmickRootObject, nullptr);
    m_GimmickRoot = nullptr;
    m_InteractiveObjectList.clear();
    m_GimmickSettingList.clear();
    m_AttackInteractableGimmickList.clear();
    m_StatusHolderGimmickList.clear();
    if (root)
        DestroyImmediately(root);
}

// When a root is still there, it is destroyed with everything under it first, so the previous
// gimmicks do not linger beside the new ones.
void GimmickController::Initialize(const Handle<Transform>& parent) {
    if (m_GimmickRootObject)
        ReleaseGimmickObject();
    m_GimmickRootObject = SceneObject::Create(GIMMICK_ROOT_NAME, parent);
    m_GimmickRoot = m_GimmickRootObject->GetTransform();
    m_DeadMoumonGimmickSet->Clear();
}

void GimmickController::RegisterEvents() {
    m_DeadMoumonGimmickSet->RegisterEvents();
}

void GimmickController::RemoveEvents(MapType lastMapType) {
    m_DeadMoumonGimmickSet->RemoveEvents(lastMapType);
}

// Makes a merge point out of a character: a new object takes over its place, the character becomes
// its child, and the point is initialised with the enemy's id, the outcome and the drop. Returns
// null without a character or sequence data.
Handle<DeadMountMonsterGimmickObject> GimmickController::CreateMergeGimmickObject(
    const Handle<Character>& character, int32_t mapEnemyId, bool isSuccess, const Ptr<DropItemModel>& mergeDropItem) {
    if (!m_MergeSequenceData || !character)
        return nullptr;
    const Handle<SceneObject> object = SceneObject::Create("MergeGimmick_" + std::to_string(mapEnemyId), m_GimmickRoot);
    // The new object moves to the character's position before it becomes the parent; moved
    // afterwards, it would carry the character along.
    object->GetTransform()->SetPosition(character->RootTransform()->Position());
    character->RootTransform()->SetParent(object->GetTransform());
    if (const Ptr<Dead> dead = character->GetDead())
        dead->SetActive(false);
    if (const Ptr<Down> down = character->GetDown())
        down->SetActive(false);
    // Inactive children are included, so a collider on a part that is switched on later does not
    // start to collide again.
    for (const Handle<Collider>& collider :
         character->GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(false);
    Handle<DeadMountMonsterGimmickObject> point = object->GetComponent<DeadMountMonsterGimmickObject>();
    if (!point)
        point = object->AddComponent<DeadMountMonsterGimmickObject>();
    // The point is filled in before the set receives it, so the set does not hold one without its
    // character and sequence data.
    point->Initialize(mapEnemyId, isSuccess, mergeDropItem, character, m_MergeSequenceData);
    m_DeadMoumonGimmickSet->Add(point);
    // The merge chance is announced only for a threat enemy that is no boss, and after the point
    // is in the set, so that whoever reacts to the event can already find it.
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*character);
    if (parameter && parameter->IsThreatNotBoss())
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(InGameScene::MergeEvent::ShowMergeChance, {});
    return point;
}

bool GimmickController::IsExistMergeMoumonGimmick(bool successOnly) const {
    return m_DeadMoumonGimmickSet->IsExistMergeGimmicks(successOnly);
}

bool GimmickController::IsExistMergeMoumonGimmick(const Handle<DeadMountMonsterGimmickObject>& mergePoint) const {
    return m_DeadMoumonGimmickSet->IsExistMergeGimmick(mergePoint);
}

std::vector<Handle<DeadMountMonsterGimmickObject>> GimmickController::GetSuccessMergeMoumonGimmicks() const {
    std::vector<Handle<DeadMountMonsterGimmickObject>> list;
    m_DeadMoumonGimmickSet->GetSuccessMergeGimmicks(&list);
    return list;
}

void GimmickController::NotifyScheduleMergeMapEnemyId(int32_t mapEnemyId) {
    m_DeadMoumonGimmickSet->NotifyScheduledMergeMapEnemyId(mapEnemyId);
}

void GimmickController::StartMergePerformanceForce(Action<> onComplete) {
    m_DeadMoumonGimmickSet->RunMergePerformanceAllGimmicksStepByStep(std::move(onComplete));
}

void GimmickController::UpdateGimmickTable(const std::vector<Ptr<GimmickModel>>& records) {
    for (const Ptr<GimmickModel>& record : records)
        UpdateGimmickTable(record);
}

void GimmickController::UpdateGimmickTable(const Ptr<GimmickModel>& record) {
    if (record)
        m_Gimmicks.Update(record, true);
}

// Empties the records only; gimmicks already placed stay until ReleaseGimmickObject, but the warp
// searches find nothing from here on.
void GimmickController::TruncateGimmickTable() {
    m_Gimmicks.Clear();
}

Routine GimmickController::CreateGimmickByRegisteredModels() {
    m_InteractiveObjectList.clear();
    m_GimmickSettingList.clear();
    m_AttackInteractableGimmickList.clear();
    if (m_Gimmicks.Count() == 0)
        co_return;
    // The pass works on its own list of records, so changes to the table during the waits do not
    // disturb it. names[i] belongs to records[i], which is why empty names are kept in the list.
    const std::vector<Ptr<GimmickModel>> records = m_Gimmicks.All();
    std::vector<std::string> names;
    names.reserve(records.size());
    for (const Ptr<GimmickModel>& record : records)
        names.push_back(GetGimmickAssetName(*record));
    // This handle keeps the cache of the pass alive: if ReleaseTemplates puts a new one in the
    // member during a wait, the pass goes on with the one it started with.
    const Ptr<TemplateCache> cache = m_MapTemplates;
    // All templates are fetched before anything is placed. Ten records that share three templates
    // cause three loads, and CreateGimmick then takes each template from the cache without a wait.
    co_await LoadTemplates(names, cache);
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (!names[index].empty())
            co_await CreateGimmick(records[index], cache, {});
    }
    // A template that did not load is asked for again by the next pass.
    std::erase_if(cache->templates, [](const auto& entry) { return !entry.second; });
}

void GimmickController::ReleaseTemplates() {
    // A fresh cache replaces the old one instead of clearing it, because a running pass may still
    // be reading the old one.
    m_MapTemplates = Make<TemplateCache>();
}

Routine GimmickController::LoadTemplates(std::vector<std::string> names, Ptr<TemplateCache> cache) {
    // Each template of the pass is asked for once, and all of them side by side, so that a map of many kinds does
    // not wait a load's frames for each kind in turn.
    std::vector<std::pair<std::string, Ptr<IFuture<Ptr<SceneObject>>>>> loadings;
    for (const std::string& name : names) {
        if (name.empty() || cache->templates.contains(name))
            continue;
        // The null entry claims the name before its load starts, so the same name further down the
        // list is skipped. It stays null when the load cannot start or fails, and CreateGimmick
        // then takes the null as the answer instead of loading again in this pass.
        cache->templates.emplace(name, nullptr);
        loadings.emplace_back(name, StartTemplateLoad(name));
    }
    for (auto& [name, loading] : loadings) {
        if (!loading)
            continue;
        co_await loading;
        cache->templates[name] = TakeTemplate(name, *loading);
    }
}

// Adds one gimmick outside a full pass. The record also enters the table, so the warp searches see
// it. With no cache given, the template is loaded for this call and not kept. The record must not
// be null, since CreateGimmick reads it at once.
Routine GimmickController::AddCreateGimmick(Ptr<GimmickModel> record, Action<Handle<GimmickSetting>> onComplete) {
    UpdateGimmickTable(record);
    co_await CreateGimmick(record, nullptr, onComplete);
}

// Places one record's gimmick and reports through onComplete: null when there is no template or
// the template has no setting, otherwise the setting, once it is in the lists.
Routine GimmickController::CreateGimmick(Ptr<GimmickModel> record, Ptr<TemplateCache> cache,
                                         Action<Handle<GimmickSetting>> onComplete) {
    const std::string name = GetGimmickAssetName(*record);
    Ptr<SceneObject> original;
    if (cache && cache->templates.contains(name)) {
        original = cache->templates.at(name);
    } else {
        if (const Ptr<IFuture<Ptr<SceneObject>>> loading = StartTemplateLoad(name)) {
            co_await loading;
            original = TakeTemplate(name, *loading);
            // Only a template that did load is stored, so a failure here does not block a later
            // attempt.
            if (original && cache)
                cache->templates.emplace(name, original);
        }
    }
    if (!original) {
        onComplete.Invoke(nullptr);
        co_return;
    }

    const Handle<SceneObject> copy = Instantiate(original.Get());
    copy->SetName(original->Name());
    // The pose is set while the copy is still outside the root, and AddGimmickRoot then keeps it
    // as the local pose, so the record's position counts from the root. Under an unrotated,
    // unscaled root at x 100, a record with x 5 ends up at world x 105.
    copy->GetTransform()->SetPositionAndRotation(record->Position(), Quaternion::Euler(record->Rotation()));
    if (MapManager::IsValid() && IsFieldOrTown(MapManager::I()->GetMapType()))
        AddGimmickRoot(copy);

    const Handle<GimmickSetting> setting = copy->GetComponent<GimmickSetting>();
    if (!setting) {
        // Nothing could find it by its id, nor release it with the map.
        EngineLog::Error("The gimmick template " + name + " has no gimmick setting, and is not placed");
        DestroyImmediately(copy);
        onComplete.Invoke(nullptr);
        co_return;
    }
    // The record goes in first, ahead of the setting's own creation step and of the id and kind
    // that are read from the setting below.
    setting->SetGimmickModel(record);
    if (setting->HasCreateGimmick())
        co_await setting->CreateGimmick();
    // The setting is listed only after its own creation step has finished, so the searches do not
    // return a gimmick that is still being built.
    m_GimmickSettingList.push_back(setting);
    if (const Handle<InteractiveObject> interactive = copy->GetComponent<InteractiveObject>()) {
        // The interactive object gets the same id as its setting, so the two can be matched; the
        // list it joins is the one that Pause and Resume go through.
        interactive->SetId(setting->Id());
        m_InteractiveObjectList.push_back(interactive);
    }
    if (setting->GimmickType() == GimmickType::StatusHolderObject) {
        if (const Handle<StatusHolderGimmickSetting> holder = copy->GetComponent<StatusHolderGimmickSetting>())
            m_StatusHolderGimmickList.push_back(holder);
    }
    onComplete.Invoke(setting);
}

// An id of 0 is not searched for and gives null. The search runs from the newest entry back, so
// with ids 7, 9, 7 a search for 7 returns the third one. Handles whose object is gone are skipped.
Handle<GimmickSetting> GimmickController::GetGimmickSetting(uint64_t id) const {
    if (id == 0)
        return nullptr;
    for (auto setting = m_GimmickSettingList.rbegin(); setting != m_GimmickSettingList.rend(); ++setting) {
        if (*setting && (*setting)->Id() == id)
            return *setting;
    }
    return nullptr;
}

// Returns the gimmick of the kind that was placed last; GetGimmickSettings gives all of them.
Handle<GimmickSetting> GimmickController::GetGimmickSetting(GimmickType kind) const {
    for (auto setting = m_GimmickSettingList.rbegin(); setting != m_GimmickSettingList.rend(); ++setting) {
        if (*setting && (*setting)->GimmickType() == kind)
            return *setting;
    }
    return nullptr;
}

// The cast drops settings of other types, and both the group and the number have to match. Of two
// nodes with the same pair, the one placed later wins.
Handle<PositionNodeGimmickSetting> GimmickController::GetPositionNode(PositionNodeGroup group, int32_t no) const {
    for (auto setting = m_GimmickSettingList.rbegin(); setting != m_GimmickSettingList.rend(); ++setting) {
        const Handle<PositionNodeGimmickSetting> node = setting->As<PositionNodeGimmickSetting>();
        if (node && node->Param()->GroupType == group && node->Param()->No == no)
            return node;
    }
    return nullptr;
}

// The result keeps the order of placement, the reverse of the single searches, and is empty when
// the kind is not on the map.
GimmickController::SettingList GimmickController::GetGimmickSettings(GimmickType kind) const {
    SettingList found;
    for (const Handle<GimmickSetting>& setting : m_GimmickSettingList) {
        if (setting && setting->GimmickType() == kind)
            found.push_back(setting);
    }
    return found;
}

// The raw pointers do not keep the settings alive, so they are good only until the gimmicks are
// released or destroyed; ask again rather than store them.
std::vector<IRendererObject*> GimmickController::GetRendererGimmickSettings() const {
    std::vector<IRendererObject*> found;
    for (const Handle<GimmickSetting>& setting : m_GimmickSettingList) {
        if (auto* renderer = setting ? dynamic_cast<IRendererObject*>(setting.Get()) : nullptr)
            found.push_back(renderer);
    }
    return found;
}

// Reads the records rather than the placed objects, so it can answer before any gimmick has been
// created. Gives nullopt when no warp leads to the map.
std::optional<Vector3> GimmickController::GetWarpPosition(uint64_t toMapId) const {
    for (const Ptr<GimmickModel>& record : m_Gimmicks) {
        if (record->GimmickType != GimmickType::Warp)
            continue;
        WarpGimmickParamModel param;
        OverwriteGimmickParam(param, *record);
        if (param.MapId == toMapId)
            return record->Position();
    }
    return std::nullopt;
}

// Warps with a target map id of 0 are passed over. With targets 0, 12 and 30 in table order, the
// position of the warp to 12 is returned.
std::optional<Vector3> GimmickController::GetFirstMapWarpPosition() const {
    for (const Ptr<GimmickModel>& record : m_Gimmicks) {
        if (record->GimmickType != GimmickType::Warp)
            continue;
        WarpGimmickParamModel param;
        OverwriteGimmickParam(param, *record);
        if (param.MapId != 0)
            return record->Position();
    }
    return std::nullopt;
}

bool GimmickController::EnableGimmick(const Handle<GimmickSetting>& setting, bool enable) {
    if (!setting)
        return false;
    setting->GetSceneObject()->SetActive(enable);
    // Keeps the list of attackable gimmicks in step with the active state. Looking the target up
    // first means that enabling twice does not list it twice, and disabling one that is not listed
    // does nothing.
    if (const Handle<AttackInteractionObject> target = setting->GetTargetableObject()) {
        const auto known = std::ranges::find(m_AttackInteractableGimmickList, target);
        if (enable && known == m_AttackInteractableGimmickList.end())
            m_AttackInteractableGimmickList.push_back(target);
        else if (!enable && known != m_AttackInteractableGimmickList.end())
            m_AttackInteractableGimmickList.erase(known);
    }
    return true;
}

// Switches the root object, so this reaches only what hangs under it, and the active flag that
// EnableGimmick set on each gimmick is left as it was.
void GimmickController::SetActiveAllGimmick(bool active) {
    if (m_GimmickRootObject)
        m_GimmickRootObject->SetActive(active);
}

void GimmickController::AddAttackInteractiveGimmick(const Handle<AttackInteractionObject>& target) {
    m_AttackInteractableGimmickList.push_back(target);
}

// Does nothing without an object or a root. The local pose is kept, so the object shifts in the
// world by the root's own placement.
void GimmickController::AddGimmickRoot(const Handle<SceneObject>& object) {
    if (object && m_GimmickRoot)
        object->GetTransform()->SetParent(m_GimmickRoot, KeepPose::Local);
}

void GimmickController::Pause() {
    for (const Handle<InteractiveObject>& object : m_InteractiveObjectList) {
        if (object)
            object->Pause();
    }
}

void GimmickController::Resume() {
    for (const Handle<InteractiveObject>& object : m_InteractiveObjectList) {
        if (object)
            object->Resume();
    }
}

// The pause is passed on only while a map with a gimmick controller exists, so a lock taken
// outside one has no effect here.
void GimmickController::OnLocked(Locker&) {
    if (MapManager::IsValid() && MapManager::I()->GetGimmickController())
        Pause();
}

void GimmickController::OnUnlocked(Locker&) {
    if (MapManager::IsValid() && MapManager::I()->GetGimmickController())
        Resume();
}

// Lists the status holders' characters from nearest to farthest from the player and, as a side
// effect, writes each one's place in that order into its parameter. Holders that are gone or have
// no character are left out. Without a player the order of placement stands.
std::vector<Ptr<DungeonStatusHolderGimmickInfo>> GimmickController::GetStatusHolderGimmickInfo() const {
    std::vector<Handle<Character>> characters;
    for (const Handle<StatusHolderGimmickSetting>& holder : m_StatusHolderGimmickList) {
        if (holder && holder->Chara())
            characters.push_back(holder->Chara());
    }
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    if (player) {
        const Vector3 from = player->GetTransform()->Position();
        // Height is ignored, and the squared distance is enough for ordering. With the player at
        // the origin, a holder at x 3, y 50, z 4 scores 25 and comes before one at x 6, z 0 with
        // 36.
        const auto groundDistance = [from](const Handle<Character>& character) {
            const Vector3 offset = character->GetTransform()->Position() - from;
            return offset.x * offset.x + offset.z * offset.z;
        };
        // A stable sort, so holders at equal distance keep their order of placement and their
        // numbers do not swap between calls.
        std::ranges::stable_sort(characters, {}, groundDistance);
    }
    std::vector<Ptr<DungeonStatusHolderGimmickInfo>> infos;
    for (std::size_t rank = 0; rank < characters.size(); ++rank) {
        const Ptr<CharacterParameter> parameter = characters[rank]->Parameter();
        // Numbers start at 1 for the first in the list. They are rewritten on each call, so they
        // change as the player moves.
        if (const Ptr<CharacterObjectParameter> object = parameter.As<CharacterObjectParameter>())
            object->NoInArea = static_cast<int32_t>(rank) + 1;
        infos.push_back(Make<DungeonStatusHolderGimmickInfo>(characters[rank]));
    }
    return infos;
}

// Passes the kinds on to the map's pool of dynamic gimmicks, when there is one. The callback runs
// either way and gets an empty list, because the pool itself holds the templates; it is therefore
// no sign that a template loaded.
Routine GimmickController::LoadDynamicGimmick(std::vector<DynamicGimmickType> types,
                                              Action<std::vector<Ptr<AssetHolderBase>>> onLoaded) {
    if (MapManager::IsValid() && MapManager::I()->GetDynamicGimmickController())
        co_await MapManager::I()->GetDynamicGimmickController()->LoadDynamicGimmicks(types);
    onLoaded.Invoke({});
}

// Puts a dynamic gimmick into the list that Pause and Resume go through. It gets no entry among
// the settings, so the searches by id or kind do not find it.
void GimmickController::RegisterDynamicGimmickObject(const Handle<DynamicGimmickObject>& object) {
    m_InteractiveObjectList.push_back(object);
}

void GimmickController::RemoveDynamicGimmickObject(const Handle<DynamicGimmickObject>& object) {
    // The handle is converted to the list's element type for the comparison; an object that is not
    // listed changes nothing.
    std::erase(m_InteractiveObjectList, Handle<InteractiveObject>(object));
}

// Only the list of holders is cleared here. The general lists keep their handles to the destroyed
// objects, which is why their loops test each handle before use.
void GimmickController::ReleaseStatusHolderGimmicks() {
    for (const Handle<StatusHolderGimmickSetting>& holder : m_StatusHolderGimmickList) {
        if (holder)
            Destroy(holder->GetSceneObject());
    }
    m_StatusHolderGimmickList.clear();
}

} // namespace Velk
