/*
 * Tests the status windows that float over enemies, bosses, companions and defended objects, and
 * the HP and break gauges in them. The StatusWindows fixture builds a character registry with one
 * controlled unit, a main camera and the window layer; its tests place characters, run frames and
 * read back which windows are in use and what they show. BossWindows extends it with enemies that
 * have a window of their own and HP boundaries, and samples gauges at chosen moments around their
 * delays. The tests of the frame fitting and of HpGaugeUpdater do without that scene. Enemy data
 * goes into the database before the enemies that refer to it are created.
 */
#include <functional>

#include "actors/ai/VelkBehaviourTree.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterObjectParameter.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "app/widgets/gauges/UIGauge.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/boss/BossBattleSituation.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Damage.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/UIEnchantIcons.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"
#include "ingame/gimmicks/hud/GimmickStatusWindows.h"
#include "ingame/statuswindows/BossBreakGauge.h"
#include "ingame/statuswindows/BossEnemyStatusWindowController.h"
#include "ingame/statuswindows/EnemyStatusWindowController.h"
#include "ingame/statuswindows/GaugeUpdaters.h"
#include "ingame/statuswindows/OpmonStatusWindowController.h"
#include "ingame/statuswindows/UIBossEnemyStatusWindow.h"
#include "ingame/statuswindows/UIBossHPCountIcon.h"
#include "ingame/statuswindows/UIEnemyStatusWindow.h"
#include "ingame/statuswindows/UIMoveEffectController.h"
#include "ingame/statuswindows/UIOpmonStatusWindow.h"
#include "ingame/statuswindows/UIStatusWindowManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"
#include "support/game/StatusWindowStage.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// With the area's pivot in its centre, x runs from -500 to 500 and y from -300 to 300. The content
// reaches 100 to either side and 100 upwards from its position, so a position fits from -400 to
// 400 in x and from -300 to 200 in y; the expected values are those limits.
TEST(StatusWindowFit, CorrectsTheTopAndTheRightFirstAndOnlyOneSideOfEachAxis) {
    struct Case {
        Vector2 position;
        Vector2 expected;
    };
    // Area 1000 x 600 about its centre; content 200 x 100 standing on its bottom middle.
    const Case cases[] = {
        {{450, 560}, {400, 200}},     // past the top and the right
        {{-480, -320}, {-400, -300}}, // below the bottom and past the left
        {{0, 0}, {0, 0}},             // inside
        {{0, 250}, {0, 200}},         // the top alone
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.position.x);
        // The arguments are the area's size and pivot, the content's size and pivot, and the
        // wanted position. For {450, 560} the right edge would be at 550 and the top at 660, which
        // is 50 and 360 too far, giving {400, 200}.
        EXPECT_EQ(UIStatusWindow::FitFrame({1000, 600}, {0.5f, 0.5f}, {200, 100}, {0.5f, 0}, test.position),
                  test.expected);
    }
    // Content taller than the area stays aligned to the top.
    EXPECT_EQ(UIStatusWindow::FitFrame({1000, 600}, {0.5f, 0.5f}, {200, 800}, {0.5f, 0}, {0, 0}), Vector2(0, -500));
}

// Fixes everything but the HP, so that a gauge reading can be worked out from HP alone: with
// Status(1000), 250 HP reads 0.25.
Ptr<CharacterStatus> Status(int hp) {
    return Make<CharacterStatus>(hp, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0);
}

/// The registry with a controlled player at the origin, a camera behind it looking along +z, and the status layer.
struct StatusWindows : ScreenTest {
    // Builds from the inside out: the registry before the characters that join it, the controlled
    // unit before the window layer, and Initialize before SetupStatusWindow. Should the layout
    // lack the manager, the ASSERT ends this function early and the test body does not run.
    void SetUp() override {
        ScreenTest::SetUp();
        registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        const Handle<SceneObject> eye = SceneObject::Create("Eye");
        eye->GetTransform()->SetPosition({0, 2, -6});
        eye->AddComponent<Camera>()->isMain = true;
        player = Character("Player", {0, 0, 0}, Make<PlayerParameter>());
        unit = Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr);
        registry->PlayerUnitSet()->AddUnit(unit);
        const Handle<SceneObject> page = ShowPage(R"("/Hud": {"template": "UI/New/InGameMain/UIStatusWindowManager"})");
        windows = page->GetComponentInChildren<UIStatusWindowManager>();
        ASSERT_TRUE(windows);
        windows->Initialize();
        windows->SetupStatusWindow(unit);
    }

    // Hides the type of the same name inside the fixture, which is why the type is written
    // Velk::Character here and in the tests. Each character made this way starts with 1000 HP and
    // is entered through the fixture's registry.
    Handle<Velk::Character> Character(const std::string& name, Vector3 position,
                                      const Ptr<CharacterParameter>& parameter) {
        return WindowedCharacter(*registry, name, position, Status(1000), parameter);
    }

    // The name goes into the JSON as it stands, so it must not contain quotes or backslashes.
    // Enemies with the same id and name count as one kind, which the tests on details and quest
    // targets depend on.
    Handle<Velk::Character> Enemy(const std::string& name, int64_t enemyId, Vector3 position) {
        const auto unitRecord = Record<EnemyUnitModel>(R"({"EnemyId":)" + std::to_string(enemyId) +
                                                       R"(,"Hp":1000,"Name":")" + name + R"("})");
        return Character(name, position, EnemyParameter::CreateFrom(unitRecord));
    }

    /// The window in use over that enemy, or none.
    Handle<UIEnemyStatusWindow> WindowOf(const Handle<Velk::Character>& enemy) const {
        // Windows are pooled, so the owner alone does not settle it: a window that is switched off
        // is passed over even if it still refers to the enemy.
        for (const Handle<UIEnemyStatusWindow>& window : windows->EnemyWindows())
            if (window->GetSceneObject()->IsActiveSelf() && window->Owner() == enemy)
                return window;
        return nullptr;
    }

    // Counts pooled windows that are switched on and have an owner; boss windows live in another
    // controller and are not included.
    int ShownCount() const {
        return static_cast<int>(std::ranges::count_if(windows->EnemyWindows(), [](const auto& window) {
            return window->GetSceneObject()->IsActiveSelf() && window->Owner();
        }));
    }

    /// Which of these enemies' windows show their details.
    std::vector<bool> Detailed(std::initializer_list<Handle<Velk::Character>> enemies) const {
        // The flags come in the order of the arguments. An enemy without a window counts as not
        // detailed, so a false here does not prove that a window exists.
        std::vector<bool> detailed;
        for (const Handle<Velk::Character>& enemy : enemies) {
            const Handle<UIEnemyStatusWindow> window = WindowOf(enemy);
            detailed.push_back(window && window->IsActiveCharaInfo());
        }
        return detailed;
    }

    Handle<CharacterManager> registry;
    Handle<Velk::Character> player;
    Ptr<PlayerUnit> unit;
    Handle<UIStatusWindowManager> windows;
};

