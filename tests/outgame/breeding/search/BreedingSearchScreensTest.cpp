#include "outgame/breeding/search/BreedingSearchConditionScene.h"

#include "../top/VeteranBreeding.h"
#include "app/systemui/ConnectionIndicator.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/breeding/search/BreedingSearchChildSelectScene.h"
#include "outgame/breeding/search/BreedingSearchPairSelectScene.h"
#include "outgame/breeding/search/BreedingSearchViewModels.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/TestServer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran on the breeding search's conditions, whose children the server finds.
struct BreedingSearchScreensTest : testing::Test {
    BreedingSearchScreensTest() {
        SignInVeteranForBreeding(server, assets);
        PushScreen<BreedingSearchConditionScene>();
        SettleScreensAndNetwork();
    }

    static bool IndicatorShown() { return ConnectionIndicator::I()->GetComponent<Canvas>()->IsEnabled(); }

    /// Searches the children of the default conditions and waits for their list.
    [[nodiscard]] bool SearchChildren() {
        Tap(FindUI("Panel/Submit"));
        const bool listed =
            RunUntilWithNetwork([] { return static_cast<bool>(TopScreen().As<BreedingSearchChildSelectScene>()); }, 20);
        SettleScreensAndNetwork();
        return listed;
    }

    TestServer server;
    Handle<ResourceManager> assets;
};

// Each search shows that it is connecting while its request is out, and not once it is answered.
TEST_F(BreedingSearchScreensTest, EachSearchShowsTheConnectionIndicatorWhileItsRequestIsOut) {
    ASSERT_FALSE(IndicatorShown());
    server->Misbehave("/api/breeding/search-child", Fault::Delay(std::chrono::milliseconds(400)));
    Tap(FindUI("Panel/Submit"));
    EXPECT_TRUE(RunUntil([] { return IndicatorShown(); }, 1)) << "the children's search";
    ASSERT_TRUE(
        RunUntilWithNetwork([] { return static_cast<bool>(TopScreen().As<BreedingSearchChildSelectScene>()); }, 20));
    EXPECT_FALSE(IndicatorShown());
    SettleScreensAndNetwork();

    server->Misbehave("/api/breeding/search-pair", Fault::Delay(std::chrono::milliseconds(400)));
    Tap(FindUI("Detail/Submit"));
    EXPECT_TRUE(RunUntil([] { return IndicatorShown(); }, 1)) << "the pairs' search";
    ASSERT_TRUE(
        RunUntilWithNetwork([] { return static_cast<bool>(TopScreen().As<BreedingSearchPairSelectScene>()); }, 20));
    EXPECT_FALSE(IndicatorShown());
}

// Each parent of a pair shows its status-bonus rating: the veteran's female Young Runner is rated nice, with two pips.
TEST_F(BreedingSearchScreensTest, EachParentOfAPairShowsItsStatusBonusRating) {
    ASSERT_TRUE(SearchChildren());
    Tap(FindUI("Detail/Submit"));
    ASSERT_TRUE(
        RunUntilWithNetwork([] { return static_cast<bool>(TopScreen().As<BreedingSearchPairSelectScene>()); }, 20));
    SettleScreensAndNetwork();
    const Handle<Text> word = FindUIText(TextHolder::StatusTxt(TextIdStatus::StatusBonusRatio_2));
    ASSERT_TRUE(word) << "a parent rated nice says so";
    const Handle<SceneObject> rating = word->GetSceneObject()->Parent();
    int pips = 0;
    for (const char* pip : {"Pip1", "Pip2", "Pip3", "Pip4"})
        if (const Handle<SceneObject> node = rating->Find(pip); node && node->IsActiveInHierarchy())
            ++pips;
    EXPECT_EQ(pips, 2);
}

// The chosen child is a kind, not a monster: its label shows the kind's generation and stars, and no sex or level.
TEST_F(BreedingSearchScreensTest, TheChosenChildsLabelShowsItsKindsGenerationAndStars) {
    ASSERT_TRUE(SearchChildren());
    const auto screen = TopScreen().As<BreedingSearchChildSelectScene>();
    const auto thumbnails = screen->ViewModel()->MountMonsterList();
    ASSERT_FALSE(thumbnails.empty());
    const auto first = thumbnails.front()->Model.As<BreedingSearchChildSelectViewModel::Children::Item>();
    ASSERT_TRUE(first && first->Model) << "the first child is the one chosen";
    const Ptr<MountMonsterModel> child = first->Model;
    const Ptr<StatusLabelViewModel> label = screen->ViewModel()->StatusLabel();
    EXPECT_EQ(label->Name(), std::string(child->Name));
    EXPECT_EQ(label->Grade(), child->Grade);
    EXPECT_EQ(label->MonsterRarity(), child->Rarity);
    EXPECT_FALSE(label->GenderActive());
    EXPECT_FALSE(label->LevelFrameActive());
    EXPECT_EQ(TextOfUI("Detail/Status/Marks/Grade"), std::to_string(child->Grade));
}

