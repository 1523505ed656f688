#include "outgame/gacha/GachaEmissionAssets.h"
#include "outgame/gacha/GachaScenes.h"
#include "outgame/gacha/UIGachaEmission.h"

#include "actors/character/Character.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/GachaResultModel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/Resources.h"
#include "engine/core/format/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ingame/LayerDefine.h"
#include "net/endpoints/items/GachaApis.h"
#include "outgame/gacha/GachaConfirmScene.h"
#include "outgame/gacha/GachaResultScene2.h"
#include "outgame/gacha/GachaTopScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/PlayingEffects.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;

/// Opens the emission of the draw in that answer; its window once it is there, none when it never comes.
Handle<UIGachaEmission> OpenEmission(const std::string& answer) {
    const auto param = Make<GachaSceneParam>();
    param->response = Record<GachaLotResponse>(answer);
    AppGameSceneManager::I()->Push<GachaEmissionScene>(Value(param));
    const bool shown = RunUntil([] {
        const auto emission = TopScreen().As<GachaEmissionScene>();
        return emission && emission->Emission();
    });
    EXPECT_TRUE(shown);
    return shown ? TopScreen().As<GachaEmissionScene>()->Emission() : Handle<UIGachaEmission>();
}

// The worked examples of a character 1234 whose mount carries a spear (weapon type 3), with a small body (shape 2).
TEST(GachaEmissionFilePathTest, TheNamesFollowGenderRarityAndAPresentationOfItsOwn) {
    const struct {
        const char* what;
        Gender gender;
        Rarity rarity;
        bool own;
        const char* cut;
        const char* loop;
    } cases[] = {
        {"male, four stars", Gender::Male, Rarity::Star4, false, "cam_gm_03_02", "gm_03_02_0"},
        {"female, three stars", Gender::Female, Rarity::Star3, false, "cam_gf_03_02", "gc_03_02_1"},
        {"other gender, four stars", Gender::Other, Rarity::Star4, false, "cam_gf_03_02", "gf_03_02_0"},
        {"male, three stars", Gender::Male, Rarity::Star3, false, "cam_gm_03_02", "gc_03_02_1"},
        {"its own, four stars", Gender::Male, Rarity::Star4, true, "cam_h_000001234_03_02", "h_000001234_03_02_0"},
    };
    for (const auto& test : cases) {
        PlayableCharacterModel character;
        character.CharacterId = 1234;
        character.MountType = MountType::Wide;
        character.Rarity = test.rarity;
        character.HasSpecialGachaResultPerformance = test.own;
        CharacterProfileModel profile;
        profile.Gender = test.gender;
        profile.BodyShape = CharacterBodyShape::Small;
        EXPECT_EQ(GachaEmissionFilePath::GetCutPerformanceConfigName(character, profile), test.cut) << test.what;
        EXPECT_EQ(GachaEmissionFilePath::GetCharacterLoopMotionName(character, profile), test.loop) << test.what;
    }
}

