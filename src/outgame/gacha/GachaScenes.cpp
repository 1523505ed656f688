/*
 * Plays a finished draw as a chain of scenes, each opened with the same `GachaSceneParam`.
 * `GachaScene` pushes the 3D opening, then the emission, and finally changes to the result stage.
 * A tap or a skip leaves the view model as a dispatched event, reaches the conductor and comes
 * back to the running stage as `GoNextStep`. The stages share one screen fade: the one that hands
 * over raises its keep flag and the one that takes over lowers it, so that order has to hold.
 * Flags such as `m_IsFinished`, `m_IsEnding` and `m_IsAtResult` let the timeline, a tap and a skip
 * compete for the same ending while one of them wins.
 */
#include "outgame/gacha/GachaScenes.h"

#include <bit>
#include <charconv>

#include "actors/character/CharacterManager.h"
#include "app/dialogs/UICommonDialog.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "app/utility/hierarchy/SceneObjectExtension.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/registry/Database.h"
#include "data/shops/GachaRecords.h"
#include "data/shops/GachaResultModel.h"
#include "engine/core/Clock.h"
#include "engine/core/random/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/TimelineDirector.h"
#include "episode/commands/ScreenEffectCommands.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapSetting.h"
#include "net/endpoints/items/GachaApis.h"
#include "net/endpoints/tutorial/TutorialShopApis.h"
#include "outgame/gacha/GachaTopScene.h"
#include "outgame/gacha/UIGachaEmission.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr Color WHITE{1, 1, 1, 1};

// Null while there is no valid UI manager, so callers test the handle before they use it.
Handle<UIFade> Fade() {
    return UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
}

void KeepFade(bool keep) {
    if (const Handle<UIFade> fade = Fade())
        fade->SetIsFadeOutKeep(keep);
}

// Without a fade to show, `then` runs at once inside this call. Callers hang their next step on
// it, such as a scene change or a completion, and would wait forever if it were dropped. An empty
// `then` is allowed.
void FadeOut(Color color, float time, const Action<>& then) {
    if (const Handle<UIFade> fade = Fade())
        fade->Out(color, then, time);
    else if (then)
        then();
}

void FadeIn(float time, const Action<>& then) {
    if (const Handle<UIFade> fade = Fade())
        fade->In(then, time);
    else if (then)
        then();
}

void DispatchToScenes(const Value& event, const Value& param = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

/// A tutorial's draw names its characters by kind, as none of them is the player's until the draw is kept; 0 when the
/// id names no kind.
int64_t KindOfUnkeptCharacter(const UserGeneralItemModel& drawn) {
    const std::string_view text = drawn.Id;
    int64_t kind = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kind);
    // The whole text has to be one number: "12" passes, "12a" stops short of the end and an empty
    // text reports an error, so both give 0. The upper bound is tested before the cast, since
    // 4294967297 would otherwise wrap to 1 and could match another kind.
    if (error != std::errc() || end != text.data() + text.size() || kind <= 0 || kind > INT32_MAX ||
        !Database::I().PlayableCharacters().FindByKey(static_cast<int32_t>(kind)))
        return 0;
    return kind;
}

// Compares the scene's root objects and does not search their children; the first match is
// returned. A null scene gives null, so callers can pass on a failed lookup unchecked.
Handle<SceneObject> FindInScene(const Handle<Scene>& scene, std::string_view name) {
    if (!scene)
        return nullptr;
    for (const Handle<SceneObject>& root : scene->Roots())
        if (root->Name() == name)
            return root;
    return nullptr;
}

} // namespace

