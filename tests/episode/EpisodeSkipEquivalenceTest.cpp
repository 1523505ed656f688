#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "assets/AssetPath.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterEnums.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/post/PostEffect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "episode/EpisodeAssetName.h"
#include "episode/EpisodeResource.h"
#include "episode/EpisodeScene.h"
#include "episode/commands/CameraPlacementCommands.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/commands/CastMovementCommands.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/SoundCommands.h"
#include "episode/script/EpisodeScriptUnpacker.h"
#include "episode/stage/EpisodeGraphicsController.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "episode/stage/EpisodeStageSets.h"
#include "episode/ui/EpisodeTalkView.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeCharaEmoteIcon.h"
#include "episode/ui/UIEpisodeLayeredRenderer.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/UIEpisodeFieldTitle.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/camera/CameraBehaviour.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/PostEffects.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/field/FieldMusicStates.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/EpisodeStage.h"
#include "support/game/MainCamera.h"
#include "support/game/SampleEnemyGround.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The sample tour: its 3D part, and the 2D talk that the 3D part chains, each played on its own here.
constexpr const char* TOUR = "4_900_001_001";
constexpr const char* TOUR_TALK = "4_900_001_002";
/// The sample crossing, whose talk moves to the jetty's scene and then to the scrolling river's.
constexpr const char* CROSSING = "4_900_001_007";
constexpr const char* JETTY = "00000000001_ep_001";
constexpr const char* RIVER = "00000000001_ep_002";

/// Where a member of the cast or a prop stands on the ground, to a hundredth, which way it faces, whether it shows,
/// what its right hand holds and the face it wears.
struct CastState {
    bool there = false;
    /// Across the ground; the height is only whether it stands on the ground, as a member that has moved under its
    /// movement controller stands the controller's skin above it.
    Vector2 place;
    bool grounded = false;
    Vector3 forward;
    bool visible = false;
    std::string rightHand;
    CharacterFaceType face = CharacterFaceType::None;

    bool operator==(const CastState&) const = default;
};

/// What an episode leaves on the stage once every command is complete, as the screen's closing lets the commands
/// exit.
struct StageState {
    /// The tour's ferryman and rider, and its lantern.
    CastState ferryman;
    CastState rider;
    CastState lantern;
    bool fieldTitle = false;
    bool emote = false;
    float layeredAlpha = 0;
    bool frontLayer = false;
    bool backLayer = false;
    bool mainCamera = false;
    CameraBehaviourType camera = CameraBehaviourType::Follow;
    /// Where the camera's behaviour places the main camera and where it looks, to a hundredth.
    Vector3 cameraPosition;
    Vector3 cameraForward;
    /// The 2D talk view's sepia; none on the 3D screen.
    std::optional<float> sepia;
    /// The field music's states from the top, each with its music; none without a sound manager.
    std::vector<std::pair<FieldMusicPlayer::States, int32_t>> fieldMusic;
    /// The location registered with the 3D talk: its name, where it stands to a hundredth, and the layout; an empty
    /// name without one.
    std::string location;
    Vector3 locationPosition;
    Episode::AvaterLayoutType layout = Episode::AvaterLayoutType::Solo;
    /// Once the episode has ended: the active scene, whether the map's scene shows, and the episode scenes still
    /// loaded.
    std::string activeScene;
    bool mapShown = false;
    std::vector<std::string> episodeScenes;

    bool operator==(const StageState&) const = default;
};

std::string Print(Vector3 value) {
    std::ostringstream out;
    out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const CastState& cast) {
    if (!cast.there)
        return out << "{none}";
    return out << "{at (" << cast.place.x << ", " << cast.place.y << ")" << (cast.grounded ? "" : " off the ground")
               << " facing " << Print(cast.forward) << (cast.visible ? "" : " hidden") << ", holding '"
               << cast.rightHand << "', face " << EnumName(cast.face) << "}";
}

std::ostream& operator<<(std::ostream& out, const StageState& state) {
    return out << "{ferryman " << state.ferryman << ", rider " << state.rider << ", lantern " << state.lantern
               << ", field title " << state.fieldTitle << ", emote " << state.emote << ", layered alpha "
               << state.layeredAlpha << " front " << state.frontLayer << " back " << state.backLayer << ", main camera "
               << state.mainCamera << ", camera " << EnumName(state.camera) << " at " << Print(state.cameraPosition)
               << " looking " << Print(state.cameraForward) << ", sepia "
               << (state.sepia ? std::to_string(*state.sepia) : std::string("none")) << ", field music";
    for (const auto& [fieldState, bgm] : state.fieldMusic)
        out << " " << EnumName(fieldState) << ":" << bgm;
    out << ", location '" << state.location << "' at " << Print(state.locationPosition) << " " << EnumName(state.layout)
        << ", then scene '" << state.activeScene << "'" << (state.mapShown ? " with the map shown" : "")
        << ", episode scenes";
    for (const std::string& scene : state.episodeScenes)
        out << " " << scene;
    return out << "}";
}

Vector3 Hundredths(Vector3 value) {
    const auto round = [](float x) { return std::round(x * 100) / 100 + 0.0f; };
    return {round(value.x), round(value.y), round(value.z)};
}

bool IsActive(const Handle<Component>& component) {
    return component && component->GetSceneObject()->IsActiveInHierarchy();
}

