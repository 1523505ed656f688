/*
 * Checks a monster's family tree at three levels: the lookup of parents by id in a flat list of
 * nodes, the view models that decide which of seven places in the tree are filled, and the whole
 * screen against a test server. Nodes are made from JSON, so they are parsed like a server's
 * answer. A place is filled from two sources, the node in the diagram and the monster's record in
 * the registry, and the cases take away one or the other. The screen tests sign in first, since
 * the ids of the player's monsters begin with the user id.
 */
#include "outgame/breeding/familytree/GenerationDiagramScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/FixedDataRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "outgame/breeding/familytree/GenerationDiagram.h"
#include "outgame/breeding/familytree/GenerationDiagramViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/CombatPower.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A node as the server sends it; `parents` null leaves the parent list out.
Ptr<MountMonsterFamilyTreeNodeModel> Node(const std::string& id, std::optional<std::vector<std::string>> parents,
                                          const std::string& userName = "", bool isFriend = false,
                                          MonsterIndexStatus status = MonsterIndexStatus::Obtained) {
    // The ids and names go into the JSON unescaped, so a quote or a backslash in an argument would
    // break the record.
    std::string json = R"({"UserMountMonsterId": ")" + id + R"(", "UserName": ")" + userName + R"(", "IsFriend": )" +
                       (isFriend ? "true" : "false") +
                       R"(, "Thumbnail": {"MountMonsterId": 1, "MonsterThumbnail": {"MonsterIndexStatus": )" +
                       std::to_string(static_cast<int>(status)) + "}}";
    // The key is written only for an engaged optional: an empty vector gives `[]`, while
    // `std::nullopt` gives no key at all. The first test relies on telling the two apart.
    if (parents) {
        json += R"(, "ParentUserMountMonsterIds": [)";
        // Only the entries after the first bring a comma, so father and mother become `"father",
        // "mother"` and a single id has no stray comma.
        for (std::size_t i = 0; i < parents->size(); ++i)
            json += (i ? ", \"" : "\"") + (*parents)[i] + "\"";
        json += "]";
    }
    // The text so far has closed the thumbnail's two objects but not the node itself; the last
    // brace is added here, after the optional parent list.
    return Record<MountMonsterFamilyTreeNodeModel>(json + "}");
}

// Turns a missing node into the word "none", so that the table below can hold plain strings for
// found and missing parents alike. No node may therefore use "none" as its id.
std::string IdOf(const GenerationDiagram::Node& node) {
    return node ? std::string(node->UserMountMonsterId) : "none";
}

TEST(GenerationDiagramTest, ParentsAreFoundByTheirIdsAndAnEmptyListMeansNotBred) {
    GenerationDiagram diagram;
    // The nodes come as a flat list and are tied together by ids alone. The id "gone" names no
    // node, and "father" is a parent of two nodes at once.
    diagram.SetFamilyTreeNodes({Node("child", std::vector<std::string>{"father", "mother"}),
                                Node("father", std::vector<std::string>{}), Node("mother", std::nullopt),
                                Node("lonely", std::vector<std::string>{"father"}),
                                Node("orphan", std::vector<std::string>{"gone", "mother"})});
    struct Case {
        const char* node;
        bool isExistParent;
        const char* parent1;
        const char* parent2;
    };
    // Only a parent list that is present and empty makes `IsExistParent` false: "mother", whose
    // list was left out, answers true though neither parent can be found. The orphan shows that
    // places are kept, as its missing first parent does not move "mother" up into the first place.
    const Case cases[] = {
        {"child", true, "father", "mother"}, {"father", false, "none", "none"},  {"mother", true, "none", "none"},
        {"lonely", true, "father", "none"},  {"orphan", true, "none", "mother"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.node);
        const GenerationDiagram::Node node = diagram.GetNode(each.node);
        // A null node would give true, "none" and "none", just what the row for "mother" expects,
        // so a failed lookup must stop the test here.
        ASSERT_TRUE(node);
        EXPECT_EQ(GenerationDiagram::IsExistParent(node), each.isExistParent);
        EXPECT_EQ(IdOf(diagram.GetParent1(node)), each.parent1);
        EXPECT_EQ(IdOf(diagram.GetParent2(node)), each.parent2);
    }
    EXPECT_FALSE(diagram.GetNode("nobody"));
    EXPECT_TRUE(GenerationDiagram::IsExistParent(nullptr)) << "no node is not known to be unbred";
    EXPECT_FALSE(diagram.GetParent1(nullptr));
    EXPECT_FALSE(diagram.GetParent2(nullptr));
}

