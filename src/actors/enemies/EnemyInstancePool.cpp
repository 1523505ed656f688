/*
 * Keeps inactive enemy actors in two lists, one searched for mount monsters and one for other
 * kinds, and builds an actor when the search finds none. Get takes an actor out of its list, so it
 * is the caller's until Return puts it back. PrepareCache fills a new pool before a map, first
 * with actors of the previous pool and then with builds, and Destroy ends what is still in the
 * lists.
 */
#include "actors/enemies/EnemyInstancePool.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/movement/CharacterPhysics.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/core/ProcessReset.h"
#include "framework/futures/Future.h"
#include "framework/logging/LogContext.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

// BuildSource is static and outlives a pool, so the process reset clears it rather than a pool's
// end.
const ProcessReset reset([] { EnemyInstancePool::BuildSource = nullptr; });

Ptr<EnemyParameter> ParameterOf(const Handle<Character>& enemy) {
    return enemy && enemy->Parameter() ? enemy->Parameter()->EnemyParameter.Pin() : nullptr;
}

bool IsMountMonster(const EnemyUnitModel& unit) {
    const Ptr<EnemyModel> enemy = unit.Enemy();
    return enemy && enemy->MonsterType == MonsterType::MountMonster;
}

} // namespace

EnemyInstancePool::EnemyInstancePool() {
    m_Caches.reserve(32);
    m_MoumonCaches.reserve(8);
}

EnemyInstancePool::Loading EnemyInstancePool::Build(const Ptr<EnemyUnitModel>& unit) {
    if (BuildSource) {
        return BuildSource(unit);
    }
    if (!EnemyManager::IsValid()) {
        return Future<Handle<Character>>::FromValue(nullptr);
    }
    const Loading loading = CharacterBuilder::Enemy({EnemyParameter::CreateFrom(unit)})->Build(EnemyManager::I());
    // The actor is registered before its reset. One from BuildSource gets neither here, since that
    // path returned above.
    loading->ObserveSuccess(Action<Handle<Character>>([](const Handle<Character>& enemy) {
        if (!enemy) {
            return;
        }
        if (CharacterManager::IsValid()) {
            CharacterManager::I()->OnCreateEnemy(enemy);
        }
        enemy->Reset();
    }));
    return loading;
}

EnemyInstancePool::Loading EnemyInstancePool::Get(const Ptr<EnemyUnitModel>& enemyUnit) {
    if (!enemyUnit) {
        return Future<Handle<Character>>::FromValue(nullptr);
    }
    const Handle<Character> cached =
        IsMountMonster(*enemyUnit) ? FindMountMonster(*enemyUnit) : Find(enemyUnit->EnemyId);
    // The scene object is not activated here, though Return and Store turned it off: Get itself
    // enables just the character controller.
    if (cached) {
        if (const Ptr<CharacterPhysics> physics = cached->Physics()) {
            physics->SetEnableCharacterController(true);
        }
        // The idle that its reset faded into as it left is where a new life starts: the fade from its last pose, which
        // no one saw while it was away, does not play on after it comes.
        if (const Ptr<SequencePlayer>& sequences = cached->GetSequencePlayer()) {
            sequences->FinishBlends();
        }
        return Future<Handle<Character>>::FromValue(cached);
    }
    return Build(enemyUnit);
}

void EnemyInstancePool::Return(const Handle<Character>& enemy) {
    if (!enemy) {
        return;
    }
    // Read before Remove and held by a strong pointer, so the choice of list below does not hang
    // on what Remove leaves of the actor.
    const Ptr<EnemyParameter> parameter = ParameterOf(enemy);
    if (CharacterManager::IsValid()) {
        CharacterManager::I()->Remove(enemy, false, true);
    }
    enemy->GetSceneObject()->SetActive(false);
    (parameter && parameter->IsMoumon() ? m_MoumonCaches : m_Caches).push_back(enemy);
}