TEST(GachaEmissionAssetsTest, TheDefaultCutsWriteThemselvesAndAMissingScaleIsOne) {
    const auto config = GachaCameraCutTypeConfig::CreateAssetInstance();
    ASSERT_EQ(config->Params.size(), 3u);
    const std::string entry = "(0.000, 1.500, 5.000)\n(0.000, 180.000, 0.000)";
    EXPECT_EQ(config->ToString(), entry + "\n" + entry + "\n" + entry);

    UIGachaCharacterEmissionWeaponScaleData scales;
    scales.m_Scales = {0.8f, 1.2f};
    EXPECT_EQ(scales.GetScale(CharacterBodyShape::Big), Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(scales.GetScale(CharacterBodyShape::Small), Vector3::One());
}

// The emission's names and its screen arithmetic, with the worked examples of a 1920 x 1080 reference.
TEST(UIGachaEmissionTest, NamesCanvasWidthAndTheCameraFollowTheScreen) {
    EXPECT_EQ(UIGachaEmission::VelkNameOf("Arin-2 of the Hill"), "ARIN2OFTHEHILL");
    EXPECT_EQ(UIGachaEmission::TwoLineNameOf("見習い騎士・アリン", "アリン"), "見習い騎士\nアリン");
    EXPECT_EQ(UIGachaEmission::TwoLineNameOf("Arin", "Arin"), "Arin\nArin") << "no separator: the whole name";

    const Vector2 reference{1920, 1080};
    EXPECT_FLOAT_EQ(UIGachaEmission::CalcCanvasWidth(reference, {2400, 1080}), 2400) << "wider: the canvas grows";
    EXPECT_FLOAT_EQ(UIGachaEmission::CalcCanvasWidth(reference, {2048, 1536}), 1920);
    const Vector3 taller = UIGachaEmission::CalcFixedCameraPosition(UIGachaEmission::UI3DCAMERA_CHARACTER_GLOBALPOS,
                                                                    false, reference, {2048, 1536});
    EXPECT_NEAR(taller.x, -0.406275f, 1e-5f);
    EXPECT_FLOAT_EQ(taller.y, 1.208f) << "the height kept";
    EXPECT_FLOAT_EQ(taller.z, 16.792f);
    const Vector3 weapon = UIGachaEmission::CalcFixedCameraPosition(UIGachaEmission::UI3DCAMERA_WEAPON_GLOBALPOS, true,
                                                                    reference, {2048, 1536});
    EXPECT_NEAR(weapon.y, 0.006944f * 0.75f, 1e-6f) << "the height scaled too";
    EXPECT_EQ(UIGachaEmission::CalcFixedCameraPosition(UIGachaEmission::UI3DCAMERA_CHARACTER_GLOBALPOS, false,
                                                       reference, {2400, 1080}),
              UIGachaEmission::UI3DCAMERA_CHARACTER_GLOBALPOS);
}

// A drawn character holds the first weapon shown in gacha results of its mount type's weapon type, else the first
// default one of that type.
TEST(UIGachaEmissionTest, TheDrawnCharacterHoldsTheResultsSampleWeaponOfItsType) {
    Testing::Store<WeaponModel>(R"({"WeaponId": 1, "WeaponType": 3, "Use": 1})");
    Testing::Store<WeaponModel>(R"({"WeaponId": 2, "WeaponType": 1, "Use": 2})");
    Testing::Store<WeaponModel>(R"({"WeaponId": 3, "WeaponType": 3, "Use": 2})");
    Testing::Store<WeaponModel>(R"({"WeaponId": 4, "WeaponType": 3, "Use": 2})");
    Testing::Store<WeaponModel>(R"({"WeaponId": 5, "WeaponType": 5, "Use": 1})");
    Testing::Store<WeaponModel>(R"({"WeaponId": 6, "WeaponType": 5, "Use": 3})");
    const struct {
        MountType mount;
        int32_t weapon;
    } cases[] = {{MountType::Wide, 3}, {MountType::Strike, 2}, {MountType::RapidMagic, 5}, {MountType::None, 0}};
    for (const auto& test : cases) {
        PlayableCharacterModel character;
        character.MountType = test.mount;
        const Ptr<WeaponModel> weapon = UIGachaEmission::SampleWeaponOf(character);
        EXPECT_EQ(weapon ? weapon->WeaponId : 0, test.weapon) << static_cast<int>(test.mount);
    }
}

// Each drawn item shows its stars and, when new, its badge; an owned character shows the medal of its rarity (none
// for one star, under the medal root all the same), a weapon never a medal.
TEST(UIGachaEmissionTest, TheNameFrameAndTheMedalFollowTheItemAndWhetherItWasOwned) {
    LoadTexts();
    StartScreens();
    SignIn("drawer");
    Store<CharacterProfileModel>(R"({"CharacterProfileId": 1, "Name": "Arin"})");
    Store<CharacterModel>(
        R"({"CharacterId": 1, "Name": "Guard・Arin", "MkName": "Arin-2", "CharacterProfileId": 1, "IconId": 1})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1, "CharacterId": 1, "Rarity": 2})");
    Store<UserCharacterModel>(R"({"UserId": "drawer", "UserCharacterId": "c1", "PlayableCharacterId": 1})");
    Store<WeaponModel>(R"({"WeaponId": 7, "Name": "Lance", "WeaponType": 3})");
    Store<UserWeaponModel>(R"({"UserId": "drawer", "UserWeaponId": "w1", "WeaponId": 7})");
    const struct {
        const char* what;
        int type;
        const char* id;
        int rarity;
        bool owned;
        int medal;
        bool medalRoot;
    } cases[] = {
        {"owned four-star character", 15, "c1", 4, true, 0, true},
        {"owned two-star character", 15, "c1", 2, true, 2, true},
        {"owned one-star character", 15, "c1", 1, true, -1, true},
        {"new three-star character", 15, "c1", 3, false, -1, false},
        {"owned four-star weapon", 1, "w1", 4, true, -1, false},
    };
    for (const auto& test : cases) {
        const auto param = Make<GachaSceneParam>();
        param->response = Record<GachaLotResponse>(
            Format(R"({{"GachaResult": {{"GachaResultItems": [{{"UserGeneralItem": {{"Type": {0}, "Id": "{1}",
                "Count": 1}}, "Rarity": {2}, "IsAlreadyOwned": {3}}}]}}}})",
                   test.type, test.id, test.rarity, test.owned ? "true" : "false"));
        AppGameSceneManager::I()->Push<GachaEmissionScene>(Value(param));
        ASSERT_TRUE(RunUntil([] {
            const auto emission = TopScreen().As<GachaEmissionScene>();
            return emission && emission->State() == GachaEmissionScene::EmissionState::ShowItem;
        })) << test.what;
        const Handle<UIGachaEmission> window = TopScreen().As<GachaEmissionScene>()->Emission();
        EXPECT_EQ(window->IsMedalRootShown(), test.medalRoot) << test.what;
        if (test.medalRoot)
            EXPECT_EQ(window->ShownMedal(), test.medal) << test.what;
        ASSERT_TRUE(window->NameFrameInUse()) << test.what;
        EXPECT_EQ(window->NameFrameInUse()->ShownStars(), test.rarity) << test.what;
        EXPECT_EQ(window->NameFrameInUse()->IsNewBadgeShown(), !test.owned) << test.what;
        EXPECT_EQ(window->NameFrameInUse()->ItemName(), test.type == 15 ? "Guard\nArin" : "Lance") << test.what;
        EXPECT_EQ(window->VelkNameText(), test.type == 15 ? "ARIN2" : "") << test.what;
        AppGameSceneManager::I()->Dispatch(GachaScene::Event::GoNextStep);
        ASSERT_TRUE(RunUntil([] { return !TopScreen().Is<GachaEmissionScene>(); })) << test.what;
    }
}

