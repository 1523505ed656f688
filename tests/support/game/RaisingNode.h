#pragma once

namespace Testing {

/// The type name of a behaviour-tree task whose update raises, as a broken tree's node might: "RaisingNodeParam",
/// in a tree file `{"type": "RaisingNodeParam"}`. It raises "a broken node".
inline constexpr const char* RAISING_NODE = R"({"type": "RaisingNodeParam"})";

} // namespace Testing
