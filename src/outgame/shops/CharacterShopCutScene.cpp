/*
 * Shows newly obtained characters one after another on a stage of its own, moving on with each
 * tap. Scene creation starts the loads of the layout, stage, sounds and character sets together,
 * waits for all of them, then sets up the stage and the first character. The timeline starts once
 * creation is complete, and scene events ask for the name frame, voice and arrival sound of the
 * current character. A tap takes the next id from the queue or, when none is left, completes the
 * scene. What creation pushes onto the sound, camera and map settings is undone in FinishImpl and
 * OnCompleteDestroyScene.
 */
#include "outgame/shops/CharacterShopCutScene.h"

#include "actors/assembly/BuildParams.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "engine/core/format/Format.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapSetting.h"
#include "outgame/gacha/UIGachaEmission.h"
#include "outgame/lists/MountTypeExtension.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/facial/FacialModules.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/timeline/TimelineBindingPlayer.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/CharacterShop/UICharacterShopResult";
constexpr int LAYOUT_PRIORITY = 1;
constexpr float SCENE_TYPE_BLEND = 1.2F;
// The sound for a mount type without a row in SCOUT_SOUNDS, whatever the gender.
constexpr int32_t ANY_OTHER_SE = 9040035;
// This and the names below are looked up in the layout's timeline and the stage prefab, so a
// rename has to happen in those assets as well.
constexpr const char* UI_BINDING = "ui";
constexpr const char* MODEL_BINDING = "model";
constexpr const char* CHARA_MOTION = "scout_chara_motion";
constexpr const char* CAMERA_MOTION = "camera_motion";
constexpr const char* CAMERA_CLIP = "clip";
constexpr const char* MAP_SETTINGS = "Mapsettings";
constexpr const char* STAGE_CAMERA = "Camera";
// Given to the stage in SetupStage and to each character in PlaceCharacter; the two must agree, or
// the stage's camera would leave the character out.
constexpr int STAGE_LAYER = LayerDefine::Movie;

/// The arrival sounds by mount type: of a female character, and of any other.
struct ScoutSounds {
    MountType mountType;
    int32_t female;
    int32_t other;
};
// Searched from the top by mount type. The second number also serves a character without a
// profile, who is treated as Gender::Other.
constexpr ScoutSounds SCOUT_SOUNDS[] = {
    {MountType::Strike, 9040027, 9040035},
    {MountType::Power, 9040029, 9040032},
    {MountType::Wide, 9040030, 9040033},
    {MountType::HeavyMagic, 9040031, 9040034},
};

// A gender other than female or male adds no letter, so its clip names begin with "g_".
const char* ToShortName(Gender gender) {
    switch (gender) {
    case Gender::Female:
        return "f";
    case Gender::Male:
        return "m";
    default:
        return "";
    }
}

// Null when either the character or its profile is missing; callers then use Gender::Other, body
// shape 0 or the character's own name.
Ptr<CharacterProfileModel> ProfileOf(const PlayableCharacterModel& model) {
    const Ptr<CharacterModel> character = model.Character();
    return character ? character->CharacterProfile() : nullptr;
}

/// The arrival, or its loop when it has none.
Ptr<AnimationClip> StartClipOf(const BlendAnimationSet& set) {
    // Null only when the set has neither clip. LoadCharacter counts such a set as failed, so the
    // sets that get stored have a clip here.
    return set.Start ? set.Start : set.Loop;
}

} // namespace

// Ties event names to the methods that answer them. NameFrameDelay searches the motion for the
// same NAME_FRAME_ACTIVATE_EVENT, so that constant serves both as the event's name and as the
// marker of its time.
VELK_REGISTER(CharacterShopCutScene) {
    VELK_SCENE_EVENT(CharacterShopCutScene::NAME_FRAME_ACTIVATE_EVENT, OnNameActivate);
    VELK_SCENE_EVENT(CharacterShopCutScene::Event::PlayCurrentCharaVoice, PlayCurrentCharaVoice);
    VELK_SCENE_EVENT(CharacterShopCutScene::Event::PlayCurrentCharaSE, PlayCurrentCharaSE);
}
VELK_REGISTER(CharacterShopCutSceneParameter) {}