// A drawn weapon moves as the last fade brings it in: its loop, or at high rarity its own clip first, plays from the
// fade's start; a plain weapon's name frame waits for the fade's end.
TEST(UIGachaEmissionTest, TheWeaponMovesAsTheLastFadeBringsItIn) {
    LoadTexts();
    StartScreens();
    SignIn("drawer");
    Store<WeaponModel>(R"({"WeaponId": 7, "Name": "Lance", "WeaponType": 3})");
    Store<UserWeaponModel>(R"({"UserId": "drawer", "UserWeaponId": "w1", "WeaponId": 7})");
    const struct {
        int rarity;
        const char* clip;
    } cases[] = {{2, "emission_loop_weapon"}, {4, "emission_highrare_weapon"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("rarity {0}", test.rarity));
        const Handle<UIGachaEmission> window =
            OpenEmission(Format(R"({{"GachaResult": {{"GachaResultItems": [{{"UserGeneralItem": {{"Type": 1, "Id": "w1",
                "Count": 1}}, "Rarity": {0}, "IsAlreadyOwned": false}}]}}}})",
                                test.rarity));
        ASSERT_TRUE(window);
        const Handle<SimpleAnimationController> ui = window->GetComponent<SimpleAnimationController>();
        const Handle<Transform> weapon = TransformExtension::FindChildByName(window->GetSceneObject(), "Weapon");
        ASSERT_TRUE(ui && weapon);
        const Handle<SimpleAnimationController> moves =
            weapon->GetSceneObject()->GetComponent<SimpleAnimationController>();
        ASSERT_TRUE(moves);
        ASSERT_TRUE(RunUntil([&] { return ui->IsPlaying("emission_fadein_on_last"); }));
        EXPECT_TRUE(moves->IsPlaying(test.clip)) << "the weapon moves from the fade's start";
        if (test.rarity < 4)
            EXPECT_NE(TopScreen().As<GachaEmissionScene>()->State(), GachaEmissionScene::EmissionState::ShowItem)
                << "its name frame waits for the fade";
        ASSERT_TRUE(RunUntil([] {
            return TopScreen().As<GachaEmissionScene>()->State() == GachaEmissionScene::EmissionState::ShowItem;
        }));
        AppGameSceneManager::I()->Dispatch(GachaScene::Event::GoNextStep);
        ASSERT_TRUE(RunUntil([] { return !TopScreen().Is<GachaEmissionScene>(); }));
    }
}

// A drawn accessory waits for its large icon: the last fade brings in the icon itself, never an empty picture.
TEST(UIGachaEmissionTest, AnAccessoryShowsOnceItsLargeIconHasLoaded) {
    const auto assets = StartAssets();
    LoadTexts();
    StartScreens();
    SignIn("drawer");
    Store<AccessoryModel>(R"({"AccessoryId": 1, "Name": "Thorn Charm"})");
    Store<UserAccessoryModel>(R"({"UserId": "drawer", "UserAccessoryId": "a1", "AccessoryId": 1})");
    const Handle<UIGachaEmission> window = OpenEmission(R"({"GachaResult": {"GachaResultItems": [{"UserGeneralItem":
        {"Type": 2, "Id": "a1", "Count": 1}, "Rarity": 2, "IsAlreadyOwned": false}]}})");
    ASSERT_TRUE(window);
    const Handle<SimpleAnimationController> ui = window->GetComponent<SimpleAnimationController>();
    ASSERT_TRUE(ui);
    ASSERT_TRUE(RunUntil([&] { return ui->IsPlaying("emission_fadein_on_last"); }));
    EXPECT_TRUE(window->AccessoryTexture()) << "the icon is there as the fade begins";
    ASSERT_TRUE(RunUntil(
        [] { return TopScreen().As<GachaEmissionScene>()->State() == GachaEmissionScene::EmissionState::ShowItem; }));
    EXPECT_EQ(window->NameFrameInUse()->ItemName(), "Thorn Charm");
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::GoNextStep);
    ASSERT_TRUE(RunUntil([] { return !TopScreen().Is<GachaEmissionScene>(); }));
}

/// A veteran at the gacha top, whose draws are then presented.
struct GachaPresentationTest : testing::Test {
    GachaPresentationTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        userId = SignInNewPlayer();
        top = PushScreen<GachaTopScene>();
        SettleScreensAndNetwork();
    }

    /// The server keeps a tutorial draw only for an account whose tutorial draw is still to come, as a new player's.
    void MakeTutorialDrawDue() {
        server.ChangeStoredAccount(userId, [](DevServer::Json& account) { account["tutorialGachaDue"] = true; });
    }

    /// A draw confirmed, its results closed.
    void Draw(bool ten) {
        if (ten)
            top->ViewModel()->Click10TimesGacha();
        else
            top->ViewModel()->ClickSingleGacha();
        SettleScreens();
        TopScreen().As<GachaConfirmScene>()->ViewModel()->ClickOk();
        SettleScreensAndNetwork();
        RunSeconds(1);
        PressKey(Engine::Key::Escape);
        RunSeconds(1);
        SettleScreensAndNetwork();
        RunSeconds(1);
    }

    /// As the in-game root answers "PLAY_GACHA", which these screens have no root for.
    void Present() {
        ASSERT_TRUE(TopScreen().Is<GachaTopScene>());
        EXPECT_FALSE(AppGameSceneManager::I()->Dispatch(GameCommonScene::PLAY_GACHA, Value(GachaLot::LastDraw())))
            << "the top lets it go on";
        AppGameSceneManager::I()->Push<GachaScene>(Value(GachaLot::LastDraw()));
        ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaPreProductionScene>(); }));
    }

    int Stacked(const TypeInfo& type) const {
        int count = 0;
        for (int depth = 0; const auto scene = AppGameSceneManager::I()->PeekScene(depth); ++depth)
            count += scene->GetTypeInfo().IsA(type) ? 1 : 0;
        return count;
    }

    TestServer server;
    std::string userId;
    OffScreen screen;
    Handle<GachaTopScene> top;
};