// The slimes stand at z = 2, 4 and so on up to 24, so the ten nearest end at z = 20, and
// enemies[10] at 22 goes without although it is in range. The wolf behind the camera is just 7
// units from the player and would rank fourth by distance; its place behind the camera at z = -6
// is what rules it out.
TEST_F(StatusWindows, TheTenNearestEnemiesInFrontWithin25UnitsGetWindows) {
    std::vector<Handle<Velk::Character>> enemies;
    for (int i = 0; i < 12; ++i)
        enemies.push_back(Enemy("Slime", 1, {0, 0, 2.0f + static_cast<float>(i) * 2}));
    const Handle<Velk::Character> edge = Enemy("Wolf", 2, {25, 0, 0});
    const Handle<Velk::Character> beyond = Enemy("Wolf", 2, {25.1f, 0, 0});
    const Handle<Velk::Character> behind = Enemy("Wolf", 2, {0, 0, -7});
    RunSeconds(0.5);
    EXPECT_EQ(ShownCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(WindowOf(enemies[static_cast<size_t>(i)])) << i;
    EXPECT_FALSE(WindowOf(enemies[10]));
    EXPECT_FALSE(WindowOf(behind)) << "behind the camera on the ground plane";
    EXPECT_FALSE(WindowOf(beyond));
    (void)edge; // at 25 units, beyond the ten nearer ones
}

// Two enemies leave the limit of ten out of play, so the distance alone decides: 25 is still in,
// 25.1 is out. The second HP change is read after one frame, with the window already in use.
TEST_F(StatusWindows, AtExactly25UnitsAnEnemyStillGetsOneAndTheGaugeShowsItsHp) {
    const Handle<Velk::Character> edge = Enemy("Wolf", 2, {0, 0, 25});
    const Handle<Velk::Character> beyond = Enemy("Wolf", 2, {0, 0, 25.1f});
    edge->Status()->SetHp(250);
    RunSeconds(0.5);
    ASSERT_TRUE(WindowOf(edge));
    EXPECT_FALSE(WindowOf(beyond));
    EXPECT_FLOAT_EQ(WindowOf(edge)->HpMeter()->GaugeImage()->FillAmount(), 0.25f);
    edge->Status()->SetHp(100);
    RunFrames(1);
    EXPECT_FLOAT_EQ(WindowOf(edge)->HpMeter()->GaugeImage()->FillAmount(), 0.1f) << "drops with the HP each frame";
}

// The distances are 3, 5 and 7 for the slimes and about 4.1 and 8.1 for the wolves, so slime1 and
// wolf1 lead their names.
TEST_F(StatusWindows, DetailsGoToTheNearestOfEachNameOrOnlyToTheTarget) {
    const auto slime1 = Enemy("Slime", 1, {0, 0, 3});
    const auto slime2 = Enemy("Slime", 1, {0, 0, 5});
    const auto slime3 = Enemy("Slime", 1, {0, 0, 7});
    const auto wolf1 = Enemy("Wolf", 2, {1, 0, 4});
    const auto wolf2 = Enemy("Wolf", 2, {1, 0, 8});
    RunSeconds(0.5);
    using Flags = std::vector<bool>;
    EXPECT_EQ(Detailed({slime1, slime2, slime3, wolf1, wolf2}), (Flags{true, false, false, true, false}));
    EXPECT_EQ(WindowOf(wolf1)->GetSceneObject()->Find("Detail/Name")->GetComponent<Text>()->GetText(), "Wolf");

    // The farthest slime is chosen on purpose: its details can come only from being the target.
    // They replace those of both leaders, the wolf's too, and dropping the target brings the
    // choice by name back.
    player->GetTargeting()->SetTarget(Handle<ITargetable>(slime3));
    RunFrames(1);
    EXPECT_EQ(Detailed({slime1, slime2, slime3, wolf1, wolf2}), (Flags{false, false, true, false, false}));
    player->GetTargeting()->UnsetTarget();
    RunFrames(1);
    EXPECT_EQ(Detailed({slime1, slime2, slime3, wolf1, wolf2}), (Flags{true, false, false, true, false}));
}

TEST_F(StatusWindows, ADetailedWindowShowsItsEnemysElementAndStatusEffects) {
    // Enemy 1 gets an element and enemy 2 has none in its entry. The set is in place before the
    // enemies and their windows come into being, which look their data up by EnemyId.
    Database::I().UpdateEnemyActionDataSet(
        Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 1, "ElementalType": 1}, {"EnemyId": 2}]})"));
    const auto fiery = Enemy("Slime", 1, {0, 0, 3});
    const auto plain = Enemy("Wolf", 2, {1, 0, 4});
    RunSeconds(0.5);
    // The icon has to be active, enabled and have a sprite. WindowOf must find a window for the
    // enemy, since its result is used without a check.
    const auto element = [&](const Handle<Velk::Character>& enemy) {
        const Handle<SceneObject> icon = WindowOf(enemy)->GetSceneObject()->Find("Detail/Element");
        return icon->IsActiveSelf() && icon->GetComponent<Image>()->IsEnabled() &&
               icon->GetComponent<Image>()->GetSprite();
    };
    // Looks at the canvas that draws the row, not at the row's entries: a window without details
    // can hold entries that are not drawn.
    const auto effectsDrawn = [&](const Handle<Velk::Character>& enemy) {
        return WindowOf(enemy)->GetSceneObject()->Find("Effects")->GetComponent<Canvas>()->IsEnabled();
    };
    EXPECT_TRUE(element(fiery));
    EXPECT_FALSE(element(plain)) << "an enemy without an element shows no icon";

    const auto effect = Make<EnchantEffectParameter>();
    effect->EffectType = AdditionalEffectType::AttackBuff;
    effect->ID = 6;
    effect->DurationTime = 30;
    fiery->GetEnchantStatus()->Apply(effect, nullptr);
    RunFrames(2);
    EXPECT_EQ(WindowOf(fiery)->EnchantIconList()->Entries().size(), 1u);
    EXPECT_TRUE(WindowOf(plain)->EnchantIconList()->Entries().empty()) << "each window follows its own enemy";
    EXPECT_TRUE(effectsDrawn(fiery));

    // The slime's effect has 30 s to run, so its row cannot have gone dark by expiring. The wolf's
    // canvas is on although its row is empty, because drawing depends on the details alone.
    player->GetTargeting()->SetTarget(Handle<ITargetable>(plain));
    RunFrames(1);
    EXPECT_FALSE(effectsDrawn(fiery)) << "only with the details";
    EXPECT_TRUE(effectsDrawn(plain));
}

