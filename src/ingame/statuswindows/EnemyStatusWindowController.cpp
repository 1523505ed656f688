/*
 * Gives a fixed pool of status windows to nearby enemies again each frame. OnLateUpdate frees the
 * windows, lets FindInRangeEnemyList copy the chosen enemies into a record array as long as the
 * pool, and then fills window after window in that order. Threat enemies are kept out of the pool,
 * and some of them are reported through a callback instead. Unit, target and pause changes are
 * passed on to the boss window controller owned here. Initialize has to run first, since it sets
 * the pool, the limit and the callback.
 */
#include "ingame/statuswindows/EnemyStatusWindowController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/render/Camera.h"
#include "ingame/statuswindows/BossEnemyStatusWindowController.h"
#include "ingame/statuswindows/StatusWindowUtility.h"
#include "ingame/statuswindows/UIEnemyStatusWindow.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

namespace {

/// The name of the enemy's unit record as it stands, unknown names included; a view, so a frame copies nothing.
std::string_view RecordName(const Character& enemy) {
    // Gives an empty view when the enemy has no parameters or no unit record. Otherwise the view
    // points into that record and must not outlive it.
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(enemy);
    return parameter && parameter->EnemyUnitModel ? std::string_view(parameter->EnemyUnitModel->Name)
                                                  : std::string_view();
}

} // namespace

EnemyStatusWindowController::EnemyStatusWindowController()
    : m_BossStatusWindowCtrl(Make<BossEnemyStatusWindowController>()) {
    // Only saves reallocations; the list can grow past this.
    m_CurrentEnableInfoEnemyList.reserve(10);
}

// The limit and the record array both take their size from the pool. With 8 windows up to 8
// enemies are chosen, at indices 0 to 7, so a record never lacks a window.
void EnemyStatusWindowController::Initialize(std::vector<Handle<UIEnemyStatusWindow>> windows, ResourceSet resources,
                                             ThreatCallback onFindThreatCharacter) {
    m_EnemyStatusWindows = std::move(windows);
    m_ElementalSpriteSet = std::move(resources.ElementalSprite);
    m_OnFindThreatCharacter = std::move(onFindThreatCharacter);
    m_ShowUILimit = static_cast<int>(m_EnemyStatusWindows.size());
    m_InRangeEnemies.assign(m_EnemyStatusWindows.size(), EnemyDistance{});
}

int EnemyStatusWindowController::FindInRangeEnemyList() {
    // The zero check matters: the loop writes a record before it compares with the limit, and an
    // empty pool has no record to write to.
    const EnemyDistanceCache* cache = EnemyDistanceCache::Current();
    if (!cache || m_ShowUILimit == 0)
        return 0;
    const Handle<Camera> camera = CameraManager::IsValid() ? CameraManager::I()->MainCamera() : FindMainCamera();
    // Without a camera, the facing test below works from the world origin along the default
    // forward direction.
    const Vector3 forward = camera ? camera->GetTransform()->Forward() : Vector3::Forward();
    const Vector3 eye = camera ? camera->GetTransform()->Position() : Vector3::Zero();
    int found = 0;
    for (const EnemyDistance* entry : cache->EnemyDistanceList()) {
        // Leaving the loop, not just skipping the entry, relies on the cache listing enemies by
        // rising distance. Distances are squared: 25 units give 625 and still pass, 26 give 676
        // and end the search.
        if (entry->sqrDist > RANGE_SHOW_ENEMY_STATUS_UI_SQR)
            break;
        const Handle<Character>& enemy = entry->enemy;
        if (!enemy)
            continue;
        // Threat enemies never use up a pool window. The callback runs before the facing test, so
        // it also gets enemies behind the camera, and it can get the same enemy again on later
        // frames.
        if (const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*enemy);
            parameter && StatusWindowUtility::IsThreatWindow(*enemy)) {
            if (parameter->IsMoumon())
                m_OnFindThreatCharacter(enemy, nullptr);
            continue;
        }
        if (!enemy->Transforms() || !enemy->Transforms()->HasStatusUINode())
            continue;
        const Vector3 place = enemy->GetTransform()->Position();
        // Sign of the horizontal dot product, with height ignored. Looking along +z from z = 10,
        // an enemy at z = 4 gives -6 and is skipped, while one at z = 15 gives 5 and is kept.
        if (forward.x * (place.x - eye.x) + forward.z * (place.z - eye.z) < 0)
            continue;
        m_InRangeEnemies[static_cast<size_t>(found)] = *entry;
        if (++found == m_ShowUILimit)
            break;
    }
    return found;
}