void CharacterShopCutSceneViewModel::Setup(std::string name, std::string prefixName, Rarity rarity,
                                           ElementalType element, WeaponType weapon) {
    m_CharacterName.Set(std::move(name));
    m_CharacterPrefixName.Set(std::move(prefixName));
    m_Rarity.Set(ToNumber(rarity));
    m_ElementalType.Set(ToNumber(element));
    m_WeaponType.Set(ToNumber(weapon));
}

void CharacterShopCutSceneViewModel::SetWoFadeColor(float r, float g, float b, float a) {
    m_WoFadeColor.Set(Color(r, g, b, a));
}

// The name is shared by the character's motion and the camera clip. A female with mount type 2 and
// body shape 3 gives "gf_02_03_0" at Star4 and "gf_02_03_1" at any other rarity.
std::string CharacterShopCutScene::ClipName(Gender gender, MountType mountType, int32_t bodyShape, Rarity rarity) {
    return Format("g{0}_{1:D2}_{2:D2}_{3:D1}", ToShortName(gender), ToNumber(mountType), bodyShape,
                  rarity == Rarity::Star4 ? 0 : 1);
}

// For Power this gives 9040029 for a female character and 9040032 for any other gender.
int32_t CharacterShopCutScene::GetScoutSE(Gender gender, MountType mountType) {
    for (const ScoutSounds& sounds : SCOUT_SOUNDS) {
        if (sounds.mountType == mountType)
            return gender == Gender::Female ? sounds.female : sounds.other;
    }
    return ANY_OTHER_SE;
}

// Gives the time of the first matching event in the arrival clip, in seconds from its start.
// Without a clip or such an event it is 0, and the name frame then appears without a wait.
float CharacterShopCutScene::NameFrameDelay(const BlendAnimationSet& set) {
    const Ptr<AnimationClip> clip = StartClipOf(set);
    if (!clip)
        return 0;
    for (const AnimationEvent& event : clip->Events()) {
        if (event.stringParameter == NAME_FRAME_ACTIVATE_EVENT)
            return event.time;
    }
    return 0;
}

