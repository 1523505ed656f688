/*
 * Follows item notices from the moment an item is gained to the closed popup. ItemGetController
 * queues the items and opens them in the log container one after another, driven by its Update,
 * which the fixture's Play calls each frame. The queue, lock and "new" tests go through the
 * controller, while most tests of a notice's look add straight to the container and so bypass the
 * queue. The second fixture adds the records, icons and effect that the pictures, colours and
 * particles of a notice depend on.
 */
#include "app/animation/SimpleAnimationController.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/GeneralItemParams.h"
#include "data/items/MaterialRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// The count goes into both the item and the info, so the two cannot disagree in a test.
ItemGetInfo Item(GeneralItemType type, int64_t id, int32_t count = 1, bool isChallengeBonus = false) {
    return {GeneralItemModel::Create(type, id, count), count, isChallengeBonus};
}

struct ItemGet : testing::Test {
    ItemGet() {
        StartScreens();
        const Handle<SceneObject> page = ShowPage(R"("/Log": {"template": "UI/New/InGameMain/UIItemGetLogContainer"})");
        container = page->GetComponentInChildren<UIItemGetLogContainer>();
        container->Setup();
        // The controller reaches the container through the manager's UI, so this has to be in
        // place before the first AddGetItem.
        manager->UI()->SetItemGetLog(container);
    }

    /// Runs frames as the in-game manager does, noting each notice when it opens.
    void Play(double seconds) {
        const double end = Clock::Time() + seconds;
        while (Clock::Time() < end) {
            // A queue that is shorter after Update means a notice has just left it and opened. A
            // notice that opens inside AddGetItem is not noted, because that happens outside this
            // loop.
            const std::size_t before = controller->QueuedCount();
            controller->Update();
            if (controller->QueuedCount() < before)
                openedAt.push_back(Clock::Time());
            RunFrames(1);
        }
    }

    // Declared before the controller, whose initialiser uses it; members are initialised in the
    // order of declaration.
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
    // The figures fit a base of 1.2 s while others wait and 1.5 s otherwise, with 1 s more for a
    // companion (1.5 + 1 = 2.5) or a challenge bonus (1.2 + 1 = 2.2).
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
    // Three gains of the same Money id with counts 100, 200 and 300: they stay three notices and
    // are not merged into one.
    for (int64_t id = 1; id <= 3; ++id)
        controller->AddGetItem(Item(GeneralItemType::Money, 1, static_cast<int32_t>(id) * 100));
    // Four items are added but only three are accounted for below, one open and two queued, so the
    // free walk point is dropped on entry and does not wait its turn.
    controller->AddGetItem(Item(GeneralItemType::FreeWalkPoint, 1));
    EXPECT_EQ(controller->OpenCount(), 1u) << "the first shows at once, in its turn of the popup queue";
    EXPECT_EQ(controller->QueuedCount(), 2u);

    // Three notices of at most 1.5 s take 4.5 s, which leaves room in the 6 s for their closing.
    // Only two openings are noted, because the first happened inside AddGetItem.
    Play(6);
    ASSERT_EQ(openedAt.size(), 2u);
    // Each waits for the one before to have shown its 1.2 s and closed.
    EXPECT_GT(openedAt[1] - openedAt[0], 1.2);
    // The gap runs from the second notice to the third. The second has one waiting behind it and
    // so lasts 1.2 s, which leaves up to 0.5 s for closing and frame steps.
    EXPECT_LT(openedAt[1] - openedAt[0], 1.7);
    EXPECT_EQ(controller->OpenCount(), 0u);
}

TEST_F(ItemGet, HoldsTheNoticesWhileLocked) {
    const Ptr<LockHandle> lock = controller->HandledLock();
    controller->AddGetItem(Item(GeneralItemType::Money, 1, 10));
    // Three seconds is far longer than a notice needs to open, so an empty list shows the lock at
    // work and not a delay.
    Play(3);
    EXPECT_TRUE(openedAt.empty());
    lock->Dispose();
    // With the lock gone the notice opens from Update, not from AddGetItem, which is why Play sees
    // it and notes one opening.
    Play(0.1);
    EXPECT_EQ(openedAt.size(), 1u);
}

TEST_F(ItemGet, MarksAnUnownedItemNewOnlyOnce) {
    const ItemGetInfo weapon = Item(GeneralItemType::Weapon, 4242);
    EXPECT_TRUE(weapon.IsNew());
    // CheckNew remembers what it has answered for: the same weapon is new on the first call and
    // not on the second, although IsNew itself was true. Money is not new even on its first call.
    EXPECT_TRUE(controller->CheckNew(weapon));
    EXPECT_FALSE(controller->CheckNew(weapon));
    EXPECT_FALSE(controller->CheckNew(Item(GeneralItemType::Money, 1)));
}