/// The sepia filter's progress on the talk view's profile, 0 while the filter is off.
std::optional<float> SepiaOf(const Handle<EpisodeTalkView>& view) {
    const Handle<EpisodeGraphicsController> graphics = view ? view->Graphics() : nullptr;
    const Ptr<PostProcessProfile> profile = graphics ? graphics->EffectProfile() : nullptr;
    if (!profile)
        return std::nullopt;
    const Ptr<VelkSepiaFilter> sepia = profile->GetSetting<VelkSepiaFilter>();
    return sepia && sepia->active ? sepia->progress : 0.0f;
}

/// Shown: its object active and its renderer visible.
CastState PlaceOf(const Handle<SceneObject>& object, const Ptr<CharacterRenderer>& renderer) {
    CastState cast;
    if (!object)
        return cast;
    cast.there = true;
    const Vector3 position = Hundredths(object->GetTransform()->Position());
    cast.place = {position.x, position.z};
    cast.grounded = std::abs(position.y) < 0.1f;
    cast.forward = Hundredths(object->GetTransform()->Forward());
    cast.visible = object->IsActiveInHierarchy() && renderer && renderer->IsVisible();
    return cast;
}

CastState HumanOf(const Ptr<EpisodeResource>& resource, int32_t charaId) {
    const Handle<Character> member = EpisodeCastMember(resource, charaId, false, 1);
    if (!member)
        return {};
    CastState cast = PlaceOf(member->GetSceneObject(), member->GetCharacterRenderer());
    if (member->Optional().Weapon.IsAttached())
        if (const Handle<Transform>& right = member->Optional().Weapon.Module()->Right())
            cast.rightHand = right->GetSceneObject()->Name();
    if (const Ptr<CharacterRenderer>& renderer = member->GetCharacterRenderer())
        cast.face = renderer->CurrentFace();
    return cast;
}

StageState Take(const Ptr<EpisodeResource>& resource, const Handle<UIEpisode>& ui,
                const Handle<EpisodeTalkView>& view) {
    StageState state;
    if (resource) {
        state.ferryman = HumanOf(resource, 1);
        state.rider = HumanOf(resource, 2);
        if (const Ptr<EpisodeProp> lantern = resource->GetProp(AssetPath::Episode_Prop_Model::NameData(1), 1))
            state.lantern = PlaceOf(lantern->Prop(), lantern->Renderer());
    }
    const Handle<UIEpisode3D> screen = ui.As<UIEpisode3D>();
    state.sepia = SepiaOf(view);
    const auto fieldTitle = World::FindComponent<UIEpisodeFieldTitle>(Inactive::Include);
    state.fieldTitle = fieldTitle && fieldTitle->IsShow();
    if (screen) {
        state.emote = screen->IconController() && screen->IconController()->IsShown("1");
        state.layeredAlpha = screen->LayeredEffectAlpha();
        state.frontLayer = IsActive(screen->Layer(UIEpisode3D::EffectLayer::Front));
        state.backLayer = IsActive(screen->Layer(UIEpisode3D::EffectLayer::Back));
    }
    const Handle<Camera> camera = CameraManager::I()->MainCamera();
    state.mainCamera = camera && camera->IsEnabled();
    state.camera = CameraManager::I()->CurrentBehaviourType();
    if (const Ptr<CameraBehaviourBase> placing = CameraManager::I()->Behaviour(state.camera)) {
        state.cameraPosition = Hundredths(placing->Property()->position);
        state.cameraForward = Hundredths(placing->Property()->rotation * Vector3(0, 0, 1));
    }
    if (SoundManager::IsValid() && SoundManager::I()->FieldSound())
        for (const Ptr<FieldMusicState>& music : SoundManager::I()->FieldSound()->GetStateStack())
            state.fieldMusic.emplace_back(music->GetState(), music->BgmId());
    return state;
}

/// Where an episode is skipped: a moment after the command of that class, the nth of its class in the script from 0,
/// has begun.
struct SkipPoint {
    const char* name;
    const char* command;
    int nth;
    /// What stands on the stage then, which the skip must take away as the rest of the episode would, if anything.
    bool (*standing)(const StageState&);
    /// Frames between the command beginning and the skip.
    int delay = 20;
};

const SkipPoint SKIP_POINTS[] = {
    {"AtTheNarrationUnderTheFieldTitle", "MessageNarration3dEpisodeCommand", 0,
     [](const StageState& state) { return state.fieldTitle; }},
    {"AtTheSurprise", "Message3dEpisodeCommand", 1, nullptr},
    {"WithTheEmoteOpen", "Message3dEpisodeCommand", 2, [](const StageState& state) { return state.emote; }},
    {"InTheLayeredEffect", "Message3dEpisodeCommand", 3,
     [](const StageState& state) { return state.layeredAlpha > 0.99f; }},
    {"DuringTheBossCutin", "WaitEpisodeCommand", 0, nullptr},
};

/// The talk's sepia rises over half a second: skipped before it, while it rises and once it stands.
const SkipPoint TALK_SKIP_POINTS[] = {
    {"InTheFadeIn", "SceneFadeEpisodeCommand", 0, nullptr, 3},
    {"WhileTheSepiaRises", "WaitEpisodeCommand", 0,
     [](const StageState& state) { return state.sepia && *state.sepia > 0 && *state.sepia < 1; }, 3},
    {"OnceTheSepiaStands", "WaitEpisodeCommand", 0, [](const StageState& state) { return state.sepia == 1.0f; }, 60},
};