// Starts all loads side by side and waits for them once. Setting up comes after that wait, in a
// fixed order: the stage, then the first character, then the state of the name frame and the half
// start.
Routine CharacterShopCutScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    // Every load is counted, and counted down when it ends whether it loaded or not, so that the cut scene always
    // goes on: a character whose set failed stands without motion, or is not shown, and a tap still moves on.
    const auto loads = Make<ParallelProcessHandler>();
    m_Instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    // Until a character is set up, and when none can be, the tap still closes the cut scene.
    m_ViewModel = Make<CharacterShopCutSceneViewModel>();
    m_ViewModel->OnClickScreenTap.Add(this, &CharacterShopCutScene::OnClickScreenTap);
    m_Instance->SetViewModel(m_ViewModel);
    // Without a resource manager neither the stage nor the character sets are requested, and
    // nothing is counted for them. The names can still be tapped through.
    const bool resources = ResourceManager::IsValid();
    if (resources) {
        // Counted before the load starts, so that a callback that comes at once finds its count to
        // take back.
        loads->Add();
        ResourceManager::I()
            ->TryLoad<SceneObject>(AssetPath::FarmScenePrefab::NameData(STAGE))
            ->Observe(
                Action<Ptr<SceneObject>, Error>(this, [this, loads](const Ptr<SceneObject>& stage, const Error& error) {
                    if (error)
                        VELK_LOG_WARNING(VelkLog::UI(), "The cut scene's stage did not load: {0}", error.Message());
                    m_MapObjectPrefab = stage;
                    loads->Sub();
                }));
    }
    // Paired with ExitSceneType in FinishImpl, which has to name the same scene type.
    SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Gacha, SCENE_TYPE_BLEND);
    m_CharacterSEDict.clear();
    std::vector<int32_t> sounds;
    if (param) {
        for (const Ptr<PlayableCharacterModel>& model : param->Models) {
            if (!model)
                continue;
            const Ptr<CharacterProfileModel> profile = ProfileOf(*model);
            // Only Star4 characters get an arrival sound. The others put 0 into the preload list
            // and have no entry in the dictionary, so PlayCurrentCharaSE stays silent for them.
            const bool star4 = model->Rarity == Rarity::Star4;
            const int32_t sound = star4 ? GetScoutSE(profile ? profile->Gender : Gender::Other, model->MountType) : 0;
            // Keyed by CharacterId, unlike m_LoadedCharacterDict, which is keyed by
            // PlayableCharacterId. The current character therefore keeps both ids.
            if (star4)
                m_CharacterSEDict[model->CharacterId] = sound;
            sounds.push_back(sound);
        }
    }
    // With no models the list is empty, and nothing is preloaded or counted.
    if (SoundManager::IsValid() && !sounds.empty()) {
        loads->Add();
        StartRoutine(SoundManager::I()->PreloadSoundDataSet(
            SoundDef::TYPE::SE, sounds, true,
            Action<std::vector<Ptr<SoundHolder>>>(this, [this, loads](const std::vector<Ptr<SoundHolder>>& holders) {
                m_SeSoundHolders = holders;
                loads->Sub();
            })));
    }
    // FinishImpl leaves the music under the same HalfDirection test, so the parameter must not
    // change while the scene runs, or the push and the exit would no longer match.
    if (param && !param->HalfDirection)
        SoundManager::PushMusic(MUSIC);
    if (param) {
        for (const Ptr<PlayableCharacterModel>& model : param->Models) {
            if (!model)
                continue;
            // Queued whether or not its set can be loaded, so a character without a set still gets
            // its turn and its name. The order is that of the parameter's models.
            m_CharacterQueue.push_back(model->PlayableCharacterId);
            if (resources)
                LoadCharacter(*model, loads);
        }
    }
    // A layout that cannot be loaded counts as loaded, as does a set that failed.
    co_await WaitUntil([instance = m_Instance, loads] { return instance->IsLoaded() && !loads->KeepWaiting(); });
    // The builds have ended by now, as a character's count is taken back only after its build has
    // answered, so the handles can be let go.
    m_CharacterBuilds.clear();
    m_TimelinePlayer = m_Instance->GetComponent<TimelineBindingPlayer>();

    // Has to come before SetupCharacter: PlaceCharacter needs the stage's root and its binder, and
    // returns early without the root.
    SetupStage();
    // The first character leaves the queue here, so the queue holds only those still to come. With
    // three models, two taps bring the second and the third, and the third tap completes the
    // scene.
    if (!m_CharacterQueue.empty()) {
        const int32_t first = m_CharacterQueue.front();
        m_CharacterQueue.pop_front();
        SetupCharacter(first);
    }
    // Comes after SetupCharacter because that replaces the view model; set earlier, the state
    // would be lost with the old one.
    m_ViewModel->SetNameFrameActive(false);
    // The half start skips the opening: no door effect, an opaque black fade colour, and the
    // timeline moved to the time of its HALF_POSITION signal, or to DEFAULT_HALF_POSITION if it
    // has no such signal.
    if (param && param->HalfDirection) {
        m_ViewModel->SetDoorEffectActive(false);
        m_ViewModel->SetWoFadeColor(0, 0, 0, 1);
        if (m_TimelinePlayer && m_MapRootObject) {
            const double half =
                m_TimelinePlayer->GetTimelineSignalEmitterTime(HALF_POSITION).value_or(DEFAULT_HALF_POSITION);
            m_TimelinePlayer->SetInitialTime(half);
            m_TimelinePlayer->SetStartTime(static_cast<float>(half));
            m_TimelinePlayer->Goto(half);
        }
    }
    // Without the stage's timeline, which raises it at the right moment of the motion, the name shows at once.
    if (!m_TimelinePlayer || !m_MapRootObject)
        OnNameActivate();
}