VELK_REGISTER(GachaSceneParam) {
    VELK_FIELDS(response, handle);
}
VELK_REGISTER(GachaScene) {
    VELK_SCENE_EVENT(GachaScene::Event::EndGachaPreProduction, OnEndGachaPreProduction);
    VELK_SCENE_EVENT(GachaScene::Event::EndGachaEmission, OnEndGachaEmission);
    VELK_SCENE_EVENT(GachaScene::Event::ExecuteGachaSkip, OnExecuteGachaSkip);
    VELK_SCENE_EVENT(GachaScene::Event::OnClickGachaBG, OnClickGachaBG);
    // The stages dispatch SetSkipEnabled as they start and step; the conductor answers it, and
    // SetBgRaycast, without changing anything.
    VELK_SCENE_EVENT(GachaScene::Event::SetSkipEnabled, Absorb);
    VELK_SCENE_EVENT(GachaScene::Event::SetBgRaycast, Absorb);
}
VELK_REGISTER(GachaPreProductionScene) {
    VELK_SCENE_EVENT(GachaPreProductionScene::FADE_OUT_EVENT, OnFadeOut);
    VELK_SCENE_EVENT(GachaPreProductionScene::FADE_IN_EVENT, OnFadeIn);
    VELK_SCENE_EVENT(GachaPreProductionScene::MAP_SETTINGS_EVENT, OnMapSettings);
    VELK_SCENE_EVENT(GachaPreProductionScene::SET_TRAIL_EVENT, OnSetTrail);
    VELK_SCENE_EVENT(GachaPreProductionScene::SET_BOOK_EVENT, OnSetBook);
    VELK_SCENE_EVENT(GachaPreProductionScene::ZOOM_BLUR_EVENT, OnZoomBlur);
    // The emission registers the same event, so the conductor can send GoNextStep without knowing
    // which stage is up.
    VELK_SCENE_EVENT(GachaScene::Event::GoNextStep, OnGoNextStep);
}
VELK_REGISTER(GachaSceneSetting) {
    VELK_FIELDS(bookEffectNames, trailEffectNames);
}
VELK_REGISTER(GachaEmissionScene) {
    VELK_SCENE_EVENT(GachaScene::Event::GoNextStep, OnGoNextStep);
    VELK_SCENE_EVENT(GachaEmissionScene::Event::OnEndLoadItem, OnEndLoadItem);
    VELK_SCENE_EVENT(GachaEmissionScene::Event::OnEndItemPerformance, OnEndItemPerformance);
    VELK_SCENE_EVENT(GachaEmissionScene::Event::OnEndItemAppearance, OnEndItemAppearance);
    VELK_SCENE_EVENT(GachaEmissionScene::Event::GoNextItemOnError, OnGoNextItemOnError);
}
VELK_REGISTER(GachaMainSceneLotParam) {
    VELK_FIELDS(handle, token);
}
VELK_REGISTER(GachaResultScene) {
    VELK_SCENE_EVENT(GachaResultScene::Event::ReflectResult, OnReflectResult);
    VELK_SCENE_EVENT(GachaResultScene::Event::BackToGachaTop, OnBackToGachaTop);
    VELK_SCENE_EVENT(GachaResultScene::HOME, OnHome);
    VELK_SCENE_EVENT(GachaResultScene::Event::OnClickDrawAgainButton, OnClickDrawAgain);
    VELK_SCENE_EVENT(GachaResultScene::Event::OnClickTutorialDrawAgainButton, OnClickTutorialDrawAgain);
}

// The conductor.

Routine GachaScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param();
    if (!param || !param->response || !param->response->GetGachaResult())
        GameManager::BackToTitleWithErrorMessage();
    m_ViewModel = Manage(Make<GachaPresentationViewModel>());
    m_ViewModel->OnClickBackground.Add(this, [] { DispatchToScenes(Event::OnClickGachaBG); });
    m_ViewModel->OnClickSkip.Add(this, [] { DispatchToScenes(Event::ExecuteGachaSkip); });
    m_ViewModel->SetSkipEnabled(true);
    UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY)->SetViewModel(m_ViewModel);
    // The flag is shared by the fade's callback and the wait below, so it lives as long as either
    // still holds it. Creation does not end before the screen is black, which hides the change to
    // the first stage.
    const auto faded = std::make_shared<bool>(false);
    FadeOut(BLACK, FADE_TIME, {this, [faded] { *faded = true; }});
    co_await WaitUntil([faded] { return *faded; });
}

void GachaScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    const Ptr<SceneParam> param = Param();
    // Repeats the test made in creation so that no stage is pushed without an answer: the stages
    // read `response` and its result without checking them.
    if (!param || !param->response || !param->response->GetGachaResult())
        return;
    // Holds the black while the opening loads its scene and effects. The opening lifts it in its
    // own OnCompleteCreateScene.
    KeepFade(true);
    SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Gacha, SOUND_BLEND_TIME);
    Push<GachaPreProductionScene>(Value(param));
}

