#include "outgame/breeding/top/BreedingScene.h"

#include "VeteranBreeding.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/SystemUI.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/account/ProgressRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/FixedDataRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/hatching/HatchingBirthViewModel.h"
#include "outgame/breeding/parents/BreedingConfirmDialogScene.h"
#include "outgame/breeding/parents/BreedingConfirmViewModel.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"
#include "outgame/breeding/result/BreedingAbilityScene.h"
#include "outgame/breeding/result/BreedingResultScene.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/breeding/result/BreedingResultViewModel.h"
#include "outgame/breeding/search/BreedingSearch.h"
#include "outgame/breeding/search/BreedingSearchChildSelectScene.h"
#include "outgame/breeding/search/BreedingSearchConditionScene.h"
#include "outgame/breeding/search/BreedingSearchPairSelectScene.h"
#include "outgame/breeding/top/BreedingAssetData.h"
#include "outgame/breeding/top/BreedingCutSceneController.h"
#include "outgame/breeding/top/BreedingViewController.h"
#include "outgame/breeding/top/BreedingViewModel.h"
#include "outgame/farm/FarmCounterScene.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/training/SkillTrainingTopScene.h"
#include "presentation/sound/SoundResourceManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// In the veteran's stock: mount1 is a grade-1 male, mount4 a grade-1 female, mount5 a grade-2 male and mount21 a
// favourite grade-1 male.

/// Whether an opaque picture of the layout under the root hides the whole screen behind it.
bool HidesTheScreen(const SceneObject& root) {
    // The root's own rectangle serves as the measure of the screen, so the root handed in must
    // span it. Without a rectangle there is nothing to measure against and the answer is no.
    const Handle<RectTransform> screen = root.GetComponent<RectTransform>();
    if (!screen)
        return false;
    // Of the four corners, index 0 is read as the bottom left and index 2 as the top right; two
    // opposite corners are enough to compare upright rectangles.
    const auto [bottomLeft, topRight] = std::pair(screen->WorldCorners()[0], screen->WorldCorners()[2]);
    for (const Handle<Image>& image : root.GetComponentsInChildren<Image>()) {
        const Handle<RectTransform> rect = image->GetSceneObject()->GetComponent<RectTransform>();
        // An image that is inactive, even slightly see-through or without a rectangle cannot hide
        // the stage, so it is passed over. The alpha read here is the image's own colour; a fade
        // on a group above it is not taken into account.
        if (!image->GetSceneObject()->IsActiveInHierarchy() || image->GetColor().a < 1 || !rect)
            continue;
        const std::array<Vector3, 4> corners = rect->WorldCorners();
        // One unit of slack on each edge absorbs rounding in the layout. With a screen from 0 to
        // 100, an image from 1 to 99 still counts as covering it and one from 2 to 98 does not.
        // The cover must come from a single image: two halves side by side are not added up.
        if (corners[0].x <= bottomLeft.x + 1 && corners[0].y <= bottomLeft.y + 1 && corners[2].x >= topRight.x - 1 &&
            corners[2].y >= topRight.y - 1)
            return true;
    }
    return false;
}

/// A veteran's account, signed in, with the mount monsters' master data.
struct BreedingSceneTest : testing::Test {
    // The members are constructed before this body runs, so the server and the asset handle exist
    // when the sign-in fills them in. The id it returns is the prefix of the monster ids that Id
    // builds.
    BreedingSceneTest() { userId = SignInVeteranForBreeding(server, assets); }

    // The veteran's monsters are keyed by the account's id, a dash and a short name, so "mount1"
    // becomes the user id followed by "-mount1". Database lookups and scene parameters need this
    // full form.
    std::string Id(const std::string& monster) const { return userId + "-" + monster; }

    // Pushes the screen and waits until it rests. With a preset pair the confirmation may already
    // lie on top by then, so the returned handle is the breeding screen and not necessarily the
    // top one. The default parameter is made anew for each call, which means no pair and no quest.
    Handle<BreedingScene> Open(Ptr<BreedingScene::Parameter> param = Make<BreedingScene::Parameter>()) {
        const auto breeding = PushScreen<BreedingScene>(Value(param));
        Settle();
        // Requests sent while opening are dropped from the record, so the counts that tests check
        // later start at zero from here.
        server.ForgetRequests();
        // The handle does not keep the screen open: tests read it as false once the breeding has
        // been left.
        return breeding;
    }

    /// Opens the screen's list of one side.
    Handle<BreedingMountMonsterAssignScene> OpenSide(const char* button) {
        // Expects the breeding screen on top, with its front showing. If the tap led elsewhere,
        // the cast below yields an empty handle, which the callers assert on.
        Tap(FindUI(button));
        Settle();
        return TopScreen().As<BreedingMountMonsterAssignScene>();
    }

    /// Chooses the monster on the open list, as a tap on its thumbnail does.
    static void Choose(BreedingMountMonsterAssignScene& list, const std::string& userMountMonsterId) {
        // Walks the thumbnails in list order and taps the first match. An empty id asks for the
        // entry that unseats the side, any other id for the monster with that full id. A thumbnail
        // whose model is of another type gives an empty entry and never matches.
        for (const Ptr<ThumbnailViewModel>& thumbnail : list.ViewModel()->Thumbnails()) {
            const auto entry = thumbnail->Model.As<FarmSelectableMountMonsterInfo>();
            const bool match =
                userMountMonsterId.empty()
                    ? entry && entry->IsUnset()
                    : entry && entry->Info &&
                          std::string_view(entry->Info->UserMountMonster->UserMountMonsterId) == userMountMonsterId;
            if (match) {
                // The tap goes through the view model's event, so the thumbnail need not be
                // scrolled into view.
                list.ViewModel()->TapItemEvent(thumbnail);
                return;
            }
        }
        // This failure does not stop the test, so later failures in the same test may merely
        // follow from the choice that was never made.
        ADD_FAILURE() << "not listed: " << userMountMonsterId;
    }

    /// Answers the small question once it has popped in.
    void Answer(const std::string& button) {
        // The dialog's buttons can be relied on after its opening animation, hence the half second
        // before the tap. The button is given by its name under the dialog, such as "Submit" for
        // yes and "Cancel" for no.
        RunSeconds(0.5);
        Tap(FindUI("CommonDialogSmall(Clone)/Frame/Buttons/" + button));
        // What the answer starts begins once the dialog has popped out.
        RunSeconds(0.5);
        // The settle has to come after the half second above; run at once, it could find
        // everything at rest before the answer has started anything.
        Settle();
    }

    static void Settle() { SettleScreensAndNetwork(); }

    /// The child's birth walks off to its abilities by itself.
    static Handle<BreedingAbilityScene> WaitForAbilities() {
        (void)RunUntil([] { return TopScreen().As<BreedingAbilityScene>() && TopScreen()->IsActive(); }, 20);
        // The outcome of the wait is deliberately dropped: if the abilities never came, the cast
        // below gives an empty handle and the caller fails on that.
        Settle();
        return TopScreen().As<BreedingAbilityScene>();
    }

    /// Breeds a pair and taps that button of the abilities' footer once the reveal is over; the child's id.
    std::string LeaveByAbilitiesFooter(const std::string& button) {
        // Uses the pair that the server accepts and that has no favourite in it, so the
        // confirmation is already on top and the next tap confirms it.
        const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
        Tap(FindUI("Buttons/Submit"));
        Settle();
        // The checks in this helper are the non-fatal kind, because the fatal ones of the test
        // library cannot be used in a function that returns a value.
        EXPECT_TRUE(TopScreen().As<BreedingResultScene>());
        // The id is copied into a string here because the breeding, and the result it holds, are
        // gone by the time the helper returns.
        const std::string born = std::string(breeding->LastBornResult()->UserMountMonsterId);
        // The direction has to play out first: the child's birth follows it, and the abilities
        // follow the birth.
        EXPECT_TRUE(RunUntil([&] { return !breeding->ViewController()->IsDirectionPlaying(); }, 10));
        const auto abilities = WaitForAbilities();
        // The footer is used once the reveal has finished. The handle is tested first, so a
        // missing abilities scene is reported and not dereferenced.
        EXPECT_TRUE(abilities && RunUntil([&] { return abilities->IsCompletePerformance(); }, 10));
        Settle();
        Tap(FindUI(button));
        // A full second lets the leaving transition get under way before the settle looks for
        // rest.
        RunSeconds(1);
        Settle();
        EXPECT_FALSE(breeding) << "the breeding is left";
        return born;
    }

    template <class TParam>
    static Ptr<TParam> ParamOfTop() {
        // Seen as a general game scene, the top scene hands out its parameter as an untyped value,
        // which is then read as a pointer to the type asked for. The caller names the type that
        // belongs to the scene it expects on top.
        return static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<TParam>>();
    }

    // Members are destroyed in reverse order of declaration, so the server declared first outlives
    // the asset handle and the off-screen display. Keep it first when adding members.
    TestServer server;
    Handle<ResourceManager> assets;
    OffScreen screen;
    std::string userId;
};