// Starts three loads for one character, the built model, its motion and its camera clip, and
// counts them as one in the shared handler. Only a complete trio is stored; the stage and the
// other characters are not affected when one fails.
void CharacterShopCutScene::LoadCharacter(const PlayableCharacterModel& model,
                                          const Ptr<ParallelProcessHandler>& loads) {
    const Ptr<CharacterModel> character = model.Character();
    const Ptr<CharacterProfileModel> profile = ProfileOf(model);
    const std::string clip = ClipName(profile ? profile->Gender : Gender::Other, model.MountType,
                                      profile ? static_cast<int32_t>(profile->BodyShape) : 0, model.Rarity);
    const Ptr<CharacterBuilder> builder =
        character ? CharacterBuilder::Npc(HumanBuildParam(character, UIGachaEmission::SampleWeaponOf(model)), true)
                  : nullptr;
    // Returns before the counter is raised, so there is nothing to count down. The character stays
    // in the queue and shows only its name.
    if (!builder) {
        VELK_LOG_WARNING(VelkLog::UI(), "The cut scene cannot build character {0}", model.PlayableCharacterId);
        return;
    }
    // Shared by the three callbacks, which can end in any order; the shared pointer keeps it until
    // the last of them is gone.
    struct Loading {
        Ptr<BlendAnimationSet> animation;
        Ptr<AnimationClip> camera;
        Handle<Character> built;
        // Must equal the number of loads that call done. Set higher, the scene would wait forever;
        // set lower, the set would be judged before its last part had arrived.
        int remaining = 3;
        bool failed = false;
    };
    const auto loading = std::make_shared<Loading>();
    const int32_t id = model.PlayableCharacterId;
    loads->Add();
    // A failure is noted but does not end the wait. If the camera clip fails first, the model may
    // still be building, and only after the third answer is it known whether there is an object to
    // destroy.
    const auto done = [this, loading, loads, id](bool ok) {
        loading->failed |= !ok;
        if (--loading->remaining > 0)
            return;
        if (loading->failed) {
            VELK_LOG_WARNING(VelkLog::UI(), "The cut scene's set of character {0} did not load", id);
            // A failed set never reaches m_LoadedCharacterDict, where FinishImpl looks for
            // characters to destroy, so its object has to go here.
            if (loading->built)
                Destroy(loading->built->GetSceneObject());
        } else {
            // Kept hidden until PlaceCharacter has put it on the stage and given it its clips.
            const Handle<Character>& character = loading->built;
            character->GetSceneObject()->SetActive(false);
            // The stage has no ground of its own: the character stands where the stage puts it, with nothing of the
            // map under it to stand on, so its capsule does not let it fall.
            if (const Handle<CharacterController> capsule = character->GetCharacterController())
                capsule->SetEnabled(false);
            if (const Ptr<CharacterRenderer>& renderer = character->GetCharacterRenderer()) {
                renderer->SetSelfShadow(RendererSetting::SelfShadowType::DisableShadow);
                renderer->SetFaceSelfShadow(RendererSetting::SelfShadowType::DisableShadow, false);
            }
            if (const Ptr<FacialControlModule> facial = character->GetModule<FacialControlModule>())
                facial->SetDefaultFacialBlinkEyes();
            // Whoever finds an entry here can count on a character, a camera clip and at least one
            // of the two motion clips.
            m_LoadedCharacterDict[id] = {loading->animation, loading->camera, character};
        }
        // Reached on success and on failure alike, and after the set has been stored, so the
        // waiting routine finds the dictionary filled.
        loads->Sub();
    };
    // The build makes nothing for a handle that nobody holds: the cut scene holds it until the loads have ended.
    m_CharacterBuilds.push_back(builder->Build(Handle<Component>(this)));
    m_CharacterBuilds.back()->Observe(
        Action<Handle<Character>, Error>(this, [loading, done](const Handle<Character>& built, const Error& error) {
            // Cleared on an error, so that done does not try to destroy an object that was not
            // built.
            loading->built = error ? nullptr : built;
            done(!error && built);
        }));
    ResourceManager::I()
        ->TryLoad<BlendAnimationSet>(AssetPath::GachaAnimation::NameData(clip))
        ->Observe(Action<Ptr<BlendAnimationSet>, Error>(
            this, [loading, done](const Ptr<BlendAnimationSet>& set, const Error& error) {
                // One of the two clips is enough, as StartClipOf falls back on the loop when there
                // is no arrival.
                loading->animation = set;
                done(!error && set && (set->Start || set->Loop));
            }));
    ResourceManager::I()
        ->TryLoad<AnimationClip>(AssetPath::ShopCameraClip::NameData(clip))
        ->Observe(Action<Ptr<AnimationClip>, Error>(
            this, [loading, done](const Ptr<AnimationClip>& camera, const Error& error) {
                loading->camera = camera;
                done(!error && camera);
            }));
}