bool GachaScene::OnEndGachaPreProduction() {
    // The timeline can run out during the half second in which a skip fades to black. The opening
    // then completes as usual, but the skip's callback is already bound for the result stage, so
    // the emission must not be pushed in between.
    if (!m_IsSkip)
        Push<GachaEmissionScene>(Value(Param()));
    return true;
}

bool GachaScene::OnEndGachaEmission() {
    GoToResult();
    return true;
}

bool GachaScene::OnExecuteGachaSkip() {
    // A second skip while the first fades out changes nothing.
    if (m_IsSkip || m_IsAtResult)
        return true;
    // Set before the fade starts, not in its callback, because the events that arrive during the
    // fade depend on it.
    m_IsSkip = true;
    KeepFade(true);
    FadeOut(BLACK, FADE_TIME, {this, [this] {
                                   DispatchToScenes(Event::GoNextStep);
                                   GoToResult();
                               }});
    return true;
}

// A tap moves on one step and does not set `m_IsSkip`. During the opening it therefore ends that
// stage alone and the emission still follows, whereas a skip passes over both.
bool GachaScene::OnClickGachaBG() {
    DispatchToScenes(Event::GoNextStep);
    return true;
}

bool GachaScene::Escape() {
    if (!IsActive())
        return false;
    OnExecuteGachaSkip();
    return true;
}

// Reached from the end of the emission and from the skip's fade, which may both happen. The first
// call wins, so the sound scene type pushed in OnCompleteCreateScene is left once and one result
// stage is opened.
void GachaScene::GoToResult() {
    if (m_IsAtResult)
        return;
    m_IsAtResult = true;
    SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Gacha, SOUND_BLEND_TIME);
    Change<GachaResultScene>(Value(Param()));
}

// The pre-production.

Routine GachaPreProductionScene::OnCreateSceneImpl() {
    // Additive loading leaves the scenes that are already up in place. If the scene cannot be
    // found afterwards, the lookups below give null, and RunSequence goes straight to its end for
    // lack of a director.
    if (ResourceManager::IsValid()) {
        const auto loading =
            ResourceManager::I()->LoadScene(AssetPath::GachaScene::NameData(GACHA_SCENE_NAME), LoadSceneMode::Additive);
        co_await loading;
    }
    const Handle<Scene> scene = Scene::Find(GACHA_SCENE_NAME);
    if (scene)
        Scene::SetActive(scene);
    if (GraphicsManager::IsValid())
        SceneObjectExtension::SetLayerWithChildren(GraphicsManager::I()->GetSceneObject(), GACHA_GRAPHICS_LAYER);
    if (const Handle<SceneObject> director = FindInScene(scene, PLAYABLE_DIRECTOR))
        m_Director = director->GetComponent<TimelineDirector>();
    if (const Handle<SceneObject> setting = FindInScene(scene, GACHA_SCENE_SETTING))
        m_Setting = setting->GetComponent<GachaSceneSetting>();
    if (const Handle<SceneObject> camera = FindInScene(scene, GACHA_CAMERA))
        m_Camera = camera->GetComponent<Camera>();
    if (CameraManager::IsValid() && m_Camera) {
        // Remembered for OnStartDestroyScene, which gives the main camera back under the same
        // condition on `m_Camera`.
        m_PreviousMainCamera = CameraManager::I()->MainCamera();
        CameraManager::I()->SetMainCamera(m_Camera);
    }
    // Awaited before creation ends, so that the timeline's callbacks can play the effects by hash
    // without waiting for a load.
    co_await LoadEffects();
    SoundManager::ChangeMusic(MUSIC_ID);
}