// A choice is offered for the male on the left and the female on the right, and both must write
// into the one breeding object the screen owns.
TEST_F(BreedingSceneTest, OpensWithBothSidesEmptyAndEachSideOpensTheChoiceForItsGender) {
    const auto breeding = Open();
    ASSERT_TRUE(breeding);
    EXPECT_FALSE(breeding->ViewModel()->FusionButtonInteractable()) << "nothing to breed yet";
    // The flag turns true when the screen is left for teaching, as a later test checks; a freshly
    // opened screen must not have it set.
    EXPECT_FALSE(breeding->WaitUIClose()) << "a list pushed above does not wait for the screen's UI";
    EXPECT_TRUE(FindUIText("Tap to choose"));
    EXPECT_TRUE(FindUIText("Male"));
    EXPECT_TRUE(FindUIText("Female"));
    screen.Screenshot("breeding-empty");

    // Binds each button to the side it must open, so swapped lists would fail even though both
    // lists are of the same scene type.
    const std::pair<const char*, Breeding::Location> sides[] = {{"Male/Choose", Breeding::Location::Left},
                                                                {"Female/Choose", Breeding::Location::Right}};
    for (const auto& [button, location] : sides) {
        Tap(FindUI(button));
        Settle();
        ASSERT_TRUE(TopScreen().As<BreedingMountMonsterAssignScene>()) << button;
        // The list's parameter is read to learn which side was asked for; the scene type alone
        // does not tell.
        const auto assign =
            static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<BreedingMountMonsterAssign>>();
        ASSERT_TRUE(assign) << button;
        EXPECT_EQ(assign->GetLocation(), location) << button;
        // Compares the object itself and not its contents: a copy would take the choice and leave
        // the screen's sides empty.
        EXPECT_EQ(assign->Model(), breeding->SoloController()) << "the choice seats into the screen's breeding";
        // Going back is part of the loop, since the next button is on the breeding screen and not
        // on the list.
        Tap(FindUI("Bar/Left/Back"));
        Settle();
        EXPECT_TRUE(TopScreen().As<BreedingScene>()) << button;
    }
}

TEST_F(BreedingSceneTest, ItOpensOverAPictureOfTheHomeViewThatGoesOnceItHasOpened) {
    // The picture's size is compared with the main camera's below, so one must exist. A camera is
    // created only when the scene has none, and it is marked as main so that the lookup finds it.
    Handle<Camera> camera = Camera::Main();
    if (!camera) {
        camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->isMain = true;
    }
    // Pushed without settling, to look at the screen as it opens.
    const auto breeding = AppGameSceneManager::I()->Push<BreedingScene>(Value(Make<BreedingScene::Parameter>()));
    // The handle, the view model and the flag are tested in this order because the first frames
    // after a push may lack the earlier ones.
    ASSERT_TRUE(
        RunUntil([&] { return breeding && breeding->ViewModel() && breeding->ViewModel()->FadeTextureEnable(); }));
    // Taken now because the view model gives the picture up once the screen has opened; the local
    // pointer keeps it for the comparison with the layout.
    const Ptr<RenderTexture> picture = breeding->ViewModel()->ScreenCaptha();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), camera->PixelWidth());
    EXPECT_EQ(picture->Height(), camera->PixelHeight());
    // The view model has the picture before the layout is sure to show it, hence a second wait.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUI("UIBreedingTop_en(Clone)/OpeningPicture")); }))
        << "the layout shows it under the cards";
    // The layout must show this very texture, not another one of equal size.
    EXPECT_EQ(FindUI("UIBreedingTop_en(Clone)/OpeningPicture")->GetComponent<RawImage>()->GetTexture(), picture);
    screen.Screenshot("breeding-opening");

    Settle();
    ASSERT_TRUE(breeding);
    // Flag and picture are both checked: a cleared flag with a picture still held would keep a
    // texture of full camera size alive behind the opened screen.
    EXPECT_FALSE(breeding->ViewModel()->FadeTextureEnable());
    EXPECT_FALSE(breeding->ViewModel()->ScreenCaptha());
    EXPECT_FALSE(FindUI("UIBreedingTop_en(Clone)/OpeningPicture")) << "the opened screen shows its stage";
}

// The order matters here: the effect is registered and the asset data altered before the screen
// opens, as the screen loads whatever ids the data names at that time.
TEST_F(BreedingSceneTest, TheDirectionsOwnSoundsAreLoadedAsItOpensAndLetGoWhenItCloses) {
    constexpr int32_t DIRECTION_SE = 51001;
    SoundStage sounds;
    sounds.AddEffect(DIRECTION_SE, 0.5f);
    // The sample direction names no sounds of its own: the loaded data is given one.
    const auto loading = ResourceManager::I()->TryLoad<BreedingAssetData>(
        AssetPath::FarmBreeding::NameData(BreedingScene::ASSET_DATA_NAME), /*isCache=*/true);
    // The data has to be loaded before its field can be changed.
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    const Ptr<BreedingAssetData> data = loading->GetValue();
    ASSERT_TRUE(data);
    // The field is set by its name through the type's reflection. It works on the cached object,
    // so the screen that loads the same asset afterwards sees the added id.
    TypeOf<BreedingAssetData>().FindField("m_DirectionSeIds")->Set(*data, Value(std::vector<int32_t>{DIRECTION_SE}));

    const auto breeding = Open();
    // Confirms that the screen got the altered object. With a copy of its own it would name no
    // sounds, and the checks below would say nothing about loading.
    ASSERT_TRUE(breeding && breeding->ViewController()->AssetData() == data);
    EXPECT_TRUE(sounds.Manager->GetResourceManager()->FindLoaded(SoundDef::TYPE::SE, DIRECTION_SE, false));
    // Together with the count of zero after closing, this shows that opening and releasing are
    // balanced; a release forgotten on the way out would leave one bundle open.
    EXPECT_EQ(sounds.OpenBundleCount(), 1);

    breeding->ViewModel()->OnClickBack();
    // Gives the closing transition time to start; the settle then waits for its end.
    RunSeconds(1);
    Settle();
    EXPECT_FALSE(breeding);
    EXPECT_EQ(sounds.OpenBundleCount(), 0);
}

// With both parents given and neither a favourite, the screen skips its own opening and hands over
// to the confirmation at once.
TEST_F(BreedingSceneTest, APresetPairIsShownAndGoesStraightToTheConfirmation) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(breeding);
    EXPECT_TRUE(breeding->GetSceneUITransitionConfig().SkipOpen);
    // The view must show the very model that the controller has seated, so that later changes to
    // the pair reach the picture.
    EXPECT_EQ(breeding->ViewModel()->LeftTarget()->Model(), breeding->SoloController()->LeftUserMountMonster());
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
    EXPECT_TRUE(breeding->ViewModel()->RightTarget()->HasModel());
    EXPECT_TRUE(breeding->ViewModel()->FusionButtonInteractable());
    EXPECT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    // This state belongs to the open confirmation; cancelling it returns the controller to
    // WaitMonsterSelect.
    EXPECT_EQ(breeding->SoloController()->UserState(), FriendBreedingUserState::WaitAcceptMonster);
}

// Differs from the preset pair before it by one thing, the favourite mark on mount21, so the
// difference in outcome comes from the mark.
TEST_F(BreedingSceneTest, AFavouriteParentIsRefusedByItsNameAndThePairStays) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount21"), Id("mount4")));
    ASSERT_TRUE(breeding);
    EXPECT_FALSE(breeding->GetSceneUITransitionConfig().SkipOpen) << "a favourite opens the screen as usual";
    // The name is read from the seated model, so the expected sentence follows the master data and
    // is not written out here.
    const std::string name = breeding->SoloController()->LeftUserMountMonster()->GetName();
    EXPECT_TRUE(FindUIText(name + " is a favorite and cannot be bred."));
    EXPECT_FALSE(TopScreen().As<BreedingConfirmDialogScene>());
    // A refusal leaves the seats as they are; the player may change one side and keep the other.
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
}

// A parent's detail opened over the confirmation offers no favourite mark; behind the confirmation it still does.
TEST_F(BreedingSceneTest, ADetailOverTheConfirmationOffersNoFavouriteMark) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(breeding);
    ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    // The parameter is shared by pointer: whoever handles the event writes the flag into this same
    // object, which the test then reads.
    const auto overConfirmation = Make<DetailPopParameterMountMonster>();
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(overConfirmation));
    // Checked before settling, because the event is handled during the dispatch itself.
    EXPECT_FALSE(overConfirmation->isExistFavorite);
    Settle();
    // Closes whatever the dispatch opened, one Escape at a time, and stops at the first of the two
    // breeding scenes. Should it run past the confirmation, the assertion after the loop fails.
    while (!TopScreen().As<BreedingConfirmDialogScene>() && !TopScreen().As<BreedingScene>()) {
        PressKey(Key::Escape);
        Settle();
    }
    ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    // Closes the confirmation itself, so that the same event can be sent again with the breeding
    // screen on top.
    PressKey(Key::Escape);
    Settle();
    ASSERT_TRUE(TopScreen().As<BreedingScene>());
    const auto overBreeding = Make<DetailPopParameterMountMonster>();
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(overBreeding));
    // Same event and same kind of parameter, opposite answer: what differs is the confirmation
    // lying on top.
    EXPECT_TRUE(overBreeding->isExistFavorite);
}

