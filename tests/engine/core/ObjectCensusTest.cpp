#include "engine/core/ObjectCensus.h"

namespace Engine {
namespace {

struct CensusHive : Object {
    struct Bee : Object {};
};

/// The name and count of the one class whose name has that ending.
std::pair<std::string, std::size_t> EntryEndingIn(const std::vector<ObjectCensus::Entry>& census,
                                                  std::string_view ending) {
    const auto found = std::ranges::find_if(
        census, [&](const ObjectCensus::Entry& entry) { return entry.TypeName.ends_with(ending); });
    return found == census.end() ? std::pair<std::string, std::size_t>{} : std::pair{found->TypeName, found->Count};
}

// A nested class is counted under one name from count to count, though its enclosing class only becomes known to
// the type registry between them: otherwise it would seem to have grown by all it has.
TEST(ObjectCensus, NamesANestedClassAlikeInEveryCount) {
    ObjectCensus::Start();
    const std::vector<Ptr<CensusHive::Bee>> bees{Make<CensusHive::Bee>(), Make<CensusHive::Bee>()};
    const auto before = EntryEndingIn(ObjectCensus::Take(), "Bee");
    const Ptr<CensusHive> hive = Make<CensusHive>();
    EXPECT_FALSE(hive->ToString().empty());
    const std::vector<ObjectCensus::Entry> census = ObjectCensus::Take();

    EXPECT_EQ(before.second, 2U);
    EXPECT_EQ(EntryEndingIn(census, "Bee"), before);
    EXPECT_EQ(EntryEndingIn(census, "CensusHive").second, 1U);
}

} // namespace
} // namespace Engine
