#include "outgame/friends/FriendProfileScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/shell/GameManager.h"
#include "data/boot/BootEnums.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/UserManager.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameScene.h"
#include "net/session/NetworkManager.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/profile/ProfileViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/units/unitdetail/PartyUnitDetailViewModel.h"
#include "outgame/units/unitdetail/ProfilePartyUnitDetailScene.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// A veteran, whose friends are Mira and Sol, who sent a request to Tove and received one from Kael; Ilse is a
/// stranger.
struct FriendProfileSceneTest : testing::Test {
    FriendProfileSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        userId = SignInNewPlayer();
    }

    /// What the unit detail screens read besides the answer: the masters and the models.
    void LoadUnitAssets() {
        using enum FixedDataType;
        LoadMasterData({MountMonster, Weapon, Accessory, PlayableCharacter, Character, PassiveSkill, PlayerSkill,
                        OptionMonster, OptionMonsterSkill, Monster, CharacterProfile, PlayerTapSkill, PlayerStepSkill,
                        Hate});
        assets = StartAssets();
    }

    Ptr<FriendDetailResponse> Detail(const std::string& toUserId) {
        const auto api = Make<FriendDetailApi>();
        api->Param->ToUserId = toUserId;
        const auto answer = NetworkManager::I()->Request(api);
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->GetValue();
    }

    Handle<FriendProfileScene> Open(const std::string& toUserId) {
        const auto parameter = Make<FriendProfileScene::Parameter>();
        parameter->FriendDetailResponse = Detail(toUserId);
        parameter->PersonalId = parameter->FriendDetailResponse->Friend->PersonalCode;
        parameter->OnChangedFriendStatus = [this](FriendStatus status, const Ptr<FriendModel>& record) {
            reported.emplace_back(status, record ? std::string(record->UserId) : std::string());
        };
        const auto scene = PushScreen<FriendProfileScene>(Value(parameter));
        SettleScreensAndNetwork();
        return scene;
    }

    /// Which of the buttons are in view.
    static std::string Buttons() {
        std::string shown;
        for (const char* button : {"FriendButtons/Unfollow", "RequestFollow", "CancelRequest", "OtherButtons/Approval"})
            if (FindUI(button))
                shown += std::string(shown.empty() ? "" : " ") + button;
        return shown;
    }

    TestServer server;
    OffScreen screen;
    Handle<ResourceManager> assets;
    std::string userId;
    std::vector<std::pair<FriendStatus, std::string>> reported;
};

// Each relation shows its buttons; the confirmed action is sent, says so when the Part's dialog is due, switches the
// buttons at once and reports the new relation with the player's record to the opener.
TEST_F(FriendProfileSceneTest, EachActionIsSentThenSwitchesTheButtonsAndTellsTheOpener) {
    const struct {
        const char* player;
        const char* before;
        FriendProfileScene::Event event;
        const char* request;
        const char* dialog;
        FriendStatus after;
        const char* buttonsAfter;
    } cases[] = {
        {"sample-kael", "OtherButtons/Approval", FriendProfileScene::Event::Approval, "/api/friend-request/accept",
         "Request accepted.", FriendStatus::Friend, "FriendButtons/Unfollow"},
        {"sample-tove", "CancelRequest", FriendProfileScene::Event::CancelApplying, "/api/friend-request/cancel", "",
         FriendStatus::None, "RequestFollow"},
        {"sample-ilse", "RequestFollow", FriendProfileScene::Event::RequestFollow, "/api/friend-request/send",
         "Friend request sent.", FriendStatus::Sent, "CancelRequest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        reported.clear();
        const auto scene = Open(c.player);
        ASSERT_TRUE(scene && scene->ViewModel());
        EXPECT_EQ(Buttons(), c.before);
        if (std::string_view(c.player) == "sample-kael")
            screen.Screenshot("friend-profile-received");
        AppGameSceneManager::I()->Dispatch(c.event);
        SettleScreensAndNetwork();
        EXPECT_EQ(server.Requests(c.request).size(), 1u);
        if (*c.dialog) {
            ASSERT_TRUE(FindUIText(c.dialog));
            Tap(FindUI("Buttons/Submit"));
            SettleScreens();
        } else {
            EXPECT_FALSE(TopScreen().Is<CommonDialogScene>()) << "no dialog";
        }
        EXPECT_EQ(TopScreen(), scene);
        EXPECT_EQ(scene->Details()->FriendStatus(), c.after);
        EXPECT_EQ(Buttons(), c.buttonsAfter);
        EXPECT_EQ(reported, (std::vector<std::pair<FriendStatus, std::string>>{{c.after, c.player}}));
        scene->CompleteScene();
        SettleScreens();
    }
}

// Another player's name and message are shown as the player wrote them: markup in them is not read as styling.
TEST_F(FriendProfileSceneTest, AnotherPlayersNameAndMessageAreNotReadAsMarkup) {
    Open("sample-mira");
    for (const char* text : {"Mira", "Breeding room open most evenings."}) {
        const auto label = FindUIText(text);
        ASSERT_TRUE(label) << text;
        EXPECT_FALSE(label->SupportsRichText()) << text;
    }
}

// Ending a friendship asks first, naming the friend: No sends nothing and keeps the buttons; Yes ends it.
TEST_F(FriendProfileSceneTest, EndingAFriendshipAsksFirstAndNoKeepsIt) {
    const auto scene = Open("sample-mira");
    EXPECT_EQ(Buttons(), "FriendButtons/Unfollow");
    // The server answers in the language that the screens show.
    EXPECT_TRUE(FindUIText("Breeding room open most evenings."));
    screen.Screenshot("friend-profile");
    Tap(FindUI("FriendButtons/Unfollow"));
    SettleScreens();
    ASSERT_TRUE(FindUIText("Remove Mira from your friends?"));
    Tap(FindUI("Buttons/Cancel"));
    SettleScreensAndNetwork();
    EXPECT_TRUE(server.Requests("/api/friend/delete").empty());
    EXPECT_EQ(Buttons(), "FriendButtons/Unfollow");
    EXPECT_TRUE(reported.empty());

    Tap(FindUI("FriendButtons/Unfollow"));
    SettleScreens();
    ASSERT_TRUE(FindUIText("Remove Mira from your friends?"));
    Tap(FindUI("Buttons/Submit"));
    // The question's answer runs once the question has gone.
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("Friend removed.")); }));
    SettleScreensAndNetwork();
    EXPECT_EQ(server.Requests("/api/friend/delete").size(), 1u);
    Tap(FindUI("Buttons/Submit"));
    SettleScreens();
    EXPECT_EQ(Buttons(), "RequestFollow");
    EXPECT_EQ(reported, (std::vector<std::pair<FriendStatus, std::string>>{{FriendStatus::None, "sample-mira"}}));
}