// The path "Buttons/Submit" is tapped three times with three meanings: it closes the notice of the
// refused preview, then confirms the breeding, then closes the notice of the refused breeding. The
// settles between the taps make sure that the right button is on top.
TEST_F(BreedingSceneTest, ARefusedBreedingKeepsThePairForAnotherTry) {
    const auto banner =
        UIManager::I()->GetSystemUI()->LoadAndOpen("New/UINotification", SystemUI::Priority::UINotification);
    // The notification layer has to be fully open before the lock on it is looked at.
    ASSERT_TRUE(RunUntil([&] { return UIStateExtensions::IsFinishOpenOrShow(banner->State()); }));
    // A male a grade above the female: the server refuses the pair.
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount5"), Id("mount4")));
    ASSERT_TRUE(breeding);
    // The refused preview is told over the confirmation, which stays without a child.
    Tap(FindUI("Buttons/Submit"));
    // After the notice closes, the confirmation underneath becomes the top scene again.
    Settle();
    const auto confirm = TopScreen().As<BreedingConfirmDialogScene>();
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(confirm->ViewModel()->BreedMonsterActive());
    // The refused breeding is told the same way, and lets the banners go that it held back.
    server->Misbehave("/api/breeding/complete", Fault::Delay(std::chrono::milliseconds(300)));
    // The delay of 300 milliseconds set on the server keeps the answer away long enough for the
    // wait below to see the lock. With an instant answer it could be set and released between two
    // looks.
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntil([&] { return UIManager::I()->IsNotificationLocked(); }, 5))
        << "the breeding holds the banners back";
    Settle();
    Tap(FindUI("Buttons/Submit"));
    Settle();
    // The lock must be lifted on the refused path too, or banners would stay held back for the
    // rest of the session.
    EXPECT_FALSE(UIManager::I()->IsNotificationLocked());
    EXPECT_TRUE(TopScreen().As<BreedingScene>());
    // One request proves that the confirming tap reached the server and that closing the notice
    // did not send it again.
    EXPECT_EQ(server.Requests("/api/breeding/complete").size(), 1u);
    EXPECT_FALSE(breeding->LastBornResult());
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
    EXPECT_TRUE(breeding->ViewModel()->RightTarget()->HasModel());
    // While this flag is set a call is under way; it has to be cleared after a refusal for another
    // try to be possible.
    EXPECT_FALSE(breeding->SoloController()->IsApiRunning());
}

// Follows the accepted pair up to the point where the parents vanish from the stage.
TEST_F(BreedingSceneTest, TheConfirmationShowsThePreviewedChildAndItsOkBreedsThePair) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(breeding);
    const auto confirm = TopScreen().As<BreedingConfirmDialogScene>();
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(confirm->ViewModel());
    // Left stands for the male and right for the female throughout, in the confirmation as in the
    // controller.
    EXPECT_EQ(confirm->ViewModel()->LeftName(), breeding->SoloController()->LeftUserMountMonster()->GetName());
    EXPECT_EQ(confirm->ViewModel()->RightName(), breeding->SoloController()->RightUserMountMonster()->GetName());
    EXPECT_TRUE(confirm->ViewModel()->BreedMonsterActive()) << "the preview named the child";
    EXPECT_FALSE(confirm->ViewModel()->IsBreedElement()) << "the veteran knows the child's kind";
    EXPECT_TRUE(FindUIText("Breed this pair?"));
    screen.Screenshot("breeding-confirm");

    // Both parents are taken before the OK, since the breeding empties the seats once the
    // direction has played.
    const auto male = breeding->SoloController()->LeftUserMountMonster();
    const auto female = breeding->SoloController()->RightUserMountMonster();
    Tap(FindUI("Buttons/Submit"));
    Settle();
    ASSERT_TRUE(TopScreen().As<BreedingResultScene>()) << "the result follows the breeding";
    const auto shown =
        static_cast<const SceneManagement::GameScene&>(*TopScreen()).Param().As<Ptr<BreedingResultScene::Parameter>>();
    ASSERT_TRUE(shown);
    // The result scene and the breeding share one result object, so what is shown is exactly what
    // the server's answer produced.
    EXPECT_EQ(shown->Result, breeding->LastBornResult());
    EXPECT_EQ(shown->Parents, (std::vector{male, female})) << "the parents as they were, the male first";
    ASSERT_EQ(server.Requests("/api/breeding/complete").size(), 1u);
    EXPECT_TRUE(breeding->LastBornResult());
    // The seats are looked at twice, before and after the direction. Clearing them as soon as the
    // answer arrives would take the parents off the stage while they are still walking.
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel()) << "the parents walk in the direction first";
    ASSERT_TRUE(RunUntil([&] { return !breeding->ViewController()->IsDirectionPlaying(); }, 10));
    EXPECT_FALSE(breeding->ViewModel()->LeftTarget()->HasModel()) << "then they are gone for the egg";
}

// A pair whose child the player has never held previews it as an undefined frame, not as its kind.
TEST_F(BreedingSceneTest, TheConfirmationOfANewChildShowsAnUndefinedFrame) {
    // mount2 is of kind 2 and mount7 of kind 121, whose recipe gives kind 162, which the veteran has never held.
    Open(BreedingScene::Parameter::Breeding(Id("mount2"), Id("mount7")));
    // The handle from Open is not kept, because all that matters here hangs on the confirmation.
    const auto confirm = TopScreen().As<BreedingConfirmDialogScene>();
    ASSERT_TRUE(confirm && confirm->ViewModel());
    // The child appears when the preview's answer has come in, so this wait runs the network as
    // well as the frames.
    ASSERT_TRUE(RunUntilWithNetwork([&] { return confirm->ViewModel()->BreedMonsterActive(); }, 10));
    ASSERT_TRUE(confirm->ViewModel()->BreedThumbnail());
    EXPECT_TRUE(confirm->ViewModel()->BreedThumbnail()->IsUndefinedObject()) << "the kind stays a surprise";
    // Kind 2 has no element and the Young Back is of water: the one possible element stands alone under the frame.
    EXPECT_TRUE(confirm->ViewModel()->IsBreedElement());
    // Not multiple means that the second element's place is to stay empty; the layout checks below
    // rely on that.
    EXPECT_FALSE(confirm->ViewModel()->IsMultiElement());
    EXPECT_EQ(confirm->ViewModel()->BreedElementalType1(), ElementalType::Water);
    Settle();
    // The middle of a rectangle is the mean of two opposite corners: 100 and 140 give 120. It
    // works in world coordinates, so objects under different parents can be compared.
    const auto centreX = [](const Handle<SceneObject>& object) {
        const auto corners = object->GetComponent<RectTransform>()->WorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    const Handle<SceneObject> element = FindUI("Shown/Elements/First");
    ASSERT_TRUE(element);
    EXPECT_FALSE(FindUI("Shown/Elements/Second")) << "no second place for a single element";
    // Half a unit of tolerance allows for rounding. A place still reserved for the second element
    // would push the first one off centre by far more than its rounding.
    EXPECT_NEAR(centreX(element), centreX(FindUI("Shown/Elements")), 0.5f) << "centred under the frame";
    screen.Screenshot("breeding-confirm-new-child");
}

// A cancel must undo the confirmation and nothing else: the front returns, the pair stays, and no
// breeding is sent.
TEST_F(BreedingSceneTest, CancellingTheConfirmationGoesBackToTheChoiceWithThePairKept) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    EXPECT_FALSE(FindUI("Solo/Search")) << "the confirmation stands in place of the front";
    Tap(FindUI("Buttons/Cancel"));
    Settle();
    EXPECT_TRUE(TopScreen().As<BreedingScene>());
    EXPECT_TRUE(FindUI("Solo/Search")) << "the front is back";
    // Back in the choosing state, the controller no longer waits for the pair to be accepted.
    EXPECT_EQ(breeding->SoloController()->UserState(), FriendBreedingUserState::WaitMonsterSelect);
    EXPECT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
    // Each side shows how often its monster has bred and its status-bonus rating.
    const Ptr<UserMountMonsterModel> female = Database::I().UserMountMonsters().FindByKey(Id("mount4"));
    // A precondition on the test data: the female must have bred before and be rated nice, or the
    // count and the pips below would have nothing to show.
    ASSERT_TRUE(female && female->PlusPoint > 0 &&
                female->StatusBonusRatioEvaluation == StatusBonusRatioEvaluation::Nice);
    const Handle<SceneObject> count = FindUI("Female/Choose/BreedCount/Value");
    ASSERT_TRUE(count && count->GetComponent<Text>());
    // The number on the card is the monster's PlusPoint written out plainly, so a value of 3 reads
    // "3".
    EXPECT_EQ(count->GetComponent<Text>()->GetText(), std::to_string(female->PlusPoint));
    const Handle<SceneObject> rating = FindUI("Female/Choose/Traits/StatusBonus/Word2");
    EXPECT_TRUE(rating && rating->IsActiveInHierarchy()) << "rated nice";
    // A pip that was never built and one that is switched off are equally right, hence the
    // two-part check.
    const Handle<SceneObject> third = FindUI("Female/Choose/Traits/StatusBonus/Pip3");
    EXPECT_TRUE(!third || !third->IsActiveInHierarchy()) << "two pips for nice";
    EXPECT_TRUE(server.Requests("/api/breeding/complete").empty());
}

