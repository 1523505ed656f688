#pragma once

#include "actors/enemies/EnemyManager.h"

namespace Velk {

class Character;
class EnemyPopState;
struct EnemyUnitModel;

/// Writes down every life event of an enemy manager in the order it is raised, finds the manager's spawn slots, and
/// builds the bodies the pool hands out.
class EnemyLifeRecorder {
public:
    /// A body with a death module only.
    static Handle<Character> PlainBody();
    /// A body that carries its unit's status and parameter, a death module and a break gauge.
    static Handle<Character> BreakableBody(const Ptr<EnemyUnitModel>& unit);
    /// A landed hit that fills the slot's break gauge and breaks it.
    static void Break(const Ptr<EnemyPopState>& slot);

    /// From here on, each event of `manager` is written to `events` as "what number".
    void Listen();
    /// The slot of that id in any group; none without one.
    Ptr<EnemyPopState> Slot(int32_t id) const;

    Handle<EnemyManager> manager;
    std::vector<std::string> events;

private:
    void Note(const std::string& what, int64_t number) { events.push_back(what + " " + std::to_string(number)); }
};

} // namespace Velk
