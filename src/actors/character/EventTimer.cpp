/*
 * Counts delayed callbacks down by the frame's delta and compacts the list in the same pass, so
 * that those still waiting keep their order.
 */
#include "actors/character/EventTimer.h"

namespace Velk {

bool EventTimer::Reservation::Update(float deltaTime) {
    m_TimeLeft -= deltaTime;
    if (m_TimeLeft > 0)
        return true;
    m_Action.Invoke();
    return false;
}

Ptr<EventTimer::Reservation> EventTimer::Register(float afterSec, Action<> action) {
    auto reservation = Make<Reservation>(afterSec, std::move(action));
    m_Reservations.push_back(reservation);
    return reservation;
}

void EventTimer::Update(float deltaTime) {
    // Those registered by a callback lie past `count` and wait for the next pass.
    const std::size_t count = m_Reservations.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Reservations.size(); ++i) {
        // Held by value, since a callback that registers another can reallocate the vector while
        // this reservation is still running.
        const Ptr<Reservation> reservation = m_Reservations[i];
        const bool keep = i >= count || (!reservation->Canceled() && reservation->Update(deltaTime));
        if (keep)
            m_Reservations[kept++] = reservation;
    }
    m_Reservations.resize(kept);
}

} // namespace Velk