int IndexOf(const EpisodeCommands& commands, const SkipPoint& point) {
    int seen = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const EpisodeCommandBase* command = commands[i].Get();
        if (command && TypeRegistry::Of(typeid(*command)).Name() == point.command && seen++ == point.nth)
            return static_cast<int>(i);
    }
    ADD_FAILURE() << "the tour has no " << point.command << " " << point.nth;
    return -1;
}

/// The tour on the episode player's stage, with the built content, a main camera and a player who has a name.
struct EpisodeSkipEquivalenceTest : testing::Test {
    EpisodeSkipEquivalenceTest() {
        // The meadow that the tour's cast stands on.
        LayFloor(40);
        StartMainCamera()->ChangeFollowCamera();
        SignIn("rider");
        Store<UserAttributeModel>(R"({"UserId": "rider", "Name": "Rider"})");
        // The tour's end is compared; the 2D talk that it chains is not played.
        stage.manager->SetScriptSource({stage.manager, [](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                            return Make<ProbeUnpacker>(EpisodeStage::Script({}));
                                        }});
    }

    /// The script with a probe after its header that keeps the episode, and whose exit step, the first to run after
    /// the closing's completions, takes the state.
    EpisodeCommands WithStateProbe(EpisodeCommands commands) {
        const auto probe = EpisodeStage::Probe("state");
        probe->onExecute = {stage.holder,
                            [this](const Ptr<ExecuteParameter>& parameter) { episode = parameter->episode; }};
        probe->onExit = {stage.holder, [this](const Ptr<ExitParameter>& parameter) {
                             taken = Take(parameter->Resource(), parameter->UI, parameter->View);
                             TakeLocation(parameter->Status(), *taken);
                             shownAtClose = ShownEpisodeScenes();
                         }};
        commands.insert(commands.begin() + 1, probe);
        return commands;
    }

    EpisodeCommands Tour(const std::string& name) {
        const Ptr<Future<EpisodeCommands>> script = EpisodeScriptUnpacker(EpisodeAssetName(name)).Unpack();
        EXPECT_TRUE(RunUntil([&] { return script->Completed(); }));
        EXPECT_TRUE(script->Succeeded());
        return script->Succeeded() ? script->GetValue() : EpisodeCommands{};
    }

    /// Plays the tour, or a script, as a player would, tapping on and giving the name it has, until the point is
    /// reached, if there is one, and skips there.
    StageState Play(const std::string& name, const SkipPoint* skipAt) { return Play(name, Tour(name), skipAt); }
    StageState Play(const std::string& name, EpisodeCommands script, const SkipPoint* skipAt) {
        taken.reset();
        episode = nullptr;
        const EpisodeCommands commands = WithStateProbe(std::move(script));
        const int skipIndex = skipAt ? IndexOf(commands, *skipAt) : -1;
        // As the game asks for its episodes: between fades, so that the closing fades out before its completions.
        const Ptr<EpisodeParameter> request = EpisodeStage::Request(name);
        request->SetTransition(EpisodeTransitionType::Fade);
        const RoutineHandle playing = stage.Play(request, commands);
        bool skipping = false;
        int frames = 0;
        int atSkipPoint = 0;
        const bool ended = RunUntil(
            [&] {
                if (!playing.IsRunning())
                    return true;
                ++frames;
                if (watch && episode)
                    watch(episode->Resource);
                if (skipping)
                    return false;
                if (episode && episode->Current() == skipIndex && ++atSkipPoint > skipAt->delay) {
                    skipping = true;
                    const Handle<EpisodeScene> screen = TopScreen().As<EpisodeScene>();
                    const StageState standing = Take(episode->Resource, screen->EpisodeUI(), screen->TalkView());
                    if (skipAt->standing)
                        EXPECT_TRUE(skipAt->standing(standing)) << "at the skip: " << standing;
                    EpisodeStage::Dispatch(EpisodeParameter::COMPLETE_EPISODE_EVENT);
                } else if (frames % 15 == 0 && !AppGameSceneManager::I()->IsBusy() &&
                           (tapsAtSkipPoint || atSkipPoint == 0)) {
                    if (!TopScreen().Is<InputFieldDialogScene>())
                        EpisodeStage::Dispatch("OnClick");
                    else if (const Handle<SceneObject> ok = FindUI("Buttons/Ok"))
                        Tap(ok);
                }
                return false;
            },
            120);
        EXPECT_TRUE(ended) << "the episode did not end";
        if (taken)
            TakeScenes(*taken);
        if (skipAt)
            EXPECT_TRUE(skipping) << "the episode never reached the point";
        EXPECT_TRUE(taken) << "the episode's commands never exited";
        return taken.value_or(StageState{});
    }

    static void TakeLocation(EpisodeStatus& status, StageState& state) {
        const auto talk = status.GetAddtionalStatus<EpisodeTalk3dStatus>();
        if (!talk || !talk->LocationTransform())
            return;
        state.location = talk->LocationTransform()->GetSceneObject()->Name();
        state.locationPosition = Hundredths(talk->LocationTransform()->Position());
        state.layout = talk->LayoutType();
    }

