/*
 * Hands out screen markers to the companions of the current unit and takes them back. A marker's
 * own active flag and target tell whether it is in use, so there is no separate list of free ones.
 * Registering a unit also subscribes to its companion changes, and unregistering ends that
 * subscription.
 */
#include "ingame/hud/UIOpmonMarkerManager.h"

#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "engine/scene/Instantiate.h"
#include "ingame/hud/UIOpmonMarker.h"

namespace Velk {

VELK_REGISTER(UIOpmonMarkerManager) {
    VELK_FIELDS(m_Prefab);
}

void UIOpmonMarkerManager::ChangeUnit(const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>& previousUnit) {
    // The previous unit goes first, so that its markers are free again when the new unit's
    // companions ask for one.
    if (previousUnit)
        Unregister(previousUnit);
    Register(unit);
}

void UIOpmonMarkerManager::Register(const Ptr<PlayerUnit>& unit) {
    if (!unit)
        return;
    RegisterOpmon(unit->OptionMonsterLeft);
    RegisterOpmon(unit->OptionMonsterRight);
    unit->onChangeOptionMonster.Add(this, &UIOpmonMarkerManager::ChangeOpmon);
}

void UIOpmonMarkerManager::Unregister(const Ptr<PlayerUnit>& unit) {
    if (!unit)
        return;
    UnregisterOpmon(unit->OptionMonsterLeft);
    UnregisterOpmon(unit->OptionMonsterRight);
    unit->onChangeOptionMonster.RemoveAll(this);
}

Handle<UIOpmonMarker> UIOpmonMarkerManager::FreeMarker() {
    // A marker whose companion is gone is free too: the HUD outlives a quest, whose companions go with its field.
    for (const Handle<UIOpmonMarker>& marker : m_Markers)
        if (marker && (!marker->GetSceneObject()->IsActiveSelf() || !marker->Target()))
            return marker;
    if (!m_Prefab)
        return nullptr;
    // A new marker joins the list and stays there for reuse. Without a template the result is
    // null, and the companion simply goes unmarked.
    const Handle<UIOpmonMarker> marker = Instantiate(m_Prefab, GetTransform());
    m_Markers.push_back(marker);
    return marker;
}

void UIOpmonMarkerManager::RegisterOpmon(const Handle<Character>& optionMonster) {
    if (!optionMonster)
        return;
    // SetTarget activates the marker, which takes it out of the free ones at once: with an empty
    // list, the left companion gets a first marker and the right one a second.
    if (const Handle<UIOpmonMarker> marker = FreeMarker())
        marker->SetTarget(optionMonster);
}

void UIOpmonMarkerManager::UnregisterOpmon(const Handle<Character>& optionMonster) {
    if (!optionMonster)
        return;
    for (const Handle<UIOpmonMarker>& marker : m_Markers)
        if (marker && marker->GetSceneObject()->IsActiveSelf() && marker->TargetIs(optionMonster)) {
            marker->SetTarget(nullptr);
            return;
        }
}

void UIOpmonMarkerManager::ChangeOpmon(const Ptr<PlayerUnit>& unit, OptionMonsterStandType standType) {
    if (!unit)
        return;
    // The event names the side that changed, so the other side's companion keeps the marker it
    // has.
    if (standType == OptionMonsterStandType::Right && unit->HasOptionMonsterRight())
        RegisterOpmon(unit->OptionMonsterRight);
    else if (standType == OptionMonsterStandType::Left && unit->HasOptionMonsterLeft())
        RegisterOpmon(unit->OptionMonsterLeft);
}

} // namespace Velk
