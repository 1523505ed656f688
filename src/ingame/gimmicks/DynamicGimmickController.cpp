/*
 * Pools the gimmicks that attacks set up during play, with one template slot and one queue of idle
 * objects for each kind. A template has to be loaded or handed in before Set or Create can serve
 * its kind. Create takes an idle object or copies the template, then lists the result as in use;
 * Return switches it off and queues it again. New copies are also registered with the map's
 * GimmickController; Return leaves that registration in place, and ClearCache takes it back.
 */
#include "ingame/gimmicks/DynamicGimmickController.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Instantiate.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"

namespace Velk {
namespace {

std::size_t SlotOf(DynamicGimmickType kind) {
    return static_cast<std::size_t>(kind);
}

// None is 0 and Max is 4, so the kinds that pass, 1 to 3, are valid indexes into the four-entry
// arrays; slot 0 gets no template.
bool IsPooledKind(DynamicGimmickType kind) {
    return kind > DynamicGimmickType::None && kind < DynamicGimmickType::Max;
}

Ptr<GimmickController> Gimmicks() {
    return MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
}

} // namespace

VELK_REGISTER(DynamicGimmickObject) {
    VELK_FIELDS(m_GimmickType);
}

void DynamicGimmickObject::Setup(Vector3 position, Quaternion rotation, const Ptr<BulletStatus>& status) {
    OnInitialize();
    OnSet(position, rotation, status);
}

std::string DynamicGimmickController::GetGimmickAssetName(DynamicGimmickType kind) {
    switch (kind) {
    case DynamicGimmickType::RockWall:
        return "RockWallGimmick";
    case DynamicGimmickType::ForceMove:
        return "ForceMovePosGimmick";
    case DynamicGimmickType::HeavyMagicDecoy:
        return "HeavyMagicDecoyGimmick";
    default:
        return {};
    }
}

// The kinds are taken by value so that the list lives in the routine itself across the waits.
Routine DynamicGimmickController::LoadDynamicGimmicks(std::vector<DynamicGimmickType> kinds) {
    for (const DynamicGimmickType kind : kinds)
        co_await LoadDynamicGimmick(kind);
}

Routine DynamicGimmickController::LoadDynamicGimmick(DynamicGimmickType kind) {
    if (!IsPooledKind(kind) || IsLoadedGimmickAsset(kind) || !ResourceManager::IsValid())
        co_return;
    // The path uses the lower-cased template name: RockWall is looked up as rockwallgimmick.
    const auto loading = ResourceManager::I()->Load<SceneObject>(
        AssetPath::Gimmick::NameData(Strings::ToLower(GetGimmickAssetName(kind))));
    co_await loading;
    // A null value leaves the slot counting as not loaded, so a later call for the kind loads
    // again.
    m_GimmickPrefabs[SlotOf(kind)] = loading->GetValue();
}

bool DynamicGimmickController::IsLoadedGimmickAsset(DynamicGimmickType kind) const {
    return IsPooledKind(kind) && m_GimmickPrefabs[SlotOf(kind)];
}

void DynamicGimmickController::SetGimmickPrefab(DynamicGimmickType kind, Ptr<SceneObject> prefab) {
    if (IsPooledKind(kind))
        m_GimmickPrefabs[SlotOf(kind)] = std::move(prefab);
}

Handle<DynamicGimmickObject> DynamicGimmickController::Set(DynamicGimmickType kind, Vector3 position,
                                                           Quaternion rotation, const Ptr<BulletStatus>& status) {
    // A reused object was deinitialised by Return, so it goes through OnInitialize again before
    // OnSet gives it its new place. Create alone runs neither hook.
    const Handle<DynamicGimmickObject> object = Create(kind);
    if (object) {
        object->OnInitialize();
        object->OnSet(position, rotation, status);
    }
    return object;
}

Handle<DynamicGimmickObject> DynamicGimmickController::Create(DynamicGimmickType kind) {
    if (!IsLoadedGimmickAsset(kind))
        throw InvalidOperationException("The template of dynamic gimmick " + GetGimmickAssetName(kind) +
                                        " is not loaded");
    auto& cache = m_GimmickCaches[SlotOf(kind)];
    if (!cache)
        cache.emplace();
    Handle<DynamicGimmickObject> object;
    // An idle object can have been destroyed meanwhile; its handle then tests false and is
    // dropped. With two dead handles ahead of a live one, the third round finds the live one; if
    // the queue runs out, a new copy is made below.
    while (!object && !cache->empty()) {
        object = cache->front();
        cache->pop();
    }
    if (!object) {
        const Handle<SceneObject> copy = Instantiate(m_GimmickPrefabs[SlotOf(kind)].Get());
        object = copy->GetComponent<DynamicGimmickObject>();
        if (!object)
            throw InvalidOperationException("The template " + GetGimmickAssetName(kind) + " has no dynamic gimmick");
        // Only a new copy is registered. A pooled one was registered when it was made, and doing
        // it again would list it twice, so it would be paused and resumed twice.
        if (const Ptr<GimmickController> gimmicks = Gimmicks())
            gimmicks->RegisterDynamicGimmickObject(object);
    }
    object->GetSceneObject()->SetActive(true);
    m_UseGimmicks.push_back(object);
    return object;
}

void DynamicGimmickController::Return(const Handle<DynamicGimmickObject>& object) {
    // The search makes a second Return of the same object do nothing; otherwise it would be queued
    // twice and could be handed to two users at once.
    const auto used = std::ranges::find(m_UseGimmicks, object);
    if (!object || used == m_UseGimmicks.end())
        return;
    object->OnDeinitialize();
    object->GetSceneObject()->SetActive(false);
    m_UseGimmicks.erase(used);
    // The queue is chosen by the object's own GimmickType, so that has to match the kind it was
    // created for if Create is to find it again.
    auto& cache = m_GimmickCaches[SlotOf(object->GimmickType())];
    if (!cache)
        cache.emplace();
    cache->push(object);
}

void DynamicGimmickController::ReturnAll(DynamicGimmickType kind) {
    // The loop runs over a separate list of handles, because Return erases from m_UseGimmicks on
    // the way.
    for (const Handle<DynamicGimmickObject>& object : GetGimmickObjects(kind))
        Return(object);
}

int DynamicGimmickController::GetGimmickCount(DynamicGimmickType kind) const {
    return static_cast<int>(std::ranges::count_if(m_UseGimmicks, [kind](const Handle<DynamicGimmickObject>& object) {
        return object && object->GimmickType() == kind;
    }));
}

std::vector<Handle<DynamicGimmickObject>> DynamicGimmickController::GetGimmickObjects(DynamicGimmickType kind) const {
    std::vector<Handle<DynamicGimmickObject>> found;
    for (const Handle<DynamicGimmickObject>& object : m_UseGimmicks) {
        if (object && object->GimmickType() == kind)
            found.push_back(object);
    }
    return found;
}

void DynamicGimmickController::ClearCache() {
    const Ptr<GimmickController> gimmicks = Gimmicks();
    if (!MapManager::IsValid())
        return;
    for (auto& cache : m_GimmickCaches) {
        while (cache && !cache->empty()) {
            if (gimmicks)
                gimmicks->RemoveDynamicGimmickObject(cache->front());
            cache->pop();
        }
    }
    // Objects in use still need their OnDeinitialize; the pooled ones above had theirs in Return.
    // Nothing is destroyed here, and the templates keep their slots.
    for (const Handle<DynamicGimmickObject>& object : m_UseGimmicks) {
        if (!object)
            continue;
        object->OnDeinitialize();
        if (gimmicks)
            gimmicks->RemoveDynamicGimmickObject(object);
    }
    m_UseGimmicks.clear();
}

} // namespace Velk