// Picks a trail for each item at random and loads each picked trail once. With three names and
// picks of 2, 0 and 2, `m_EmissionTypes` becomes {2, 0, 2}, trails 2 and 0 are loaded, and the
// hash of trail 1 stays 0 because no item refers to it.
Routine GachaPreProductionScene::LoadEffects() {
    const Ptr<GachaSceneParam> param = Param();
    const auto& items = param->response->GetGachaResultItems();
    const std::vector<std::string> trails = m_Setting ? m_Setting->trailEffectNames : std::vector<std::string>();
    m_TrailEffectHashes.assign(trails.size(), 0);
    m_EmissionTypes.clear();
    std::vector<bool> loaded(trails.size(), false);
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Without trail names each item gets type 0, which keeps one entry per item. OnSetTrail
        // and Finish compare the type with the number of hashes, here 0, and so pass over it.
        const int32_t type = trails.empty() ? 0 : Random::Range(0, static_cast<int32_t>(trails.size()));
        m_EmissionTypes.push_back(type);
        if (trails.empty() || loaded[type])
            continue;
        loaded[type] = true;
        m_TrailEffectHashes[type] = EffectManager::NameToHash(trails[type]);
        co_await LoadEffect(trails[type]);
    }
    const Handle<SceneObject> book = FindInScene(Scene::Find(GACHA_SCENE_NAME), BOOK);
    const int32_t bookType = PreProductionEffectType();
    // A type beyond the list loads nothing: with three book effects the types 0 to 2 have a name
    // and 3 has none. OnSetBook repeats the test before it plays.
    if (book && m_Setting && bookType < static_cast<int32_t>(m_Setting->bookEffectNames.size()))
        co_await LoadEffect(m_Setting->bookEffectNames[bookType]);
}

// Turns the manager's callback into something a routine can await. The loaded holder is ignored,
// as the effects are played later by the hash of their name. Without an effect manager it returns
// at once instead of waiting for a callback.
Routine GachaPreProductionScene::LoadEffect(std::string name) {
    if (!EffectManager::IsValid())
        co_return;
    const auto done = std::make_shared<bool>(false);
    EffectManager::I()->LoadEffect(std::move(name),
                                   {this, [done](const Ptr<EffectManager::EffectHolder>&) { *done = true; }});
    co_await WaitUntil([done] { return *done; });
}

int32_t GachaPreProductionScene::PreProductionEffectType() const {
    const Ptr<GachaResultModel> result = Param()->response->GetGachaResult();
    return result ? result->GetPreProductionEffectType() : 0;
}

void GachaPreProductionScene::OnCompleteCreateScene() {
    AppGameScene::OnCompleteCreateScene();
    KeepFade(false);
    // The sequence starts in the fade's callback, so the beginning of the timeline is not lost
    // behind the black.
    FadeIn(GACHA_SCENE_FADE_TIME, {this, [this] { StartRoutine(RunSequence()); }});
}

Routine GachaPreProductionScene::RunSequence() {
    DispatchToScenes(GachaScene::Event::SetSkipEnabled);
    if (m_Director) {
        m_Director->Play();
        // Ends when the timeline stops or when a skip has finished the stage. The director is
        // tested again on each pass, as the routine gives up control between frames. Without a
        // director the stage completes at once.
        while (m_Director && m_Director->State() == DirectorState::Playing && !m_IsFinished)
            co_await NextFrame();
    }
    // Holds whatever fade the timeline has left on the screen until the emission's PlayItem lowers
    // the flag, so the change of stage does not show.
    KeepFade(true);
    Finish();
}

bool GachaPreProductionScene::OnFadeOut(const Value& value) {
    // The timeline may send the duration as text: "0.25" fades for a quarter of a second, and a
    // value of another type falls back to GACHA_SCENE_FADE_TIME. The callback is empty because the
    // timeline runs on without waiting for the fade.
    const std::string* seconds = value.TryGet<std::string>();
    FadeOut(WHITE, seconds ? std::stof(*seconds) : GACHA_SCENE_FADE_TIME, {});
    return true;
}

bool GachaPreProductionScene::OnFadeIn(const Value& value) {
    const std::string* seconds = value.TryGet<std::string>();
    FadeIn(seconds ? std::stof(*seconds) : GACHA_SCENE_FADE_TIME, {});
    return true;
}

bool GachaPreProductionScene::OnMapSettings(const Value& value) {
    if (const auto object = value.AsOr<Handle<SceneObject>>(nullptr))
        if (const Handle<MapSetting> setting = object->GetComponent<MapSetting>())
            setting->Initialize();
    return true;
}

