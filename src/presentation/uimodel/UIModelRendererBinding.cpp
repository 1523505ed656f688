/*
 * Connects a screen's data to a UI model renderer in both directions. Going out, the view model
 * publishes the render data's record as a property, and a binder on the renderer's object picks
 * the load call that fits the record's type. Coming back, the load commands turn the renderer's
 * events into view model events, which the view model passes to the render data; the state change
 * that the render data then raises updates IsLoaded. Blur and image colour go straight from their
 * binders to the renderer.
 */
#include "presentation/uimodel/UIModelRendererBinding.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/motions/CharacterSequenceAssets.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

VELK_REGISTER(UIModelRendererPlayerSkillBindParam) {
    VELK_FIELDS(Skill, Level);
}
VELK_REGISTER(UIModelRendererSkillPlayerParam) {
    VELK_FIELDS(PlayableCharacter, MountMonster, Skills);
}
VELK_REGISTER(UIModelRendererCharacterAndAdditionalAnimationParam) {
    VELK_FIELDS(PlayableCharacter, MotionName);
}
VELK_REGISTER(UIModelRendererViewModel) {}
// These three binders list no fields, because each takes the renderer from its own object in
// OnAwake.
VELK_REGISTER(UIModelRendererBinder) {}
VELK_REGISTER(UIModelRendererBlurBinder) {}
VELK_REGISTER(UIModelRendererImageColorBinder) {}
// The renderer is a listed field here, so a layout can name one that sits on another object.
VELK_REGISTER(UIModelRendererLoadStartCommand) {
    VELK_FIELDS(m_Renderer);
}
VELK_REGISTER(UIModelRendererLoadCompleteCommand) {
    VELK_FIELDS(m_Renderer);
}
VELK_REGISTER(UIModelRendererLoadCompleteModel) {
    VELK_FIELDS(m_Renderer);
}

void UIModelRendererViewModel::Setup(const Ptr<UIModelRenderData>& renderData) {
    // Comes before the null check, so a null render data still releases the earlier one. The
    // published record and IsLoaded are not touched in that case.
    UnbindAllModel();
    if (!renderData)
        return;
    ModelBind(renderData, Action<UIModelRenderData::State>{this, &UIModelRendererViewModel::OnLoadStateChange},
              [](const Ptr<UIModelRenderData>& data, const Action<UIModelRenderData::State>& handler) {
                  data->OnStateChange.Add(handler);
              },
              {this, [this](const Ptr<UIModelRenderData>& data, const Action<UIModelRenderData::State>& handler) {
                   data->OnStateChange.Remove(handler);
                   // Only the render data still held is forgotten; releasing an older one must not
                   // clear a newer one.
                   if (m_RenderData == data)
                       m_RenderData = nullptr;
               }});
    // Set before the record is published, because publishing can start a load whose events are
    // passed on through m_RenderData.
    m_RenderData = renderData;
    // The handler hears only of later changes, so the present state has to be read once here.
    m_IsLoaded.Set(renderData->GetState() == UIModelRenderData::State::Idling);
    // Published again even when it is the record already shown, so that the binder is asked; the controller then
    // loads nothing for a model on show.
    m_Model.Set(renderData->GetRenderingModel());
    m_Model.Notify();
}

void UIModelRendererViewModel::EnableImage(bool enabled) {
    m_EnableImage.Set(enabled);
    // Tells the bound image again even when the flag has not changed.
    m_EnableImage.Notify();
}

void UIModelRendererBinder::OnAwake() {
    m_Renderer = GetComponent<UIModelRenderer>();
}

// Null is ignored altogether: the model on show stays, and so does a record waiting in m_Deferred.
void UIModelRendererBinder::OnValueChanged(const Ptr<Object>& value) {
    if (!m_Renderer || !value)
        return;
    if (!IsActiveAndEnabled()) {
        // Only the latest record waits. If A and then B are bound while hidden, B alone loads on
        // enabling.
        m_Deferred = value;
        return;
    }
    // A record left waiting must not load over this newer one at the next enabling.
    m_Deferred = nullptr;
    Load(value);
}

void UIModelRendererBinder::WhenEnabled() {
    // The exchange empties m_Deferred before loading, so hiding and showing again does not load
    // the same record twice.
    if (const Ptr<Object> value = std::exchange(m_Deferred, nullptr); value && m_Renderer)
        Load(value);
}

