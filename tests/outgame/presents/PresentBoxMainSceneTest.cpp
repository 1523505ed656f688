#include "outgame/presents/PresentBoxMainScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "data/account/UserAttributeModel.h"
#include "data/boot/BootEnums.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "net/session/NetworkManager.h"
#include "outgame/presents/PresentBox.h"
#include "outgame/presents/PresentBoxViewModels.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's box of 25 presents, the third expired and the seventh more spears than the storage takes.
struct PresentBoxMainSceneTest : testing::Test {
    PresentBoxMainSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SignInNewPlayer();
        // The titles, which a present of a title names, as the client downloads them.
        LoadMasterData({FixedDataType::Emblem});
        UserManager::I()->My()->Attribute()->MaxWeaponNum = 100;
        box = PushScreen<PresentBoxMainScene>();
        EXPECT_TRUE(RunUntilInRealTime([&] { return Rows().size() == 10; }));
    }

    std::vector<Ptr<PresentBoxListItemViewModel>> Rows() const {
        std::vector<Ptr<PresentBoxListItemViewModel>> rows;
        if (box && box->ViewModel())
            for (int index = 0; index < box->ViewModel()->PresentContents()->Presents().Count(); ++index)
                rows.push_back(box->ViewModel()->PresentContents()->Presents()[index]);
        return rows;
    }
    /// Claims the row as its button does, and waits for what the box says.
    void Claim(const Ptr<PresentBoxListItemViewModel>& row) {
        box->ViewModel()->Receive(row);
        ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<CommonDialogScene>(); }));
        SettleScreens();
    }
    void CloseDialog() {
        Tap(FindUIText("OK")->GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
        SettleScreens();
    }

    TestServer server;
    OffScreen screen;
    Handle<PresentBoxMainScene> box;
};

// The box stands on the menus' backdrop, behind its list and under the header.
TEST_F(PresentBoxMainSceneTest, TheBoxStandsOnTheMenusBackdrop) {
    EXPECT_TRUE(FindUI("UIBG_03_Element(Clone)/Backdrop"));
}

// One present claimed is taken off the page and the next moves up; one whose expiry has passed and one that the
// storage cannot take are refused before anything is sent, each with its reason.
TEST_F(PresentBoxMainSceneTest, APresentIsClaimedOrRefusedWithItsReason) {
    ASSERT_EQ(box->ViewModel()->PresentContents()->PagerText(), "1/3");
    screen.Screenshot("presents");
    const std::string first = Rows().front()->UserPresentModel()->UserPresentId;
    Claim(Rows().front());
    EXPECT_TRUE(FindUIText("The presents were claimed."));
    CloseDialog();
    ASSERT_TRUE(RunUntilInRealTime([&] { return box->Box()->Presents()->TotalPresentCount == 24; }));
    EXPECT_EQ(Rows().size(), 10u);
    EXPECT_NE(Rows().front()->UserPresentModel()->UserPresentId, first);

    const auto expired = Rows()[1];
    ASSERT_NE(expired->ItemName().find("×50"), std::string::npos) << expired->ItemName();
    Claim(expired);
    EXPECT_TRUE(FindUIText("Some presents had expired and could not be claimed."));
    CloseDialog();
    const auto spears = Rows()[5];
    ASSERT_NE(spears->ItemName().find("×200"), std::string::npos) << spears->ItemName();
    Claim(spears);
    EXPECT_TRUE(FindUIText("Some presents could not be claimed because you have no room for them."));
    screen.Screenshot("presents-limited");
    CloseDialog();
    EXPECT_EQ(server.Requests("/api/present/receive").size(), 1u) << "the refused ones are never sent";
    EXPECT_EQ(box->Box()->Presents()->TotalPresentCount, 24);
}

// Each tab says when it has nothing to list: the history of a box never claimed from reads so, while the presents'
// own notice stays away; once a present is claimed, the history lists it and its notice goes.
TEST_F(PresentBoxMainSceneTest, TheHistoryTabSaysWhenNothingHasBeenClaimed) {
    const auto history = box->ViewModel()->HistoryContents();
    box->ViewModel()->ClickTab(1);
    ASSERT_TRUE(RunUntilInRealTime([&] { return !history->HasPresent(); }));
    SettleScreens();
    EXPECT_TRUE(FindUI("HistoryTab/Empty"));
    EXPECT_EQ(TextOfUI("HistoryTab/Empty"), "No presents claimed yet");
    EXPECT_FALSE(FindUI("PresentTab/Empty"));
    screen.Screenshot("presents-history-empty");

    box->ViewModel()->ClickTab(0);
    SettleScreens();
    Claim(Rows().front());
    CloseDialog();
    box->ViewModel()->ClickTab(1);
    ASSERT_TRUE(RunUntilInRealTime([&] { return history->HasPresent(); }));
    SettleScreens();
    EXPECT_EQ(history->Presents().Count(), 1);
    EXPECT_FALSE(FindUI("HistoryTab/Empty"));
}

// A present of a title shows the title's plate in place of a thumbnail, and its name without a count; the presents of
// items beside it keep their thumbnails.
TEST_F(PresentBoxMainSceneTest, APresentOfATitleShowsItsPlateAndItsNameAlone) {
    for (int page = 1; page < 3; ++page) {
        box->ViewModel()->PresentContents()->PageNext();
        ASSERT_TRUE(RunUntilInRealTime(
            [&] { return box->ViewModel()->PresentContents()->PagerText() == std::to_string(page + 1) + "/3"; }));
    }
    SettleScreens();
    const auto rows = Rows();
    const auto title = std::ranges::find_if(rows, [](const auto& row) { return row->IsEmblem(); });
    ASSERT_NE(title, rows.end()) << "the last page holds a title";
    EXPECT_EQ((*title)->ItemName(), "Festival Guest");
    EXPECT_FALSE((*title)->Thumbnail());
    ASSERT_TRUE((*title)->Emblem());
    EXPECT_EQ((*title)->Emblem()->EmblemText(), "Festival Guest");
    EXPECT_EQ(TextOfUI("Emblem/Plate/Text"), "Festival Guest");
    EXPECT_EQ(FindAllUI("Emblem/Plate").size(), 1u) << "only the title's row shows a plate";
    // The plate keeps its own wide shape, not the thumbnail's square, and the name stands clear of it.
    const Handle<Engine::RectTransform> plate = Engine::RectTransform::Of(*FindUI("Emblem/Plate"));
    EXPECT_GE(plate->Size().x, 4 * plate->Size().y);
    const Handle<Engine::RectTransform> body = plate->ParentRect()->ParentRect();
    const Handle<Engine::RectTransform> name =
        Engine::RectTransform::Of(*body->Find("Texts/ItemName")->GetSceneObject());
    EXPECT_LE(plate->BoundsIn(*body).XMax(), name->BoundsIn(*body).XMin());
    EXPECT_EQ(FindAllUI("Thumbnail").size(), rows.size() - 1);
    for (const auto& row : rows)
        if (!row->IsEmblem())
            EXPECT_FALSE(row->Emblem()) << row->ItemName();
    screen.Screenshot("presents-title");
}

} // namespace
} // namespace Velk