TEST_F(StatusWindows, ADefeatEnemiesQuestFlagsItsEnemiesUntilItStops) {
    const auto slime = Enemy("Slime", 1, {0, 0, 3});
    const auto wolf = Enemy("Wolf", 2, {1, 0, 4});
    // The quest names enemy 2, the id the wolf is made with; the slime has id 1 and serves as the
    // counterexample.
    const auto stage = Record<QuestStageModel>(R"({"ClearAction": 4, "ClearActionDetail": {"EnemyIds": [2]}})");
    windows->OnStartQuest(stage);
    RunSeconds(0.5);
    EXPECT_TRUE(WindowOf(wolf)->IsQuestTargetShown());
    EXPECT_FALSE(WindowOf(slime)->IsQuestTargetShown());
    windows->OnStopQuest();
    RunFrames(1);
    EXPECT_FALSE(WindowOf(wolf)->IsQuestTargetShown());
}

TEST_F(StatusWindows, WithoutAControlledUnitEveryWindowGoesOff) {
    Enemy("Slime", 1, {0, 0, 3});
    RunSeconds(0.5);
    ASSERT_EQ(ShownCount(), 1);
    // Removes the unit from the registry without telling the window layer, which has to notice on
    // its own while the next frames run. The slime is still there and in range.
    registry->PlayerUnitSet()->RemoveUnit(unit);
    RunFrames(2);
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_FALSE(windows->EnemyStatusWindowCtrl()->HasActivateWindow());
}

TEST_F(StatusWindows, TheControlledUnitsCompanionsShowTheirNicknamesUntilTheUnitChangesOrThePlayerTakesATarget) {
    // Each companion gets the same object name but its own nickname in the record, so a nickname
    // on a window shows that the text comes from the record.
    const auto companion = [&](const std::string& nickname, Vector3 position) {
        return Character(
            "Companion", position,
            OptionMonsterParameter::CreateFrom(Record<UserOptionMonsterModel>(R"({"Name": ")" + nickname + R"("})"), 0,
                                               OptionMonsterStandType::Left, UnitColorType::Single, OpmonType::Own));
    };
    const Handle<Velk::Character> sprig = companion("Sprig", {-3, 0, 3});
    const Handle<Velk::Character> bramble = companion("Bramble", {3, 0, 3});
    const Handle<Velk::Character> other = Character("Other", {0, 0, 0}, Make<PlayerParameter>());
    const auto withCompanions = Make<PlayerUnit>(1, nullptr, player, sprig, bramble);
    const auto otherUnit = Make<PlayerUnit>(2, nullptr, other, companion("Thistle", {0, 0, 4}), nullptr);
    const Ptr<OpmonStatusWindowController>& names = windows->OpmonStatusWindowCtrl();
    ASSERT_TRUE(names) << "the layout has the template";
    // A window counts when it has an owner, is active along with its parents and is visible,
    // because a window can be out of sight in more than one way. Sorting makes the result
    // independent of which window took which companion.
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Handle<UIOpmonStatusWindow>& window : names->Windows())
            if (window->Owner() && window->GetSceneObject()->IsActiveInHierarchy() && window->IsVisible())
                texts.push_back(window->GetSceneObject()->Find("Name")->GetComponent<Text>()->GetText());
        std::ranges::sort(texts);
        return texts;
    };
    using Names = std::vector<std::string>;

    // The new unit comes first and the one it replaces second. The same player is in both; what
    // changes is that the new unit brings two companions.
    windows->OnChangeUnit(withCompanions, unit);
    RunFrames(2);
    EXPECT_EQ(shown(), (Names{"Bramble", "Sprig"}));
    player->GetTargeting()->SetTarget(Handle<ITargetable>(sprig));
    RunFrames(2);
    EXPECT_EQ(shown(), Names{}) << "a target hides them";
    player->GetTargeting()->UnsetTarget();
    RunFrames(2);
    EXPECT_EQ(shown(), (Names{"Bramble", "Sprig"}));

    // One companion now needs a window where two did before. The size of the list stays at 2, so
    // Thistle took over a window that was already there and none was added.
    windows->OnChangeUnit(otherUnit, withCompanions);
    RunFrames(2);
    EXPECT_EQ(shown(), Names{"Thistle"}) << "the new unit's, in a window of the old ones";
    EXPECT_EQ(names->Windows().size(), 2u);
    // Changes a companion of the unit that was just replaced. Were the controller still listening
    // to that unit, Burr would turn up in the names.
    withCompanions->SetOptionMonster(companion("Burr", {1, 0, 4}), OptionMonsterStandType::Left, false);
    RunFrames(2);
    EXPECT_EQ(shown(), Names{"Thistle"}) << "a unit no longer controlled is no longer followed";
}