    /// The episode scenes whose roots show.
    static std::vector<std::string> ShownEpisodeScenes() {
        std::vector<std::string> shown;
        for (const char* name : {JETTY, RIVER})
            if (const Handle<Scene> scene = Scene::Find(name))
                if (std::ranges::any_of(scene->Roots(), [](const Handle<SceneObject>& root) {
                        return root && root->IsActiveInHierarchy();
                    }))
                    shown.emplace_back(name);
        return shown;
    }

    static void TakeScenes(StageState& state) {
        if (const Handle<Scene> active = Scene::Active())
            state.activeScene = active->Name();
        if (MapManager::IsValid())
            if (const Handle<Scene> map = Scene::Find(MapManager::I()->MapSceneName()))
                state.mapShown = std::ranges::all_of(
                    map->Roots(), [](const Handle<SceneObject>& root) { return root && root->IsActiveInHierarchy(); });
        for (const char* name : {JETTY, RIVER})
            if (Scene::Find(name))
                state.episodeScenes.emplace_back(name);
    }

    Handle<ResourceManager> assets = StartAssets();
    EpisodeStage stage;
    /// Looks at the stage on every frame of a play, once the episode has begun.
    std::function<void(const Ptr<EpisodeResource>&)> watch;
    /// Whether the player goes on tapping while the skip point's delay runs, or waits there.
    bool tapsAtSkipPoint = true;
    std::optional<StageState> taken;
    /// The episode scenes that show as the closing's completions end, before the commands exit.
    std::vector<std::string> shownAtClose;
    Ptr<Episode> episode;
};

// Skipping the tour at any point leaves the stage as playing it to its end does: the cast where its runs and turns
// end, the rider's spear and face, the lantern out, the field title gone, no emote, the layered effect
// off and away, the camera where the tour set it.
TEST_F(EpisodeSkipEquivalenceTest, SkippingAtEachOfFivePointsLeavesTheStateThatPlayingThroughLeaves) {
    // No field is under the stage here, so the thornback that the cut-in names is not there to join the cast.
    Testing::ExpectError("指定したIDのモンスターがおらず");
    const StageState played = Play(TOUR, nullptr);
    // The ferryman has run up to the rider and turned to him; the rider has run off, spear in hand, open-mouthed; the
    // lantern has gone out where it stood.
    EXPECT_EQ(played.ferryman.place, Vector2(-1.4f, 4)) << played;
    const float turned = 80 * Math::DEG_TO_RAD;
    EXPECT_EQ(played.ferryman.forward, Hundredths(Vector3(std::sin(turned), 0, std::cos(turned)))) << played;
    EXPECT_TRUE(played.ferryman.visible && played.ferryman.grounded) << played;
    EXPECT_EQ(played.rider.place, Vector2(3.5f, 7)) << played;
    EXPECT_TRUE(played.rider.visible && played.rider.grounded) << played;
    EXPECT_EQ(played.rider.rightHand, "wep_0000002(Clone)") << played;
    EXPECT_EQ(played.rider.face, CharacterFaceType::SmallOpenMouth) << played;
    EXPECT_TRUE(played.lantern.there && !played.lantern.visible) << played;
    EXPECT_EQ(played.lantern.place, Vector2(-0.4f, 6.5f)) << played;
    EXPECT_FALSE(played.fieldTitle || played.emote) << played;
    EXPECT_EQ(played.layeredAlpha, 0) << played;
    for (const SkipPoint& point : SKIP_POINTS) {
        SCOPED_TRACE(point.name);
        EXPECT_EQ(Play(TOUR, &point), played);
    }
}

/// Skipped before the talk leaves the field, at the jetty and on the river, with the scenes that show as the
/// closing's completions end: a completed scene change changes no scene, so only those that were executed show.
struct SceneSkipPoint {
    SkipPoint point;
    std::vector<std::string> shownAtClose;
};

const SceneSkipPoint CROSSING_SKIP_POINTS[] = {
    {{"AsTheFerrymanCalls", "Message3dEpisodeCommand", 0, nullptr}, {JETTY}},
    {{"AtTheJetty", "Message3dEpisodeCommand", 1, nullptr}, {JETTY}},
    {{"OnTheRiver", "Message3dEpisodeCommand", 2, nullptr}, {RIVER}},
};

/// The crossing on the camera field's map, whose scene the episode scenes take the place of.
struct EpisodeSceneSkipEquivalenceTest : EpisodeSkipEquivalenceTest {
    EpisodeSceneSkipEquivalenceTest() {
        map = SceneObject::Create("Map")->AddComponent<MapManager>();
        map->StartRoutine(map->Initialize(Record<MapGenerateInfoModel>(R"({"Map": {"MapId": 20100000003, "Type": 2}})"),
                                          nullptr, false));
        EXPECT_TRUE(RunUntil([this] { return map->Initialized(); }));
        stage.manager->Refresh();
        // The pair's marks of the player's layout rig, about the location.
        const Handle<SceneObject> rig = SceneObject::Create("ScenarioObject");
        const Handle<SceneObject> pair = SceneObject::Create("ep_rayout_02shot", rig->GetTransform());
        for (const auto& [name, x] : {std::pair{"charaA", -0.8f}, std::pair{"charaB", 0.8f}})
            SceneObject::Create(name, pair->GetTransform())->GetTransform()->SetLocalPosition({x, 0, 0});
        stage.manager->LayoutHelper()->SetScenarioObject(rig);
    }

    Handle<MapManager> map;
};