// The front fades out for the confirmation and is put away once faded; it fades back in when the confirmation closes.
TEST_F(BreedingSceneTest, TheFrontFadesOutForTheConfirmationAndBackInWhenItCloses) {
    Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    Tap(FindUI("Buttons/Cancel"));
    // Two frames are enough to be inside the fade and too few to finish it; settling here would
    // miss it altogether.
    RunFrames(2);
    const Handle<SceneObject> breed = FindUI("Center/Breed");
    ASSERT_TRUE(breed && breed->Parent() && breed->Parent()->Parent());
    // The button's parent is "Center", and the parent of that is the front carrying the fade.
    // Moving the button within the layout breaks this climb.
    const Handle<SceneObject> front = breed->Parent()->Parent();
    const Handle<CanvasGroup> fade = front->GetComponent<CanvasGroup>();
    ASSERT_TRUE(fade);
    // Caught part of the way in: a front that simply reappeared would already be at 1.
    EXPECT_LT(fade->Alpha(), 1) << "the front fades in";
    Settle();
    EXPECT_EQ(fade->Alpha(), 1);

    Tap(breed);
    RunFrames(2);
    // The order is fade first, then switch off. Switched off at once, the front would vanish
    // without any fade, so it must be active while its alpha lies strictly between 0 and 1.
    EXPECT_TRUE(front->IsActiveInHierarchy()) << "the front is still there as it fades";
    EXPECT_LT(fade->Alpha(), 1);
    EXPECT_GT(fade->Alpha(), 0);
    Settle();
    ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    EXPECT_FALSE(front->IsActiveInHierarchy()) << "put away once faded";
}

// The confirmation shows each parent's weapon, that of its kind's mount type, and its abilities, the learned first; a
// tapped ability opens its detail.
TEST_F(BreedingSceneTest, TheConfirmationShowsEachParentsWeaponAndAbilitiesAndATappedOneOpensItsDetail) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    const auto confirm = TopScreen().As<BreedingConfirmDialogScene>();
    ASSERT_TRUE(confirm);
    // The reference is valid as long as the confirmation stays open, which it does to the end of
    // this test, with the detail merely lying on top.
    const BreedingConfirmViewModel& model = *confirm->ViewModel();
    // The female is rated nice and the male not at all: her two pips and word show, his none.
    const Handle<SceneObject> rated = FindUI("Pair/Female/StatusBonus/Word2");
    EXPECT_TRUE(rated && rated->IsActiveInHierarchy());
    const Handle<SceneObject> unrated = FindUI("Pair/Male/StatusBonus/Pip1");
    // As a missing pip is as good as a hidden one, either passes.
    EXPECT_TRUE(!unrated || !unrated->IsActiveInHierarchy());
    // Puts a parent next to what the view model shows for it, so that both sides run through the
    // same checks.
    struct Side {
        Ptr<UserMountMonsterModel> parent;
        WeaponType weapon;
        Ptr<MountMonsterAbilityListViewModel> abilities;
    };
    const Side sides[] = {
        {breeding->SoloController()->LeftUserMountMonster(), model.LeftWeaponType(), model.LeftAbility()},
        {breeding->SoloController()->RightUserMountMonster(), model.RightWeaponType(), model.RightAbility()},
    };
    // Filled by the loop with the first learned ability, the male's before the female's, and with
    // the list it belongs to. The click later needs both.
    Ptr<AbilityIconViewModel> learned;
    Ptr<MountMonsterAbilityListViewModel> learnedList;
    for (const Side& side : sides) {
        ASSERT_TRUE(side.parent && side.abilities);
        // The expected weapon is derived from the mount type of the parent's kind, the same rule
        // for either side.
        EXPECT_EQ(side.weapon, MountTypeExtension::ToWeaponType(side.parent->MountMonster()->MountType));
        // Guards the line before it: two sides agreeing on no weapon at all would otherwise pass.
        EXPECT_NE(side.weapon, WeaponType::None);
        // Slots are counted, not learned abilities: a slot still without an ability has its place
        // in the list too.
        EXPECT_EQ(side.abilities->Abilities().Count(), std::ssize(side.parent->PassiveSkills));
        for (const Ptr<VelkViewModel>& element : side.abilities->Abilities().ToArray())
            if (const auto icon = element.As<AbilitySummaryViewModel>();
                !learned && icon && icon->GetModel().As<PassiveSkillStatusModel>() &&
                icon->GetModel().As<PassiveSkillStatusModel>()->HasPassiveSkill()) {
                // The condition above demands an icon whose model is a passive skill status with a
                // skill in it. Once one is found, the test for an empty pointer keeps later ones
                // from replacing it.
                learned = icon;
                learnedList = side.abilities;
            }
    }
    // Without a learned ability the rest would have nothing to click; the test data must give at
    // least one.
    ASSERT_TRUE(learned) << "one of the pair has learned an ability";
    // Each plate shows its slot in the glow of its rarity, a learned ability with its picture.
    const auto plates = FindAllUI("Abilities/List/AbilityPlate(Clone)");
    // The search by name collects the plates of both parents, so two slots on one side and three
    // on the other would make five. The sum is cast because the lists count with a signed type and
    // the vector with an unsigned one.
    EXPECT_EQ(plates.size(), static_cast<std::size_t>(sides[0].abilities->Abilities().Count() +
                                                      sides[1].abilities->Abilities().Count()));
    EXPECT_TRUE(std::ranges::any_of(plates, [](const Handle<SceneObject>& plate) {
        // Picture and glow must be on for the same plate; one plate with only a picture and
        // another with only a glow do not satisfy this.
        return plate->Find("Icon/Picture")->IsActiveInHierarchy() && plate->Find("Icon/Effect")->IsActiveInHierarchy();
    }));
    // The click is reported to the list that owns the icon, as that list is what opens the detail.
    learnedList->ClickAbility(learned);
    Settle();
    const auto detail = TopScreen().As<PassiveSkillDetailPopScene>();
    ASSERT_TRUE(detail);
    // Compares ids, so it is settled that the detail shows the clicked ability and not merely some
    // ability.
    EXPECT_EQ(detail->Param()->Info->Skill->PassiveSkillId,
              learned->GetModel().As<PassiveSkillStatusModel>()->PassiveSkill()->PassiveSkillId);
    PressKey(Key::Escape);
    Settle();
    // The same confirmation must come back to the top, not a newly opened one.
    EXPECT_EQ(TopScreen(), confirm);
}

// The confirmation at rest, the parents' abilities with their pictures and glows, draws without allocating.
TEST_F(BreedingSceneTest, ASteadyConfirmationAllocatesNothingFromFrameToFrame) {
    // Without the counting build the number would say nothing, so the test is marked as skipped
    // and does not pass by default.
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    // Loads and opening animations may allocate; two seconds let them run out so that the frames
    // measured are those of a screen at rest.
    RunSeconds(2);
    const std::size_t before = AllocationCount();
    // Thirty frames make a small steady leak visible: a single allocation per frame would raise
    // the count by 30. Nothing else may stand between the two readings.
    RunFrames(30);
    EXPECT_EQ(AllocationCount(), before);
}

// A parent renamed in a detail above shows its new name once the detail tells of it.
TEST_F(BreedingSceneTest, AParentRenamedInADetailShowsItsNewName) {
    const auto breeding = Open();
    // Seats the male directly through the controller, without the list, as the choice itself is
    // not what is tested.
    breeding->SoloController()->SelectLeftMountMonster(Database::I().UserMountMonsters().FindByKey(Id("mount1")));
    ASSERT_TRUE(breeding->ViewModel()->LeftTarget()->HasModel());
    // The stage's parent comes in as its model loads.
    RunSecondsWithLoads(1);
    // Changing the model alone must leave the view untouched, which the next check shows; the view
    // takes the name over when the event comes.
    breeding->SoloController()->LeftUserMountMonster()->Name = "Swift";
    EXPECT_NE(breeding->ViewModel()->LeftTarget()->Name(), "Swift");
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneMountMonster::Event::UpdateNickName);
    // Read straight after the dispatch, without running a frame: the handler updates the view
    // within the event.
    EXPECT_EQ(breeding->ViewModel()->LeftTarget()->Name(), "Swift");
    EXPECT_TRUE(TopScreen().As<BreedingScene>());
}

// Runs the rule that guards the confirmation's OK on bare breeding objects, with no screen pushed.
// It refuses a pair when both parents are from the same special list, are of different kinds, and
// the flag of that list is off.
TEST_F(BreedingSceneTest, TwoDifferentSpecialParentsPairOnlyOnceTheirKindMayBeBred) {
    Database::I().SetDiviravParentMountMonsterIds(WireArray<int64_t>{501, 502});
    Database::I().SetRivadurParentMountMonsterIds(WireArray<int64_t>{601, 602});
    // The two flags are the player's permissions for the two lists, and allowed is the answer
    // expected for the pair.
    struct Case {
        int64_t left, right;
        bool divirav, rivadur, allowed;
    };
    // Reading the rows: 501 with 502 needs the first flag; 501 twice is one kind and needs none;
    // 501 with the ordinary 7 or with 601 from the other list is free as well. 601 with 602 is
    // refused even with the first flag on, since each flag opens its own list alone.
    const Case cases[] = {
        {501, 502, false, false, false}, {501, 502, true, false, true},  {501, 501, false, false, true},
        {501, 7, false, false, true},    {601, 602, true, false, false}, {601, 602, false, true, true},
        {501, 601, false, false, true},
    };
    for (const Case& c : cases) {
        // The veteran holds both flags; each case sets them as it needs.
        const auto flag = [](UserFlagType type, bool on) {
            const Ptr<UserFlagModel> held =
                Database::I().UserFlags().Find([type](const Ptr<UserFlagModel>& each) { return each->Type == type; });
            // A flag already held is changed in place, so there is never a second row of the same
            // type to compete with it.
            if (held) {
                held->Value = on;
                return;
            }
            // Otherwise a row is stored, its id made of an "f" and the type's number: type 12
            // would be kept as "f12".
            const std::string id = std::to_string(static_cast<int>(type));
            Store<UserFlagModel>(R"({"UserFlagId": "f)" + id + R"(", "Type": )" + id + R"(, "Value": )" +
                                 (on ? "true" : "false") + "}");
        };
        flag(UserFlagType::BreedDivirav, c.divirav);
        flag(UserFlagType::BreedRivadur, c.rivadur);
        // A new breeding for each case, so no parent seated by an earlier case can influence the
        // next.
        Breeding breeding(Make<FarmBreedingDataSetModel>());
        // The parents live in this loop alone and carry just the two ids the check needs. Their
        // own ids differ even in the case of one kind twice, where they stand for two monsters of
        // that kind.
        const auto male = Make<UserMountMonsterModel>();
        male->UserMountMonsterId = "male";
        male->MountMonsterId = c.left;
        const auto female = Make<UserMountMonsterModel>();
        female->UserMountMonsterId = "female";
        female->MountMonsterId = c.right;
        breeding.SelectLeftMountMonster(male);
        breeding.SelectRightMountMonster(female);
        EXPECT_EQ(BreedingConfirmDialogScene::IsAllowedParents(breeding), c.allowed)
            << c.left << " with " << c.right << ", Divirav " << c.divirav << ", Rivadur " << c.rivadur;
    }
}

