#pragma once

namespace Velk {

/// Leads a player who has not cleared the prologue through it.
class PrologueController final : public Object {
public:
    /// Asks for and starts the download of the prologue's later parts; `onStart` comes once it has begun.
    Routine StartUpBackGroundPreDownLoad(Action<> onStart);
};

} // namespace Velk