/// The mount monsters' master data, a signed-in player named Aki and the monsters of a tree in the registry.
struct GenerationDiagramViewModelTest : testing::Test {
    // The three kinds differ in grade, 1 to 3, and the grade of the monster at the root decides
    // how many generations are shown. The player's name is stored apart from the monsters, as an
    // attribute of the user "me".
    GenerationDiagramViewModelTest() {
        Store<MountMonsterModel>(R"({"MountMonsterId": 111, "Name": "Young Runner", "Grade": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 112, "Name": "Grown Runner", "Grade": 2})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 113, "Name": "Elder Runner", "Grade": 3})");
        SignIn("me");
        Store<UserAttributeModel>(R"({"UserId": "me", "Name": "Aki"})");
    }

    // Puts a monster's record in the registry, which a node needs in order to be shown. An empty
    // nickname makes the view model fall back on the name of the kind.
    static Ptr<UserMountMonsterModel> Monster(const std::string& id, int kind, int gender,
                                              const std::string& owner = "me", const std::string& nickname = "") {
        return Store<UserMountMonsterModel>(R"({"UserId": ")" + owner + R"(", "UserMountMonsterId": ")" + id +
                                            R"(", "MountMonsterId": )" + std::to_string(kind) + R"(, "Gender": )" +
                                            std::to_string(gender) + R"(, "Name": ")" + nickname + R"("})");
    }

    // Builds a new view model over the fixture's diagram, so a test fills the diagram before
    // calling this.
    Ptr<GenerationDiagramViewModel> Setup(const UserMountMonsterModel& monster) {
        const auto viewModel = Make<GenerationDiagramViewModel>();
        viewModel->Setup(monster, diagram);
        return viewModel;
    }

    GenerationDiagram diagram;
};

// The grandfather has both a node and a record here, so nothing but the child's grade can be what
// hides him.
TEST_F(GenerationDiagramViewModelTest, ASecondGenerationShowsItselfAndTwoParentsWithoutGrandparents) {
    const auto child = Monster("child", 112, 1);
    Monster("father", 111, 1);
    Monster("mother", 111, 2, "friend");
    Monster("grandfather", 111, 1);
    diagram.SetFamilyTreeNodes({Node("child", std::vector<std::string>{"father", "mother"}),
                                Node("father", std::vector<std::string>{"grandfather", "grandfather"}),
                                Node("mother", std::vector<std::string>{}, "Mira", true),
                                Node("grandfather", std::vector<std::string>{})});
    const auto tree = Setup(*child);
    EXPECT_FALSE(tree->IsExistGrandParent());
    EXPECT_FALSE(tree->IsExistTopGrandParent()) << "the father's parents are known, but a grade 2 hides them";
    EXPECT_FALSE(tree->IsExistBottomGrandParent());
    EXPECT_TRUE(tree->NodeSelf()->IsShowNode());
    // The father was stored without a nickname, so the name of kind 111 is shown.
    EXPECT_EQ(tree->NodeParentTop()->UserMoumonName(), "Young Runner");
    EXPECT_EQ(tree->NodeParentBottom()->Node(), diagram.GetNode("mother"));
    // A hidden place must also hold no node, so that nothing can reach a grandparent through it.
    for (const auto& slot : {tree->NodeTopGrandParentTop(), tree->NodeTopGrandParentBottom(),
                             tree->NodeBottomGrandParentTop(), tree->NodeBottomGrandParentBottom()}) {
        EXPECT_FALSE(slot->IsShowNode());
        EXPECT_FALSE(slot->Node());
    }
}

