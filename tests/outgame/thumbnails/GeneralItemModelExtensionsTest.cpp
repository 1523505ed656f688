#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(GeneralItemModelExtensions, NamesAndDescriptionsComeFromTheMasterOrTheTextsByKind) {
    LoadTexts();
    Store<MaterialModel>(R"({"MaterialId": 1, "Name": "River Stone", "Description": "Worn smooth."})");
    struct Case {
        GeneralItemType type;
        int64_t id;
        std::string name;
        std::string description;
    };
    const Case cases[] = {
        {GeneralItemType::Material, 1, "River Stone", "Worn smooth."},
        {GeneralItemType::Material, 2, "", ""},
        {GeneralItemType::Money, 0, TextHolder::Get(TextIdItem::Coin),
         TextHolder::SystemTxt(TextIdSystem::CoinDescription)},
        {GeneralItemType::CharacterExp, 0, TextHolder::Get(TextIdItem::EXP),
         TextHolder::SystemTxt(TextIdSystem::CharacterExpDescription)},
        {GeneralItemType::Gold, 0, TextHolder::Get(TextIdItem::Orb), ""},
        {GeneralItemType::EventPoint, 0, "", ""},
    };
    for (const Case& each : cases) {
        const auto item = GeneralItemModel::Create(each.type, each.id, 1);
        EXPECT_EQ(GeneralItemModelExtensions::GetName(*item), each.name) << static_cast<int>(each.type);
        EXPECT_EQ(GeneralItemModelExtensions::GetDescription(*item), each.description) << static_cast<int>(each.type);
    }
    EXPECT_FALSE(TextHolder::Get(TextIdItem::Coin).empty());
    EXPECT_TRUE(GeneralItemModelExtensions::Any({GeneralItemModel::Create(GeneralItemType::Money, 0, 5)},
                                                GeneralItemType::Money));
    EXPECT_FALSE(GeneralItemModelExtensions::Any({}, GeneralItemType::Money));
}

} // namespace
} // namespace Velk