TEST_F(ItemGet, LookOfANotice) {
    OffScreen screen;
    controller->AddGetItem(Item(GeneralItemType::Money, 1, 250));
    // Half a second falls inside the notice's 1.5 s, so it is still open for the picture and for
    // the text check.
    Play(0.5);
    screen.Screenshot("item-get-notice");
    const std::string shown = container->Logs().front()->ShownText();
    // Only the count is compared exactly. The name before it depends on the text data, so it
    // merely has to be non-empty.
    EXPECT_TRUE(shown.ends_with("×250") && shown.size() > std::string_view("×250").size()) << "name×count: " << shown;
}

TEST_F(ItemGet, ACompanionShowsTheMinionFrameAndARareOneTheRareFrameAndMark) {
    // Each companion item leads to its monster, whose Category decides the look: 9001 to 901 with
    // 0 is plain, 9002 to 902 with 1 is rare. The records are stored before the cases create their
    // items.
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
        // Added straight to the container and with no frames run in between, so no notice closes
        // and the log at this index is the one just added.
        container->Add(test.info, false, false);
        const Handle<Transform> body = container->Logs().at(index)->GetTransform()->Find("Body");
        ASSERT_TRUE(body);
        // A part that is absent counts as hidden, so the checks with an expected false also hold
        // for a notice that lacks the part.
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

/// The notice with its icon's pictures and its rare effect at hand.
struct ItemGetNotice : ItemGet {
    ItemGetNotice() {
        // Has to be in Resources before LoadEffect below, which fetches the template through
        // TemplateSource.
        Resources::Add("ef_ui_itemget_rare.json", R"({"ParticleSystem": {"settings": {"loop": true, "rate": 10}}})");
        effects->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
            // The future is already fulfilled when it is returned, so loading the effect does not
            // wait on real asset loading.
            const auto load = Make<Future<Ptr<SceneObject>>>();
            load->Success(Resources::Load<SceneObject>(path.AssetName));
            return load;
        };
        effects->LoadEffect(std::vector<std::string>{"ef_ui_itemget_rare"});
        Store<MaterialModel>(R"({"MaterialId": 1})");
        Store<MonsterModel>(R"({"MonsterId": 901, "Category": 0})");
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 9001, "MonsterId": 901, "IconId": 1})");
    }

    /// The notice that the last `Add` opened: it is drawn on top.
    Handle<Transform> Shown() const {
        // The notices share one parent, so the first log is enough to reach it. Call this only
        // after an Add, since front needs an entry.
        const Handle<Transform> root = container->Logs().front()->GetTransform()->Parent();
        return root->GetChild(root->ChildCount() - 1);
    }

    static bool IsActive(const Handle<Transform>& notice, std::string_view path) {
        const Handle<Transform> part = notice->Find(path);
        return part && part->GetSceneObject()->IsActiveSelf();
    }

    // The member initialisers run before the constructor's body, so the asset and effect managers
    // both exist when the body sets TemplateSource and stores records.
    Handle<ResourceManager> assets = StartAssets();
    Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
};

// T is the parameter type that belongs to the item type and has to have a LimitBreakStep. The
// count is fixed at 1 with no challenge bonus.
template <class T>
ItemGetInfo WithStep(GeneralItemType type, int64_t id, int32_t step) {
    const auto param = Make<T>();
    param->LimitBreakStep = step;
    return {GeneralItemModel::Create(type, id, 1, param), 1, false};
}

