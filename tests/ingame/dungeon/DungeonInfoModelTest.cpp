/*
 * Runs a table of floors against the menu's floor text, loading the texts first: floor 0 gives an
 * empty text even when marked final, so zero outranks the final flag, and a final floor 3 shows no
 * number.
 */
#include "ingame/dungeon/DungeonInfoModel.h"

#include "support/services/Texts.h"

namespace Velk {
namespace {

TEST(DungeonInfoModel, TheMenusFloorTextIsEmptyBeforeTheFirstFloorAndNamesTheLastOne) {
    Testing::LoadTexts();
    struct Case {
        int32_t floor;
        bool isFinal;
        const char* text;
    };
    const Case cases[] = {
        {0, false, ""}, {0, true, ""}, {1, false, "1F"}, {12, false, "12F"}, {3, true, "Final Floor"}};
    for (const Case& each : cases)
        EXPECT_EQ((DungeonInfoModel{"Hollow Stair", each.floor, each.isFinal}.FloorText()), each.text)
            << each.floor << (each.isFinal ? " (final)" : "");
}

} // namespace
} // namespace Velk
