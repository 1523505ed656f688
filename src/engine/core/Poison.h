#pragma once

// Marks memory that the engine's own allocators hold as free, so that the address sanitizer reports a use of it; in
// other builds they do nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define VELK_POISON(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define VELK_UNPOISON(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#endif
#endif
#ifndef VELK_POISON
#define VELK_POISON(memory, size) ((void)(memory), (void)(size))
#define VELK_UNPOISON(memory, size) ((void)(memory), (void)(size))
#endif