// The opening flies one trail per item at 36-degree steps; taps move each emission on only once the item is shown,
// the result stage follows the last, and back at the gacha the list is fetched again.
TEST_F(GachaPresentationTest, TheOpeningEachEmissionAndTheResultStageLeadBackToTheGacha) {
    Draw(true);
    Present();
    const auto opening = TopScreen().As<GachaPreProductionScene>();
    ASSERT_TRUE(opening);
    ASSERT_TRUE(RunUntil([&] { return !opening || !opening->EmissionTypes().empty(); }));
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->EmissionTypes().size(), 10u);
    EXPECT_FLOAT_EQ(GachaPreProductionScene::TrailAngle(0), 36);
    EXPECT_FLOAT_EQ(GachaPreProductionScene::TrailAngle(9), 360);
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaEmissionScene>(); }, 20));
    int taps = 0;
    while (!TopScreen().Is<GachaResultScene>() && taps < 200) {
        AppGameSceneManager::I()->Dispatch(GachaScene::Event::OnClickGachaBG);
        RunSeconds(0.5);
        ++taps;
    }
    ASSERT_TRUE(TopScreen().Is<GachaResultScene>());
    screen.Screenshot("gacha-presentation-result");
    AppGameSceneManager::I()->Dispatch(GachaResultScene::Event::BackToGachaTop);
    RunSeconds(1);
    SettleScreensAndNetwork();
    RunSeconds(1);
    EXPECT_TRUE(TopScreen().Is<GachaTopScene>());
    EXPECT_EQ(server.Requests("/api/gacha/info").size(), 3u);
}

// The fault: a second tap while the opening fades out for the first found the screen already fading out, which calls
// back at once, so the opening ended there, under a screen not yet dark, and again when the first fade ended. It ends
// once, when the screen is black, and gives its book effect back once.
TEST_F(GachaPresentationTest, TwoTapsOnTheOpeningEndItOnceTheScreenBlack) {
    const Handle<ResourceManager> assets = StartAssets();
    LoadPlainEffects({"ef_ui_exgauge_trail", "ef_ui_exgauge_activate", "ef_ui_result_victory", "ef_ui_itemget_rare"},
                     5);
    Draw(false);
    Present();
    const auto opening = TopScreen().As<GachaPreProductionScene>();
    const auto mover = [] {
        const Handle<Scene> gacha = Scene::Find(GachaPreProductionScene::GACHA_SCENE_NAME);
        for (const Handle<SceneObject>& root : gacha ? gacha->Roots() : std::vector<Handle<SceneObject>>())
            if (root->Name() == GachaPreProductionScene::BOOK)
                return TransformExtension::FindChildByName(root, GachaPreProductionScene::BOOK_MOVE);
        return Handle<Transform>();
    };
    ASSERT_TRUE(RunUntil([&] { return !opening || (mover() && mover()->ChildCount() > 0); }, 10));
    ASSERT_TRUE(opening) << "the book effect plays before the opening ends";
    const Handle<SceneObject> book = mover()->GetChild(0)->GetSceneObject();
    const Handle<EffectHandler> effect = book->GetComponent<EffectHandler>();
    ASSERT_TRUE(effect);
    EXPECT_EQ(book->Layer(), LayerDefine::Movie);
    EXPECT_EQ(book->GetTransform()->LocalPosition(), Vector3::Zero());
    int released = 0;
    effect->OnRelease.Add([&released] { ++released; });

    const Handle<UIFade> fade = UIManager::I()->Fade();
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::OnClickGachaBG);
    RunFrames(2);
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::OnClickGachaBG);
    EXPECT_FALSE(opening->IsFinished()) << "the second tap changes nothing";
    ASSERT_TRUE(RunUntil([&] { return !opening || opening->IsFinished(); }, 5));
    EXPECT_FLOAT_EQ(fade->FadeAlpha(), 1) << "it ends when its black fade does";
    EXPECT_EQ(released, 1);
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaEmissionScene>(); }, 20));
    RunFrames(10);
    EXPECT_EQ(Stacked(TypeOf<GachaEmissionScene>()), 1);
    EXPECT_EQ(Stacked(TypeOf<GachaPreProductionScene>()), 0);
    EXPECT_EQ(released, 1);
}

// The opening looks through the gacha scene's camera and lifts the graphics onto its layer while it plays; once it
// has ended the main camera and the layer are as they were.
TEST_F(GachaPresentationTest, TheOpeningGivesBackTheMainCameraAndTheGraphicsLayer) {
    const Handle<ResourceManager> assets = StartAssets();
    SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    const Handle<Engine::Camera> before = SceneObject::Create("Main")->AddComponent<Engine::Camera>();
    CameraManager::I()->SetMainCamera(before);
    const Handle<GraphicsManager> graphics =
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
    ASSERT_TRUE(graphics);
    Draw(false);
    Present();
    ASSERT_TRUE(
        RunUntil([&] { return TopScreen().Is<GachaEmissionScene>() || CameraManager::I()->MainCamera() != before; }));
    EXPECT_EQ(CameraManager::I()->MainCamera()->GetSceneObject()->Name(), GachaPreProductionScene::GACHA_CAMERA);
    EXPECT_EQ(graphics->GetSceneObject()->Layer(), GachaPreProductionScene::GACHA_GRAPHICS_LAYER);
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaEmissionScene>(); }, 20));
    RunFrames(2);
    EXPECT_EQ(CameraManager::I()->MainCamera(), before);
    EXPECT_EQ(graphics->GetSceneObject()->Layer(), 0);
    EXPECT_FALSE(Scene::Find(GachaPreProductionScene::GACHA_SCENE_NAME)) << "the gacha scene is unloaded";
}