// Skipping the crossing anywhere leaves what playing it through leaves where the scene changes define it: the location
// that the last scene change's enter step registered, the jetty's end, before any command ran, with the pair standing
// at its places; and, once the commands have exited, the field's scene shown again with both episode scenes unloaded.
TEST_F(EpisodeSceneSkipEquivalenceTest, SkippingTheCrossingLeavesTheLocationAndTheSceneThatPlayingThroughLeaves) {
    ASSERT_TRUE(Scene::Find(map->MapSceneName())) << "the camera field's scene";
    const StageState played = Play(CROSSING, nullptr);
    EXPECT_EQ(shownAtClose, std::vector<std::string>{RIVER}) << "the last scene change's scene shows at the end";
    EXPECT_EQ(played.location, "JettyEnd") << played;
    // The jetty's end stands 3 ahead of the location, which faces back at (2, 0, 6).
    EXPECT_EQ(played.locationPosition, Vector3(2, 0, 3)) << played;
    EXPECT_EQ(played.layout, Episode::AvaterLayoutType::Pair) << played;
    EXPECT_TRUE(played.ferryman.there && played.rider.there) << played;
    // The pair's marks, 0.8 either side of the jetty's end, across the way it faces.
    EXPECT_EQ(played.ferryman.place, Vector2(2, 2.2f)) << played;
    EXPECT_EQ(played.rider.place, Vector2(2, 3.8f)) << played;
    EXPECT_EQ(played.activeScene, map->MapSceneName()) << played;
    EXPECT_TRUE(played.mapShown) << played;
    EXPECT_TRUE(played.episodeScenes.empty()) << played;
    for (const SceneSkipPoint& skip : CROSSING_SKIP_POINTS) {
        SCOPED_TRACE(skip.point.name);
        EXPECT_EQ(Play(CROSSING, &skip.point), played);
        EXPECT_EQ(shownAtClose, skip.shownAtClose);
    }
}

// On the river the far bank's pieces slide past the ferry side by side, with no gap between two of them, and they
// reach 24 either side of the crossing's camera, at x = 0, all the while: at the bank's far edge, 25 ahead of it, its
// 40 degrees of height see 16 either side on a screen of 16 by 9 and 21 on one of 21 by 9.
TEST_F(EpisodeSceneSkipEquivalenceTest, TheRiversBankScrollsPastWithNoGapInTheCamerasView) {
    constexpr float PIECE = 24;
    constexpr float SEEN = 24;
    int framesScrolling = 0;
    std::optional<float> firstX;
    bool moved = false;
    watch = [&](const Ptr<EpisodeResource>&) {
        const Handle<Scene> river = Scene::Find(RIVER);
        if (!river)
            return;
        std::vector<float> xs;
        for (const Handle<SceneObject>& root : river->Roots())
            if (root && root->IsActiveInHierarchy())
                if (const auto piece = root->GetComponent<Episode3DFieldScroller>(); piece && piece->MoveRate() != 0)
                    xs.push_back(root->GetTransform()->Position().x);
        if (xs.empty())
            return;
        ++framesScrolling;
        std::ranges::sort(xs);
        if (!firstX)
            firstX = xs.front();
        moved = moved || std::abs(xs.front() - *firstX) > 0.01f;
        for (std::size_t i = 1; i < xs.size(); ++i)
            EXPECT_LE(xs[i] - xs[i - 1], PIECE + 0.01f) << "a gap between two pieces of the bank";
        EXPECT_LE(xs.front() - PIECE / 2, -SEEN) << "the bank ends in view on the left";
        EXPECT_GE(xs.back() + PIECE / 2, SEEN) << "the bank ends in view on the right";
    };
    // Waits on the river long enough for each piece to slide its own length, at 2 a second.
    tapsAtSkipPoint = false;
    const SkipPoint onTheRiver{"OnTheRiver", "Message3dEpisodeCommand", 2, nullptr, 60 * 13};
    Play(CROSSING, &onTheRiver);
    EXPECT_GT(framesScrolling, 60 * 12) << "the bank scrolled on the river";
    EXPECT_TRUE(moved) << "the pieces moved";
}

// The talk that the tour chains ends in sepia, however early it is skipped: before its filter comes, while it rises
// (the closing's fade-out lets it rise on) and once it stands.
TEST_F(EpisodeSkipEquivalenceTest, SkippingTheTalkLeavesItsSepiaAsPlayingThroughDoes) {
    const StageState played = Play(TOUR_TALK, nullptr);
    ASSERT_TRUE(played.sepia) << "the talk view has its graphics";
    EXPECT_EQ(*played.sepia, 1) << played;
    for (const SkipPoint& point : TALK_SKIP_POINTS) {
        SCOPED_TRACE(point.name);
        EXPECT_EQ(Play(TOUR_TALK, &point), played);
    }
}

/// A probe that holds until a tap, as a message does.
Ptr<ProbeEpisodeCommand> WaitingMessage(std::string name) {
    const auto probe = EpisodeStage::Probe(std::move(name));
    probe->WaitForTap = true;
    return probe;
}

/// The 3D header, then these commands.
EpisodeCommands HeaderThen(std::initializer_list<Ptr<EpisodeCommandBase>> body) {
    EpisodeCommands commands = EpisodeStage::Script({});
    commands.insert(commands.end(), body.begin(), body.end());
    return commands;
}