TEST_F(ItemGetNotice, EachKindHasItsIconFrameColourEffectStepAndAnimation) {
    // Indexed by the frame field of a case: 0 for ordinary items, 1 for a companion, 2 for a quest
    // item.
    const Color FRAME[] = {Color32{0x8f, 0xa6, 0xc8, 255}, Color32{0x7f, 0xd0, 0x8a, 255},
                           Color32{0xe0, 0xb0, 0x50, 255}};
    // Some cases come in pairs that differ in one respect. Material 1 has a record and so an icon,
    // while 77 has none; a weapon with step 2 shows the limit-break mark, while a mount monster
    // with step 3 does not.
    const struct {
        const char* name;
        ItemGetInfo info;
        int frame;
        bool icon, rareEffect, limitBreak, bonusAnimation, minimonAnimation, questMark;
    } CASES[] = {
        {"material", Item(GeneralItemType::Material, 1, 3), 0, true, false, false, false, false, false},
        {"material without a record", Item(GeneralItemType::Material, 77), 0, false, false, false, false, false, false},
        {"limit-broken weapon", WithStep<GeneralItemParamAsWeaponModel>(GeneralItemType::Weapon, 5, 2), 0, false, false,
         true, false, false, false},
        {"companion", Item(GeneralItemType::OptionMonster, 9001), 1, true, true, false, false, true, false},
        {"mount monster, never a step",
         WithStep<GeneralItemParamAsMountMonsterModel>(GeneralItemType::MountMonster, 1, 3), 0, false, true, false,
         false, false, false},
        {"quest item", Item(GeneralItemType::QuestOnlyItem, 3), 2, false, false, false, false, false, true},
        {"challenge bonus", Item(GeneralItemType::Money, 1, 50, true), 0, true, false, false, true, false, false},
        {"dungeon ticket, no icon", Item(GeneralItemType::DungeonTicket, 1), 0, false, false, false, false, false,
         false},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.name);
        container->Add(test.info, false, false);
        const Handle<Transform> notice = Shown();
        const Handle<Image> edge = notice->Find("Body/Edge")->GetComponent<Image>();
        RunFrames(1);
        EXPECT_EQ(IsActive(notice, "Body/LimitBreak"), test.limitBreak);
        EXPECT_EQ(IsActive(notice, "Body/QuestMark"), test.questMark);
        EXPECT_EQ(notice->Find("Body/ChallengeBonus")
                      ->GetComponent<SimpleAnimationController>()
                      ->IsPlaying(UIItemGetLog::ANIMATION_CHALLENGEBONUS_EFFECT),
                  test.bonusAnimation);
        EXPECT_EQ(notice->Find("Body/Minimon")
                      ->GetComponent<SimpleAnimationController>()
                      ->IsPlaying(UIItemGetLog::ANIMATION_MINIMON_EFFECT),
                  test.minimonAnimation);
        EXPECT_NE(edge->GetColor(), FRAME[test.frame]) << "the bar flashes bright as it opens";
        // Long enough for the opening flash to fade to the frame colour, and it also lets the
        // icon's load finish, which the icon check below needs.
        RunSecondsWithLoads(0.6);
        EXPECT_EQ(edge->GetColor(), FRAME[test.frame]) << "and settles on its kind's colour";
        EXPECT_EQ(notice->Find("Body/RareEffect")->GetComponent<UIEffectController>()->IsEmitting(), test.rareEffect);
        EXPECT_EQ(IsActive(notice, "Body/Icon"), test.icon) << "shown once its picture has come";
        // Together with the 0.6 s above this makes 2.9 s, past the longest lifetime here (2.5 s
        // for the companion or the bonus) and its closing. Each case therefore starts with the
        // earlier notice gone.
        RunSeconds(2.3);
        EXPECT_FALSE(notice->GetSceneObject()->IsActiveSelf()) << "closed";
        // The effect loops, so it would not end by itself; closing the notice has to stop it.
        EXPECT_FALSE(notice->Find("Body/RareEffect")->GetComponent<UIEffectController>()->IsEmitting());
    }
}

TEST_F(ItemGetNotice, TheFrameColourTweensFromWhereItIsAndAZeroDurationSetsItAtOnce) {
    container->Add(Item(GeneralItemType::OptionMonster, 9001), false, false);
    // Lets the opening flash settle, so that the colour read below is the plain companion frame
    // and not a shade on the way to it.
    RunSeconds(0.6);
    const Handle<UIItemGetLog> log = Shown()->GetComponent<UIItemGetLog>();
    const Handle<Image> edge = Shown()->Find("Body/Edge")->GetComponent<Image>();
    const Color frame = edge->GetColor();
    // No frame runs between this call and the check, so a zero duration has to act within the call
    // itself.
    log->SetHighlightColor(0);
    const Color highlight = Color32{0xd8, 0xff, 0xd8, 255};
    EXPECT_EQ(edge->GetColor(), highlight);
    log->SetColor(0.4f);
    // Halfway through the 0.4 s tween, red lies between the highlight's 0xd8 and the frame's 0x7f.
    // Only these bounds are checked, so the test does not depend on the easing.
    RunSeconds(0.2);
    EXPECT_GT(edge->GetColor().r, frame.r);
    EXPECT_LT(edge->GetColor().r, highlight.r);
    log->SetHighlightColor(0);
    // The tween had 0.2 s left. Had it survived, it would have reached the frame colour within
    // these 0.3 s and the check would fail.
    RunSeconds(0.3);
    EXPECT_EQ(edge->GetColor(), highlight) << "a colour set at once replaces the running tween";
}

} // namespace
} // namespace Velk