// A stage without its book leaves the book effect out: nothing plays it, and the opening still ends into the emission.
TEST_F(GachaPresentationTest, AStageWithoutItsBookPlaysNoBookEffect) {
    const Handle<ResourceManager> assets = StartAssets();
    LoadPlainEffects({"ef_ui_exgauge_trail", "ef_ui_exgauge_activate", "ef_ui_result_victory", "ef_ui_itemget_rare"},
                     5);
    Draw(false);
    Present();
    Handle<SceneObject> book;
    ASSERT_TRUE(RunUntil([&] {
        const Handle<Scene> gacha = Scene::Find(GachaPreProductionScene::GACHA_SCENE_NAME);
        for (const Handle<SceneObject>& root : gacha ? gacha->Roots() : std::vector<Handle<SceneObject>>())
            if (root->Name() == GachaPreProductionScene::BOOK)
                book = root;
        return static_cast<bool>(book);
    }));
    Destroy(book);
    int played = 0;
    for (int frames = 0; !TopScreen().Is<GachaEmissionScene>() && frames < 1200; ++frames) {
        RunFrames(1);
        for (const Handle<EffectHandler>& effect : World::FindComponents<EffectHandler>())
            played += effect->IsPlaying() && effect->GetSceneObject()->Layer() == LayerDefine::Movie ? 1 : 0;
    }
    EXPECT_TRUE(TopScreen().Is<GachaEmissionScene>());
    EXPECT_EQ(played, 0) << "no book effect was played";
}

// An item of a kind that the emission does not show (here a material and an item without its content) is passed over
// at once, which the log tells, and the emission goes on to the next; one that is last ends the emission.
TEST_F(GachaPresentationTest, TheEmissionPassesOverAKindItDoesNotShow) {
    const Ptr<UserCharacterModel> held = *Database::I().UserCharacters().begin();
    // The held character's master records, which this screen test does not download.
    const int32_t kind = held->PlayableCharacterId;
    Store<CharacterProfileModel>(Format(R"({{"CharacterProfileId": {0}, "Name": "Rider {0}"}})", kind));
    Store<CharacterModel>(
        Format(R"({{"CharacterId": {0}, "Name": "Scout・Rider {0}", "CharacterProfileId": {0}, "IconId": 1}})", kind));
    Store<PlayableCharacterModel>(Format(R"({{"PlayableCharacterId": {0}, "CharacterId": {0}, "Rarity": 3}})", kind));
    ExpectWarning("is of a kind that the emission does not show");
    const auto param = Make<GachaSceneParam>();
    const auto answer = Make<GachaLotResponse>();
    answer->GachaResult = Record<GachaResultModel>(Format(R"({{"GachaResultItems": [
        {{"UserGeneralItem": {{"Type": 10, "Id": "m-1"}}, "Rarity": 1}},
        {{"UserGeneralItem": {{"Type": 15, "Id": "{0}"}}, "Rarity": 3}},
        {{"Rarity": 2}}]}})",
                                                          std::string(held->UserCharacterId)));
    param->response = answer;
    AppGameSceneManager::I()->Push<GachaEmissionScene>(Value(param));
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaEmissionScene>(); }));
    const auto emission = TopScreen().As<GachaEmissionScene>();
    int index = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (emission)
                index = emission->CurrentIndex();
            return !emission || emission->State() == GachaEmissionScene::EmissionState::ShowItem;
        },
        20));
    ASSERT_TRUE(emission) << "ended at " << index;
    EXPECT_EQ(emission->CurrentIndex(), 1) << "the material was passed over";
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::GoNextStep);
    ASSERT_TRUE(RunUntil([&] { return !emission; }, 20)) << "the last item, not shown, ends the emission";
}

