/*
 * Plays a short animated hint above the current player while that player's attack can be steered.
 * The constructor subscribes to the party, Watch subscribes to each unit's attack, and
 * OnChangeActive turns what the attacks report into Show or Skip. Hiding goes through the clip's
 * end callback, so a hint that is cut short still ends the way a finished one does. Release takes
 * back the subscriptions.
 */
#include "ingame/hud/SkillControlGuide.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ControllableAttack.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "engine/scene/SceneObject.h"
#include "ingame/hud/UIWorldPosition.h"

namespace Velk {

namespace {

Ptr<ControllableAttack> ControllableAttackOf(const Ptr<PlayerUnit>& unit) {
    return unit && unit->Player ? unit->Player->Optional().ControllableAttack.Module() : nullptr;
}

} // namespace

SkillControlGuide::SkillControlGuide(const Handle<SceneObject>& root, const Ptr<PlayerUnitSet>& party)
    : m_Party(party) {
    if (root) {
        // Inactive objects are searched too, since the guide may already be hidden. What gets
        // shown and hidden is the animation's own object, not `root`.
        m_Animation = root->GetComponentInChildren<SimpleAnimationController>(Inactive::Include);
        m_WorldPosition = root->GetComponentInChildren<UIWorldPosition>(Inactive::Include);
        m_Guide = m_Animation ? m_Animation->GetSceneObject() : Handle<SceneObject>();
    }
    if (m_Guide)
        m_Guide->SetActive(false);
    if (!party)
        return;
    // Units already in the party are followed at once; the update event below brings in those that
    // are set later.
    for (const Ptr<PlayerUnit>& unit : party->Units())
        Watch(unit);
    party->onUpdateUnit.Add(this, [this](const Ptr<PlayerUnit>& unit) { Watch(unit); });
    party->onChangeUnit.Add(
        this, [this](const Ptr<PlayerUnit>&, const Ptr<PlayerUnit>& previous) { OnChangeUnit(previous); });
}

void SkillControlGuide::Release() {
    if (const Ptr<PlayerUnitSet> party = m_Party.Pin()) {
        party->onUpdateUnit.RemoveAll(this);
        party->onChangeUnit.RemoveAll(this);
    }
    // The list is emptied before the walk, so a second Release finds nothing to do. Attacks that
    // are already gone are passed over.
    for (const Watched& watched : std::exchange(m_Watched, {}))
        if (const Ptr<ControllableAttack> attack = watched.attack.Pin())
            attack->OnChangeActive.RemoveAll(this);
}

void SkillControlGuide::Watch(const Ptr<PlayerUnit>& unit) {
    const Ptr<ControllableAttack> attack = ControllableAttackOf(unit);
    // Dead entries go first. A unit whose old attack is gone thereby loses its entry and can be
    // followed again with its new attack.
    std::erase_if(m_Watched, [](const Watched& watched) { return !watched.unit || !watched.attack; });
    // Without the duplicate check, a unit updated twice would be subscribed twice and each change
    // would start the hint twice.
    if (!attack || std::ranges::any_of(m_Watched, [&unit](const Watched& w) { return w.unit.Get() == unit.Get(); }))
        return;
    m_Watched.push_back({unit, attack});
    // The unit is captured weakly, so the subscription does not keep it alive.
    attack->OnChangeActive.Add(this, [this, weakUnit = Weak<PlayerUnit>(unit)](bool isRotatable, bool isMovable) {
        OnChangeActive(weakUnit.Pin(), isRotatable, isMovable);
    });
}

void SkillControlGuide::OnChangeActive(const Ptr<PlayerUnit>& unit, bool isRotatable, bool isMovable) {
    const Ptr<PlayerUnitSet> party = m_Party.Pin();
    if (!unit || !party || party->Current() != unit)
        return;
    // Turning wins when both are allowed; when neither is, the window has closed and the hint
    // ends.
    if (isRotatable)
        Show(SHOW_ROTATE);
    else if (isMovable)
        Show(SHOW_MOVE);
    else
        Skip();
}

// Once a unit is no longer current, OnChangeActive ignores its reports, so a hint left open by the
// leaving unit is ended here.
void SkillControlGuide::OnChangeUnit(const Ptr<PlayerUnit>& previous) {
    if (previous && previous->Player && previous->Player->Optional().ControllableAttack.IsActive())
        Skip();
}

void SkillControlGuide::Show(const char* clip) {
    const Ptr<PlayerUnitSet> party = m_Party.Pin();
    const Ptr<PlayerUnit> current = party ? party->Current() : nullptr;
    if (!m_Guide || !m_Animation || !current || !current->Player)
        return;
    if (m_WorldPosition)
        UIWorldPositionExtensions::SetTransform(m_WorldPosition, current->Player->GetTransform());
    m_Guide->SetActive(true);
    // The object stays active until the clip has ended, then hides itself.
    m_Animation->Play(clip, -1, 1, {this, [this] {
                                        if (m_Guide)
                                            m_Guide->SetActive(false);
                                    }});
}

// Jumps to the end of the clip and leaves the hiding to the callback given in Show.
void SkillControlGuide::Skip() {
    if (m_Animation && m_Animation->Player())
        m_Animation->Player()->SkipTo(SKIP_POSITION);
}

} // namespace Velk