TEST_F(StatusWindows, TheDefendedObjectsWindowsComeFromTheLayersTemplateWhileSwitchedOn) {
    // There are two switches: the static one goes through the in-game UI and has no effect here,
    // as the test's layer is not held by one; the member function acts on this layer directly.
    const Ptr<GimmickStatusWindowController> gimmicks = windows->GimmickStatusWindowCtrl();
    EXPECT_FALSE(gimmicks->IsEnable());
    UIStatusWindowManager::SetEnableGimmickStatus(true);
    EXPECT_FALSE(gimmicks->IsEnable()) << "no in-game UI holds this layer";
    windows->EnableGimmickStatus(true);
    ASSERT_TRUE(gimmicks->IsEnable());

    // A small prefab stands in for a real defended object: the setting on the root refers to the
    // character on its child by the path "#Crystal".
    Resources::Add("Holder.json", R"({"StatusHolderGimmickSetting": {"m_Chara": "#Crystal"},
                                      "/Crystal": {"Character": {}}})");
    const Handle<StatusHolderGimmickSetting> holder =
        Instantiate(Resources::Load<SceneObject>("Holder"))->GetComponent<StatusHolderGimmickSetting>();
    const auto model = Make<GimmickModel>();
    model->GimmickId = 1;
    model->GimmickType = GimmickType::StatusHolderObject;
    // The holder is completed step by step, as no stage does it here: first the gimmick model,
    // then the character's fields, then its status and parameter. It is placed at z = 5, in front
    // of the camera position passed below.
    holder->SetGimmickModel(model);
    holder->Chara()->InitFields();
    const auto rank = Make<CharacterObjectParameter>();
    rank->NoInArea = 1;
    holder->Chara()->SetParameter(Status(1000), rank, nullptr);
    holder->Chara()->GetTransform()->SetPosition({0, 0, 5});
    const std::vector holders{holder};
    // The first call has to create a window for the holder; the second, with the same arguments,
    // has to find it again, so the count stays at 1. The last argument is the position of the
    // fixture's camera.
    gimmicks->UpdateWindows(holders, Vector3::Forward(), {0, 2, -6});
    gimmicks->UpdateWindows(holders, Vector3::Forward(), {0, 2, -6});
    ASSERT_EQ(gimmicks->Windows().size(), 1u);
    const Handle<UIGimmickStatusWindow> window = gimmicks->Windows()[0];
    EXPECT_EQ(window->Owner(), holder);
    EXPECT_TRUE(window->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(window->GetTransform()->Parent(), windows->GetTransform()) << "under the layer's root";
    EXPECT_TRUE(window->GetSceneObject()->GetComponentInChildren<UIGauge>()) << "the layout's template, gauges and all";

    windows->EnableGimmickStatus(false);
    EXPECT_TRUE(gimmicks->Windows().empty()) << "switching off clears them";
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

/// Threat enemies (impression 11) of 1000 HP that change behaviour at 70 % and 30 %, with boss-style windows.
struct BossWindows : StatusWindows {
    // Runs the base set-up first and then stores entries for the ids 50 and 51, so a boss in these
    // tests must use one of the two. An enemy with another id is treated as ordinary and gets no
    // boss window.
    void SetUp() override {
        StatusWindows::SetUp();
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(
            R"({"Enemies":[{"EnemyId":50,"Impression":11},{"EnemyId":51,"Impression":11}]})"));
    }

    // Passing std::nullopt gives a boss without boundaries, whose bar covers its whole HP. The
    // boundaries are set before the boss is registered, so they are known when its window takes
    // the boss on. Bosses made here share one `situation`, and a change of its state concerns them
    // all.
    Handle<Velk::Character> Boss(const std::string& name, int64_t enemyId, Vector3 position,
                                 std::optional<std::vector<float>> steps = std::vector<float>{0.7f, 0.3f}) {
        const Handle<Velk::Character> boss = Enemy(name, enemyId, position);
        if (steps)
            EnemyParameter::Of(*boss)->CalcBTParameter(BTParameter{steps});
        windows->RegisterBossEnemy(boss, situation);
        return boss;
    }

    // Asks the layer for the controller on each call, so the helpers keep no reference of their
    // own to it.
    Ptr<BossEnemyStatusWindowController> Controller() const {
        return windows->EnemyStatusWindowCtrl()->BossStatusWindowCtrl();
    }
    Handle<UIBossEnemyStatusWindow> Window(const Handle<Velk::Character>& boss) const {
        return Controller()->GetWindow(boss);
    }
    static float Shown(const Handle<UIBossEnemyStatusWindow>& window) {
        return window->HpMeter()->GaugeImage()->FillAmount();
    }
    // One count per icon in the order of the row, so {1, 0} means that the first of two icons has
    // played once and the second not at all.
    static std::vector<int> Plays(const Handle<UIBossEnemyStatusWindow>& window) {
        std::vector<int> plays;
        for (const Handle<UIBossHPCountIcon>& icon : window->GaugeIcons())
            plays.push_back(icon->PlayCount());
        return plays;
    }

    Ptr<BossBattleSituation> situation = Make<BossBattleSituation>();
};

// At 1000 HP the boundaries lie at 700 and 300, which gives segments of 300, 400 and 300 HP. The
// bar shows the position within the present segment, not within the whole.
TEST_F(BossWindows, TheBarShowsThePresentSegmentAndRefillsForTheNextAfterABoundary) {
    const auto boss = Boss("Ogre", 50, {0, 0, 6});
    RunFrames(2);
    const Handle<UIBossEnemyStatusWindow> window = Window(boss);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GaugeIcons().size(), 2u);
    EXPECT_EQ(ShownCount(), 0) << "a threat enemy gets no pooled window";
    EXPECT_FLOAT_EQ(Shown(window), 1);
    boss->Status()->SetHp(850);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Shown(window), 0.5f) << "(850 - 700) / 300";
    // Exactly on the boundary: 700 HP would be an empty first segment or a full second one. It
    // counts as the second, but the bar first runs empty and refills later, so the fill reads 0
    // for now.
    boss->Status()->SetHp(700);
    RunFrames(1);
    EXPECT_EQ(window->CurrentGaugeCount(), 1) << "a boundary reached counts as passed";
    EXPECT_FLOAT_EQ(Shown(window), 0) << "the bar empties";
    EXPECT_EQ(Plays(window), (std::vector{1, 0}));
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(Shown(window), 0) << "waits half a second";
    // Enough time for the wait and the whole refill. 700 HP is the top of the second segment, (700
    // - 300) / 400 = 1, so the bar ends up full.
    RunSeconds(11);
    EXPECT_NEAR(Shown(window), 1, 1e-5) << "refilled to a full segment";
    // 900 HP lies above the boundary already passed. The window does not go back a segment, and
    // (900 - 300) / 400 = 1.5 is shown as a full bar.
    boss->Status()->SetHp(900);
    RunFrames(1);
    EXPECT_EQ(window->CurrentGaugeCount(), 1) << "a heal keeps the later segment";
    EXPECT_FLOAT_EQ(Shown(window), 1);
}

