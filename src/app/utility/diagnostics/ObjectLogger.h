#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace Velk {

struct ObjectLog {
    explicit ObjectLog(std::string message);

    std::string Message;
    /// In local time.
    DateTime CreatedAt;
};

/// Keeps the latest messages about its scene object.
class ObjectLogger : public Component {
public:
    void Add(const std::string& message);

    /// Whether messages also go to the engine's log.
    bool IsShowConsole = false;
    int Capacity = 100;
    /// Oldest first.
    std::deque<ObjectLog> LogList;
};

} // namespace Velk