// Rejecting a received request here shows no dialog; a refused call changes nothing.
TEST_F(FriendProfileSceneTest, ARejectShowsNoDialogAndARefusalChangesNothing) {
    auto scene = Open("sample-kael");
    AppGameSceneManager::I()->Dispatch(FriendProfileScene::Event::CancelRequest);
    SettleScreensAndNetwork();
    EXPECT_EQ(server.Requests("/api/friend-request/reject").size(), 1u);
    EXPECT_FALSE(TopScreen().Is<CommonDialogScene>());
    EXPECT_EQ(scene->Details()->FriendStatus(), FriendStatus::None);
    EXPECT_EQ(Buttons(), "RequestFollow");
    scene->CompleteScene();
    SettleScreens();

    // Sol is a close friend already: a request to Sol is refused, and the profile stays as it was.
    reported.clear();
    scene = Open("sample-sol");
    AppGameSceneManager::I()->Dispatch(FriendProfileScene::Event::RequestFollow);
    SettleScreensAndNetwork();
    while (TopScreen().Is<CommonDialogScene>()) {
        Tap(FindUI("Buttons/Submit"));
        SettleScreens();
    }
    EXPECT_EQ(scene->Details()->FriendStatus(), FriendStatus::RealFriend);
    EXPECT_EQ(Buttons(), "FriendButtons/Unfollow");
    EXPECT_TRUE(reported.empty());
}

// A friend's monsters and equipment open without rename and favourite controls; the event goes on down the stack.
TEST_F(FriendProfileSceneTest, AFriendsDetailPopupsHaveNoRenameOrFavourite) {
    Open("sample-mira");
    const auto mount = Make<DetailPopParameterMountMonster>();
    const auto weapon = Make<DetailPopParameterWeapon>();
    const auto option = Make<DetailPopParameterOptionMonster>();
    const auto accessory = Make<DetailPopParameterAccessory>();
    ASSERT_TRUE(mount->isExistChangeNickName && mount->isExistFavorite && weapon->isExistFavorite);
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(mount));
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopWeapon, Value(weapon));
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopOptionMonster, Value(option));
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopAccessory, Value(accessory));
    EXPECT_FALSE(mount->isExistChangeNickName);
    EXPECT_FALSE(mount->isExistFavorite);
    EXPECT_FALSE(weapon->isExistFavorite);
    EXPECT_FALSE(option->isExistFavorite);
    EXPECT_FALSE(accessory->isExistFavorite);
}

