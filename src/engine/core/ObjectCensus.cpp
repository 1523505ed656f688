#include "engine/core/ObjectCensus.h"

#include "engine/core/Object.h"
#include "engine/core/private/Demangle.h"
#include "engine/core/private/ObjectCensusHooks.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_set>

namespace Engine {
namespace {

std::mutex guard;
std::unordered_set<const Object*>& Live() {
    static std::unordered_set<const Object*> live;
    return live;
}

} // namespace

std::atomic<bool> Detail::censusStarted = false;

void Detail::CensusAdd(const Object* object) {
    const std::scoped_lock lock(guard);
    Live().insert(object);
}

void Detail::CensusRemove(const Object* object) {
    const std::scoped_lock lock(guard);
    Live().erase(object);
}

void ObjectCensus::Start() {
    Detail::censusStarted.store(true, std::memory_order_relaxed);
}

bool ObjectCensus::IsStarted() {
    return Detail::censusStarted.load(std::memory_order_relaxed);
}

std::vector<ObjectCensus::Entry> ObjectCensus::Take() {
    std::map<const std::type_info*, std::size_t> byType;
    {
        const std::scoped_lock lock(guard);
        for (const Object* object : Live())
            ++byType[&typeid(*object)];
    }
    // By the C++ name: a registry's name of a nested class changes once its enclosing class becomes known, which
    // would make one census name a class differently from the next.
    std::map<std::string, std::size_t> byName;
    for (const auto& [type, count] : byType)
        byName[Detail::Demangle(*type)] += count;
    std::vector<Entry> entries;
    entries.reserve(byName.size());
    for (auto& [name, count] : byName)
        entries.push_back({name, count});
    std::ranges::stable_sort(entries, std::ranges::greater{}, &Entry::Count);
    return entries;
}

} // namespace Engine