// Two special parents that the player may not pair yet: the confirmation's OK explains why, and breeds nothing.
TEST_F(BreedingSceneTest, AnOkRefusedForSpecialParentsExplainsItself) {
    const Ptr<UserMountMonsterModel> male = Database::I().UserMountMonsters().FindByKey(Id("mount1"));
    const Ptr<UserMountMonsterModel> female = Database::I().UserMountMonsters().FindByKey(Id("mount4"));
    ASSERT_TRUE(male && female);
    // The refusal applies to two different kinds. Were both of one kind, the pair would be allowed
    // and the test would fail for the wrong reason.
    ASSERT_NE(male->MountMonsterId, female->MountMonsterId);
    // The veteran's two ordinary kinds are declared special here, so the usual pair can be used.
    // It happens before the screen opens.
    Database::I().SetDiviravParentMountMonsterIds(WireArray<int64_t>{male->MountMonsterId, female->MountMonsterId});
    if (const Ptr<UserFlagModel> flag = Database::I().UserFlags().Find(
            [](const Ptr<UserFlagModel>& each) { return each->Type == UserFlagType::BreedDivirav; }))
        flag->Value = false;
    ASSERT_TRUE(Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4"))));
    ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
    Tap(FindUI("Buttons/Submit"));
    // The OK opens an explanation in place of a breeding; it has its own button at the same path,
    // which the next tap uses.
    Settle();
    EXPECT_TRUE(FindUIText("Special parents (SAMPLE)"));
    screen.Screenshot("breeding-special-parents");
    Tap(FindUI("Buttons/Submit"));
    Settle();
    EXPECT_TRUE(TopScreen().As<BreedingConfirmDialogScene>()) << "the pair stays for another choice";
    // Complements the check of the top scene: a breeding sent in spite of the explanation would
    // show up here.
    EXPECT_TRUE(server.Requests("/api/breeding/complete").empty());
}

// Goes through one side three times: the order of the list, seating a monster after a warning, and
// emptying the seat again.
TEST_F(BreedingSceneTest, TheMaleListHoldsLivingMalesWithTheUnselectableLastAndItsChoiceIsSeatedAfterItsWarning) {
    const auto breeding = Open();
    const auto list = OpenSide("Male/Choose");
    ASSERT_TRUE(list);
    const auto model =
        static_cast<const SceneManagement::GameScene&>(*list).Param().As<Ptr<BreedingMountMonsterAssign>>();
    // Remembers whether a closed entry has been passed. Open, open, closed goes through; with
    // open, closed, open the third entry fails.
    bool seenUnselectable = false;
    for (const Ptr<FarmSelectableMountMonsterInfo>& entry : model->SortedInfoList()) {
        ASSERT_TRUE(entry->Info) << "no empty entry while the side is empty";
        EXPECT_EQ(entry->Info->UserMountMonster->Gender, Gender::Male);
        EXPECT_FALSE(seenUnselectable && entry->CanSelect()) << "a choosable entry after an unselectable one";
        seenUnselectable = seenUnselectable || !entry->CanSelect();
    }
    // Without a closed entry the ordering check in the loop could never fail, so at least one is
    // demanded.
    EXPECT_TRUE(seenUnselectable) << "the veteran's higher generations are closed to breeding";
    ASSERT_TRUE(model->SelectedMountMonster()) << "the first entry is chosen as the list opens";
    // With the side still empty, the first entry differs from what is seated, and so it can be
    // submitted straight away.
    EXPECT_TRUE(list->ViewModel()->CanSubmit());
    screen.Screenshot("breeding-male-list");

    // mount1 is in a party and trains on the farm: the party alone is told of, and a yes seats it.
    Choose(*list, Id("mount1"));
    // The choice is not seated by the tap alone: a warning comes up first, and the half second
    // below lets it pop in.
    Tap(FindUI("Buttons/Submit"));
    Settle();
    RunSeconds(0.5);
    EXPECT_TRUE(FindUIText("is in a party."));
    EXPECT_FALSE(FindUIText("is busy"));
    EXPECT_FALSE(breeding->SoloController()->LeftUserMountMonster()) << "nothing is seated before the answer";
    Answer("Submit");
    EXPECT_TRUE(TopScreen().As<BreedingScene>());
    ASSERT_TRUE(breeding->SoloController()->LeftUserMountMonster());
    EXPECT_EQ(std::string(breeding->SoloController()->LeftUserMountMonster()->UserMountMonsterId), Id("mount1"));

    // Opened again, the seated monster stays chosen, so nothing changes until another is chosen; the empty entry
    // empties the side at once.
    const auto again = OpenSide("Male/Choose");
    ASSERT_TRUE(again);
    // Submitting is open when the choice would change something. Here the chosen monster is the
    // one already seated.
    EXPECT_FALSE(again->ViewModel()->CanSubmit()) << "the seated monster is chosen";
    // The empty id picks the entry that unseats the side. It is listed now because the side is
    // filled; in the first visit it was absent.
    Choose(*again, "");
    EXPECT_TRUE(again->ViewModel()->IsSelectUnset());
    EXPECT_TRUE(again->ViewModel()->CanSubmit());
    // Unlike seating, emptying asks nothing: one tap closes the list.
    Tap(FindUI("Buttons/Submit"));
    Settle();
    EXPECT_TRUE(TopScreen().As<BreedingScene>());
    EXPECT_FALSE(breeding->SoloController()->LeftUserMountMonster());
}

// The same submit is made twice, answered first with no and then with yes, so that the refusal is
// shown to have no lasting effect.
TEST_F(BreedingSceneTest, AFavouriteParentIsOfferedToBeUnmarkedAndOnceUnmarkedGoesOnToBeSeated) {
    const auto breeding = Open();
    const auto list = OpenSide("Male/Choose");
    ASSERT_TRUE(list);
    const auto favourite = Database::I().UserMountMonsters().FindByKey(Id("mount21"));
    // The model is held across the whole test, which lets the later check see the mark disappear
    // on this very object.
    ASSERT_TRUE(favourite && favourite->IsFavorite);
    Choose(*list, Id("mount21"));
    // The toggle follows the chosen monster, so it shows the mark before anything is submitted.
    EXPECT_TRUE(list->ViewModel()->FavoriteToggle());

    // A no leaves it marked and unseated.
    Tap(FindUI("Detail/Buttons/Submit"));
    Settle();
    RunSeconds(0.5);
    ASSERT_TRUE(FindUIText("Remove from favorites?"));
    Answer("Cancel");
    // The answer no must not reach the server at all.
    EXPECT_TRUE(server.Requests("/api/mount-monster/favorite").empty());
    EXPECT_FALSE(breeding->SoloController()->LeftUserMountMonster());

    // The longer path names the list's own button; the question dialog has a "Buttons/Submit" of
    // its own.
    Tap(FindUI("Detail/Buttons/Submit"));
    Settle();
    RunSeconds(0.5);
    Answer("Submit");
    // One request after two submits: the first attempt sent none and the second did not repeat
    // itself.
    ASSERT_EQ(server.Requests("/api/mount-monster/favorite").size(), 1u);
    EXPECT_FALSE(favourite->IsFavorite);
    // The submit goes on by itself: mount21 rides in no party and trains nowhere, so no further warning stands
    // between it and its seat, and the list closes.
    EXPECT_FALSE(FindUIText("Remove from favorites?"));
    EXPECT_FALSE(FindUIText("is in a party."));
    // The same breeding screen is on top, so the list has closed by itself after the mark was
    // removed.
    EXPECT_EQ(TopScreen().As<BreedingScene>(), breeding) << "the list closed once the monster was seated";
    ASSERT_TRUE(breeding->SoloController()->LeftUserMountMonster());
    EXPECT_EQ(std::string(breeding->SoloController()->LeftUserMountMonster()->UserMountMonsterId), Id("mount21"));
}

// The longest path through the screen: direction, skip, birth, walk-off, abilities, black, detail
// and back. The stages must be checked in this order, as each wait relies on the one before it
// having ended.
TEST_F(BreedingSceneTest, TheResultShowsTheChildAndGoesOnToItsDetailAskingTheBreedingScreenForItsFrontAgain) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    Tap(FindUI("Buttons/Submit"));
    Settle();
    const auto result = TopScreen().As<BreedingResultScene>();
    ASSERT_TRUE(result);
    ASSERT_TRUE(breeding->LastBornResult());
    // This model of the child is the yardstick for all later stages: the caption, the detail's
    // content and the number of skills.
    const auto born = breeding->LastBornResult()->UserMountMonster();
    ASSERT_TRUE(born);
    EXPECT_EQ(result->ViewModel()->BornName(), born->GetName() + " was born!");
    // The direction plays behind the result, which offers only its skip meanwhile.
    const Handle<BreedingCutSceneController> cutScene = breeding->CutSceneController();
    ASSERT_TRUE(cutScene && cutScene->IsSceneLoaded());
    EXPECT_TRUE(breeding->ViewController()->IsDirectionPlaying());
    EXPECT_TRUE(result->ViewModel()->SkipVisible());
    EXPECT_TRUE(result->ViewModel()->SkipImageActive()) << "off the Windows desktop the skip shows its glyph";
    // The birth and its view model must not exist yet. Together with the check after the skip,
    // this pins down that the end of the direction starts them.
    EXPECT_FALSE(result->ViewModel()->IsHatchingActive());
    EXPECT_FALSE(result->ViewModel()->Hatching()) << "nothing is born while the direction plays";
    RunSeconds(0.5);
    screen.Screenshot("breeding-direction");
    Tap(FindUI("Skip"));
    // The limit is 1 here, where the unskipped direction is given 10 elsewhere, so that the end
    // can be put down to the skip.
    ASSERT_TRUE(RunUntil([&] { return !breeding->ViewController()->IsDirectionPlaying(); }, 1))
        << "a skip ends the direction at once";
    EXPECT_FALSE(cutScene->IsMusicPending()) << "the breeding music that had not started yet never does";
    EXPECT_FALSE(result->ViewModel()->SkipVisible());
    ASSERT_TRUE(result->ViewModel()->IsHatchingActive()) << "the child's birth follows the direction";
    // Kept in a local because the following waits read the clip's name again and again while the
    // result scene moves on.
    const Ptr<HatchingBirthViewModel> hatching = result->ViewModel()->Hatching();
    ASSERT_TRUE(hatching);
    EXPECT_FALSE(hatching->EggRenderer()) << "the direction has shown the egg: the birth starts from the child";
    // Now that the direction is over, the same action has to be without effect; it must not cut
    // the birth short.
    result->ViewModel()->ClickSkip();
    EXPECT_TRUE(TopScreen().As<BreedingResultScene>()) << "a skip while nothing plays does nothing";
    // Once the child has loaded it is born, its clip ending towards the abilities, and walks off.
    ASSERT_TRUE(RunUntil([&] { return hatching->BirthAnimation().starts_with("to_ability_"); }, 10))
        << hatching->BirthAnimation();
    // The clip's name already points to the abilities, but the scene must not change until the
    // child has walked away.
    EXPECT_FALSE(TopScreen().As<BreedingAbilityScene>()) << "the abilities wait for the walk-off";
    ASSERT_TRUE(RunUntil([&] { return hatching->IsShowMonster(); }, 3)) << "the child shows in the birth clip";
    Settle();
    screen.Screenshot("breeding-result");
    // The child is born where its egg was laid: the stage stays in view behind the birth.
    const Handle<SceneObject> birth = FindUI("Result/Birth");
    // The layout that holds the birth is two levels up from it; that one is handed to the check
    // for covering images.
    ASSERT_TRUE(birth && birth->Parent() && birth->Parent()->Parent());
    EXPECT_FALSE(HidesTheScreen(*birth->Parent()->Parent())) << "nothing of the result covers the stage";
    ASSERT_TRUE(RunUntil([&] { return hatching->BirthAnimation().starts_with("move_"); }, 5));
    const auto abilities = WaitForAbilities();
    ASSERT_TRUE(abilities) << "the child's abilities come first";
    EXPECT_TRUE(abilities->IsBreeding());
    ASSERT_TRUE(RunUntil([&] { return abilities->IsCompletePerformance(); }, 10));
    Settle();
    // The result scene may still lie underneath, so its caption has to be gone for the abilities
    // to be readable.
    EXPECT_FALSE(FindUIText(born->GetName() + " was born!")) << "no caption lies dimmed behind the abilities";
    screen.Screenshot("breeding-abilities");
    // The switch turns the icons into the list of the abilities' names, and back.
    Tap(FindUI("Abilities/Switch"));
    // The switch replaces one form with the other, so both are looked for after each tap: one
    // present, the other absent.
    Settle();
    EXPECT_TRUE(FindUI("Abilities/List/NameRow(Clone)/Body/Name")) << "the list of names shows";
    EXPECT_FALSE(FindUI("Abilities/Row")) << "in place of the icons";
    Tap(FindUI("Abilities/Switch"));
    Settle();
    EXPECT_TRUE(FindUI("Abilities/Row"));
    // From here on the black is checked frame by frame, so no settle may follow this tap: it would
    // run past the change.
    Tap(FindUI("Footer/Next"));
    // The abilities leave through black, and the detail comes out of it only once the change to it is over.
    const Handle<UIFade> fade = UIManager::I()->Fade();
    ASSERT_TRUE(RunUntil([&] { return fade->IsCompletedFadeOut(); }, 2));
    int blackFrames = 0;
    // Looks at the fade before advancing each frame, for as long as the scene change goes on. The
    // limit of 600 frames ends the loop if the change never finishes.
    for (; AppGameSceneManager::I()->IsBusy() && blackFrames < 600; ++blackFrames) {
        // Fatal on purpose of the loop: the first frame that is not fully black ends the test and
        // reports how far it came.
        ASSERT_EQ(fade->FadeAlpha(), 1) << "after " << blackFrames << " frames of the change";
        RunFrames(1);
    }
    // A change that was already over would leave the loop without a single check; this makes sure
    // that at least one frame was looked at.
    EXPECT_GT(blackFrames, 0);
    // The detail is on top while the screen is still black; coming out of the black is checked
    // after the pause below.
    EXPECT_TRUE(TopScreen().As<PartyDetailPopupSceneMountMonster>());
    Settle();
    RunSeconds(0.6);
    EXPECT_EQ(fade->FadeAlpha(), 0) << "the detail has come out of the black";
    const auto detail = TopScreen().As<PartyDetailPopupSceneMountMonster>();
    ASSERT_TRUE(detail) << "the result turns into the child's detail";
    // Under its name the child's sex and generation.
    const Handle<SceneObject> sex =
        FindUI(born->Gender == Gender::Male ? "Picture/Traits/Gender/Male" : "Picture/Traits/Gender/Female");
    EXPECT_TRUE(sex && sex->IsActiveInHierarchy());
    const Handle<SceneObject> star = FindUI("Picture/Traits/Grade/Star1");
    EXPECT_TRUE(star && star->IsActiveInHierarchy());
    const auto shown =
        static_cast<const SceneManagement::GameScene&>(*detail).Param().As<Ptr<DetailPopParameterMountMonster>>();
    ASSERT_TRUE(shown && shown->Info());
    // The detail must show the child itself, by the same model, and not a copy built from the
    // server's answer.
    EXPECT_EQ(shown->Info()->UserMountMonster, born);
    EXPECT_EQ(shown->BornResult, breeding->LastBornResult());
    EXPECT_EQ(shown->Parents.size(), 2u);
    EXPECT_EQ(shown->BreedingResultPassiveSkills.size(), born->PassiveSkills.size())
        << "the child took its mother's first ability, which the detail marks as the result does";
    EXPECT_EQ(shown->BreedingResultPlayerSkills.size(), born->PlayerSkills.size());
    // The sizes compared above would also agree at zero; a child with no marked ability must not
    // pass.
    ASSERT_FALSE(shown->BreedingResultPassiveSkills.empty());
    EXPECT_TRUE(breeding->ViewModel()->BlackBoardVisible()) << "the black board covers the stage meanwhile";
    // Completing the detail resumes the breeding screen, and what was queued for it meanwhile is
    // handled then.
    detail->Complete();
    Settle();
    EXPECT_TRUE(TopScreen().As<BreedingScene>());
    EXPECT_FALSE(breeding->ViewModel()->BlackBoardVisible()) << "the queued events ran on the resume";
}