TEST_F(GenerationDiagramViewModelTest, AThirdGenerationShowsTheParentsOfEachBredParentOnly) {
    const auto child = Monster("child", 113, 2, "me", "Bramble");
    Monster("father", 112, 1);
    Monster("mother", 111, 2);
    Monster("grandfather", 111, 1, "far");
    // No node in the tree uses this id. The father's second parent is "lost", which has a node but
    // no record, so its place stays hidden for want of the record and not of the node.
    Monster("grandmother", 111, 2, "friend");
    // The mother was not bred; the grandmother's record is missing from the registry after all.
    diagram.SetFamilyTreeNodes({Node("child", std::vector<std::string>{"father", "mother"}),
                                Node("father", std::vector<std::string>{"grandfather", "lost"}),
                                Node("mother", std::vector<std::string>{}),
                                Node("grandfather", std::vector<std::string>{}, "Ren", false),
                                Node("lost", std::vector<std::string>{}, "Mira", true)});
    const auto tree = Setup(*child);
    EXPECT_TRUE(tree->IsExistGrandParent());
    // One side's flag follows the parent's own list of parents: it is true for the father even
    // though only one of his two parents can be shown.
    EXPECT_TRUE(tree->IsExistTopGrandParent());
    EXPECT_FALSE(tree->IsExistBottomGrandParent()) << "an unbred mother has no parents to show";
    EXPECT_EQ(tree->NodeSelf()->UserMoumonName(), "Bramble") << "the nickname before the kind's name";
    // The child was stored with gender 2, which reads as female.
    EXPECT_EQ(tree->NodeSelf()->Gender(), Gender::Female);
    EXPECT_EQ(tree->NodeTopGrandParentTop()->Node(), diagram.GetNode("grandfather"));
    EXPECT_FALSE(tree->NodeTopGrandParentBottom()->IsShowNode()) << "a node the registry lacks is hidden";
    EXPECT_FALSE(tree->NodeBottomGrandParentTop()->IsShowNode());
    EXPECT_FALSE(tree->NodeBottomGrandParentBottom()->IsShowNode());
}

// The records are stored first because a node without one is hidden, and each place here is
// expected to be shown.
TEST_F(GenerationDiagramViewModelTest, EachNodeNamesItsOwner) {
    Monster("mine", 111, 1);
    Monster("friends", 111, 2, "friend");
    Monster("strangers", 111, 1, "far");
    struct Case {
        GenerationDiagram::Node node;
        bool isUser, isFriend, isFriendFriend;
        const char* shown;
    };
    // Exactly one of the three flags is true in each row. The player's own node carries an empty
    // user name, so "Aki" has to come from the stored user attribute, while the other two names
    // come from the node.
    const Case cases[] = {
        {Node("mine", std::vector<std::string>{}), true, false, false, "Aki"},
        {Node("friends", std::vector<std::string>{}, "Mira", true), false, true, false, "Mira"},
        {Node("strangers", std::vector<std::string>{}, "Ren", false), false, false, true, "Ren"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.node->UserMountMonsterId));
        const auto slot = Make<GenerationDiagramElementViewModel>();
        slot->Setup(each.node);
        EXPECT_TRUE(slot->IsShowNode());
        EXPECT_EQ(slot->IsUserName(), each.isUser);
        EXPECT_EQ(slot->IsFriend(), each.isFriend);
        EXPECT_EQ(slot->IsFriendFriend(), each.isFriendFriend);
        // The name is picked by the expected flag and not by the view model's answer, so a wrong
        // flag fails its own check without changing which name is compared.
        const std::string shown = each.isUser     ? slot->UserName()
                                  : each.isFriend ? slot->FriendName()
                                                  : slot->FriendFriendName();
        EXPECT_EQ(shown, each.shown);
        ASSERT_TRUE(slot->Thumbnail());
    }
}

// In the veteran's stock mount6 is an Elder Runner (grade 3) bred from the player's mount5 and a friend's monster,
// which was bred from a monster of a friend's friend and one of the friend's own.

/// A veteran's account, signed in, with the mount monsters' master data.
struct GenerationDiagramSceneTest : testing::Test {
    GenerationDiagramSceneTest() {
        // The start state is chosen before the player signs in, so that the new account begins
        // with the veteran's stock.
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        userId = SignInNewPlayer();
        // The detail popup shows the monster's model, whose model and rider come from the master data.
        using enum FixedDataType;
        LoadMasterData({MountMonster, Monster, PlayableCharacter, Character});
        assets = StartAssets();
        // The detail popup's battle power needs the boot data's coefficients, which this account does not fetch.
        UsePlainCombatPower();
    }

    // A stock monster's key is the user id, a hyphen and its short name, so this works only once
    // the constructor has set `userId`.
    Ptr<UserMountMonsterModel> Mine(const std::string& monster) const {
        return Database::I().UserMountMonsters().FindByKey(userId + "-" + monster);
    }

