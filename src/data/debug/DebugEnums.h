#pragma once

namespace Velk {

// The client only carries these, and gives no value a meaning.
enum class DungeonPartSize : int32_t {
};
enum class DungeonPartShape : int32_t {
};
enum class EnemyFormation : int32_t {
};
enum class ScenarioPlayType : int32_t {
};
enum class EnemyLayoutDivision : int32_t {
};
enum class UpgradeMaterialType : int32_t {
};

} // namespace Velk