/// A cut, then an orbit and a move that take their time, between messages: the move ends where the orbit's last look
/// still holds.
EpisodeCommands CameraScript() {
    const auto cut = Make<FixedCameraEpisodeCommand>();
    cut->Position = {0, 3, -8};
    cut->Rotation = {10, 0, 0};
    cut->Fov = 50;
    const auto move = Make<MoveCameraEpisodeCommand>();
    move->StartPosition = {0, 3, -8};
    move->MovedPosition = {4, 3, -8};
    move->MoveTime = 2;
    const auto orbit = Make<RotateAxisCameraEpisodeCommand>();
    orbit->StartPosition = {0, 2, -5};
    orbit->CenterPosition = {0, 2, 0};
    orbit->Degrees = 90;
    orbit->Time = 1;
    orbit->Axis = UIEpisodeParam::Axis::Y;
    return HeaderThen({cut, WaitingMessage("first"), orbit, move, WaitingMessage("last")});
}

const SkipPoint CAMERA_SKIP_POINTS[] = {
    {"AtTheFirstMessage", "ProbeEpisodeCommand", 1, nullptr, 5},
    {"HalfwayThroughTheMove", "MoveCameraEpisodeCommand", 0, nullptr, 60},
    {"HalfwayRoundTheOrbit", "RotateAxisCameraEpisodeCommand", 0, nullptr, 30},
    {"AtTheLastMessage", "ProbeEpisodeCommand", 2, nullptr, 5},
};

// The placement cameras end where playing them through leaves them, whenever the episode is skipped: an orbit and a
// move that never began, or were under way, complete at their ends.
TEST_F(EpisodeSkipEquivalenceTest, SkippingCameraPlacementsLeavesTheCameraWherePlayingThroughDoes) {
    const StageState played = Play("4_900_001_003", CameraScript(), nullptr);
    EXPECT_EQ(played.cameraPosition, Vector3(4, 3, -8)) << "the move's end: " << played;
    EXPECT_EQ(played.cameraForward, Vector3(1, 0, 0)) << "the orbit's last look, at its centre: " << played;
    for (const SkipPoint& point : CAMERA_SKIP_POINTS) {
        SCOPED_TRACE(point.name);
        EXPECT_EQ(Play("4_900_001_003", CameraScript(), &point), played);
    }
}

/// A cut, then a fixed camera that blends for three seconds over a message, then a move: skipped while the blend is
/// under way, the move's completion is where the camera ends, as playing through leaves it.
EpisodeCommands BlendingCameraScript() {
    const auto cut = Make<FixedCameraEpisodeCommand>();
    cut->Position = {0, 3, -8};
    cut->Fov = 50;
    const auto blend = Make<FixedCameraEpisodeCommand>();
    blend->Position = {6, 3, -8};
    blend->Fov = 50;
    blend->Duration = 3;
    const auto move = Make<MoveCameraEpisodeCommand>();
    move->StartPosition = {0, 2, -6};
    move->MovedPosition = {-4, 2, -6};
    move->MoveTime = 1;
    return HeaderThen({cut, WaitingMessage("first"), blend, WaitingMessage("blending"), move, WaitingMessage("last")});
}

const SkipPoint BLENDING_CAMERA_SKIP_POINTS[] = {
    {"AtTheFirstMessage", "ProbeEpisodeCommand", 1, nullptr, 5},
    {"WhileTheCameraBlends", "ProbeEpisodeCommand", 2, nullptr, 8},
};

// A camera command completed while an earlier camera still blends sets the camera at once: the blend does not carry
// it back to where that earlier camera was heading.
TEST_F(EpisodeSkipEquivalenceTest, SkippingDuringACamerasBlendLeavesTheCameraWherePlayingThroughDoes) {
    const StageState played = Play("4_900_001_004", BlendingCameraScript(), nullptr);
    EXPECT_EQ(played.cameraPosition, Vector3(-4, 2, -6)) << "the move's end: " << played;
    for (const SkipPoint& point : BLENDING_CAMERA_SKIP_POINTS) {
        SCOPED_TRACE(point.name);
        EXPECT_EQ(Play("4_900_001_004", BlendingCameraScript(), &point), played);
    }
}

/// Over the field's exploring music, a switch to the boss's and the field music of a state made ready, between
/// messages.
EpisodeCommands MusicScript() {
    const auto boss = Make<ChangeFieldBgmModeEpisodeCommand>();
    boss->Mode = Episode::BgmMode::BossBattle;
    const auto ready = Make<SetFieldMusicEpisodeCommand>();
    ready->MusicType = Episode::FieldMusicType::Explore;
    ready->BgmId = 3;
    return HeaderThen({WaitingMessage("first"), boss, WaitingMessage("boss"), ready, WaitingMessage("last")});
}

const SkipPoint MUSIC_SKIP_POINTS[] = {
    {"BeforeTheBossMusic", "ProbeEpisodeCommand", 1, nullptr, 5},
    {"UnderTheBossMusic", "ProbeEpisodeCommand", 2, nullptr, 5},
    {"AtTheLastMessage", "ProbeEpisodeCommand", 3, nullptr, 5},
};

