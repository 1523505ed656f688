#pragma once

namespace Velk {

/// The boss battles of the map in play.
class BossBattleController final : public Object {
public:
    /// Raised when any boss battle starts.
    Action<> OnStartSomeBattle;
};

} // namespace Velk
