/*
 * Checks that the seeded changes to a MessagePack body, and the seeded random documents, can be
 * repeated from their seed and still parse.
 */
#include "devserver/Mutations.h"

#include "devserver/Json.h"

#include <gtest/gtest.h>

using namespace DevServer;

namespace {

const Json SAMPLE = {{"userId", "abc"},
                     {"items", Json::array({{{"id", 1}, {"count", 3}}, {{"id", 2}, {"count", 5}}})},
                     {"money", 100},
                     {"flags", {{"isJp", true}}}};

TEST(Mutations, ChangeTheAnswerTheSameWayForASeedAndOtherwiseForAnother) {
    const std::string body = Pack(SAMPLE);
    std::set<std::string> results;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const std::string mutated = Mutations::Mutate(body, seed);
        EXPECT_EQ(Mutations::Mutate(body, seed), mutated);
        EXPECT_NE(mutated, body) << seed;
        // With exceptions off, a body that does not parse gives a discarded value instead of
        // throwing.
        EXPECT_FALSE(Json::from_msgpack(mutated, true, false).is_discarded());
        results.insert(mutated);
    }
    // Two seeds may meet in the same result, so more than 4 distinct ones out of 8 are enough.
    EXPECT_GT(results.size(), 4u);
    // Input that does not parse comes back unchanged.
    EXPECT_EQ(Mutations::Mutate("not msgpack \xc1", 1), "not msgpack \xc1");
}

TEST(Mutations, RandomDocumentsAreMessagePackOfManyShapes) {
    std::set<std::string> shapes;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const Json document = Json::from_msgpack(Mutations::RandomDocument(seed), true, false);
        ASSERT_FALSE(document.is_discarded());
        // Packing the parsed document must give back the very same bytes.
        EXPECT_EQ(Mutations::RandomDocument(seed), Pack(document));
        shapes.insert(document.type_name());
    }
    EXPECT_GT(shapes.size(), 3u);
}

} // namespace