// The field music's states end as playing through leaves them, whenever the episode is skipped: a switch to the
// boss's music that never came is made by its completion.
TEST_F(EpisodeSkipEquivalenceTest, SkippingFieldMusicLeavesTheStatesThatPlayingThroughLeaves) {
    SoundStage sound;
    for (const int32_t bgm : {1, 2, 3})
        sound.AddMusic(bgm, 0.5f);
    const auto explore = [] {
        SoundManager::StopFieldSoundAll();
        SoundManager::PrepareFieldSound(FieldMusicPlayer::States::Explore, 1);
        SoundManager::PrepareFieldSound(FieldMusicPlayer::States::Boss, 2);
        SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::Explore);
        RunSeconds(0.5);
    };
    explore();
    const StageState played = Play("4_900_001_005", MusicScript(), nullptr);
    ASSERT_FALSE(played.fieldMusic.empty());
    EXPECT_EQ(played.fieldMusic.front().first, FieldMusicPlayer::States::Boss) << played;
    for (const SkipPoint& point : MUSIC_SKIP_POINTS) {
        SCOPED_TRACE(point.name);
        explore();
        EXPECT_EQ(Play("4_900_001_005", MusicScript(), &point), played);
    }
}

/// The tour's opening up to its first walk, with the ferryman and the rider on the stage, then two walks of the
/// ferryman: a long one that lets the script go on, cut short by a short one that holds it, between messages; the
/// second ends eastward at (4, 1), long before the first would have ended at (0, 6). With a block break after the
/// last message, when asked. Or the same two as slides of the lantern.
EpisodeCommands CutShortWalkScript(EpisodeCommands tour, bool blockBreak, bool lantern = false) {
    const auto firstWalk = std::ranges::find_if(tour, [](const Ptr<EpisodeCommandBase>& command) {
        return command && dynamic_cast<const MoveAvaterEpisodeCommand*>(command.Get());
    });
    EXPECT_NE(firstWalk, tour.end()) << "the tour has no walk";
    EpisodeCommands commands(tour.begin(), firstWalk);
    const auto walk = [lantern](Vector3 from, Vector3 to, float time, bool immediate) -> Ptr<EpisodeCommandBase> {
        // A slide and a walk go the same way: from, to, for how long, and whether the script goes on meanwhile.
        const auto along = [&](auto command) {
            command->StartPosition = from;
            command->MovedPosition = to;
            command->Time = time;
            command->IsImmediateExecute = immediate;
            return command;
        };
        if (lantern) {
            const auto slide = along(Make<MovePropEpisodeCommand>());
            slide->PropId = 1;
            slide->UniquePropId = 1;
            return slide;
        }
        const auto command = along(Make<MoveAvaterEpisodeCommand>());
        command->CharaId = 1;
        command->UniqueCharacterId = 1;
        command->MotionType = Episode::MotionType::Walk;
        return command;
    };
    commands.push_back(walk({0, 0, 0}, {0, 0, 6}, 30, true));
    commands.push_back(WaitingMessage("walking"));
    commands.push_back(walk({1, 0, 1}, {4, 0, 1}, 0.5f, false));
    commands.push_back(WaitingMessage("arrived"));
    if (blockBreak) {
        const auto breakPoint = EpisodeStage::Probe("break");
        breakPoint->BlockBreak = true;
        commands.push_back(breakPoint);
        commands.push_back(WaitingMessage("after the break"));
    }
    return commands;
}

/// The ways a script cut short as above can end: played out, at the block break, or skipped after the break or at
/// the second message, while the first command is still under way.
const SkipPoint CUT_SHORT_AT_ARRIVAL{"AtArrival", "ProbeEpisodeCommand", 2, nullptr, 5};
const SkipPoint CUT_SHORT_AFTER_THE_BREAK{"AfterTheBreak", "ProbeEpisodeCommand", 4, nullptr, 5};
struct CutShortEnding {
    const char* name;
    bool blockBreak;
    const SkipPoint* skipAt;
};
const CutShortEnding CUT_SHORT_ENDINGS[] = {
    {"AtTheEpisodesEnd", false, nullptr},
    {"AtABlockBreak", true, nullptr},
    {"SkippedAfterTheBlockBreak", true, &CUT_SHORT_AFTER_THE_BREAK},
    {"SkippedWhileTheFirstIsStillUnderWay", false, &CUT_SHORT_AT_ARRIVAL},
};

// A walk cut short by a later walk of the same member is over: neither a block break, nor the episode's end, nor a
// skip puts the member back at the end of the walk that was cut short. It stands where the later walk ended, facing
// the way that walk went.
TEST_F(EpisodeSkipEquivalenceTest, AWalkCutShortByAnotherLeavesTheMemberWhereTheOtherEnds) {
    for (const CutShortEnding& ending : CUT_SHORT_ENDINGS) {
        SCOPED_TRACE(ending.name);
        const StageState state = Play(TOUR, CutShortWalkScript(Tour(TOUR), ending.blockBreak), ending.skipAt);
        EXPECT_EQ(state.ferryman.place, Vector2(4, 1)) << state;
        EXPECT_EQ(state.ferryman.forward, Vector3(1, 0, 0)) << state;
    }
}

// A prop's slide cut short by a later slide ends as a walk does: the lantern stays where the later slide took it.
TEST_F(EpisodeSkipEquivalenceTest, APropsSlideCutShortByAnotherLeavesItWhereTheOtherEnds) {
    for (const bool blockBreak : {false, true}) {
        SCOPED_TRACE(blockBreak ? "at a block break" : "at the episode's end");
        const StageState state = Play(TOUR, CutShortWalkScript(Tour(TOUR), blockBreak, true), nullptr);
        EXPECT_EQ(state.lantern.place, Vector2(4, 1)) << state;
        EXPECT_EQ(state.lantern.forward, Vector3(1, 0, 0)) << state;
    }
}