void EnemyStatusWindowController::OnLateUpdate(const Handle<Character>& player) {
    (void)player;
    // With all owners cleared, ShowEnemyStatus hands windows out from the front again, so enemy i
    // gets the same window i that UpdateStatus fills below.
    for (const Handle<UIEnemyStatusWindow>& window : m_EnemyStatusWindows)
        window->SetOwner(nullptr);
    const int found = FindInRangeEnemyList();
    if (found == 0) {
        RefreshEnemyStatusWindow();
        return;
    }
    const int count = std::min(found, m_ShowUILimit);
    m_ActiveWindowCount = count;
    for (int i = 0; i < static_cast<int>(m_EnemyStatusWindows.size()); ++i) {
        const Handle<UIEnemyStatusWindow>& window = m_EnemyStatusWindows[static_cast<size_t>(i)];
        const Handle<SceneObject> object = window->GetSceneObject();
        if (i < count) {
            // The window is filled before it is switched on, so it does not appear with its former
            // contents.
            window->UpdateStatus(m_InRangeEnemies[static_cast<size_t>(i)].enemy);
            if (!object->IsActiveSelf())
                object->SetActive(true);
        } else if (object->IsActiveSelf()) {
            object->SetActive(false);
        }
    }
    // Holds one enemy per name for this frame only. As the records run nearest first, names A, A,
    // B at 5, 8 and 12 units give details to the first and third.
    m_CurrentEnableInfoEnemyList.clear();
    for (int i = 0; i < count; ++i) {
        const Handle<Character>& enemy = m_InRangeEnemies[static_cast<size_t>(i)].enemy;
        const Handle<UIEnemyStatusWindow> window = ShowEnemyStatus(enemy);
        if (!window)
            continue;
        const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*enemy);
        const std::string_view name = RecordName(*enemy);
        // A listed enemy without parameters never counts as a match, so it does not keep a later
        // one from showing details.
        const bool sameName = std::ranges::any_of(m_CurrentEnableInfoEnemyList, [&](const Handle<Character>& shown) {
            return EnemyParameter::Of(*shown) && RecordName(*shown) == name;
        });
        bool details = false;
        // While a target is set, only its window has details; if it is not among the chosen
        // enemies, no pool window shows any.
        if (m_CurrentTargetCharacter) {
            details = enemy == m_CurrentTargetCharacter;
        } else if (!sameName) {
            details = true;
            m_CurrentEnableInfoEnemyList.push_back(enemy);
        }
        // Nearer windows end up drawn over farther ones.
        window->GetTransform()->SetAsFirstSibling();
        window->SetActiveCharaInfoLabel(details);
        if (details) {
            window->UpdateCharaInfoLabel();
            window->SetElementalIcon(m_ElementalSpriteSet);
        }
        // Without a defeat quest the id list is empty as an optional, and the icon is switched
        // off.
        const bool questTarget = m_QuestTargetEnemyIds && parameter && parameter->EnemyUnitModel &&
                                 std::ranges::find(*m_QuestTargetEnemyIds, parameter->EnemyUnitModel->EnemyId) !=
                                     m_QuestTargetEnemyIds->end();
        window->SetActiveQuestTargetIcon(questTarget);
    }
}

void EnemyStatusWindowController::RefreshEnemyStatusWindow() {
    for (const Handle<UIEnemyStatusWindow>& window : m_EnemyStatusWindows)
        if (window->GetSceneObject()->IsActiveInHierarchy())
            window->GetSceneObject()->SetActive(false);
    m_ActiveWindowCount = 0;
}

// Expects the pool to be filled from the front: the search ends at the first free window, before
// any later one that may already hold the owner. Returns null when all windows belong to others.
Handle<UIEnemyStatusWindow> EnemyStatusWindowController::ShowEnemyStatus(const Handle<Character>& owner) {
    for (const Handle<UIEnemyStatusWindow>& window : m_EnemyStatusWindows) {
        if (!window->Owner()) {
            window->SetOwner(owner);
            return window;
        }
        if (owner && window->Owner()->UniqueId() == owner->UniqueId())
            return window;
    }
    return nullptr;
}

Handle<UIEnemyStatusWindow> EnemyStatusWindowController::GetStatus(const Handle<Character>& owner) const {
    for (const Handle<UIEnemyStatusWindow>& window : m_EnemyStatusWindows)
        if (window->Owner() == owner)
            return window;
    return nullptr;
}

void EnemyStatusWindowController::HideEnemyStatus(const Handle<Character>& owner) {
    if (const Handle<UIEnemyStatusWindow> window = GetStatus(owner))
        window->SetOwner(nullptr);
}

// Free windows are skipped. The boss controller gets the whole unit because it also fetches the
// lock-on selector from its player.
void EnemyStatusWindowController::OnChangeCurrentPlayerUnit(const Ptr<PlayerUnit>& unit) {
    const Handle<Character> player = unit ? unit->Player : nullptr;
    for (const Handle<UIEnemyStatusWindow>& window : m_EnemyStatusWindows)
        if (window->Owner())
            window->UpdateStrongIcon(player);
    m_BossStatusWindowCtrl->OnChangePlayerUnit(unit);
}

// Null is ignored here; clearing the target goes through UnSetPlayerTarget. A repeated target is
// not passed on, so the boss highlight is worked out only on a change.
void EnemyStatusWindowController::SetPlayerTarget(const Handle<Character>& target) {
    if (!target || target == m_CurrentTargetCharacter)
        return;
    m_CurrentTargetCharacter = target;
    m_BossStatusWindowCtrl->SetPlayerTarget(target);
}

void EnemyStatusWindowController::UnSetPlayerTarget() {
    if (!m_CurrentTargetCharacter)
        return;
    m_CurrentTargetCharacter = nullptr;
    m_BossStatusWindowCtrl->UnSetPlayerTarget();
}

// Reaches the boss windows only; the pool windows get no pause call.
void EnemyStatusWindowController::Pause() {
    m_BossStatusWindowCtrl->Pause();
}

void EnemyStatusWindowController::Resume() {
    m_BossStatusWindowCtrl->Resume();
}

} // namespace Velk
