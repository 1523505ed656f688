#pragma once

// Included in every source file. Only what nearly all of them need and what rarely changes belongs here.

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <compare>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "Namespaces.h"
#include "engine/core/Action.h"
#include "engine/core/Pending.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
