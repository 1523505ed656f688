/*
 * Keeps a short, timed trail of touch points and judges from it whether the finger has circled.
 * Each press appends a point, and IsCircle looks for reversals among the steps close in time to
 * the newest one. Lifting the finger empties the trail.
 */
#include "app/input/gestures/CircleTouch.h"

#include "engine/core/Clock.h"

namespace Velk {

CommandHistory::Command::Command(Vector2 currentPoint)
    : m_CurrentPoint(currentPoint), m_ExecuteTime(static_cast<float>(Clock::Time())) {}

void CommandHistory::Add(const Command& command) {
    // At 40 points the oldest makes room first, so the list stays within the space reserved by the
    // constructor.
    if (m_CommandList.size() >= Capacity())
        m_CommandList.erase(m_CommandList.begin());
    m_CommandList.push_back(command);
}

void CommandHistory::Clear() {
    m_CommandList.clear();
    m_Direction = Direction4::None;
}

bool CommandHistory::IsCircle() {
    constexpr std::size_t FEWEST_POINTS = 4;
    if (m_CommandList.size() < FEWEST_POINTS)
        return false;
    // Going right and then back left counts as Left, and that wins when the path turned back both
    // ways.
    const bool turnsLeft = TurnsBack(Vector2::Right());
    if (!TurnsBack(Vector2::Up()) || !(turnsLeft || TurnsBack(Vector2::Left())))
        return false;
    if (const Vector2 extent = RecentExtent(); extent.x < m_ValidDistance.x || extent.y < m_ValidDistance.y)
        return false;
    m_Direction = turnsLeft ? Direction4::Left : Direction4::Right;
    return true;
}

bool CommandHistory::IsRecent(const Command& command) const {
    // Age is measured from the newest point, not from the clock, so a resting finger does not age
    // the trail. With the newest at 10.0 and a limit of 0.5, a point at 9.5 counts and one at 9.25
    // does not. The list must not be empty.
    return m_CommandList.back().ExecuteTime() - command.ExecuteTime() <= m_ValidTime;
}

bool CommandHistory::TurnsBack(Vector2 direction) const {
    bool wentAlong = false;
    for (std::size_t i = 1; i < m_CommandList.size(); ++i) {
        // Only the end of a step has to be recent; its start may be older.
        if (!IsRecent(m_CommandList[i]))
            continue;
        // For Up, heights of 0, 30 and 10 give steps of 30 and -20, which is a turn back.
        const float step = Vector2::Dot(m_CommandList[i].Point() - m_CommandList[i - 1].Point(), direction);
        if (wentAlong && step < 0)
            return true;
        wentAlong = wentAlong || step > 0;
    }
    return false;
}

Vector2 CommandHistory::RecentExtent() const {
    Vector2 min = m_CommandList.back().Point();
    Vector2 max = min;
    for (const Command& command : m_CommandList) {
        if (IsRecent(command)) {
            min = Vector2::Min(min, command.Point());
            max = Vector2::Max(max, command.Point());
        }
    }
    return max - min;
}

bool CircleTouch::OnPress(Vector2 point) {
    m_CommandHistory.Add({m_BeginPoint, point});
    return false;
}

} // namespace Velk