/// Stands below the breeding as the farm counter does, and keeps the quest that a breeding goes back to.
class QuestReturnScene : public UIScene<> {
public:
    // Remembers the quest when the event carries one and ignores a value of another type, leaving
    // what was recorded before. It returns true in both cases.
    bool OnGoToQuest(const Value& value) {
        if (const QuestOpenParam* quest = value.TryGet<QuestOpenParam>())
            returnedTo = *quest;
        return true;
    }

    // Empty until a quest has been handed back. Tests read the empty state as "not yet" before the
    // detail closes and as "not at all" afterwards.
    std::optional<QuestOpenParam> returnedTo;
};

// Ties the handler to the farm counter's own event, so the breeding screen sends what it would
// send to the counter and needs no special case for this scene.
VELK_REGISTER(QuestReturnScene) {
    VELK_SCENE_EVENT(FarmCounterScene::SceneEvent::GoToQuest, OnGoToQuest);
}

/// Breeds what the confirmation on top shows, through the result and the abilities, to the child's detail.
Handle<PartyDetailPopupSceneMountMonster> BreedToChildsDetail() {
    // Needs the confirmation on top. It is a free function, usable without the fixture, and
    // returns an empty handle as soon as a stage does not come up, so the callers assert on the
    // result.
    Tap(FindUI("Buttons/Submit"));
    SettleScreensAndNetwork();
    // The direction plays out before the child shows.
    const auto result = TopScreen().As<BreedingResultScene>();
    // Waits for the birth without skipping, which lets the direction play to its own end.
    if (!result || !RunUntil([&] { return result->ViewModel()->IsHatchingActive(); }, 10))
        return nullptr;
    // The child is born and walks off to its abilities.
    (void)RunUntil([] { return TopScreen().As<BreedingAbilityScene>() && TopScreen()->IsActive(); }, 20);
    // The abilities have just become active; settling brings them to rest before their handle is
    // taken.
    SettleScreensAndNetwork();
    const auto abilities = TopScreen().As<BreedingAbilityScene>();
    // The footer leads on once the reveal is complete; tapped too early, the way to the detail
    // might not be open.
    if (!abilities || !RunUntil([&] { return abilities->IsCompletePerformance(); }, 10))
        return nullptr;
    SettleScreensAndNetwork();
    Tap(FindUI("Footer/Next"));
    SettleScreensAndNetwork();
    // Empty when another scene ended up on top.
    return TopScreen().As<PartyDetailPopupSceneMountMonster>();
}