// The first matching type wins, so a type derived from another one tested here has to come before
// it. A farm building is unwrapped to its FarmBuilding, and a skill preview goes through the unit
// load with its mount and skills. A character with its own clip loads like a plain character, plus
// a callback that prepares the builder; without a PlayableCharacter, null is passed on.
void UIModelRendererBinder::Load(const Ptr<Object>& value) {
    if (const auto unit = value.As<UserPartyUnitModel>())
        m_Renderer->LoadAndControllUnit(unit);
    else if (const auto userMountMonster = value.As<UserMountMonsterModel>())
        m_Renderer->LoadAndControllUserMountMonsterModel(userMountMonster);
    else if (const auto mountMonster = value.As<MountMonsterModel>())
        m_Renderer->LoadAndControllMountMonsterModel(mountMonster);
    else if (const auto optionMonster = value.As<OptionMonsterModel>())
        m_Renderer->LoadAndControllOptionMonsterModel(optionMonster);
    else if (const auto character = value.As<CharacterModel>())
        m_Renderer->LoadAndControllCharacterModel(character, nullptr, true);
    else if (const auto weapon = value.As<WeaponModel>())
        m_Renderer->LoadAndControllWeaponModel(weapon);
    else if (const auto egg = value.As<MonsterEggModel>())
        m_Renderer->LoadAndControllEggModel(egg);
    else if (const auto building = value.As<UserFarmBuildingModel>())
        m_Renderer->LoadAndControllFarmBuildingModel(building->FarmBuilding());
    else if (const auto preview = value.As<UIModelRendererSkillPlayerParam>())
        m_Renderer->LoadAndControllUnit(preview->PlayableCharacter, preview->MountMonster, preview->Skills);
    else if (const auto animated = value.As<UIModelRendererCharacterAndAdditionalAnimationParam>())
        m_Renderer->LoadAndControllCharacterModel(
            animated->PlayableCharacter ? animated->PlayableCharacter->Character() : nullptr, nullptr, true, {},
            [path = animated->AssetPath, motionName = animated->MotionName](const Ptr<CharacterBuilder>& builder) {
                // The path and motion name are copies held by the callback, so it does not depend
                // on the parameter object when the builder runs it.
                CharacterSequenceOverrideSetupExtensions::SimpleAnimationClipAsset(*builder, path.AssetBundleName,
                                                                                   path.AssetName);
                CharacterSequenceOverrideSetupExtensions::CharacterSequenceOverrideSetup(*builder, motionName);
            });
}

void UIModelRendererBlurBinder::OnAwake() {
    m_Renderer = GetComponent<UIModelRenderer>();
}

// Without a UIModelRenderer on the object the value is dropped, not kept for later.
void UIModelRendererBlurBinder::OnValueChanged(const bool& isBlurred) {
    if (!m_Renderer)
        return;
    if (isBlurred)
        m_Renderer->EnableBlur();
    else
        m_Renderer->DisableBlur();
}

void UIModelRendererImageColorBinder::OnAwake() {
    m_Renderer = GetComponent<UIModelRenderer>();
}

void UIModelRendererImageColorBinder::OnValueChanged(const Color& color) {
    if (m_Renderer)
        m_Renderer->SetImageColor(color);
}

// Without a renderer the subscription is empty and the command never executes.
Subscription UIModelRendererLoadStartCommand::Listen() {
    return Find(m_Renderer) ? m_Renderer->OnLoadStart.Subscribe(this, [this] { Execute(); }) : Subscription();
}

Subscription UIModelRendererLoadCompleteCommand::Listen() {
    if (!Find(m_Renderer))
        return {};
    // A failed load reports an empty character, so that the view model hears of every load's end.
    return m_Renderer->OnLoadComplete.Subscribe(
        this, [this](const Handle<Character>& character) { ExecuteWith(Value(character)); });
}

// Has to name the same type that Listen wraps in Value, since this is what the command declares to
// its event.
std::vector<TypeRef> UIModelRendererLoadCompleteCommand::GetArgumentTypes() const {
    return {TypeOf<Handle<Character>>()};
}

void UIModelRendererLoadCompleteModel::WhenCreated() {
    Command::WhenCreated();
    // A renderer set in the layout comes first; the one on the command's own object is the
    // fallback.
    if (!m_Renderer)
        m_Renderer = GetComponent<UIModelRenderer>();
    if (m_Renderer)
        m_Subscription = m_Renderer->OnLoadCompleteSceneObject.Subscribe(
            this, [this](const Handle<SceneObject>& sceneObject) { ExecuteWith(Value(sceneObject)); });
}

// Matches the handle that the subscription in WhenCreated passes on.
std::vector<TypeRef> UIModelRendererLoadCompleteModel::GetArgumentTypes() const {
    return {TypeOf<Handle<SceneObject>>()};
}

} // namespace Velk
