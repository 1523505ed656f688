#pragma once

#include "engine/core/Recycled.h"

namespace Velk {

/// Delayed callbacks of a character in game time, advanced by its frame step.
class EventTimer {
public:
    /// Its memory is used again, as a blow's knock-back registers one.
    class Reservation : public Object, public Recycled {
    public:
        Reservation(float afterSec, Action<> action) : m_TimeLeft(afterSec), m_Action(std::move(action)) {}

        /// Dropped at the next pass without firing; no effect once fired.
        void Cancel() { m_Canceled = true; }
        bool Canceled() const { return m_Canceled; }
        /// Fires when due, and then answers false.
        bool Update(float deltaTime);

    private:
        float m_TimeLeft;
        Action<> m_Action;
        bool m_Canceled = false;
    };

    EventTimer() { m_Reservations.reserve(KEPT_RESERVATIONS); }

    Ptr<Reservation> Register(float afterSec, Action<> action);
    /// Due reservations fire in registration order; one registered by a callback waits for the next pass.
    void Update(float deltaTime);
    void Clear() { m_Reservations.clear(); }
    std::size_t Count() const { return m_Reservations.size(); }

private:
    /// Room made with the character for what waits at once in a fight (a knock-back's end, a loop's end, a weapon's
    /// change), so that its first blow allocates nothing; more takes memory once.
    static constexpr std::size_t KEPT_RESERVATIONS = 4;

    std::vector<Ptr<Reservation>, RecycledAllocator<Ptr<Reservation>>> m_Reservations;
};

} // namespace Velk