bool GachaPreProductionScene::OnSetTrail() {
    if (!EffectManager::IsValid())
        return true;
    // The item's position, not its trail type, sets the angle, so two items with the same trail
    // still fly apart. The steps are 36 degrees: item 0 flies at 36, item 1 at 72 and item 9 at
    // 360, so ten items close the ring evenly.
    for (std::size_t index = 0; index < m_EmissionTypes.size(); ++index) {
        const int32_t type = m_EmissionTypes[index];
        if (type < static_cast<int32_t>(m_TrailEffectHashes.size()))
            EffectManager::I()->Play(m_TrailEffectHashes[type], Vector3::Zero(),
                                     Quaternion::Euler({0, 0, TrailAngle(static_cast<int32_t>(index))}));
    }
    return true;
}

bool GachaPreProductionScene::OnSetBook() {
    const Handle<SceneObject> book = FindInScene(Scene::Find(GACHA_SCENE_NAME), BOOK);
    const int32_t type = PreProductionEffectType();
    if (!book || !m_Setting || type >= static_cast<int32_t>(m_Setting->bookEffectNames.size()) ||
        !EffectManager::IsValid())
        return true;
    // The lease is kept in a member because the effect has to outlast this callback; Finish
    // releases it.
    m_BookEffect = EffectManager::I()->Play(EffectManager::NameToHash(m_Setting->bookEffectNames[type]),
                                            Vector3::Zero(), Quaternion(), Vector3::Zero());
    if (!m_BookEffect)
        return true;
    const Handle<SceneObject> effect = m_BookEffect->GetSceneObject();
    SceneObjectExtension::SetLayerWithChildren(effect, LayerDefine::Movie);
    if (const Handle<Transform> move = TransformExtension::FindChildByName(book, BOOK_MOVE)) {
        // Hangs the effect on the book's moving node so that it follows the book. The local
        // position is then cleared to put it on the node's origin. If the node is missing, the
        // effect stays where it was played, at zero.
        effect->GetTransform()->SetParent(move, KeepPose::Local);
        effect->GetTransform()->SetLocalPosition(Vector3::Zero());
    }
    return true;
}

bool GachaPreProductionScene::OnZoomBlur(const Value& value) {
    const auto command = value.AsOr<Ptr<ZoomBlurEpisodeCommand>>(nullptr);
    if (!command)
        return true;
    m_ZoomBlur = command;
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->PlayZoomBlur(command->Power, command->BlankRadius, command->StartDuration,
                                           command->KeepDuration, command->EndDuration, nullptr);
    return true;
}

bool GachaPreProductionScene::OnGoNextStep() {
    // A second skip during the first one's fade-out would finish the stage twice.
    if (m_IsSkipping || m_IsFinished)
        return true;
    // Covers the time of the fade, when `m_IsFinished` is still false. Should the timeline end in
    // that time, RunSequence calls Finish first and the fade's callback finds the work done.
    m_IsSkipping = true;
    KeepFade(true);
    FadeOut(BLACK, GACHA_SCENE_FADE_TIME, {this, &GachaPreProductionScene::Finish});
    return true;
}

void GachaPreProductionScene::Finish() {
    if (m_IsFinished)
        return;
    m_IsFinished = true;
    if (EffectManager::IsValid())
        for (const int32_t type : m_EmissionTypes)
            if (type < static_cast<int32_t>(m_TrailEffectHashes.size()))
                EffectManager::I()->ReleaseEffect(m_TrailEffectHashes[type]);
    if (m_BookEffect)
        m_BookEffect->Release();
    // Comes last, after the effects are released, because GachaScene answers this value by moving
    // on to the emission.
    Complete(Value(GachaScene::Event::EndGachaPreProduction));
}

// Undoes what creation changed. The main camera is handed back before the scene is unloaded, since
// the stage's own camera belongs to that scene. The graphics objects go to layer 0, not to a
// remembered layer.
void GachaPreProductionScene::OnStartDestroyScene() {
    if (CameraManager::IsValid() && m_Camera)
        CameraManager::I()->SetMainCamera(m_PreviousMainCamera);
    if (GraphicsManager::IsValid())
        SceneObjectExtension::SetLayerWithChildren(GraphicsManager::I()->GetSceneObject(), 0);
    if (const Handle<Scene> scene = Scene::Find(GACHA_SCENE_NAME))
        Scene::Unload(scene);
    AppGameScene::OnStartDestroyScene();
}

// The emission.