// Without a loaded stage this leaves m_MapRootObject null, which the later steps read as a scene
// without timeline or motion.
void CharacterShopCutScene::SetupStage() {
    if (!m_MapObjectPrefab)
        return;
    m_MapRootObject = Instantiate(Handle<SceneObject>(m_MapObjectPrefab));
    m_MapRootObject->GetTransform()->SetPosition(Vector3::Zero());
    // The stage and its characters have a layer of their own, which its camera alone draws: the map they stand in
    // stays out of the picture.
    TransformExtension::SetLayerWithChildren(m_MapRootObject->GetTransform(), STAGE_LAYER);
    // Stays hidden until OnCompleteCreateScene, so nothing of the stage shows while the scene is
    // still being created.
    m_MapRootObject->SetActive(false);
    const Handle<TimelineBindingController> binder = m_MapRootObject->GetComponent<TimelineBindingController>();
    // The binder belongs to the stage and the player to the layout, so the two meet only at run
    // time. The timeline's UI binding is pointed at the loaded layout, and the timeline is then
    // evaluated at time 0.
    if (m_TimelinePlayer && binder) {
        m_TimelinePlayer->SetBinder(binder);
        m_TimelinePlayer->ReplaceStreamBindReplaceObject(UI_BINDING, Handle<Object>(m_Instance->Instance()));
        m_TimelinePlayer->Evaluate(0);
    }
    const Handle<Transform> root = m_MapRootObject->GetTransform();
    if (const Handle<Transform> settings = TransformExtension::FindByName(root, MAP_SETTINGS))
        m_MapSettingObject = settings->GetSceneObject();
    if (const Handle<Transform> camera = TransformExtension::FindByName(root, STAGE_CAMERA))
        m_SceneCamera = camera->GetComponent<Camera>();
}

// The start is announced even when there is no stage. All that follows needs one: without it the
// main camera stays on, as there is no stage camera to take over.
void CharacterShopCutScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    const Ptr<Parameter> param = Param();
    if (param)
        param->OnCutSceneStart();
    if (!m_MapRootObject)
        return;
    m_MapRootObject->SetActive(true);
    if (m_MapSettingObject) {
        m_MapSettingObject->SetActive(true);
        m_MapSetting = m_MapSettingObject->GetComponent<MapSetting>();
    }
    // The handle is kept because OnCompleteDestroyScene needs it to take this same setting off
    // again.
    if (m_MapSetting && GraphicsManager::IsValid())
        m_MapSettingHandle = GraphicsManager::I()->PushOutGameMapSetting(m_MapSetting);
    // The stage is active and its map setting pushed before the timeline starts; the main camera
    // is switched off last.
    BindAndPlay();
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(false);
}

// Used for the first character and again after each tap, so a new character's clips are bound
// before its motion plays.
void CharacterShopCutScene::BindAndPlay() {
    if (m_TimelinePlayer && m_MapRootObject)
        m_TimelinePlayer->BindAllAndPlay();
}