// A drawn character's performance begins once its model is loaded; it stands in it playing the loop of its kind,
// weapon type and body shape, named as the emission's assets are; the loop goes with the character when the next
// item comes.
TEST_F(GachaPresentationTest, ADrawnCharacterIsLoadedBeforeItsPerformanceAndPlaysTheLoopOfItsKind) {
    const Handle<ResourceManager> assets = StartAssets();
    using enum FixedDataType;
    LoadMasterData({PlayableCharacter, Character, CharacterProfile, Weapon});
    const Ptr<UserCharacterModel> held = *Database::I().UserCharacters().begin();
    const Ptr<PlayableCharacterModel> playable = held->PlayableCharacter();
    ASSERT_TRUE(playable && playable->Character() && playable->Character()->CharacterProfile());
    const auto param = Make<GachaSceneParam>();
    const auto answer = Make<GachaLotResponse>();
    answer->GachaResult = Record<GachaResultModel>(Format(R"({{"GachaResultItems": [
        {{"UserGeneralItem": {{"Type": 15, "Id": "{0}"}}, "Rarity": 2, "IsAlreadyOwned": true}},
        {{"UserGeneralItem": {{"Type": 15, "Id": "{0}"}}, "Rarity": 2, "IsAlreadyOwned": true}}]}})",
                                                          std::string(held->UserCharacterId)));
    param->response = answer;
    AppGameSceneManager::I()->Push<GachaEmissionScene>(Value(param));
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaEmissionScene>(); }));
    const auto emission = TopScreen().As<GachaEmissionScene>();
    bool performedBeforeLoaded = false;
    ASSERT_TRUE(RunUntil([&] {
        if (!emission)
            return true;
        const Handle<UIGachaEmission>& shown = emission->Emission();
        if (emission->State() != GachaEmissionScene::EmissionState::Loading && !(shown && shown->ShownCharacter()))
            performedBeforeLoaded = true;
        return shown && shown->IsLooping();
    }));
    ASSERT_TRUE(emission);
    EXPECT_FALSE(performedBeforeLoaded) << "the performance waits for the character's model";
    const Handle<UIGachaEmission> window = emission->Emission();
    ASSERT_TRUE(window->LoopClip());
    ASSERT_TRUE(window->LoopMotion());
    EXPECT_EQ(window->LoopMotion()->Name(),
              GachaEmissionFilePath::GetCharacterLoopMotionName(*playable, *playable->Character()->CharacterProfile()));
    EXPECT_TRUE(window->LoopClip()->IsLooping());
    ASSERT_TRUE(RunUntil([&] { return emission->State() == GachaEmissionScene::EmissionState::ShowItem; }));
    // An asset that nothing holds any more, as the last item's models are once they are destroyed.
    constexpr const char* unheld = "UI/New/Friend/UIFriendList_New";
    ASSERT_TRUE(Resources::Load<Object>(unheld));
    ASSERT_TRUE(Resources::Store().FindLoaded(unheld, TypeOf<Object>()));
    const Ptr<GachaResultItemModel> first = window->CurrentSet().ResultItemModel;
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::GoNextStep);
    ASSERT_TRUE(RunUntil([&] { return !emission || window->CurrentSet().ResultItemModel != first; }));
    ASSERT_TRUE(emission);
    EXPECT_FALSE(Resources::Store().FindLoaded(unheld, TypeOf<Object>())) << "let go before the next item";
    EXPECT_FALSE(window->IsLooping() && window->ShownCharacter() == nullptr) << "no loop without its character";
    ASSERT_TRUE(RunUntil([&] { return !emission || window->IsLooping(); }));
    EXPECT_TRUE(window->IsLooping()) << "the next character loops in turn";
}

// A high-rarity character's cut-in loads the camera cuts of its kind and moves the renderer's camera to each cut, from
// the ground it stands on, as the cut's clip calls for them; a cut past the last is ignored, and the renderer's own
// framing comes back for the appearance. Its name frame's stars take the picture of its rarity, and the weapon in
// its hand is scaled for its body shape.
TEST_F(GachaPresentationTest, AHighRarityCharacterCutsBetweenTheCamerasOfItsKind) {
    const Handle<ResourceManager> assets = StartAssets();
    using enum FixedDataType;
    LoadMasterData({PlayableCharacter, Character, CharacterProfile, Weapon});
    const Ptr<UserCharacterModel> held = *Database::I().UserCharacters().begin();
    const Ptr<PlayableCharacterModel> playable = held->PlayableCharacter();
    const Ptr<CharacterProfileModel> profile = playable->Character()->CharacterProfile();
    const auto param = Make<GachaSceneParam>();
    const auto answer = Make<GachaLotResponse>();
    answer->GachaResult = Record<GachaResultModel>(Format(R"({{"GachaResultItems": [
        {{"UserGeneralItem": {{"Type": 15, "Id": "{0}"}}, "Rarity": 4, "IsAlreadyOwned": false}}]}})",
                                                          std::string(held->UserCharacterId)));
    param->response = answer;
    AppGameSceneManager::I()->Push<GachaEmissionScene>(Value(param));
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaEmissionScene>(); }));
    const auto emission = TopScreen().As<GachaEmissionScene>();
    ASSERT_TRUE(
        RunUntil([&] { return !emission || (emission->Emission() && emission->Emission()->CameraCutConfig()); }));
    ASSERT_TRUE(emission);
    const Handle<UIGachaEmission> window = emission->Emission();
    const Ptr<GachaCameraCutTypeConfig> cuts = window->CameraCutConfig();
    EXPECT_EQ(cuts->Name(), GachaEmissionFilePath::GetCutPerformanceConfigName(*playable, *profile));
    ASSERT_EQ(cuts->Params.size(), 3u);
    const Handle<Camera> camera = window->GetComponentInChildren<UIModelRenderer>()->GetCamera();
    ASSERT_TRUE(camera);
    const auto atCut = [&](std::size_t index) {
        return window->ShownCharacter() &&
               IsNear(camera->GetTransform()->Position(),
                      window->ShownCharacter()->GetTransform()->Position() + cuts->Params[index].Position);
    };
    bool sawFirst = false;
    ASSERT_TRUE(RunUntil([&] {
        sawFirst = sawFirst || atCut(0);
        return atCut(1);
    })) << "the clip calls for the second cut";
    EXPECT_TRUE(sawFirst) << "the first cut came before";
    EXPECT_FALSE(camera->orthographic) << "the cuts look through a lens";
    EXPECT_TRUE(IsNear(camera->GetTransform()->EulerAngles(), cuts->Params[1].EularAngle, 0.05f));
    const Vector3 before = camera->GetTransform()->Position();
    window->SetCamera(static_cast<int32_t>(cuts->Params.size()));
    EXPECT_EQ(camera->GetTransform()->Position(), before) << "no such cut: the camera stays";
    ASSERT_TRUE(
        RunUntil([&] { return !emission || emission->State() == GachaEmissionScene::EmissionState::ShowItem; }));
    ASSERT_TRUE(emission);
    EXPECT_TRUE(camera->orthographic) << "the appearance is framed by the renderer again";
    for (std::size_t index = 0; index < cuts->Params.size(); ++index)
        EXPECT_FALSE(atCut(index)) << index;

    ASSERT_TRUE(window->NameFrameInUse());
    const Ptr<Sprite> gold = Resources::Load<Sprite>("UI/Art/EmissionStarGold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(window->NameFrameInUse()->StarSprite(0), gold) << "four stars are gold";
    EXPECT_EQ(window->NameFrameInUse()->StarSprite(3), gold);
    const Ptr<WeaponModel> weapon = UIGachaEmission::SampleWeaponOf(*playable);
    ASSERT_TRUE(weapon);
    const Handle<Transform> inHand = TransformExtension::FindChildByName(window->ShownCharacter()->GetTransform(),
                                                                         Format("wep_{0:D7}", weapon->ModelId));
    ASSERT_TRUE(inHand) << "the character holds its weapon";
    ASSERT_FALSE(IsNear(window->WeaponScaleOf(profile->BodyShape), Vector3::One())) << "the sample scales differ";
    EXPECT_TRUE(IsNear(inHand->LocalScale(), window->WeaponScaleOf(profile->BodyShape)));
}