// The quest given to the breeding and expected back. Its two numbers differ, so swapped fields
// would be noticed in the comparison.
constexpr QuestOpenParam LOCKED_QUEST{.QuestGroupId = 1004, .QuestId = 100500023};

// The pair that a quest's obtain popup sent, once bred, goes back to that quest as the child's detail closes: the
// counter below takes the quest, and with it everything above it.
TEST_F(BreedingSceneTest, ClosingTheChildsDetailOfThePairAQuestSentGoesBackToThatQuest) {
    // Pushed before the breeding so that it lies underneath, where the event to go back to the
    // quest finds it.
    const auto below = PushScreen<QuestReturnScene>();
    Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4"), LOCKED_QUEST));
    const auto detail = BreedToChildsDetail();
    ASSERT_TRUE(detail);
    // The quest must be carried along until the end: handing it back at the breeding itself would
    // drop the result and the detail.
    EXPECT_FALSE(below->returnedTo) << "not before the detail closes";
    PressKey(Key::Escape);
    SettleScreens();
    // Fatal, because the next lines read into the optional.
    ASSERT_TRUE(below->returnedTo);
    EXPECT_EQ(below->returnedTo->QuestGroupId, LOCKED_QUEST.QuestGroupId);
    EXPECT_EQ(below->returnedTo->QuestId, LOCKED_QUEST.QuestId);
}

// A pair changed after the quest sent it, or a breeding without a quest, closes the child's detail back to the
// breeding as any breeding does.
TEST_F(BreedingSceneTest, ClosingTheChildsDetailOfAnyOtherPairComesBackToTheBreeding) {
    // The quest is optional, and changePair tells whether the pair it came with is exchanged
    // before breeding.
    struct Case {
        const char* name;
        std::optional<QuestOpenParam> quest;
        bool changePair;
        // Bred parents leave: each case breeds a female of its own.
        const char* female;
    };
    // The first case breeds mount2 with mount4, so mount1 is still there for the second case,
    // which breeds it with mount7.
    const Case cases[] = {{"a pair changed on the way", LOCKED_QUEST, true, "mount4"},
                          {"no quest", std::nullopt, false, "mount7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene below for each case, so its record starts empty.
        const auto below = PushScreen<QuestReturnScene>();
        const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id(c.female), c.quest));
        // The confirmation is cancelled first, as the new pair is set from the breeding screen.
        // Only the male is exchanged and mount4 stays: one changed side is enough for the quest to
        // be dropped.
        if (c.changePair) {
            Tap(FindUI("Buttons/Cancel"));
            Settle();
            const auto male = Database::I().UserMountMonsters().FindByKey(Id("mount2"));
            const auto female = Database::I().UserMountMonsters().FindByKey(Id("mount4"));
            ASSERT_TRUE(male && female);
            // The event takes the pair as one value with the male first, and the confirmation
            // opens for it without a further tap.
            AppGameSceneManager::I()->Dispatch(Value(BreedingScene::Events::SetPair), Value(std::pair(male, female)));
            Settle();
            ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>());
        }
        ASSERT_TRUE(BreedToChildsDetail());
        PressKey(Key::Escape);
        Settle();
        // The very screen opened in this case must be back on top, and not another breeding.
        EXPECT_EQ(TopScreen(), breeding);
        EXPECT_FALSE(below->returnedTo);
        // Closes this case's scene below before the next case pushes its own.
        below->Complete();
        Settle();
    }
}

// The abilities' teaching button leaves the breeding for teaching, with the child chosen first and the screen out of
// the black once its UI is up.
TEST_F(BreedingSceneTest, TheAbilitiesTeachingButtonLeavesTheBreedingForTeachingWithTheChildChosen) {
    // The helper has already checked that the breeding is gone; what remains is where the button
    // led.
    const std::string born = LeaveByAbilitiesFooter("Footer/SkillTraining");
    ASSERT_TRUE(TopScreen().As<SkillTrainingTopScene>()) << "teaching, over its monster choice";
    // Teaching receives the id of the born child as its first choice, compared with the id saved
    // before the breeding was closed.
    EXPECT_EQ(ParamOfTop<SkillTrainingTopSceneParameter>()->InitialSelectUserMonsterId, born);
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << "out of the black";
}

// A parent's teaching button on the confirmation leaves the breeding for teaching that parent, which keeps the pair to
// come back to.
TEST_F(BreedingSceneTest, TheConfirmationsTeachingLeavesForTeachingTheParentWithThePairKept) {
    const auto breeding = Open(BreedingScene::Parameter::Breeding(Id("mount1"), Id("mount4")));
    const auto confirm = TopScreen().As<BreedingConfirmDialogScene>();
    ASSERT_TRUE(confirm);
    // The button is off, yet the next line calls its action directly on the view model, so the way
    // out is tested without regard to the button's state.
    EXPECT_FALSE(confirm->ViewModel()->IsEnableRightSkillTraining()) << "every slot of the mother holds an ability";
    confirm->ViewModel()->OnClickRightSkillTraining();
    // Right after the click the screen still exists and has only changed its mind about waiting; a
    // second later it is gone.
    EXPECT_TRUE(breeding && breeding->WaitUIClose()) << "leaving for teaching waits for the screen's UI to close";
    RunSeconds(1);
    Settle();
    EXPECT_FALSE(breeding);
    ASSERT_TRUE(TopScreen().As<SkillTrainingTopScene>());
    const auto param = ParamOfTop<SkillTrainingTopSceneParameter>();
    // The right side is the female, so mount4 is the one to be taught.
    EXPECT_EQ(param->InitialSelectUserMonsterId, Id("mount4"));
    // With this flag and the two ids, teaching has what it needs to open the breeding again with
    // the same pair.
    EXPECT_TRUE(param->BackToBreeding);
    EXPECT_EQ(param->BreedingMaleMountMonsterIds, Id("mount1"));
    EXPECT_EQ(param->BreedingFemaleMountMonsterIds, Id("mount4"));
    EXPECT_FALSE(UIManager::I()->Fade()->IsFadeOut()) << "out of the black";
}

// Walks through the three search scenes and checks at each that the choice made there reaches the
// next one.
TEST_F(BreedingSceneTest, ASearchGoesFromTheWantedChildToAPairThatTheConfirmationTakesMaleFirst) {
    const auto breeding = Open();
    Tap(FindUI("Solo/Search"));
    Settle();
    const auto condition = TopScreen().As<BreedingSearchConditionScene>();
    ASSERT_TRUE(condition);
    // The default of 2 is picked up again below, where it has to appear in the query sent to the
    // server.
    EXPECT_EQ(condition->Condition()->Grade(), 2) << "each visit starts from the defaults";
    Tap(FindUI("Panel/Submit"));
    // The half second covers the waiting dialog between the tap and the list of children, before
    // the settle looks for rest.
    RunSeconds(0.5);
    Settle();
    const auto children = TopScreen().As<BreedingSearchChildSelectScene>();
    ASSERT_TRUE(children);
    const auto asked = server.Requests("/api/breeding/search-child");
    ASSERT_EQ(asked.size(), 1u);
    // The query holds text, hence the comparison with "2" and not with the number.
    EXPECT_EQ(asked[0].query.at("grade"), "2");
    // Checked before the first child is read by its index.
    ASSERT_GT(children->Children()->Count(), 0);
    EXPECT_EQ(children->Children()->Selected(), (*children->Children())[0]->Model) << "the first child is chosen";

    Tap(FindUI("Detail/Submit"));
    RunSeconds(0.5);
    Settle();
    const auto pairs = TopScreen().As<BreedingSearchPairSelectScene>();
    ASSERT_TRUE(pairs);
    // Here nothing is chosen beforehand, unlike in the list of children, so going forward stays
    // closed until a row is selected.
    EXPECT_FALSE(pairs->ViewModel()->CanForward());
    const auto rows = pairs->ViewModel()->PairList();
    ASSERT_FALSE(rows.empty());
    pairs->ViewModel()->Select(0);
    const auto chosen = pairs->ViewModel()->Selected();
    ASSERT_TRUE(chosen);
    // The order inside the pair is the rule that the seats rely on: first goes to the left, second
    // to the right.
    EXPECT_EQ(chosen->first->Gender, Gender::Male);
    EXPECT_EQ(chosen->second->Gender, Gender::Female);
    Tap(FindUI("Forward"));
    Settle();
    ASSERT_TRUE(TopScreen().As<BreedingConfirmDialogScene>()) << "the confirmation opens over the search";
    // The handle of the first search scene still counts as alive, so a cancelled confirmation can
    // return to the search.
    EXPECT_TRUE(condition) << "the search stays below until breeding";
    EXPECT_EQ(breeding->SoloController()->LeftUserMountMonster(), chosen->first);
    EXPECT_EQ(breeding->SoloController()->RightUserMountMonster(), chosen->second);

    Tap(FindUI("Buttons/Submit"));
    Settle();
    const auto result = TopScreen().As<BreedingResultScene>();
    ASSERT_TRUE(result);
    // The same handle has gone false by now: the search is closed when the breeding goes through,
    // not when the confirmation opens.
    EXPECT_FALSE(condition) << "breeding closed the search";
    // Without its stage the direction is over at once, and the child's birth starts once it has loaded.
    EXPECT_TRUE(RunUntil(
        [&] { return result->ViewModel()->Hatching() && !result->ViewModel()->Hatching()->BirthAnimation().empty(); },
        10));
}