// The unit detail of another player's profile shows the unit that the detail answered with, whose character,
// equipment and monsters came with the answer: its model, its battle power, its companions. A player without a unit
// opens empty panels.
TEST_F(FriendProfileSceneTest, AnotherPlayersUnitDetailShowsTheAnswersUnitWithItsModel) {
    LoadUnitAssets();
    struct Case {
        const char* userId;
        const char* characterId;
        bool companions;
    };
    for (const Case& each : {Case{"sample-mira", "sample-mira-character1", true},
                             Case{"sample-kael", "sample-kael-character1", false}, Case{"sample-ilse", "", false}}) {
        SCOPED_TRACE(each.userId);
        const auto profile = Open(each.userId);
        ASSERT_TRUE(profile);
        Tap(FindUI("UnitButtons/Detail"));
        SettleScreensAndNetwork();
        RunSecondsWithLoads(1);
        const auto detail = TopScreen().As<ProfilePartyUnitDetailScene>();
        ASSERT_TRUE(detail && detail->ViewModel());
        const Ptr<UserPartyUnitModel> unit = detail->Param()->UserPartyUnitModel;
        const Handle<SceneObject> picture = FindUI("Picture/Model/Renderer");
        ASSERT_TRUE(picture);
        const Handle<UIModelRenderer> renderer = picture->GetComponent<UIModelRenderer>();
        if (*each.characterId) {
            ASSERT_TRUE(unit && unit->UserCharacter());
            EXPECT_EQ(std::string(unit->UserCharacterId), each.characterId);
            EXPECT_EQ(std::string(unit->UserCharacter()->UserId), each.userId);
            const Ptr<UIGenericStatus>& status = detail->ViewModel()->Status()->UnitStatus()->Status();
            ASSERT_TRUE(status);
            EXPECT_GT(status->Hp(), unit->UserCharacter()->Hp) << "the character's own and its mount's";
            EXPECT_EQ(detail->ViewModel()->Minion()->OpmonSkillLeftActive(), each.companions);
            ASSERT_TRUE(renderer && renderer->LoadedObject() && renderer->RenderTexture());
            screen.Capture();
            const Bitmap drawn = Graphics::ReadPixels(*renderer->RenderTexture());
            EXPECT_GT(std::ranges::count_if(drawn.pixels, [](Color32 pixel) { return pixel.a > 0; }), 1000);
        } else {
            EXPECT_FALSE(unit);
            EXPECT_FALSE(detail->ViewModel()->Status()->UnitStatus()->Status());
            EXPECT_FALSE(renderer && renderer->LoadedObject());
        }
        screen.Screenshot(std::string("friend-unit-detail-") + (each.userId + 7));
        PressKey(Engine::Key::Escape);
        SettleScreens();
        PressKey(Engine::Key::Escape);
        SettleScreens();
        EXPECT_FALSE(TopScreen().As<FriendProfileScene>());
    }
}

// A detail answer that carries only the player's record reads as empty: no play records, no model, and the unit detail
// opens with empty panels.
TEST_F(FriendProfileSceneTest, ADetailWithoutUnitsOrRecordsOpensEmptyPanels) {
    LoadUnitAssets();
    const auto parameter = Make<FriendProfileScene::Parameter>();
    parameter->FriendDetailResponse = Record<FriendDetailResponse>(
        R"({"Friend": {"UserId": "sample-sol", "Name": "Sol", "PersonalCode": "100000002"}, "FriendStatus": 4})");
    parameter->PersonalId = "100000002";
    const auto profile = PushScreen<FriendProfileScene>(Value(parameter));
    SettleScreensAndNetwork();
    ASSERT_TRUE(profile && profile->ViewModel());
    EXPECT_EQ(profile->ViewModel()->RecordGroupCount(), 0);
    EXPECT_FALSE(profile->ViewModel()->StatusFrame()->ModelActive());
    EXPECT_EQ(Buttons(), "FriendButtons/Unfollow");
    Tap(FindUI("UnitButtons/Detail"));
    SettleScreensAndNetwork();
    const auto detail = TopScreen().As<ProfilePartyUnitDetailScene>();
    ASSERT_TRUE(detail && detail->ViewModel());
    EXPECT_FALSE(detail->ViewModel()->Status()->UnitStatus()->Status());
    Tap(FindUI("Tabs/Ability"));
    SettleScreens();
    EXPECT_EQ(detail->ActiveMenuType(), PartyUnitDetailViewModel::Tab::Ability) << "the tabs still switch";
}

// The player's own profile, reached as another player's (by a search of the player's own id), offers no friend
// action: the player cannot ask, withdraw from or let go of themself.
TEST_F(FriendProfileSceneTest, ThePlayersOwnProfileOffersNoFriendAction) {
    const std::string myUserId = UserManager::GetMyUserId();
    ASSERT_FALSE(myUserId.empty());
    const auto parameter = Make<FriendProfileScene::Parameter>();
    for (const auto& [userId, buttons] : {std::pair<std::string, const char*>{"sample-ilse", "RequestFollow"},
                                          std::pair<std::string, const char*>{myUserId, ""}}) {
        SCOPED_TRACE(userId);
        parameter->FriendDetailResponse = Record<FriendDetailResponse>(
            R"({"Friend": {"UserId": ")" + userId + R"(", "Name": "Ilse", "PersonalCode": "100000009"},
                "FriendStatus": 1})");
        parameter->PersonalId = "100000009";
        const auto profile = PushScreen<FriendProfileScene>(Value(parameter));
        SettleScreensAndNetwork();
        ASSERT_TRUE(profile && profile->ViewModel());
        EXPECT_EQ(profile->ViewModel()->IsSelfInFriendProfile(), userId == myUserId);
        EXPECT_EQ(Buttons(), std::string(buttons));
        EXPECT_TRUE(FindUI("UnitButtons/Detail")) << "the unit can still be looked at";
        profile->CompleteScene();
        SettleScreens();
    }
}

} // namespace
} // namespace Velk