TEST_F(BossWindows, TheDamageLayerHoldsSixTenthsOfASecondAndSlidesInThreeTenthsAfterALoss) {
    const auto boss = Boss("Ogre", 50, {0, 0, 6});
    RunFrames(2);
    const Handle<UIBossEnemyStatusWindow> window = Window(boss);
    ASSERT_TRUE(window && window->HpDamage());
    const auto damage = [&] { return window->HpDamage()->GaugeImage()->FillAmount(); };
    boss->Status()->SetHp(850);
    RunFrames(1);
    struct Case {
        double after;
        float least;
        float most;
    };
    // From the hit on: held, then an eased slide to (850 - 700) / 300 from 0.6 s to 0.9 s.
    const Case cases[] = {{0.3, 1, 1}, {0.55, 1, 1}, {0.75, 0.52f, 0.98f}, {0.95, 0.5f, 0.5f}, {1.5, 0.5f, 0.5f}};
    // The cases give times since the hit, while RunSeconds runs on from the present moment, so
    // each pass runs the difference only, for instance 0.55 - 0.3 = 0.25 s. The cases must
    // therefore be in ascending order.
    double ran = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.after);
        RunSeconds(test.after - ran);
        ran = test.after;
        // The sample at 0.75 s falls in the middle of the slide, and its wide range merely asks
        // for a value strictly between the ends, whatever the easing. The other samples keep clear
        // of 0.6 s and 0.9 s, so a frame more or less does not matter.
        EXPECT_GE(damage(), test.least - 1e-4f);
        EXPECT_LE(damage(), test.most + 1e-4f);
    }
    EXPECT_FLOAT_EQ(Shown(window), 0.5f) << "the bar itself dropped at once";
}

TEST_F(BossWindows, PassingTwoBoundariesAtOnceAnimatesOneIconTwice) {
    const auto boss = Boss("Ogre", 50, {0, 0, 6});
    RunFrames(2);
    // 800 HP is still within the first segment. The next change, to 250, then passes 700 and 300
    // in one step.
    boss->Status()->SetHp(800);
    RunFrames(1);
    boss->Status()->SetHp(250);
    RunFrames(1);
    const Handle<UIBossEnemyStatusWindow> window = Window(boss);
    EXPECT_EQ(window->CurrentGaugeCount(), 2);
    EXPECT_EQ(window->DisplayGaugeIconCount(), 0);
    // The two plays both fall on the second icon and the first stays untouched: the icon animated
    // belongs to the new state, and it plays once for each boundary passed.
    EXPECT_EQ(Plays(window), (std::vector{0, 2}));
    RunSeconds(11.5f);
    // After the refill the bar shows the last segment, which runs from 300 down to 0, so 250 HP
    // fills 250 / 300 of it.
    EXPECT_NEAR(Shown(window), 250.0f / 300, 1e-5);

    const auto plain = Boss("Golem", 51, {2, 0, 6}, std::nullopt);
    RunFrames(2);
    EXPECT_TRUE(Window(plain)->GaugeIcons().empty());
    plain->Status()->SetHp(400);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Shown(Window(plain)), 0.4f) << "without boundaries the bar is HP over its maximum";
}

// Two bosses share the screen, so each step can check the target's window against one that is not
// targeted. The alpha is read along with the flag, because losing the highlight starts a fade and
// does not hide the window at once.
TEST_F(BossWindows, TheTargetsWindowIsHighlightedAndTheOthersFlashUpOnAChange) {
    const auto first = Boss("Ogre", 50, {0, 0, 6});
    const auto second = Boss("Golem", 51, {2, 0, 6});
    RunFrames(2);
    EXPECT_TRUE(Window(first)->IsHighlighting());
    EXPECT_TRUE(Window(second)->IsHighlighting()) << "both, while nothing is targeted";
    player->GetTargeting()->SetTarget(Handle<ITargetable>(first));
    RunFrames(1);
    EXPECT_TRUE(Window(first)->IsHighlighting());
    EXPECT_FALSE(Window(second)->IsHighlighting());
    RunSeconds(0.25f);
    EXPECT_NEAR(Window(second)->Alpha(), 0.5f, 0.1f) << "fading over half a second";
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Window(second)->Alpha(), 0);
    // The times add up from this hit: the damage layer stops at 0.9 s, the window stays for
    // another 1.5 s until 2.4 s and has faded by 2.9 s. The checks at 2.3 s and 3.0 s lie just
    // outside the fade on either side.
    second->Status()->SetHp(900);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Window(second)->Alpha(), 1) << "a gauge change lights it up";
    RunSeconds(2.3f);
    EXPECT_FLOAT_EQ(Window(second)->Alpha(), 1) << "the damage layer slides 0.6 s to 0.9 s after the hit";
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(Window(second)->Alpha(), 0) << "1.5 s shown after the last change, then 0.5 s of fading";

    // Takes effect at once, without a frame. The target is then dropped and set again, to show
    // that a new target does not bring the highlight back while the battle is pending.
    situation->OnBattlePending();
    EXPECT_FALSE(Window(first)->IsHighlighting()) << "a pending battle's windows lose the highlight";
    player->GetTargeting()->UnsetTarget();
    RunFrames(1);
    player->GetTargeting()->SetTarget(Handle<ITargetable>(first));
    RunFrames(1);
    EXPECT_FALSE(Window(first)->IsHighlighting()) << "and are not highlighted while pending";
    // The first boss is still the target from the step before, so its highlight returns as soon as
    // the battle is active.
    situation->OnBattleActive();
    EXPECT_TRUE(Window(first)->IsHighlighting());
}

