#include "engine/core/HeapPages.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Engine {
namespace {

[[maybe_unused]] bool CanAskForHugePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(setting, modes) && modes.find("[never]") == std::string::npos;
}

/// The flags of the mapping that holds `address`, as the system lists them.
[[maybe_unused]] std::string FlagsOfMappingAt(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool isInside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-')
            isInside = from <= at && at < to;
        else if (isInside && line.starts_with("VmFlags:"))
            return line;
    }
    return "";
}

TEST(HeapPages, WhatTheHeapGivesAfterwardsLiesOnPagesAskedToBeHuge) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer's allocator keeps its own heap";
#else
    if (!CanAskForHugePages())
        GTEST_SKIP() << "This system gives no huge pages";
    ReserveHeapOnHugePages();
    // Larger than any block kept for reuse, so that it comes from the reserved room, and than a huge page, so that it
    // reaches past the room's first boundary of one.
    constexpr std::size_t SIZE = std::size_t{4} << 20;
    const auto block = std::make_unique<char[]>(SIZE);
    const std::string flags = FlagsOfMappingAt(block.get() + SIZE - 1);
    ASSERT_FALSE(flags.empty());
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
    // Asking twice reserves nothing more.
    ReserveHeapOnHugePages();
    EXPECT_EQ(FlagsOfMappingAt(block.get() + SIZE - 1), flags);
#endif
}

} // namespace
} // namespace Engine