// A search that the server refuses closes its waiting dialog and opens no list of children: the condition stays.
TEST_F(BreedingSceneTest, ARefusedSearchClosesItsWaitingAndOpensNothing) {
    Open();
    Tap(FindUI("Solo/Search"));
    Settle();
    const auto condition = TopScreen().As<BreedingSearchConditionScene>();
    ASSERT_TRUE(condition);
    server->Misbehave("/api/breeding/search-child",
                      Fault::Error(DevServer::ErrorType::Notification, "The search is not available."));
    Tap(FindUI("Panel/Submit"));
    // The refusal is given before the tap and takes effect on the search's answer, so this wait
    // runs the network too.
    ASSERT_TRUE(RunUntilWithNetwork([] { return FindUIText("The search is not available.") != nullptr; }, 10));
    // The notice has to finish popping in before its button can be tapped.
    RunSeconds(0.5);
    ASSERT_TRUE(FindUI("Buttons/Submit"));
    Tap(FindUI("Buttons/Submit"));
    Settle();
    // Compares with the handle taken earlier, so a condition scene closed and opened anew would
    // not pass.
    EXPECT_EQ(TopScreen().As<BreedingSearchConditionScene>(), condition) << "no list of children follows";
    EXPECT_FALSE(FindUIText("The search is not available."));
    // The search may be asked again.
    Tap(FindUI("Panel/Submit"));
    // The refusal applied to one request: the second search, with nothing reset in between, gets
    // through to the children.
    RunSeconds(0.5);
    Settle();
    EXPECT_TRUE(TopScreen().As<BreedingSearchChildSelectScene>());
}

TEST(BreedingResultSkillsTest, AFlickSkillIsNewWhenNoParentHasItAndLevelledUpWhenOneHasItLower) {
    // Builds a monster from pairs of skill id and level; an empty list gives a monster without
    // skills.
    const auto monster = [](std::vector<std::pair<int32_t, int32_t>> skills) {
        const auto made = Make<UserMountMonsterModel>();
        for (const auto& [id, level] : skills) {
            const auto skill = Make<MonsterPlayerSkillModel>();
            skill->PlayerSkillId = id;
            skill->Level = level;
            made->PlayerSkills.push_back(skill);
        }
        return made;
    };
    // The lists hold skill id and level for each parent, the flags what is expected for the
    // child's skill 7.
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> male, female;
        bool isNew, isLevelup;
    };
    // The born monster holds skill 7 at level 3.
    const Case cases[] = {
        {{{7, 2}}, {{7, 5}}, false, true},  {{}, {}, true, false},
        {{{7, 3}}, {{7, 3}}, false, false}, {{{7, 5}}, {}, false, false},
        {{{8, 1}}, {{7, 1}}, false, true},  {{{8, 1}}, {{9, 1}}, true, false},
    };
    // One lower parent is enough: levels 2 and 5 count as levelled up to 3, though the other
    // parent stands higher. Level 5 alone is neither new nor levelled up, and neither is 3 on both
    // sides. Skills 8 and 9 do not matter, so the child's 7 is new there.
    for (const Case& c : cases) {
        // The third parent is empty on purpose: missing parents are allowed in the list and have
        // to be passed over.
        const auto skills =
            BreedingResultPlayerSkill::Of(*monster({{7, 3}}), {monster(c.male), monster(c.female), nullptr});
        ASSERT_EQ(skills.size(), 1u);
        EXPECT_EQ(skills[0]->IsNew, c.isNew) << c.male.size() << " " << c.female.size();
        EXPECT_EQ(skills[0]->IsLevelup, c.isLevelup) << c.male.size() << " " << c.female.size();
        EXPECT_EQ(skills[0]->Level(), 3);
    }
    // Two fresh passive entries must come out as two, in full number, with no mark of any kind set
    // on them.
    const auto passive = Make<UserMountMonsterModel>();
    passive->PassiveSkills = {Make<PassiveSkillStatusModel>(), Make<PassiveSkillStatusModel>()};
    const auto marked = BreedingResultPassiveSkill::Of(*passive);
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_FALSE(marked[0]->IsNew || marked[0]->IsDowngrade || marked[1]->IsNew || marked[1]->IsDowngrade);
}

// The view model keeps its own place for paging, apart from the page last set; the second half of
// the test shows the difference.
TEST(FarmBuddyAssignViewModelTest, PagingWalksTheFivePagesAndComesBackToTheFirst) {
    FarmBuddyAssignViewModel model;
    model.SetDetailPage(0);
    std::vector<int32_t> walked;
    // Six steps, one more than there are pages, so that the return to page 0 and the step after it
    // are both seen.
    for (int i = 0; i < 6; ++i) {
        model.SwitchDetailView();
        walked.push_back(model.CurrentDetailPage());
    }
    EXPECT_EQ(walked, (std::vector<int32_t>{1, 2, 3, 4, 0, 1}));
    // The walk ended on page 1. Page 0 is shown by hand now, and the next switch still continues
    // from 1 to 2.
    model.SetDetailPage(0);
    // The item view belongs to page 0, so it is on here and off after the switch.
    EXPECT_TRUE(model.IsActiveItemView());
    model.SwitchDetailView();
    EXPECT_EQ(model.CurrentDetailPage(), 2) << "a set-up's page does not reset where paging goes next";
    EXPECT_FALSE(model.IsActiveItemView());
    model.Dispose();
}

// One model is set up four times in a row, so each setup must also clear what the one before has
// left.
TEST(BreedingConfirmViewModelTest, ANewChildShowsTwoOfItsPossibleElementsAndAKnownOneNone) {
    // There is no fixture here to load the texts, and the view model's wording needs them.
    Testing::LoadTexts();
    BreedingPreviewResponse answer;
    answer.IsNew = true;
    answer.ElementalTypes = {ElementalType::Fire, ElementalType::Water, ElementalType::Wind};
    BreedingConfirmViewModel model;
    // Parents are not needed for the child's part and are left empty. Of the three elements given,
    // the first two are shown in their order and the third is dropped.
    model.Setup(nullptr, nullptr, Make<BreedingPreviewMonster>(answer), nullptr, true);
    EXPECT_TRUE(model.BreedMonsterActive());
    EXPECT_TRUE(model.IsBreedElement());
    EXPECT_TRUE(model.IsMultiElement());
    EXPECT_EQ(model.BreedElementalType1(), ElementalType::Fire);
    EXPECT_EQ(model.BreedElementalType2(), ElementalType::Water);

    // The child is still new, so the missing elements alone decide this case.
    answer.ElementalTypes = {};
    model.Setup(nullptr, nullptr, Make<BreedingPreviewMonster>(answer), nullptr, true);
    EXPECT_FALSE(model.IsBreedElement()) << "a new child without elements shows none";

    // The reverse case: an element is there, but the child is known.
    answer.IsNew = false;
    answer.ElementalTypes = {ElementalType::Fire};
    model.Setup(nullptr, nullptr, Make<BreedingPreviewMonster>(answer), nullptr, true);
    EXPECT_FALSE(model.IsBreedElement()) << "a known child shows its kind, not elements";

    // An empty preview stands for a failed one; the child shown by the earlier setups must
    // disappear.
    model.Setup(nullptr, nullptr, nullptr, nullptr, true);
    EXPECT_FALSE(model.BreedMonsterActive()) << "a failed preview hides the child";
    model.Dispose();
}

// The last argument of the setup chooses the wording: true stands for breeding alone, false for a
// friend's room. With everything else empty, the difference between the two texts comes from it.
TEST(BreedingConfirmViewModelTest, SoloBreedingWarnsThatBothParentsLeaveAndAFriendRoomThatTheOwnMonsterDoes) {
    Testing::LoadTexts();
    BreedingConfirmViewModel model;
    model.Setup(nullptr, nullptr, nullptr, nullptr, /*canMoveToSkillTraining=*/true);
    EXPECT_EQ(model.DisappearText(), "Both parents will leave after breeding.");
    // The second setup on the same model has to replace the first text, not keep it.
    model.Setup(nullptr, nullptr, nullptr, nullptr, /*canMoveToSkillTraining=*/false);
    EXPECT_EQ(model.DisappearText(), "Your mount will leave after breeding.");
    model.Dispose();
}

} // namespace
} // namespace Velk