TEST_F(BossWindows, WhileLockedOnTheLockedEnemysWindowIsHighlightedWhateverThePlainTarget) {
    // The player's own update is off, so that the lock holds without a candidate search.
    const auto lockOn = player->Optional().LockOnTargetingSelector.Attach(Make<LockOnTargetingSelector>());
    player->SetEnabled(false);
    // The unit is announced again now that the selector is attached, so that the window layer
    // takes the unit on with its lock-on.
    windows->OnChangeUnit(unit, nullptr);
    const auto first = Boss("Ogre", 50, {0, 0, 6});
    const auto second = Boss("Golem", 51, {2, 0, 6});
    RunFrames(2);
    const auto highlighted = [&] {
        return std::vector<bool>{Window(first)->IsHighlighting(), Window(second)->IsHighlighting()};
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<bool> expected;
    };
    // The steps build on one another: lock and target carry over from each step to the next, so
    // they cannot be reordered or run alone. While a lock is held, three of them change the plain
    // target and expect the highlight to stay where it is.
    const Step steps[] = {
        {"lock on to the second", [&] { lockOn->EnableLockOn(second); }, {false, true}},
        {"target the first", [&] { player->GetTargeting()->SetTarget(Handle<ITargetable>(first)); }, {false, true}},
        {"drop the target", [&] { player->GetTargeting()->UnsetTarget(); }, {false, true}},
        {"move the lock to the first", [&] { lockOn->EnableLockOn(first); }, {true, false}},
        {"target the second", [&] { player->GetTargeting()->SetTarget(Handle<ITargetable>(second)); }, {true, false}},
        // Released, the window highlighted last keeps it; the plain target decides again from here on.
        {"release the lock", [&] { lockOn->DisableLockOn(true); }, {true, false}},
        {"target the second again",
         [&] {
             // The second boss is already the plain target from before the release. Dropping it
             // first makes setting it a real change, which is what moves the highlight.
             player->GetTargeting()->UnsetTarget();
             player->GetTargeting()->SetTarget(Handle<ITargetable>(second));
         },
         {false, true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        RunFrames(1);
        EXPECT_EQ(highlighted(), step.expected);
    }
    // Has the same EnemyId as the first boss, so its window must be found by the character and not
    // by the id. It is also registered after the lock-on began, which shows that windows made
    // later take part.
    const auto late = Boss("Troll", 50, {-2, 0, 6});
    lockOn->EnableLockOn(late);
    RunFrames(1);
    EXPECT_TRUE(Window(late)->IsHighlighting());
    EXPECT_EQ(highlighted(), (std::vector{false, false})) << "a lock on a later boss takes the highlight from both";
}

TEST_F(BossWindows, ADrainLightsTheHealLayerAtOnceAndTheMeterFollowsTwoSecondsLaterOverThreeTenths) {
    const auto boss = Boss("Ogre", 50, {0, 0, 6}, std::nullopt);
    // Brings all layers to rest at 0.4 first: 1.5 s is longer than the 0.9 s the damage layer
    // needs after a loss. Without boundaries the fill is simply HP over 1000.
    boss->Status()->SetHp(400);
    RunSeconds(1.5f);
    const Handle<UIBossEnemyStatusWindow> window = Window(boss);
    ASSERT_TRUE(window && window->HpDamage() && window->HpHeal());
    const auto fill = [](const Handle<UIGauge>& gauge) { return gauge->GaugeImage()->FillAmount(); };
    ASSERT_FLOAT_EQ(fill(window->HpDamage()), 0.4f);
    // The drained HP reaches the boss, but the meter is told only when the flight arrives.
    boss->Status()->SetHp(600);
    // Puts the three gauges back to 0.4 without animation, so that whatever the HP change did to
    // them is undone and the movement that follows comes from the drain call alone.
    window->HpMeter()->SetValue(0.4f, 0);
    window->HpDamage()->SetValue(0.4f, 0);
    window->HpHeal()->SetValue(0.4f, 0);
    window->OnUpdateHpValueFromDrain();
    RunFrames(1);
    EXPECT_FLOAT_EQ(fill(window->HpHeal()), 0.6f) << "the heal layer jumps";
    struct Case {
        double after;
        float least;
        float most;
    };
    // The slide should run from 2.0 s to 2.3 s. At 1.9 s both gauges must still be at 0.4, at 2.15
    // s they are on their way and at 2.4 s they have arrived at 0.6, where the heal layer has been
    // since the first frame.
    const Case cases[] = {{0.5, 0.4f, 0.4f}, {1.9, 0.4f, 0.4f}, {2.15, 0.42f, 0.58f}, {2.4, 0.6f, 0.6f}};
    double ran = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.after);
        RunSeconds(test.after - ran);
        ran = test.after;
        for (const Handle<UIGauge>& gauge : {window->HpMeter(), window->HpDamage()}) {
            EXPECT_GE(fill(gauge), test.least - 1e-4f);
            EXPECT_LE(fill(gauge), test.most + 1e-4f);
        }
        EXPECT_FLOAT_EQ(fill(window->HpHeal()), 0.6f);
    }
}

TEST_F(BossWindows, AWindowIsMadeOnceAndGoesWithItsEnemysDeath) {
    const auto boss = Boss("Ogre", 50, {0, 0, 6});
    // Boss has already registered this enemy; the second registration must neither add a window
    // nor replace the first.
    windows->RegisterBossEnemy(boss, nullptr);
    RunFrames(2);
    EXPECT_EQ(Controller()->Windows().size(), 1u);
    const auto ordinary = Enemy("Slime", 1, {0, 0, 3});
    windows->RegisterBossEnemy(ordinary, nullptr);
    EXPECT_EQ(Controller()->Windows().size(), 1u) << "no window for an ordinary enemy";
    // Kept from before the death, since the controller no longer finds a window afterwards. The
    // handle turns false when its object is destroyed, which tells destruction from merely being
    // taken off the list.
    const Handle<SceneObject> object = Window(boss)->GetSceneObject();
    // Raises the death event by hand; the HP stays at 1000, so it is the event and not the HP that
    // removes the window.
    boss->onDied();
    RunFrames(1);
    EXPECT_FALSE(Window(boss));
    EXPECT_TRUE(Controller()->Windows().empty());
    EXPECT_FALSE(object) << "destroyed";
}

