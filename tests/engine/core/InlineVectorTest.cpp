#include "engine/core/containers/InlineVector.h"

namespace Engine {
namespace {

// Added past the room in place, a list reads back in the order of adding across both parts, writes through either
// part land where they are read, and once cleared it fills again from its first place, within the room and past it.
TEST(InlineVector, ReadsInTheOrderOfAddingAcrossThePlaceAndTheVectorAfterIt) {
    InlineVector<int, 3> list;
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(list.empty());
        for (int each = 0; each < 7; ++each)
            list.push_back(10 * round + each);
        ASSERT_EQ(list.size(), 7u);
        list[1] = -1;
        list[5] = -5;
        for (std::size_t index = 0; index < list.size(); ++index) {
            const int added = 10 * round + static_cast<int>(index);
            EXPECT_EQ(std::as_const(list)[index], index == 1 ? -1 : index == 5 ? -5 : added) << index;
        }
        list.clear();
    }
    list.push_back(4);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], 4);
}

} // namespace
} // namespace Engine