/// A turn of the ferryman, the big figure of personality 3, with its turning clip or without one.
Ptr<RotateAvaterEpisodeCommand> FerrymansTurn(float to, float time, bool immediate, bool withClip) {
    const auto turn = Make<RotateAvaterEpisodeCommand>();
    turn->CharaId = 1;
    turn->UniqueCharacterId = 1;
    turn->Rotation = to;
    turn->Time = time;
    turn->IsImmediateExecute = immediate;
    turn->Personality = 3;
    turn->BodyType = CharacterBodyShape::Big;
    turn->UnavailableMotion = !withClip;
    return turn;
}

/// The walk script above with its first walk replaced by a long turn of the ferryman to face west, which lets the
/// script go on; the later walk cuts it short, or the later command given in its place.
EpisodeCommands CutShortTurnScript(EpisodeCommands tour, bool blockBreak, bool withClip,
                                   Ptr<EpisodeCommandBase> later = nullptr) {
    EpisodeCommands commands = CutShortWalkScript(std::move(tour), blockBreak);
    const auto isWalk = [](const Ptr<EpisodeCommandBase>& command) {
        return command && dynamic_cast<const MoveAvaterEpisodeCommand*>(command.Get());
    };
    const auto firstWalk = std::ranges::find_if(commands, isWalk);
    EXPECT_NE(firstWalk, commands.end()) << "the script has no walk";
    *firstWalk = FerrymansTurn(270, 30, true, withClip);
    if (later) {
        const auto secondWalk = std::ranges::find_if(commands, isWalk);
        EXPECT_NE(secondWalk, commands.end()) << "the script has no second walk";
        *secondWalk = std::move(later);
    }
    return commands;
}

/// Watches whether the ferryman ever shows one of his turning clips to the left, toward the west from facing north.
std::function<void(const Ptr<EpisodeResource>&)> WatchTheLeftTurningClips(bool& shown) {
    const Ptr<RotateAvaterEpisodeCommand> turn = FerrymansTurn(0, 1, true, true);
    std::vector<AssetPath::AssetPathData> paths;
    for (const float difference : {-90.f, -180.f})
        paths.push_back(turn->GetClipPath(difference));
    return [&shown, paths](const Ptr<EpisodeResource>& resource) {
        const Handle<Character> member = resource ? EpisodeCastMember(resource, 1, false, 1) : nullptr;
        if (!member || !member->GetSequencePlayer())
            return;
        const Ptr<AnimationClip> playing = member->GetSequencePlayer()->MainAnimationPlayer()->PlayingClip();
        for (const AssetPath::AssetPathData& path : paths)
            if (const auto set = resource->GetDataAsset(path).As<BlendAnimationSet>();
                playing && set && set->Start == playing)
                shown = true;
    };
}

// A turn cut short by a later walk of the same member is over: no ending turns the member back to the turn's yaw,
// and its turning clip does not turn the member on while it blends out. It faces exactly the way the later walk
// went.
TEST_F(EpisodeSkipEquivalenceTest, ATurnCutShortByAWalkLeavesTheMemberFacingTheWalksWay) {
    for (const bool withClip : {false, true}) {
        for (const CutShortEnding& ending : CUT_SHORT_ENDINGS) {
            SCOPED_TRACE(std::string(ending.name) + (withClip ? ", with its clip" : ", without a clip"));
            bool clipShown = false;
            watch = WatchTheLeftTurningClips(clipShown);
            const StageState state =
                Play(TOUR, CutShortTurnScript(Tour(TOUR), ending.blockBreak, withClip), ending.skipAt);
            EXPECT_EQ(clipShown, withClip) << "the turning clip played";
            EXPECT_EQ(state.ferryman.place, Vector2(4, 1)) << state;
            EXPECT_EQ(state.ferryman.forward, Vector3(1, 0, 0)) << state;
        }
    }
}

// A turn cut short by a later turn of the same member ends the same way, with or without a clip on either side: the
// member faces the later turn's yaw, east, whatever the first turn's clip does as it goes on or blends out.
TEST_F(EpisodeSkipEquivalenceTest, ATurnCutShortByAnotherLeavesTheMemberFacingTheOthersYaw) {
    for (const bool firstWithClip : {false, true}) {
        for (const bool laterWithClip : {false, true}) {
            for (const CutShortEnding& ending : CUT_SHORT_ENDINGS) {
                SCOPED_TRACE(std::string(ending.name) + (firstWithClip ? ", the first with its clip" : "") +
                             (laterWithClip ? ", the later with its clip" : ""));
                bool clipShown = false;
                watch = WatchTheLeftTurningClips(clipShown);
                const StageState state = Play(TOUR,
                                              CutShortTurnScript(Tour(TOUR), ending.blockBreak, firstWithClip,
                                                                 FerrymansTurn(90, 0.5f, false, laterWithClip)),
                                              ending.skipAt);
                EXPECT_EQ(clipShown, firstWithClip) << "the first turn's clip played";
                EXPECT_EQ(state.ferryman.forward, Vector3(1, 0, 0)) << state;
            }
        }
    }
}

} // namespace
} // namespace Velk