// Follows the gauge through its two uses: while the boss can still be broken, the meter shows the
// share of break points taken, and during the break it shows the time that has passed.
TEST_F(BossWindows, TheBreakGaugeFillsWithTheBreakPointsTakenAndShowsTheBreaksTime) {
    const auto unitRecord = Record<EnemyUnitModel>(
        R"({"EnemyId":50,"Hp":1000,"Name":"Ogre","Breakable":true,"BreakHp":1000,"BreakHpRegen":0,"BreakTime":10})");
    // Made without the Boss helper, because the record needs the break values. The module is
    // attached before the boss is registered, so the window finds it and shows the gauge.
    const Handle<Velk::Character> boss = Character("Ogre", {0, 0, 6}, EnemyParameter::CreateFrom(unitRecord));
    const auto gauge = Make<BreakModule>();
    boss->Optional().Break.Attach(gauge);
    windows->RegisterBossEnemy(boss, nullptr);
    RunFrames(2);
    const BreakGaugeUIComponent& ui = Window(boss)->BreakGaugeUI();
    ASSERT_TRUE(ui.Root->IsActiveSelf()) << "shown for a boss with a break module";
    const auto shown = [](const Handle<UIGauge>& gauge) { return gauge->GaugeImage()->FillAmount(); };
    gauge->ForceSetBreakPoint(0.3f);
    RunFrames(1);
    EXPECT_NEAR(shown(ui.Meter), 0.3f, 1e-5);
    gauge->ForceSetBreakPoint(0.6f);
    RunFrames(1);
    EXPECT_NEAR(shown(ui.Meter), 0.6f, 1e-5);
    EXPECT_NEAR(shown(ui.WhiteMeter), 0.6f, 1e-5) << "the white layer jumps up with the meter";
    // 100 of the 1000 break points are 0.1, so the meter falls from 0.6 to 0.5. The white layer
    // stays behind here, while on a rise it moved together with the meter.
    gauge->HealBreakPoint(100);
    RunFrames(1);
    EXPECT_NEAR(shown(ui.Meter), 0.5f, 1e-5) << "falls back at once";
    EXPECT_NEAR(shown(ui.WhiteMeter), 0.6f, 1e-5);
    // The white layer needs 0.4 + 0.3 = 0.7 s to catch up, so it is at rest by 0.8 s.
    RunSeconds(0.8);
    EXPECT_NEAR(shown(ui.WhiteMeter), 0.5f, 1e-5) << "and the white layer follows 0.4 s later over 0.3 s";

    const Handle<SceneObject> window = Window(boss)->GetSceneObject();
    // Looked up before the break, as the cut-in moves out of the window while it plays and could
    // not be found under it then.
    const Handle<SceneObject> cutIn = window->Find("BreakCutIn");
    ASSERT_TRUE(cutIn);
    auto hit = Make<HitProcessInfo>(Make<AttackInfo>(nullptr));
    hit->damageValue = Make<DamageValue>(0, false, AffinityType::None, false);
    // Half of the 1000 break points are already taken, so 1000 more are sure to start the break.
    // The hit itself does 0 damage and leaves the HP bar alone.
    hit->damageValue->AddExtraStatusDamage(ExtraStatusType::Break, 1000, true);
    gauge->OnDamage(*hit);
    ASSERT_TRUE(gauge->IsBreaking());
    EXPECT_TRUE(cutIn->IsActiveSelf());
    EXPECT_EQ(cutIn->Parent(), window->Parent()) << "the cut-in covers the window's layer";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(shown(ui.Meter), 0) << "empty while the 1.2 s cut-in plays";
    RunSeconds(0.4);
    EXPECT_EQ(cutIn->Parent(), window) << "back in the window after its clip";
    // Brings the time since the break began to 1 + 0.4 + 3.6 = 5 s of the 10 s. With left = 0.5
    // and k = 1.2 / 10 = 0.12 the meter should read 1 - (0.5 + 0.12 * 0.62), which is about 0.426.
    RunSeconds(3.6);
    // The cut-in's share of the break time k = 0.12: the meter reads 1 - (left + k min(k + left, 1)).
    EXPECT_NEAR(shown(ui.Meter), 1 - (0.5f + 0.12f * 0.62f), 0.02f) << "half the break time gone";
    EXPECT_TRUE(ui.BreakTextImage->IsEnabled());
    EXPECT_FLOAT_EQ(shown(ui.WhiteMeter), 0);
    // 10.5 s after the start, half a second past the end of the break time.
    RunSeconds(5.5);
    EXPECT_FALSE(gauge->IsBreaking());
    EXPECT_FALSE(ui.BreakTextImage->IsEnabled()) << "hidden again after the break";
    EXPECT_FLOAT_EQ(shown(ui.Meter), 0);
}

/// An HP gauge over a damage gauge that follows it down.
HPGaugeSet ShowHpGauges() {
    // Each gauge draws on the Image of its own object, which is what "#." refers to. Just the
    // damage gauge is given the "Decrease" animation.
    const Handle<SceneObject> page = ShowPage(R"(
        "/Hp": {"Image": {"type": "Filled"}, "UIGauge": {"gaugeImage": "#."}},
        "/Damage": {"Image": {"type": "Filled"}, "UIGauge": {"gaugeImage": "#.", "animationType": "Decrease"}})");
    HPGaugeSet set;
    set.HpGauge = page->Find("Hp")->GetComponent<UIGauge>();
    set.DamageGauge = page->Find("Damage")->GetComponent<UIGauge>();
    return set;
}