    // Pushes the screen and waits until the network is quiet, so the tree has been answered before
    // a test looks at it.
    Handle<GenerationDiagramScene> Open(const std::string& monster) {
        const auto scene = PushScreen<GenerationDiagramScene>(Value(Mine(monster)));
        SettleScreensAndNetwork();
        return scene;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    TestServer server;
    Handle<ResourceManager> assets;
    OffScreen screen;
    std::string userId;
};

TEST_F(GenerationDiagramSceneTest, ATreeOfThreeGenerationsShowsEachMonsterWithItsOwner) {
    const auto scene = Open("mount6");
    ASSERT_TRUE(scene);
    ASSERT_EQ(TopScreen(), scene);
    const auto requests = server.RequestsTo("/api/mount-monster/family-tree");
    // Opening the screen asks for the tree once, and the query carries the full id with the user's
    // prefix.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query.at("userMountMonsterId"), userId + "-mount6");
    const auto tree = scene->ViewModel();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->IsExistTopGrandParent());
    EXPECT_TRUE(tree->IsExistBottomGrandParent());
    EXPECT_TRUE(tree->NodeParentBottom()->IsFriend());
    EXPECT_FALSE(tree->NodeParentBottom()->FriendName().empty());
    EXPECT_TRUE(tree->NodeBottomGrandParentTop()->IsFriendFriend());
    EXPECT_FALSE(tree->NodeBottomGrandParentTop()->FriendFriendName().empty());
    EXPECT_TRUE(tree->NodeTopGrandParentTop()->IsUserName());
    EXPECT_TRUE(tree->NodeBottomGrandParentBottom()->IsShowNode()) << "the friend's own monster";
    // The checks above read the view model; these look for the same names among the texts on the
    // screen, which shows that the layout is bound to it.
    EXPECT_TRUE(FindUIText(tree->NodeParentBottom()->FriendName()));
    EXPECT_TRUE(FindUIText(tree->NodeSelf()->UserMoumonName()));
    EXPECT_TRUE(FindUIText("Friend's friend"));
    screen.Screenshot("family-tree");

    // The friend's monster was had once, so its long tap opens its detail alone, without the buttons that change it.
    tree->NodeParentBottom()->LongTap(tree->NodeParentBottom()->Thumbnail());
    SettleScreensAndNetwork();
    const auto detail = TopScreen().As<PartyDetailPopupSceneMountMonster>();
    ASSERT_TRUE(detail);
    const Ptr<DetailPopParameterMountMonster> param = detail->Param();
    ASSERT_TRUE(param);
    EXPECT_FALSE(param->isExistGenerationDiagram);
    EXPECT_FALSE(param->isExistChangeNickName);
    EXPECT_FALSE(param->isExistFavorite);
    // A friend's monster keeps an id with its owner's prefix, so the popup was given the monster
    // that was tapped and not one of the player's.
    EXPECT_EQ(std::string(param->Info()->UserMountMonster->UserMountMonsterId), "sample-mira-mount1");
}

TEST_F(GenerationDiagramSceneTest, ALongTapOnAMonsterOnlyMetDoesNothing) {
    const auto scene = Open("mount6");
    ASSERT_TRUE(scene);
    const auto slot = scene->ViewModel()->NodeSelf();
    // The status is changed on the node after the view model was set up, so the long tap has to
    // read it at the moment of the tap.
    slot->Node()->Thumbnail->MonsterThumbnail->MonsterIndexStatus = MonsterIndexStatus::Identified;
    slot->LongTap(slot->Thumbnail());
    // Without this wait the next check could pass merely because a popup had not opened yet.
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), scene);
}

TEST_F(GenerationDiagramSceneTest, AFailedTreeClosesTheScreenWithoutShowingIt) {
    // The fault is set before the push, because opening the screen sends the request.
    server->Misbehave("/api/mount-monster/family-tree", Fault::Error(DevServer::ErrorType::Notification, "No tree"));
    // `Open` is not used here: the error dialog has to be caught and closed by a tap before the
    // screens can be left to settle.
    AppGameSceneManager::I()->Push<GenerationDiagramScene>(Value(Mine("mount6")));
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUI("Dialog/Frame/Buttons/Submit")); }));
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_FALSE(TopScreen().As<GenerationDiagramScene>());
    EXPECT_FALSE(FindUIText("Friend's friend"));
}

} // namespace
} // namespace Velk