void GachaEmissionScene::StartImpl() {
    DispatchToScenes(GachaScene::Event::SetSkipEnabled);
    const auto& items = Param()->response->GetGachaResultItems();
    // The stage steps through its own list of the items, and `m_CurrentIndex` is a position in it.
    m_ResultItems.assign(items.begin(), items.end());
    m_ViewModel = Manage(Make<GachaPresentationViewModel>());
    // Even this stage's own taps take the way through the conductor: OnClickGachaBG goes to
    // GachaScene, which sends GoNextStep back to OnGoNextStep here. Taps on either layout thus end
    // in the same handler.
    m_ViewModel->OnClickBackground.Add(this, [] { DispatchToScenes(GachaScene::Event::OnClickGachaBG); });
    m_ViewModel->OnClickSkip.Add(this, [] { DispatchToScenes(GachaScene::Event::ExecuteGachaSkip); });
    m_ViewModel->SetSkipEnabled(true);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    StartRoutine(PlayItem(0));
}

int32_t GachaEmissionScene::ItemCount() const {
    return static_cast<int32_t>(m_ResultItems.size());
}

// Waits, on the first call, until the layout holds its emission component, which may still be
// inactive. Later items find it in `m_Emission` and go on at once.
Routine GachaEmissionScene::PlayItem(int32_t index) {
    while (!m_Emission) {
        if (const auto found = FindComponentsUI<UIGachaEmission>(Inactive::Include); !found.empty())
            m_Emission = found.front();
        else
            co_await NextFrame();
    }
    KeepFade(false);
    // An item reached through the white fade, or the first one after the opening's held fade, has
    // to be uncovered. After a load error there was no fade-out, so a visible screen is left
    // alone.
    if (const Handle<UIFade> fade = Fade(); fade && fade->IsFadeOut())
        FadeIn(GachaScene::FADE_TIME, {});
    const Ptr<GachaResultItemModel> item = m_ResultItems.at(index);
    const Ptr<UserGeneralItemModel> drawn = item ? item->UserGeneralItem : nullptr;
    const GeneralItemType type = drawn ? drawn->Type : GeneralItemType{};
    int64_t id = 0;
    if (type == GeneralItemType::Weapon) {
        if (const Ptr<UserWeaponModel> weapon = drawn->GetUserWeapon({}))
            id = weapon->WeaponId;
    } else if (type == GeneralItemType::Accessory) {
        if (const Ptr<UserAccessoryModel> accessory = drawn->GetUserAccessory({}))
            id = accessory->AccessoryId;
    } else if (type == GeneralItemType::PlayableCharacter) {
        if (const Ptr<UserCharacterModel> character = drawn->GetUserCharacter())
            id = character->PlayableCharacterId;
        else if (GameManager::IsValid() && GameManager::I()->IsTutorialMapEvent())
            id = KindOfUnkeptCharacter(*drawn);
    } else {
        // Only weapons, accessories and characters are emitted; anything else is passed over.
        VELK_LOG_WARNING(VelkLog::UI(), "Drawn item {0} is of a kind that the emission does not show", index);
    }
    // Reached for items without a usable record too, with `id` still 0. The state remains Loading
    // until OnEndLoadItem arrives, so taps have no effect yet.
    m_Emission->Setup(UIGachaEmission::GachaResultItemModelSet(item, type, id));
}

bool GachaEmissionScene::OnGoNextStep() {
    // EndEmission moves the index past the last item, so taps during the closing fade stop here:
    // with ten items the index is then 10.
    if (m_CurrentIndex < ItemCount())
        NextStep();
    return true;
}

void GachaEmissionScene::NextStep() {
    DispatchToScenes(GachaScene::Event::SetSkipEnabled);
    if (!m_Emission || m_IsEnding)
        return;
    // A tap counts in two states. On a shown item it moves on, or ends the stage at the last one:
    // with ten items, index 8 leads to 9 and index 9 to the end. During a performance it jumps to
    // the appearance. While an item loads or appears, the tap is dropped.
    switch (m_State) {
    case EmissionState::ShowItem:
        if (m_CurrentIndex < ItemCount() - 1) {
            // Set before the fade-out begins, so that a second tap during it meets the Loading
            // state and cannot advance the index twice.
            m_State = EmissionState::Loading;
            GoNextItem(true);
        } else {
            EndEmission();
        }
        break;
    case EmissionState::ItemPerformance:
        m_Emission->SkipToItemAppearance();
        if (const Handle<UIFade> fade = Fade())
            fade->Immediate(UIFade::FadeInColor);
        break;
    default:
        break;
    }
}