void EnemyInstancePool::Store(const Handle<Character>& enemy) {
    if (!enemy) {
        return;
    }
    enemy->GetSceneObject()->SetActive(false);
    const Ptr<EnemyParameter> parameter = ParameterOf(enemy);
    (parameter && parameter->IsMoumon() ? m_MoumonCaches : m_Caches).push_back(enemy);
}

// Moves over every cached actor of a wanted kind, not just one: with three of id 7 in prevPool and
// one unit of id 7, all three come along and that unit is not built. Moumon actors stay behind,
// and their units are built anew. The units must not be null, and prevPool must not be this pool,
// as m_Caches grows while the other list is being erased from.
Routine EnemyInstancePool::PrepareCache(std::vector<Ptr<EnemyUnitModel>> enemyUnits, Ptr<EnemyInstancePool> prevPool) {
    if (prevPool) {
        std::erase_if(enemyUnits, [&](const Ptr<EnemyUnitModel>& unit) {
            bool moved = false;
            std::erase_if(prevPool->m_Caches, [&](const Handle<Character>& actor) {
                const Ptr<EnemyParameter> parameter = ParameterOf(actor);
                if (!actor || !parameter || parameter->IsMoumon() || parameter->EnemyId() != unit->EnemyId) {
                    return false;
                }
                actor->SetStop(false);
                actor->ClearCommand();
                m_Caches.push_back(actor);
                moved = true;
                return true;
            });
            return moved;
        });
    }
    // All builds start before the first wait, so their loads overlap. One that fails or gives null
    // is logged and skipped, and Get builds that kind when it is asked for.
    std::vector<Loading> loadings;
    loadings.reserve(enemyUnits.size());
    for (const Ptr<EnemyUnitModel>& unit : enemyUnits) {
        loadings.push_back(Build(unit));
    }
    for (const Loading& loading : loadings) {
        if (!loading->Completed()) {
            co_await loading;
        }
        if (loading->Succeeded() && loading->GetValue()) {
            Store(loading->GetValue());
        } else {
            EnemyManager::Log().Error("An enemy kind could not be built for the map: {0}", loading->GetError());
        }
    }
}

Handle<Character> EnemyInstancePool::Find(int64_t enemyId) {
    for (auto actor = m_Caches.begin(); actor != m_Caches.end(); ++actor) {
        const Ptr<EnemyParameter> parameter = ParameterOf(*actor);
        if (*actor && parameter && parameter->EnemyId() == enemyId) {
            // Copied first, since the erase destroys the element and invalidates the iterator.
            const Handle<Character> found = *actor;
            m_Caches.erase(actor);
            return found;
        }
    }
    return nullptr;
}

Handle<Character> EnemyInstancePool::FindMountMonster(const EnemyUnitModel& model) {
    // The first unique id must match besides the enemy id: a model with ids {41, 42} takes just an
    // actor whose unit starts with 41. A model without ids looks for 0.
    const int32_t firstId = model.EnemyUniqueIds.empty() ? 0 : model.EnemyUniqueIds.front();
    for (auto actor = m_MoumonCaches.begin(); actor != m_MoumonCaches.end(); ++actor) {
        const Ptr<EnemyParameter> parameter = ParameterOf(*actor);
        const Ptr<EnemyUnitModel> unit = parameter ? parameter->EnemyUnitModel : nullptr;
        if (*actor && unit && unit->EnemyId == model.EnemyId && !unit->EnemyUniqueIds.empty() &&
            unit->EnemyUniqueIds.front() == firstId) {
            const Handle<Character> found = *actor;
            m_MoumonCaches.erase(actor);
            return found;
        }
    }
    return nullptr;
}

void EnemyInstancePool::Destroy() {
    // Actors handed out by Get are in neither list and are not touched.
    for (const std::vector<Handle<Character>>* list : {&m_Caches, &m_MoumonCaches}) {
        for (const Handle<Character>& actor : *list) {
            if (actor) {
                Engine::Destroy(actor->GetSceneObject());
            }
        }
    }
    m_Caches.clear();
    m_MoumonCaches.clear();
}

} // namespace Velk
