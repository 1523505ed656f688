#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class ControllableAttack;
class PlayerUnit;
class PlayerUnitSet;
class SimpleAnimationController;
class UIWorldPosition;

/// The guide over the current player that shows how to steer an attack while its window is open: turning, or
/// moving. It follows every unit's controllable attack and speaks only for the current unit.
class SkillControlGuide final : public Object {
public:
    static constexpr const char* SHOW_ROTATE = "Show_LR";
    static constexpr const char* SHOW_MOVE = "Show_Move";
    /// Where a guide's clips end.
    static constexpr float SKIP_POSITION = 1.66f;

    /// Takes the guide's parts from under `root`, hides it and follows the party's units.
    SkillControlGuide(const Handle<SceneObject>& root, const Ptr<PlayerUnitSet>& party);
    void Release();
    const Handle<SceneObject>& Guide() const { return m_Guide; }

private:
    void Watch(const Ptr<PlayerUnit>& unit);
    void OnChangeActive(const Ptr<PlayerUnit>& unit, bool isRotatable, bool isMovable);
    void OnChangeUnit(const Ptr<PlayerUnit>& previous);
    void Show(const char* clip);
    void Skip();

    Handle<SceneObject> m_Guide;
    Handle<SimpleAnimationController> m_Animation;
    Handle<UIWorldPosition> m_WorldPosition;
    Weak<PlayerUnitSet> m_Party;
    /// The units followed, held weakly: a unit that its party has let go is not kept alive by the guide.
    struct Watched {
        Weak<PlayerUnit> unit;
        Weak<ControllableAttack> attack;
    };
    std::vector<Watched> m_Watched;
};

} // namespace Velk