// With a fade, the caller has already made sure that a next item exists. Without one, as after an
// error, the end of the list is tested here.
void GachaEmissionScene::GoNextItem(bool withFade) {
    ++m_CurrentIndex;
    if (!withFade) {
        if (m_CurrentIndex >= ItemCount()) {
            // EndEmission advances the index itself, so the step is taken back first. An error on
            // the last of ten items goes from 9 to 10, back to 9 and then to 10, the same value
            // that a tap on the last item leaves.
            --m_CurrentIndex;
            EndEmission();
            return;
        }
        StartRoutine(PlayItem(m_CurrentIndex));
        return;
    }
    // The next item is set up once the screen is white, which hides the exchange; PlayItem then
    // sees the fade and lifts it.
    FadeOut(WHITE, FADE_OUT_TIME, {this, [this] { StartRoutine(PlayItem(m_CurrentIndex)); }});
}

void GachaEmissionScene::EndEmission() {
    if (m_IsEnding)
        return;
    m_IsEnding = true;
    ++m_CurrentIndex;
    FadeOut(BLACK, GachaScene::FADE_TIME, {this, [this] { Complete(Value(GachaScene::Event::EndGachaEmission)); }});
}

// This handler and the two after it move the state on as the emission reports its progress, and
// with it what a tap does: skip the performance, nothing during the appearance, then go to the
// next item.
bool GachaEmissionScene::OnEndLoadItem() {
    m_State = EmissionState::ItemPerformance;
    return true;
}

bool GachaEmissionScene::OnEndItemPerformance() {
    m_State = EmissionState::AppearanceItemAnimation;
    return true;
}

bool GachaEmissionScene::OnEndItemAppearance() {
    m_State = EmissionState::ShowItem;
    return true;
}

// Passes over the failing item from whatever state it was in, without a fade. If it was the last
// one, the stage ends.
bool GachaEmissionScene::OnGoNextItemOnError() {
    m_State = EmissionState::Loading;
    GoNextItem(false);
    return true;
}

bool GachaEmissionScene::Escape() {
    if (!IsActive())
        return false;
    // Sent to the conductor instead of ending the stage here, because GachaScene has to note the
    // skip and open the result stage itself.
    DispatchToScenes(GachaScene::Event::ExecuteGachaSkip);
    return true;
}

// The result stage.

GachaMainSceneLotParam::GachaMainSceneLotParam()
    : token(std::to_string(std::bit_cast<int32_t>(static_cast<float>(Clock::DeltaTime())))) {}

void GachaResultScene::StartImpl() {
    // Lifts the hold that a skip may have left on the black. The screen is uncovered later, by the
    // fade-in in OnCompleteCreateScene.
    KeepFade(false);
    // The result stands over the town, which the gacha's top had switched off; the player does not walk there.
    GachaTopScene::SetHomeVisible(true);
    DispatchToScenes(InGameScene::Event::IntoUnMovableScene);
    if (CameraManager::IsValid() && CharacterManager::IsValid()) {
        CameraManager::I()->ChangeTargetCharacter(CharacterManager::I()->CurrentPlayerCharacter());
        CameraManager::I()->ChangeFollowCamera(-1);
    }
    m_ViewModel = Manage(Make<GachaPresentationViewModel>());
    // A tutorial's draw may always be drawn again until the player keeps one.
    const bool tutorial = GameManager::IsValid() && GameManager::I()->IsTutorialMapEvent();
    m_ViewModel->SetTutorial(tutorial);
    // Outside the tutorial a missing answer counts as one that cannot be drawn again.
    m_ViewModel->SetCanRetry(tutorial || (Param()->response && Param()->response->GetCanRetry()));
    m_ViewModel->OnClickBackToGacha.Add(this, [] { DispatchToScenes(Event::BackToGachaTop); });
    m_ViewModel->OnClickHome.Add(this, [] { DispatchToScenes(HOME); });
    m_ViewModel->OnClickReflect.Add(this, [] { DispatchToScenes(Event::ReflectResult); });
    // Captures the tutorial state found at the start, so the button's event agrees with what the
    // view model was told above.
    m_ViewModel->OnClickDrawAgain.Add(this, [tutorial] {
        DispatchToScenes(tutorial ? Event::OnClickTutorialDrawAgainButton : Event::OnClickDrawAgainButton);
    });
    UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY)->SetViewModel(m_ViewModel);
}