// Changes the current character, its texts and its model together. With no parameter or no
// matching model it returns before any of that, and the previous character stays current.
void CharacterShopCutScene::SetupCharacter(int32_t playableCharacterId) {
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    const auto found = std::ranges::find_if(param->Models, [&](const Ptr<PlayableCharacterModel>& model) {
        return model && model->PlayableCharacterId == playableCharacterId;
    });
    if (found == param->Models.end())
        return;
    const PlayableCharacterModel& model = **found;
    // The voice and the arrival sound go by the first id, the loaded set by the second.
    m_CurrentCharacterId = model.CharacterId;
    m_CurrentPlayableCharacterId = model.PlayableCharacterId;
    const Ptr<CharacterModel> character = model.Character();
    const Ptr<CharacterProfileModel> profile = ProfileOf(model);
    const auto viewModel = Make<CharacterShopCutSceneViewModel>();
    // The profile's name is preferred, then the character's; without either the name is empty.
    viewModel->Setup(profile     ? std::string(profile->Name)
                     : character ? std::string(character->Name)
                                 : std::string(),
                     character ? std::string(character->AnotherName) : std::string(), model.Rarity, model.ElementalType,
                     MountTypeExtension::ToWeaponType(model.MountType));
    viewModel->OnClickScreenTap.Add(this, &CharacterShopCutScene::OnClickScreenTap);
    // A new view model is made for each character, and ShowNameFrameAfter relies on that to tell a
    // late name frame from a current one. The tap handler is added before the layout receives the
    // model, so taps keep working.
    m_ViewModel->Dispose();
    m_ViewModel = viewModel;
    m_Instance->SetViewModel(viewModel);
    if (const auto set = m_LoadedCharacterDict.find(playableCharacterId); set != m_LoadedCharacterDict.end())
        PlaceCharacter(set->second);
}