// The chosen child stands in 3D beside the list, and choosing another child draws that one in its place.
TEST_F(BreedingSearchScreensTest, TheChosenChildIsDrawnInThreeDimensions) {
    ASSERT_TRUE(SearchChildren());
    const auto screen = TopScreen().As<BreedingSearchChildSelectScene>();
    const Handle<SceneObject> picture = FindUI("Detail/Model/Renderer");
    const Handle<UIModelRenderer> renderer = picture ? picture->GetComponent<UIModelRenderer>() : nullptr;
    ASSERT_TRUE(renderer) << "the detail holds a model";
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(renderer->LoadedObject()); }, 10));
    const Handle<SceneObject> first = renderer->LoadedObject();

    const auto thumbnails = screen->ViewModel()->MountMonsterList();
    ASSERT_GE(thumbnails.size(), 2u);
    screen->ViewModel()->TapItemEvent(thumbnails[1]);
    ASSERT_TRUE(RunUntil([&] { return renderer->LoadedObject() && renderer->LoadedObject() != first; }, 10))
        << "the second child replaces the first";
    EXPECT_TRUE(screen->ViewModel()->Model()->IsLoaded());
}

// The children at rest, the chosen one standing in 3D, draw without allocating.
TEST_F(BreedingSearchScreensTest, ASteadyChildChoiceAllocatesNothingFromFrameToFrame) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    ASSERT_TRUE(SearchChildren());
    RunSeconds(2);
    const std::size_t before = AllocationCount();
    RunFrames(30);
    EXPECT_EQ(AllocationCount(), before);
}

// The pair search can be given up on its waiting dialog while it is out; that drops the request: the connecting mark
// goes at once, and the answer that comes later opens no pairs over the children.
// The server may name a pair's female first: the pair is listed, and handed on, with its male on the left all the same.
TEST_F(BreedingSearchScreensTest, APairNamedFemaleFirstIsListedMaleFirst) {
    ASSERT_TRUE(SearchChildren());
    const auto searchPairs = [] {
        Tap(FindUI("Detail/Submit"));
        const bool shown =
            RunUntilWithNetwork([] { return static_cast<bool>(TopScreen().As<BreedingSearchPairSelectScene>()); }, 20);
        SettleScreensAndNetwork();
        return shown ? TopScreen().As<BreedingSearchPairSelectScene>() : nullptr;
    };
    const Handle<BreedingSearchPairSelectScene> asFound = searchPairs();
    ASSERT_TRUE(asFound && !asFound->Param()->Pairs.empty());
    const auto [male, female] = asFound->Param()->Pairs.front();
    ASSERT_EQ(male->Gender, Gender::Male);
    AppGameSceneManager::I()->Dispatch(Value(std::string("ClickBack")));
    SettleScreensAndNetwork();
    ASSERT_TRUE(TopScreen().Is<BreedingSearchChildSelectScene>());

    server->Misbehave("/api/breeding/search-pair", Fault::Replace(DevServer::Answer::FromJson(
                                                       std::string(R"({"pairs": [{"userMountMonsterIds": [")") +
                                                       std::string(female->UserMountMonsterId) + R"(", ")" +
                                                       std::string(male->UserMountMonsterId) + R"("]}]})")));
    const Handle<BreedingSearchPairSelectScene> reversed = searchPairs();
    ASSERT_TRUE(reversed);
    ASSERT_EQ(reversed->Param()->Pairs.size(), 1u);
    EXPECT_EQ(reversed->Param()->Pairs.front().first, male);
    EXPECT_EQ(reversed->Param()->Pairs.front().second, female);
    const auto rows = reversed->ViewModel()->PairList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->Left()->Name(), male->GetName());
    EXPECT_EQ(rows.front()->Right()->Name(), female->GetName());
}

TEST_F(BreedingSearchScreensTest, GivingThePairSearchUpDropsItsRequest) {
    ASSERT_TRUE(SearchChildren());
    const auto children = TopScreen().As<BreedingSearchChildSelectScene>();
    server->Misbehave("/api/breeding/search-pair", Fault::Delay(std::chrono::milliseconds(1500)));
    Tap(FindUI("Detail/Submit"));
    ASSERT_TRUE(RunUntil([] { return FindUI("Buttons/Cancel") != nullptr; }, 2)) << "the waiting dialog's button";
    RunSeconds(0.5);
    EXPECT_FALSE(IsReachable(FindUI("Detail/Submit"))) << "the dialog holds the screen below";
    ASSERT_TRUE(IsReachable(FindUI("Buttons/Cancel"))) << "while the search is out";
    Tap(FindUI("Buttons/Cancel"));
    EXPECT_TRUE(RunUntil([] { return !IndicatorShown(); }, 0.5)) << "the search is dropped, not waited for";
    EXPECT_FALSE(
        RunUntilWithNetwork([] { return static_cast<bool>(TopScreen().As<BreedingSearchPairSelectScene>()); }, 4));
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), children);
    EXPECT_FALSE(FindUI("Buttons/Cancel")) << "the waiting dialog closed";
}

} // namespace
} // namespace Velk
