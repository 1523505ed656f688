/*
 * Checks two index lookups of the UI assets: layout entries that point into an atlas list, and
 * colour numbers that point into a colour table.
 */
#include "assets/ui/Atlas.h"
#include "assets/ui/ColorSets.h"

namespace Velk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AtlasReferenceList, NamesTheAtlasesOfEveryEntryForTheLayout) {
    AtlasReferenceList list;
    list.atlases = {"common", "shop", "icons"};
    // Entries of one layout are joined in list order, their indices in the order given: {1, 0}
    // yields shop and common, the later {2} adds icons.
    list.refs = {{"Shop", {1, 0}}, {"Home", {2}}, {"Shop", {2}}};
    EXPECT_THAT(list.GetAtlasName("Shop"), ElementsAre("shop", "common", "icons"));
    EXPECT_THAT(list.GetAtlasName("Gacha"), IsEmpty());
}

TEST(ColorSets, AColourOutsideTheTableIsTransparentBlack) {
    const Color red{1, 0, 0};
    const Color green{0, 1, 0};
    ColorSetAsset set;
    set.m_Colors = {red, green};
    DynamicGraphicsColorDataSet table;
    table.ColorDefine = {red, green};
    struct Case {
        Color found;
        Color expected;
    };
    // With two colours only 0 and 1 are inside. TEXT_DEFAULT_WHITE finds the second colour, the
    // other two names fall past the end.
    for (const auto& [found, expected] :
         {Case{set.ElementAt(1), green}, Case{set.ElementAt(-1), Color::Clear()},
          Case{set.ElementAt(2), Color::Clear()}, Case{table.GetColor(ColorDefine::TEXT_DEFAULT_WHITE), green},
          Case{table.GetColor(ColorDefine::TEXT_DEFAULT_BUTTON_BROWN), Color::Clear()},
          Case{table.GetColor(ColorDefine::TEXT_PLACE_HOLDER_GRAY), Color::Clear()}})
        EXPECT_EQ(found, expected);
}

} // namespace
} // namespace Velk
