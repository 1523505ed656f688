#include "data/items/GeneralItemModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/Records.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

ItemGetInfo Item(GeneralItemType type, int64_t id, int32_t count = 1, bool isChallengeBonus = false) {
    return {GeneralItemModel::Create(type, id, count), count, isChallengeBonus};
}

struct ItemGet : testing::Test {
    ItemGet() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(R"("/Log": {"template": "UI/New/InGameMain/UIItemGetLogContainer"})");
        container = page->GetComponentInChildren<UIItemGetLogContainer>();
        container->Setup();
        manager->UI()->SetItemGetLog(container);
    }

    /// Runs frames as the in-game manager does, noting each notice when it opens.
    void Play(double seconds) {
        const double end = Clock::Time() + seconds;
        while (Clock::Time() < end) {
            const std::size_t before = controller->QueuedCount();
            controller->Update();
            if (controller->QueuedCount() < before)
                openedAt.push_back(Clock::Time());
            RunFrames(1);
        }
    }

    Handle<InGameManager> manager = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    Ptr<ItemGetController> controller = manager->GetItemGetController();
    Handle<UIItemGetLogContainer> container;
    std::vector<double> openedAt;
};

TEST(ItemGetLifetimes, AreShorterWhileOthersWaitAndLongerForCompanionsAndBonuses) {
    struct Case {
        ItemGetInfo info;
        bool hasQueue;
        float lifetime;
    };
    const Case cases[] = {
        {Item(GeneralItemType::Material, 1), true, 1.2f},
        {Item(GeneralItemType::Material, 1), false, 1.5f},
        {Item(GeneralItemType::OptionMonster, 1), false, 2.5f},
        {Item(GeneralItemType::Material, 1, 1, true), true, 2.2f},
    };
    for (const Case& test : cases)
        EXPECT_FLOAT_EQ(UIItemGetLogContainer::LifetimeOf(test.info, test.hasQueue), test.lifetime);
}

TEST_F(ItemGet, ShowsOneNoticeAtATimeInOrderAndNeverAFreeWalkPoint) {
    for (int64_t id = 1; id <= 3; ++id)
        controller->AddGetItem(Item(GeneralItemType::Money, 1, static_cast<int32_t>(id) * 100));
    controller->AddGetItem(Item(GeneralItemType::FreeWalkPoint, 1));
    EXPECT_EQ(controller->OpenCount(), 1u) << "the first shows at once, in its turn of the popup queue";
    EXPECT_EQ(controller->QueuedCount(), 2u);

    Play(6);
    ASSERT_EQ(openedAt.size(), 2u);
    // Each waits for the one before to have shown its 1.2 s and closed.
    EXPECT_GT(openedAt[1] - openedAt[0], 1.2);
    EXPECT_LT(openedAt[1] - openedAt[0], 1.7);
    EXPECT_EQ(controller->OpenCount(), 0u);
}

TEST_F(ItemGet, HoldsTheNoticesWhileLocked) {
    const Ptr<LockHandle> lock = controller->HandledLock();
    controller->AddGetItem(Item(GeneralItemType::Money, 1, 10));
    Play(3);
    EXPECT_TRUE(openedAt.empty());
    lock->Dispose();
    Play(0.1);
    EXPECT_EQ(openedAt.size(), 1u);
}

TEST_F(ItemGet, MarksAnUnownedItemNewOnlyOnce) {
    const ItemGetInfo weapon = Item(GeneralItemType::Weapon, 4242);
    EXPECT_TRUE(weapon.IsNew());
    EXPECT_TRUE(controller->CheckNew(weapon));
    EXPECT_FALSE(controller->CheckNew(weapon));
    EXPECT_FALSE(controller->CheckNew(Item(GeneralItemType::Money, 1)));
}

TEST_F(ItemGet, LookOfANotice) {
    OffScreen screen;
    controller->AddGetItem(Item(GeneralItemType::Money, 1, 250));
    Play(0.5);
    screen.Screenshot("item-get-notice");
    const std::string shown = container->Logs().front()->ShownText();
    EXPECT_TRUE(shown.ends_with("×250") && shown.size() > std::string_view("×250").size()) << "name×count: " << shown;
}

TEST_F(ItemGet, ACompanionShowsTheMinionFrameAndARareOneTheRareFrameAndMark) {
    Store<MonsterModel>(R"({"MonsterId": 901, "Category": 0})");
    Store<MonsterModel>(R"({"MonsterId": 902, "Category": 1})");
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 9001, "MonsterId": 901})");
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 9002, "MonsterId": 902})");
    const struct {
        ItemGetInfo info;
        bool frame, minionFrame, rareMinionFrame, rareMark;
    } CASES[] = {
        {Item(GeneralItemType::Material, 1), true, false, false, false},
        {Item(GeneralItemType::OptionMonster, 9001), false, true, false, false},
        {Item(GeneralItemType::OptionMonster, 9002), false, false, true, true},
    };
    for (std::size_t index = 0; index < std::size(CASES); ++index) {
        const auto& test = CASES[index];
        container->Add(test.info, false, false);
        const Handle<Transform> body = container->Logs().at(index)->GetTransform()->Find("Body");
        ASSERT_TRUE(body);
        const auto shown = [&](std::string_view path) {
            const Handle<Transform> part = body->Find(path);
            return part && part->GetSceneObject()->IsActiveSelf();
        };
        EXPECT_EQ(shown("Frame"), test.frame) << test.info.Item->Id;
        EXPECT_EQ(shown("MinionFrame"), test.minionFrame) << test.info.Item->Id;
        EXPECT_EQ(shown("RareMinionFrame"), test.rareMinionFrame) << test.info.Item->Id;
        EXPECT_EQ(shown("Rare"), test.rareMark) << test.info.Item->Id;
    }
}

} // namespace
} // namespace Velk
