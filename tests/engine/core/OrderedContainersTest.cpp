/*
 * Checks that the ordered map and set iterate in insertion order, and that clearing the source
 * leaves its copy as it was.
 */
#include "engine/core/containers/OrderedMap.h"
#include "engine/core/containers/OrderedSet.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderAndCopiesStandAlone) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    OrderedMap<std::string, int> copy = map;
    map.erase("z");
    // Erasing gave up z's place, so it returns at the end, while a, still present, keeps its place
    // when assigned.
    map["z"] = 4;
    map["a"] = 5;
    EXPECT_THAT(map, ElementsAre(Pair("a", 5), Pair("m", 3), Pair("z", 4)));
    map.clear();
    copy.erase("m");
    EXPECT_THAT(copy, ElementsAre(Pair("z", 1), Pair("a", 2)));
}

TEST(OrderedSet, KeepsInsertionOrderAndCopiesStandAlone) {
    OrderedSet<int> set{3, 1, 3, 2};
    OrderedSet<int> copy = set;
    set.clear();
    copy.erase(3);
    EXPECT_TRUE(copy.insert(3).second);
    EXPECT_THAT(copy, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace Engine
