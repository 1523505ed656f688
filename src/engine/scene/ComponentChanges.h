#pragma once

#include <cstdint>

namespace Engine {

namespace Detail {
extern std::uint64_t componentChanges;
extern std::uint64_t transformsRetired;
extern std::uint64_t hierarchyChanges;
} // namespace Detail

/// Counts up whenever a component is added to or removed from any scene object, so that what a component found among
/// its object's components can be kept until this differs from its reading. Read inline: an animator reads it several
/// times a frame to keep the listeners that it found.
inline std::uint64_t ComponentChanges() {
    return Detail::componentChanges;
}

/// Counts up whenever an object gets another parent or scene, is created under one, moves among its siblings or is
/// destroyed, so that what was found by a walk of a tree can be kept until this differs from its reading. Read inline:
/// a character's move asks it of the colliders it keeps.
inline std::uint64_t HierarchyChanges() {
    return Detail::hierarchyChanges;
}

/// Counts up whenever transforms are destroyed, with their scene objects or when another kind takes the place of one.
/// What keeps transforms readable may use them unchecked while this matches its reading at its last check of them. It
/// never goes back, so a reading stays comparable; it is read inline, since that is done for every bone that is posed.
inline std::uint64_t TransformsRetired() {
    return Detail::transformsRetired;
}

} // namespace Engine