TEST(HpGaugeUpdater, TheHpGaugeJumpsAndTheDamageGaugeFollowsOneAndAHalfSecondsAfterTheFirstLoss) {
    const HPGaugeSet set = ShowHpGauges();
    const Ptr<CharacterStatus> status = Status(1000);
    const auto updater = Make<HpGaugeUpdater>(status, set);
    updater->SetActive(true);
    // Activating a second time must change nothing. Had it added another listener, that one might
    // outlive Dispose, and the last check of the test would show it.
    updater->SetActive(true);
    const auto hp = [&] { return set.HpGauge->GaugeImage()->FillAmount(); };
    const auto damage = [&] { return set.DamageGauge->GaugeImage()->FillAmount(); };

    // The HP gauge is read without running a frame, so it has to follow the status change
    // directly. The damage gauge keeps its old value until the reserve of 1.5 s is over.
    status->SetHp(800);
    EXPECT_FLOAT_EQ(hp(), 0.8f);
    EXPECT_FLOAT_EQ(damage(), 1);
    RunSeconds(0.5);
    status->SetHp(900); // a heal within the reserve
    EXPECT_FLOAT_EQ(hp(), 0.9f);
    // Now 1.4 s after the loss, just before the reserve ends; the next half second leads to 1.9 s,
    // when the slide is over. The heal to 900 has replaced 0.8 as the goal, so the gauge goes
    // straight from 1 to 0.9.
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(damage(), 1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(damage(), 0.9f) << "one slide, to the healed rate";

    updater->Dispose();
    status->SetHp(100);
    EXPECT_FLOAT_EQ(hp(), 0.9f) << "no longer listening";
}

TEST(HpGaugeUpdater, ABurstOfThreeLossesWithinTheReserveMakesOneSlideToTheLast) {
    const HPGaugeSet set = ShowHpGauges();
    const Ptr<CharacterStatus> status = Status(1000);
    const auto updater = Make<HpGaugeUpdater>(status, set);
    updater->SetActive(true);
    const auto damage = [&] { return set.DamageGauge->GaugeImage()->FillAmount(); };
    // Losses at 0, 0.4 and 0.8 s; then each frame's damage gauge for 2.5 s.
    std::vector<float> frames;
    // 150 frames cover 2.5 s, which is 60 frames a second, so the frames 24 and 48 lie at 0.4 s
    // and 0.8 s. Three losses of 100 leave 700 HP.
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 0 || frame == 24 || frame == 48)
            status->SetHp(status->Hp() - 100);
        RunFrames(1);
        frames.push_back(damage());
    }
    int slides = 0;
    // Counts the starts of movements: a frame whose value differs from the one before it, when
    // that one had been at rest. A continuous slide is counted once however many frames it takes,
    // and a pause in between would make it two.
    for (std::size_t frame = 1; frame < frames.size(); ++frame)
        if (frames[frame] != frames[frame - 1] && (frame < 2 || frames[frame - 1] == frames[frame - 2]))
            ++slides;
    EXPECT_EQ(slides, 1);
    // Frame 85 is about 1.43 s after the first loss, still inside the reserve of 1.5 s. The later
    // losses neither end the wait early nor start a slide of their own.
    EXPECT_FLOAT_EQ(frames.at(85), 1) << "held until the reserve after the first loss has passed";
    EXPECT_FLOAT_EQ(frames.back(), 0.7f);
    updater->Dispose();
}

/// A hit on the player by that attacker, draining HP when `drains`.
Ptr<HitProcessInfo> HitOnPlayer(const Handle<Character>& from, const Handle<Character>& player, bool drains) {
    auto action = Make<AttackActionModel>();
    auto drain = Make<AdditionalEffectModel>();
    // Without a drain the attack still carries an effect, only of another type. It is thus the
    // type that has to make the difference, not whether there is an effect at all.
    drain->Type = drains ? AdditionalEffectType::HpDrain : AdditionalEffectType::Poison;
    action->SetAdditionalEffectModels({drain});
    auto attack = Make<AttackData>(action, DamageReactionType::Damage, 0, 0, HitType::None, nullptr, nullptr, nullptr,
                                   AttackType::PhysicalAttack);
    auto hit = Make<HitProcessInfo>(Make<AttackInfo>(attack));
    // May be null, which stands for a hit without an attacker; the last test uses that as one of
    // its cases.
    hit->fromCharacter = from;
    hit->toCharacter = player;
    hit->damageValue = Make<DamageValue>(300, false, AffinityType::None, false);
    return hit;
}

TEST_F(BossWindows, OnlyABossDrainOnTheControlledPlayerFliesToItsWindow) {
    const auto boss = Boss("Ogre", 50, {0, 0, 6});
    // Both enemies have boss-style windows, but the flag is set for this one alone. That separates
    // being a boss from merely having such a window.
    EnemyParameter::Of(*boss)->IsBoss = true;
    const auto threat = Boss("Wolf", 51, {2, 0, 6});
    windows->OnChangeUnit(unit, nullptr);
    const Handle<UIMoveEffectController> flights =
        windows->GetSceneObject()->GetComponentInChildren<UIMoveEffectController>();
    ASSERT_TRUE(flights);
    const auto damage = player->GetDamage();
    // Raises the damage event directly, so no HP is lost and what is under test is the window
    // layer's reaction to the hit. Each of the three hits misses one condition and meets the
    // others, so none of them may reserve a flight.
    damage->onDamage(*HitOnPlayer(threat, player, true));
    damage->onDamage(*HitOnPlayer(boss, player, false));
    damage->onDamage(*HitOnPlayer(nullptr, player, true));
    EXPECT_EQ(flights->ReservedCount(), 0u) << "not a boss, no drain, no attacker";
    damage->onDamage(*HitOnPlayer(boss, player, true));
    EXPECT_EQ(flights->ReservedCount(), 1u);
    // A flight is counted as reserved from the hit until it arrives; with the count back at 0, the
    // checks on the next unit start from a clean state.
    RunSeconds(2);
    EXPECT_EQ(flights->ReservedCount(), 0u) << "arrived and stopped";

    // Another unit takes over: the last one's hits start nothing.
    const Handle<Velk::Character> next = Character("Next", {1, 0, 0}, Make<PlayerParameter>());
    const auto nextUnit = Make<PlayerUnit>(2, nullptr, next, nullptr, nullptr);
    windows->OnChangeUnit(nextUnit, unit);
    // `damage` still belongs to the player who was replaced. The hit is the same kind that started
    // a flight before, so a count of 0 means that the layer stopped listening when the unit
    // changed.
    damage->onDamage(*HitOnPlayer(boss, player, true));
    EXPECT_EQ(flights->ReservedCount(), 0u);
    next->GetDamage()->onDamage(*HitOnPlayer(boss, next, true));
    EXPECT_EQ(flights->ReservedCount(), 1u);
}

} // namespace
} // namespace Velk