// The counterpart of the IntoUnMovableScene event sent in StartImpl; the two have to stay paired.
void GachaResultScene::FinishImpl() {
    DispatchToScenes(InGameScene::Event::GoOutUnMovableScene);
}

void GachaResultScene::OnCompleteCreateScene() {
    AppGameScene::OnCompleteCreateScene();
    SoundManager::ChangeMusic(MUSIC_ID);
    FadeIn(GachaScene::FADE_TIME, {});
}

bool GachaResultScene::OnReflectResult() {
    UICommonDialog::YesNo(TextHolder::SystemTxt(TextIdSystem::TutorialGachaReflectDialogMessage),
                          {this,
                           [this] {
                               // Turned off before the request goes out, so that a second press
                               // cannot send the result again.
                               m_ViewModel->SetInteractable(false);
                               SendReflect();
                               DispatchToScenes(Event::BackToGachaTop);
                           }})
        ->Show();
    return true;
}

// Success takes both no error and a response. Otherwise the player chooses: yes calls this method
// again with a newly made request, as often as it takes, and no completes the stage without a
// value.
void GachaResultScene::SendReflect() {
    const auto api = Make<TutorialGachaReflectApi>();
    api->Param->MapEventId = GameManager::IsValid() ? GameManager::I()->TutorialMapEventId() : 0;
    NetworkManager::I()->Request(api, true)->Observe(Action<Ptr<TutorialGachaReflectResponse>, Error>(
        this, [this](const Ptr<TutorialGachaReflectResponse>& response, const Error& error) {
            if (!error && response)
                return;
            UICommonDialog::YesNo(TextHolder::ErrorTxt(TextIdError::GachaReflectErrorRetry),
                                  {this, [this] { SendReflect(); }}, {this, [this] { Complete(); }})
                ->Show();
        }));
}

bool GachaResultScene::OnBackToGachaTop() {
    // Completion waits for the black. The handle goes along with Reload, so the receiver knows
    // which draw the player came from.
    Leave({this, [this] { Complete(Value(GachaMainScene::Event::Reload), Value(Param()->handle)); }});
    return true;
}

bool GachaResultScene::OnHome() {
    Leave({this, [this] { Complete(Value(std::string(HOME))); }});
    return true;
}

bool GachaResultScene::OnClickDrawAgain() {
    DrawAgain(GachaMainScene::Event::OnClickDraw);
    return true;
}

bool GachaResultScene::OnClickTutorialDrawAgain() {
    DrawAgain(GachaMainScene::Event::LotGacha);
    return true;
}

// Does not draw by itself: it dispatches a request with the same handle and leaves the drawing to
// whoever answers the event. On success the receiver calls `onSuccess` with the new answer, and
// this stage is replaced by a fresh GachaScene. An ordinary draw is sent as OnClickDraw, a
// tutorial's as LotGacha.
void GachaResultScene::DrawAgain(GachaMainScene::Event event) {
    if (m_IsLeaving)
        return;
    m_ViewModel->SetInteractable(false);
    const auto lot = Make<GachaMainScene::LotParam>();
    lot->handle = Param()->handle;
    lot->onSuccess = {this, [this](const Ptr<GachaSceneParam>& next) { Change<GachaScene>(Value(next)); }};
    DispatchToScenes(event, Value(lot));
}

void GachaResultScene::Leave(const Action<>& then) {
    // The first way out wins. If home is pressed and then back during the fade, the second call
    // returns here and its `then` is not run; DrawAgain tests the same flag.
    if (m_IsLeaving)
        return;
    m_IsLeaving = true;
    m_ViewModel->SetInteractable(false);
    SetUIInteractable(false);
    Database::I().RemoveDeleteStateUserModels();
    // Handed to Manage and not kept in a local, as the lock has to outlast this call: the fade is
    // still running when Leave returns.
    Manage(HandleInputLock());
    FadeOut(BLACK, GachaScene::FADE_TIME, then);
}

} // namespace Velk