// A skip in the opening goes to the result stage after a black fade; the emission never opens. Drawing again from
// there asks the gacha top, which draws and presents the new answer.
TEST_F(GachaPresentationTest, ASkipGoesToTheResultAndDrawingAgainPresentsTheNewAnswer) {
    Draw(false);
    Present();
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::ExecuteGachaSkip);
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::ExecuteGachaSkip);
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaResultScene>(); }, 20));
    SettleScreens();
    EXPECT_EQ(Stacked(TypeOf<GachaEmissionScene>()), 0);
    EXPECT_EQ(Stacked(TypeOf<GachaScene>()), 0);
    const Ptr<Object> presented = GachaLot::LastDraw();
    AppGameSceneManager::I()->Dispatch(GachaResultScene::Event::OnClickDrawAgainButton);
    ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<GachaPreProductionScene>(); }));
    EXPECT_EQ(server.Requests("/api/gacha/lot").size(), 2u);
    EXPECT_NE(GachaLot::LastDraw(), presented);
    EXPECT_EQ(Stacked(TypeOf<GachaResultScene>()), 0) << "the result stage gave way to the new presentation";
    EXPECT_TRUE(AppGameSceneManager::I()->PeekScene(2).Is<GachaTopScene>());
}

// The gacha's top keeps the town's camera off; the result stage stands over the town in view, and back at the top it is
// off again.
TEST_F(GachaPresentationTest, TheResultStageShowsTheTownThatTheTopKeepsOff) {
    SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    const Handle<Engine::Camera> town = SceneObject::Create("Main")->AddComponent<Engine::Camera>();
    CameraManager::I()->SetMainCamera(town);
    Draw(false);
    EXPECT_FALSE(town->IsEnabled()) << "under the top";
    Present();
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::ExecuteGachaSkip);
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaResultScene>(); }, 20));
    SettleScreens();
    EXPECT_EQ(CameraManager::I()->MainCamera(), town);
    EXPECT_TRUE(town->IsEnabled()) << "the result stage shows the town";
    AppGameSceneManager::I()->Dispatch(GachaResultScene::Event::BackToGachaTop);
    RunSeconds(1);
    SettleScreensAndNetwork();
    RunSeconds(1);
    ASSERT_TRUE(TopScreen().Is<GachaTopScene>());
    EXPECT_FALSE(town->IsEnabled()) << "the top again";
}

