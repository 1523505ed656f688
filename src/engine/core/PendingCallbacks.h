#pragma once

namespace Engine {

/// A base for what holds the callbacks of work that ends on a later frame: an operation, a future, a loading.
///
/// A callback often keeps, directly or not, what holds it until the work is done: a screen keeps its loading, and the
/// loading's observer keeps the screen. When the process resets with the work still pending, the work is dropped and
/// would never call back, so such a cycle would be kept for good. Each reset therefore lets go of the callbacks of
/// every holder that still has some, which frees them and all that they keep.
///
/// A holder lists itself with `HoldCallbacks` when it takes a callback, and unlists itself with `ReleaseCallbacks` once
/// it has called them or let them go, and in its own destructor, before its callbacks are destroyed.
class PendingCallbacks {
public:
    PendingCallbacks(const PendingCallbacks&) = delete;
    PendingCallbacks& operator=(const PendingCallbacks&) = delete;

    /// How many holders have callbacks now.
    static std::size_t Count();

protected:
    PendingCallbacks() = default;
    ~PendingCallbacks() { ReleaseCallbacks(); }

    /// Lists this holder; a second call changes nothing.
    void HoldCallbacks();
    /// Unlists it; changes nothing if it is not listed.
    void ReleaseCallbacks();

    /// Lets go of the callbacks, unlisted already. Their destruction may destroy this holder: it must touch nothing of
    /// itself after they are gone.
    virtual void DropCallbacks() = 0;

private:
    friend struct HeldCallbacks;

    PendingCallbacks* m_Previous = nullptr;
    PendingCallbacks* m_Next = nullptr;
    bool m_Held = false;
};

} // namespace Engine