// Puts the character where the stage's model binding points and gives the timeline its clips.
// Without a timeline player or a stage it does nothing, and the character stays hidden.
void CharacterShopCutScene::PlaceCharacter(const CharacterSet& set) {
    const Handle<Character>& character = set.CharacterObject;
    if (!character || !m_TimelinePlayer || !m_MapRootObject)
        return;
    const Handle<TimelineBindingController> binder = m_MapRootObject->GetComponent<TimelineBindingController>();
    const StreamBindingReplaceProperty* model = binder ? binder->GetStreamBindingProperty(MODEL_BINDING) : nullptr;
    // Being parented with a zero local position and no local rotation, the character takes over
    // the position and direction of the place. Without the binding it keeps its own transform.
    if (const Handle<SceneObject> place = model ? model->ReplaceObject.As<SceneObject>() : nullptr) {
        const Handle<Transform> transform = character->GetSceneObject()->GetTransform();
        transform->SetParent(place->GetTransform(), KeepPose::Local);
        transform->SetLocalPosition(Vector3::Zero());
        transform->SetLocalRotation(Quaternion::Identity());
    }
    TransformExtension::SetLayerWithChildren(character->GetTransform(), STAGE_LAYER);
    // Inactive children have to be included, since the character itself is still inactive at this
    // point.
    for (const Handle<SkinnedMeshRenderer>& mesh :
         character->GetSceneObject()->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        mesh->updateWhenOffscreen = true;
    if (const Ptr<ChangeableWeapon> weapon = character->GetModule<ChangeableWeapon>())
        weapon->OnBattleStart();
    // When the set has no arrival, the loop fills both the "motion" and the "default_motion" slot
    // below.
    const Ptr<AnimationClip> start = StartClipOf(*set.AnimationSet);
    m_TimelinePlayer->ReplacePlayableExposuredClip(CHARA_MOTION, "target", Handle<Object>(character));
    m_TimelinePlayer->ReplacePlayableExposuredClip(CHARA_MOTION, "motion", Handle<Object>(start));
    m_TimelinePlayer->ReplacePlayableExposuredClip(CHARA_MOTION, "default_motion",
                                                   Handle<Object>(set.AnimationSet->Loop));
    if (binder)
        binder->ReplaceStreamAnimationPlayableAssetClip(CAMERA_MOTION, CAMERA_CLIP, set.CameraClip);
    // Comes last, so the character first appears in its place, on the stage's layer and with its
    // clips assigned.
    character->GetSceneObject()->SetActive(true);
}

// An empty queue means that the last character is already on show, so the tap ends the scene.
// m_Completing keeps further taps from calling Complete a second time.
void CharacterShopCutScene::OnClickScreenTap() {
    if (m_Completing)
        return;
    if (m_CharacterQueue.empty()) {
        m_Completing = true;
        Complete();
        return;
    }
    // Hides the previous character. This has to precede SetupCharacter, which activates the next
    // one; the other way round the new character would be hidden too.
    for (const auto& [id, set] : m_LoadedCharacterDict)
        if (set.CharacterObject)
            set.CharacterObject->GetSceneObject()->SetActive(false);
    const int32_t next = m_CharacterQueue.front();
    m_CharacterQueue.pop_front();
    SetupCharacter(next);
    // Applies to the view model that SetupCharacter has just put in place. The name waits for the
    // event of the restarted timeline, or shows at once when there is none.
    m_ViewModel->SetNameFrameActive(false);
    m_ViewModel->SetDoorEffectActive(false);
    if (m_TimelinePlayer && m_MapRootObject)
        BindAndPlay();
    else
        OnNameActivate();
}

// Passes on the view model that is current now, so the delayed routine can later see whether it
// has been replaced.
bool CharacterShopCutScene::OnNameActivate() {
    const auto set = m_LoadedCharacterDict.find(m_CurrentPlayableCharacterId);
    if (set == m_LoadedCharacterDict.end()) {
        // A character without its set shows its name at once, as there is no motion to wait for.
        m_ViewModel->SetNameFrameActive(true);
        return true;
    }
    StartRoutine(ShowNameFrameAfter(NameFrameDelay(*set->second.AnimationSet), m_ViewModel));
    return true;
}

// The view model is taken by value, which keeps it alive across the wait. A delay of 0 skips the
// wait and shows the frame at once.
Routine CharacterShopCutScene::ShowNameFrameAfter(float seconds, Ptr<CharacterShopCutSceneViewModel> viewModel) {
    if (seconds > 0)
        co_await WaitSeconds(seconds);
    // The next character's tap replaces the view model; its own name frame waits for its own event.
    if (viewModel == m_ViewModel)
        viewModel->SetNameFrameActive(true);
}

bool CharacterShopCutScene::PlayCurrentCharaVoice() {
    SoundManager::PlayVoice(m_CurrentCharacterId, VOICE_NUMBER, 0);
    return true;
}

// Looks up the sound chosen during creation; a character below Star4 has no entry and plays
// nothing.
bool CharacterShopCutScene::PlayCurrentCharaSE() {
    if (const auto sound = m_CharacterSEDict.find(m_CurrentCharacterId); sound != m_CharacterSEDict.end())
        SoundManager::PlaySEforUX(sound->second, 1, 1);
    return true;
}

// Takes back what creation set up: the scene type, the music under the same condition as its push,
// the stage and the characters. The characters are destroyed one by one as well, since one that
// was not parented to the stage would not go with it.
void CharacterShopCutScene::FinishImpl() {
    SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Gacha, SCENE_TYPE_BLEND);
    const Ptr<Parameter> param = Param();
    if (param && !param->HalfDirection)
        SoundManager::ExitMusic();
    if (m_MapRootObject)
        Destroy(m_MapRootObject);
    m_MapRootObject = nullptr;
    for (const auto& [id, set] : m_LoadedCharacterDict)
        if (set.CharacterObject)
            Destroy(set.CharacterObject->GetSceneObject());
    // Switched on in any case, even when a missing stage meant that it was never switched off.
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(true);
}

// Lets go of the map setting and the preloaded sounds before OnComplete is raised, so whoever
// listens to it finds them already released.
void CharacterShopCutScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    if (m_MapSettingHandle && GraphicsManager::IsValid())
        GraphicsManager::I()->PopOutGameMapSetting(m_MapSettingHandle);
    m_MapSettingHandle = nullptr;
    for (const Ptr<SoundHolder>& holder : m_SeSoundHolders)
        if (holder)
            holder->Release();
    m_SeSoundHolders.clear();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete();
}

} // namespace Velk
