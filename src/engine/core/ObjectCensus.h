#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

/// A count of the live Objects by their most derived class, for hunting what a long run leaves behind. It costs a
/// lock for every Object made and freed, so it counts only once started, and only what was made since; once started
/// it stays so for the rest of the process, across resets, which free what it counts.
namespace ObjectCensus {

struct Entry {
    std::string TypeName;
    std::size_t Count = 0;
};

void Start();
bool IsStarted();
/// The live Objects made since Start, by class, the most numerous first. Take it while no other thread makes or
/// frees Objects, such as between frames.
std::vector<Entry> Take();

} // namespace ObjectCensus

} // namespace Engine
