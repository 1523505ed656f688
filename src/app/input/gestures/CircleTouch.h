#pragma once

#include "engine/math/Vector2.h"

namespace Velk {

VELK_ENUM(Direction4, None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4);

/// The latest points of a finger's path, oldest first.
class CommandHistory {
public:
    /// One point, stamped with the game clock.
    class Command {
    public:
        explicit Command(Vector2 currentPoint);
        Command(Vector2 /*beginPoint*/, Vector2 currentPoint) : Command(currentPoint) {}

        Vector2 Point() const { return m_CurrentPoint; }
        float ExecuteTime() const { return m_ExecuteTime; }

    private:
        Vector2 m_CurrentPoint;
        float m_ExecuteTime;
    };

    static constexpr std::size_t MAX_HISTORY_COUNT = 40;
    static constexpr float EXECUTE_TIME = 0.5f;

    CommandHistory() { m_CommandList.reserve(MAX_HISTORY_COUNT); }

    void Add(const Command& command);
    void Clear();
    std::size_t Capacity() const { return MAX_HISTORY_COUNT; }
    auto begin() const { return m_CommandList.begin(); }
    auto end() const { return m_CommandList.end(); }

    /// Whether the recent path went up and then down, and turned back sideways, over a large enough box.
    bool IsCircle();
    /// Of the last circle that IsCircle found.
    Direction4 GetDirection() const { return m_Direction; }

private:
    bool IsRecent(const Command& command) const;
    /// Whether a recent step along the direction was followed by one against it.
    bool TurnsBack(Vector2 direction) const;
    Vector2 RecentExtent() const;

    std::vector<Command> m_CommandList;
    float m_ValidTime = EXECUTE_TIME;
    Vector2 m_ValidDistance{50, 50};
    Direction4 m_Direction = Direction4::None;
};

/// Recognises a circling finger.
class CircleTouch {
public:
    void OnTouchOn(Vector2 point) { m_BeginPoint = point; }
    /// False: it never takes the touch for itself.
    bool OnPress(Vector2 point);
    void OnTouchOff(Vector2 /*point*/) { m_CommandHistory.Clear(); }

    bool IsCircle() { return m_CommandHistory.IsCircle(); }
    Direction4 GetDirection() const { return m_CommandHistory.GetDirection(); }

private:
    Vector2 m_BeginPoint;
    CommandHistory m_CommandHistory;
};

} // namespace Velk