// During a tutorial map event the top lists the tutorial's gacha and draws it for nothing; its result stage offers to
// keep the draw or draw again in place of the way back and home. Drawing again presents the new answer; keeping it
// names the map event and credits the last draw's characters once.
TEST_F(GachaPresentationTest, ATutorialDrawIsDrawnAgainForNothingAndKeptOnce) {
    MakeTutorialDrawDue();
    top->Complete();
    SettleScreens();
    constexpr std::uint64_t MAP_EVENT = 90010001;
    GameManager::I()->SetTutorialMapEventId(MAP_EVENT);
    server.ForgetRequests();
    top = PushScreen<GachaTopScene>();
    SettleScreensAndNetwork();
    ASSERT_TRUE(TopScreen().Is<GachaTopScene>());
    EXPECT_EQ(server.Requests("/api/tutorial/gacha-info").size(), 1u);
    EXPECT_EQ(server.Requests("/api/gacha/info").size(), 0u);
    ASSERT_TRUE(top->ViewModel()) << "the tutorial's gacha is listed";
    const int32_t orbs = UserManager::I()->My()->CurrentGold()->Gold;
    const int32_t held = Database::I().UserCharacters().Count();

    Draw(true);
    Present();
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::ExecuteGachaSkip);
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaResultScene>(); }, 20));
    SettleScreens();
    EXPECT_TRUE(FindUI("Buttons/Reflect")->IsActiveInHierarchy());
    EXPECT_TRUE(FindUI("Buttons/DrawAgain")->IsActiveInHierarchy()) << "a tutorial's draw may always be drawn again";
    EXPECT_FALSE(FindUI("Buttons/Back")) << "the way back waits until the draw is kept";
    EXPECT_FALSE(FindUI("Buttons/Home"));
    screen.Screenshot("gacha-presentation-tutorial-result");

    Tap(FindUI("Buttons/DrawAgain"));
    ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<GachaPreProductionScene>(); }));
    EXPECT_EQ(server.Requests("/api/tutorial/gacha-lot").size(), 2u);
    EXPECT_EQ(server.Requests("/api/gacha/lot").size(), 0u);
    EXPECT_EQ(UserManager::I()->My()->CurrentGold()->Gold, orbs) << "the tutorial's draws cost nothing";
    EXPECT_EQ(Database::I().UserCharacters().Count(), held) << "nor credit anything until one is kept";
    AppGameSceneManager::I()->Dispatch(GachaScene::Event::ExecuteGachaSkip);
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaResultScene>(); }, 20));
    SettleScreens();

    Tap(FindUI("Buttons/Reflect"));
    ASSERT_TRUE(RunUntilInRealTime(
        [] { return bool(FindUIText("この結果で確定しますか？")) || bool(FindUIText("Keep this result?")); }));
    SettleScreens();
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<GachaTopScene>(); }));
    SettleScreensAndNetwork();
    const auto reflects = server.Requests("/api/tutorial/gacha-reflect");
    ASSERT_EQ(reflects.size(), 1u);
    EXPECT_EQ(DevServer::Json::from_msgpack(reflects[0].body).value("mapEventId", std::uint64_t{0}), MAP_EVENT);
    const auto last = GachaLot::LastDraw().As<GachaSceneParam>();
    ASSERT_TRUE(last && last->response && last->response->GetGachaResult());
    for (const Ptr<GachaResultItemModel>& item : last->response->GetGachaResult()->GachaResultItems) {
        if (item->UserGeneralItem->Type != GeneralItemType::PlayableCharacter)
            continue;
        const int64_t kind = std::stoll(std::string(item->UserGeneralItem->Id));
        bool found = false;
        for (const Ptr<UserCharacterModel>& character : Database::I().UserCharacters())
            found = found || character->PlayableCharacterId == kind;
        EXPECT_TRUE(found) << "character " << kind << " of the kept draw is held";
    }
    GameManager::I()->SetTutorialMapEventId(0);
}

// The fault: a tutorial's draw names its characters by kind, as none is the player's before the draw is kept, and the
// emission found no record for them and passed every one over. Each drawn character is shown, by its kind.
TEST_F(GachaPresentationTest, ATutorialDrawShowsEachCharacterThatIsNotThePlayersYet) {
    MakeTutorialDrawDue();
    top->Complete();
    SettleScreens();
    GameManager::I()->SetTutorialMapEventId(90010001);
    top = PushScreen<GachaTopScene>();
    SettleScreensAndNetwork();
    Draw(true);
    const auto last = GachaLot::LastDraw().As<GachaSceneParam>();
    ASSERT_TRUE(last && last->response && last->response->GetGachaResult());
    std::vector<int32_t> drawn;
    for (const Ptr<GachaResultItemModel>& item : last->response->GetGachaResult()->GachaResultItems)
        if (item->UserGeneralItem->Type == GeneralItemType::PlayableCharacter)
            drawn.push_back(std::stoi(std::string(item->UserGeneralItem->Id)));
    ASSERT_FALSE(drawn.empty()) << "the sample tutorial draw holds characters";
    // The master records that the client downloads at boot, which this screen test has none of.
    for (const int32_t kind : drawn) {
        Store<CharacterProfileModel>(Format(R"({{"CharacterProfileId": {0}, "Name": "Rider {0}"}})", kind));
        Store<CharacterModel>(Format(
            R"({{"CharacterId": {0}, "Name": "Scout・Rider {0}", "CharacterProfileId": {0}, "IconId": 1}})", kind));
        Store<PlayableCharacterModel>(
            Format(R"({{"PlayableCharacterId": {0}, "CharacterId": {0}, "Rarity": 2}})", kind));
    }

    Present();
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<GachaEmissionScene>(); }, 20));
    std::vector<int32_t> shown;
    Ptr<GachaResultItemModel> seen;
    for (int taps = 0; !TopScreen().Is<GachaResultScene>() && taps < 400; ++taps) {
        if (const auto emission = TopScreen().As<GachaEmissionScene>();
            emission && emission->Emission() && emission->State() == GachaEmissionScene::EmissionState::ShowItem) {
            const auto& set = emission->Emission()->CurrentSet();
            if (set.IsValid && set.ResultItemModel != seen && set.PlayableCharacterModel) {
                seen = set.ResultItemModel;
                shown.push_back(set.PlayableCharacterModel->PlayableCharacterId);
            }
        }
        AppGameSceneManager::I()->Dispatch(GachaScene::Event::OnClickGachaBG);
        RunSeconds(0.25);
    }
    ASSERT_TRUE(TopScreen().Is<GachaResultScene>());
    EXPECT_EQ(shown, drawn);
    GameManager::I()->SetTutorialMapEventId(0);
}

} // namespace
} // namespace Velk
