#pragma once

#include <cstddef>

/// How much memory the process holds, for tests that look for leaks.
namespace Testing {

/// The bytes that the allocator has handed out and not had back: the address sanitizer's own count when it is in
/// use, as the memory that it holds back after a free would hide a leak in the resident size.
std::size_t AllocatedBytes();

/// Writes to the standard error what is allocated now, by the call stacks that allocated the most, the largest first:
/// comparing two such profiles shows where memory grows. Only under the address sanitizer; false without it.
bool PrintHeapProfile();

/// Whether allocations are counted: only under the address sanitizer, whose hooks see every allocation. The first call
/// starts the count; hooks that cannot be installed there abort the test program.
bool CountsAllocations();

/// The allocations made by any thread since counting started, for tests that a steady step allocates nothing; 0 when
/// allocations are not counted.
std::size_t AllocationCount();

} // namespace Testing
