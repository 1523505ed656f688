/*
 * Builds one character or monster at a time under the creator's own object and plays loose clips
 * on it from bound UI data. A record goes from SimpleCharacterCreate through the view model's
 * property to the model binder, which picks the load for its kind. The start and end of the load
 * come back through the event commands and the view model to the create. While loading, the create
 * holds back its clip and handler events, because the creator drops clips and handlers when it has
 * no character. Each load calls Refresh first, so at most one load is current.
 */
#include "presentation/uimodel/SimpleCharacterCreator.h"

#include "actors/assembly/BuildParams.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "data/characters/CharacterRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(SimpleCharacterCreator) {}
VELK_REGISTER(SimpleCharacterCreatorViewModel) {}
VELK_REGISTER(SimpleCharacterCreatorModelBinder) {}
VELK_REGISTER(SimpleCharacterCreatorClipBinder) {}
VELK_REGISTER(SimpleCharacterCreatorAnimationHandler) {}
VELK_REGISTER(SimpleCharacterLoadStartEventCommand) {
    VELK_FIELDS(m_Creator);
}
VELK_REGISTER(SimpleCharacterLoadCompleteEventCommand) {
    VELK_FIELDS(m_Creator);
}

// An object named "Slot1" gives "CC_Slot1". SimpleCharacterCreate::FindCreateCharacter searches by
// the same name, so both must go through here.
std::string SimpleCharacterCreator::GetChildName(const std::string& name) {
    return Format(NAME_FORMAT, name);
}

namespace {

// A record without a monster gives 0, which differs from the -1 of an unset field; two such
// records of one kind compare equal.
int32_t MonsterModelIdOf(const Ptr<MonsterModel>& monster) {
    return monster ? monster->ModelId : 0;
}

} // namespace

// Each overload fills one field and leaves the others unset, so equal ids of different kinds never
// match: character 7 gives {7, -1, -1, ""}, while a mount whose monster has model 7 gives {-1, 7,
// -1, ""}.
SimpleCharacterCreator::ModelComparer SimpleCharacterCreator::ComparerOf(const CharacterModel& character) {
    return {.CharacterModelId = character.ModelId};
}

SimpleCharacterCreator::ModelComparer SimpleCharacterCreator::ComparerOf(const MountMonsterModel& mountMonster) {
    return {.MountMonsterModelId = MonsterModelIdOf(mountMonster.Monster())};
}

SimpleCharacterCreator::ModelComparer SimpleCharacterCreator::ComparerOf(const OptionMonsterModel& optionMonster) {
    return {.OptionMonsterModelId = MonsterModelIdOf(optionMonster.Monster())};
}

// Compared by the user's own id, so two user mounts with different ids load separately even if
// they share a model.
SimpleCharacterCreator::ModelComparer SimpleCharacterCreator::ComparerOf(
    const UserMountMonsterModel& userMountMonster) {
    return {.UserMountMonsterId = std::string(userMountMonster.UserMountMonsterId)};
}

// False while a load is in flight, since m_CurrentModel is set only on success; asking for the
// same record again then cancels that load and starts over.
bool SimpleCharacterCreator::IsOnShow(const ModelComparer& model) const {
    return m_Character && m_CurrentModel && *m_CurrentModel == model;
}

void SimpleCharacterCreator::Refresh() {
    if (m_Character)
        Destroy(m_Character->GetSceneObject());
    m_Character = nullptr;
    // The member is emptied before Cancel, so a callback raised by cancelling no longer matches
    // m_CurrentLoad and returns early in Load. A finished load stays in the member, hence the
    // Completed check.
    if (const Ptr<Loading> loading = std::exchange(m_CurrentLoad, nullptr); loading && !loading->Completed())
        loading->Cancel();
    m_CurrentModel.reset();
}

Ptr<SimpleCharacterCreator::Loading> SimpleCharacterCreator::Load(const Ptr<CharacterBuilder>& builder,
                                                                  ModelComparer model,
                                                                  std::function<void(const Handle<Character>&)> setup) {
    const Ptr<Loading> loading = builder->Build(Handle<Component>(this));
    m_CurrentLoad = loading;
    // Told before the observer is added, so the start comes before the completion even if the
    // build has already finished.
    OnLoadStart.Invoke();
    loading->Observe(
        this, [this, loading, model, setup = std::move(setup)](const Handle<Character>& built, const Error& error) {
            // A load that was replaced or cancelled ends here: it neither touches m_Character nor
            // raises OnLoadComplete, so a late result cannot overwrite a newer one.
            if (m_CurrentLoad != loading)
                return;
            if (!error && built) {
                // Set before setup runs, because CurrentCharacterSetup and SetupOptionMonster work
                // on m_Character and not on an argument.
                m_Character = built;
                if (const Handle<CharacterController> capsule = built->GetCharacterController())
                    capsule->SetEnabled(false);
                setup(built);
                // Kept on success only, so a record that failed to load is tried again at the next
                // request.
                m_CurrentModel = model;
            }
            // Raised after setup, so listeners find the character already placed and named; after
            // a failure m_Character is still null here.
            OnLoadComplete.Invoke();
        });
    return loading;
}

// onLoadComplete runs only when this call's load succeeds, after placement and before the
// creator's own OnLoadComplete. It is not called for a null record or one already on show.
Ptr<SimpleCharacterCreator::Loading> SimpleCharacterCreator::LoadAndSetupCharacterModel(
    const Ptr<CharacterModel>& character, Action<Handle<Character>> onLoadComplete) {
    if (character && IsOnShow(ComparerOf(*character)))
        return nullptr;
    Refresh();
    if (!character)
        return nullptr;
    return Load(CharacterBuilder::SimpleHuman(HumanBuildParam(character, nullptr)), ComparerOf(*character),
                [this, onLoadComplete](const Handle<Character>& built) {
                    CurrentCharacterSetup();
                    onLoadComplete.Invoke(built);
                });
}

Ptr<SimpleCharacterCreator::Loading> SimpleCharacterCreator::LoadAndSetupMountMonsterModel(
    const Ptr<UserMountMonsterModel>& userMountMonster) {
    if (userMountMonster && IsOnShow(ComparerOf(*userMountMonster)))
        return nullptr;
    Refresh();
    if (!userMountMonster)
        return nullptr;
    return Load(CharacterBuilder::SimpleMountMonster(MountMonsterBuildParam(*userMountMonster)),
                ComparerOf(*userMountMonster), [this](const Handle<Character>&) { CurrentCharacterSetup(); });
}

Ptr<SimpleCharacterCreator::Loading> SimpleCharacterCreator::LoadAndSetupMountMonsterModel(
    const Ptr<MountMonsterModel>& mountMonster) {
    if (mountMonster && IsOnShow(ComparerOf(*mountMonster)))
        return nullptr;
    Refresh();
    if (!mountMonster)
        return nullptr;
    return Load(CharacterBuilder::SimpleMountMonster(MountMonsterBuildParam(*mountMonster)), ComparerOf(*mountMonster),
                [this](const Handle<Character>&) { CurrentCharacterSetup(); });
}

Ptr<SimpleCharacterCreator::Loading> SimpleCharacterCreator::LoadAndSetupOptionMonsterModel(
    const Ptr<OptionMonsterModel>& optionMonster) {
    if (optionMonster && IsOnShow(ComparerOf(*optionMonster)))
        return nullptr;
    Refresh();
    if (!optionMonster)
        return nullptr;
    const MonsterBuildParam param = OptionMonsterBuildParam(*optionMonster).Monster;
    // Copied into the callback, which runs after this method's locals may be gone.
    const float scale = param.Scale;
    return Load(CharacterBuilder::SimpleMonster(param), ComparerOf(*optionMonster),
                [this, scale](const Handle<Character>&) { SetupOptionMonster(scale); });
}

// Differs from CurrentCharacterSetup in applying the record's scale: 1.5 gives a local scale of
// (1.5, 1.5, 1.5) instead of one. It has no null check and relies on Load having set m_Character.
void SimpleCharacterCreator::SetupOptionMonster(float scale) {
    const Handle<SceneObject> object = m_Character->GetSceneObject();
    object->SetActive(true);
    const Handle<Transform> transform = object->GetTransform();
    transform->SetParent(GetTransform(), KeepPose::Local);
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One() * scale);
    object->SetName(GetChildName(GetSceneObject()->Name()));
    SetLayerRecursively(transform, GetSceneObject()->Layer());
}

void SimpleCharacterCreator::CurrentCharacterSetup() {
    if (!m_Character)
        return;
    const Handle<SceneObject> object = m_Character->GetSceneObject();
    object->SetActive(true);
    const Handle<Transform> transform = object->GetTransform();
    transform->SetParent(GetTransform(), KeepPose::World);
    // The local pose is reset after parenting, since keeping the world pose while changing parents
    // rewrites the local values.
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
    object->SetName(GetChildName(GetSceneObject()->Name()));
    SetLayerRecursively(transform, GetSceneObject()->Layer());
}

// Without a character or a sequence player the clip is dropped, not queued; a null clip does not
// stop the one playing.
void SimpleCharacterCreator::PlayAnimation(const Ptr<AnimationClip>& clip) {
    if (m_Character && clip && m_Character->GetSequencePlayer())
        m_Character->GetSequencePlayer()->GetNonSequenceAnimationPlayer().PlayImmediate(clip);
}

void SimpleCharacterCreator::SetAnimationPlayHandler(const Weak<IAnimationPlayHandler>& handler) {
    if (m_Character && m_Character->GetSequencePlayer())
        m_Character->GetSequencePlayer()->GetNonSequenceAnimationPlayer().SetHandler(handler);
}

// Without a renderer no tween starts and onComplete is not called, so callers cannot count on it
// to continue.
void SimpleCharacterCreator::DoFade(float start, float end, float duration, Action<> onComplete) {
    const Ptr<CharacterRenderer> renderer = m_Character ? m_Character->GetCharacterRenderer() : nullptr;
    if (!renderer)
        return;
    // The tween holds this renderer itself, so a later load does not redirect a running fade to
    // the new character.
    Tweens::FromTo(this, start, end, duration, [renderer](float alpha) {
        renderer->SetTransparency(alpha);
    })->OnComplete(std::move(onComplete));
}

// During a load the clip is only stored. Setting A and then B while loading raises no event until
// OnLoadComplete, which raises one, with B as the clip.
void SimpleCharacterCreate::SetClip(Ptr<AnimationClip> clip) {
    m_Clip = std::move(clip);
    if (m_LoadingState == State::Idling)
        OnAnimationClipChange.Invoke(this);
}

void SimpleCharacterCreate::SetAnimationPlayHandler(Ptr<Object> handler) {
    m_AnimationPlayHandler = std::move(handler);
    if (m_LoadingState == State::Idling)
        OnAnimationPlayHandlerChange.Invoke(this);
}

void SimpleCharacterCreate::SetCurrentCharacter(Ptr<Object> record) {
    m_CharacterModel = std::move(record);
    OnModelChange.Invoke(this);
}

void SimpleCharacterCreate::OnLoadStart() {
    m_LoadingState = State::Loading;
    OnStateChange.Invoke(this);
}

void SimpleCharacterCreate::OnLoadComplete() {
    // Set to idling before the events, so a handler that calls SetClip from one of them is told at
    // once.
    m_LoadingState = State::Idling;
    OnStateChange.Invoke(this);
    if (m_Clip)
        OnAnimationClipChange.Invoke(this);
    if (m_AnimationPlayHandler)
        OnAnimationPlayHandlerChange.Invoke(this);
}

// Finds the character only if this create's name equals the name of the creator's scene object,
// from which the character's name is formed.
Handle<SceneObject> SimpleCharacterCreate::FindCreateCharacter() const {
    return World::Find(SimpleCharacterCreator::GetChildName(m_Name));
}

void SimpleCharacterCreatorViewModel::Setup(const Ptr<SimpleCharacterCreate>& create) {
    m_SimpleCharacterCreate = create;
    if (!create)
        return;
    m_NameProperty.Set(create->Name());
    m_Model.Set(create->CurrentCharacter());
    m_Clip.Set(create->Clip());
    using Change = Action<Ptr<SimpleCharacterCreate>>;
    // Takes a pointer to one of the create's events, so that a single helper pairs the adding and
    // removing of a handler for all four.
    const auto follow = [this, create](Action<Ptr<SimpleCharacterCreate>> SimpleCharacterCreate::* event,
                                       Change handler) {
        ModelBind(
            create, handler,
            [event](const Ptr<SimpleCharacterCreate>& target, const Change& call) { (target.Get()->*event).Add(call); },
            [event](const Ptr<SimpleCharacterCreate>& target, const Change& call) {
                (target.Get()->*event).Remove(call);
            });
    };
    follow(&SimpleCharacterCreate::OnStateChange, Change(this, [](const Ptr<SimpleCharacterCreate>&) {}));
    follow(&SimpleCharacterCreate::OnAnimationClipChange,
           Change(this, [this](const Ptr<SimpleCharacterCreate>& changed) { m_Clip.Set(changed->Clip()); }));
    follow(&SimpleCharacterCreate::OnAnimationPlayHandlerChange,
           Change(this, [this](const Ptr<SimpleCharacterCreate>& changed) {
               m_AnimationPlayHandler.Set(changed->AnimationPlayHandler());
           }));
    follow(&SimpleCharacterCreate::OnModelChange, Change(this, [this](const Ptr<SimpleCharacterCreate>& changed) {
        m_Model.Set(changed->CurrentCharacter());
        // Read again with the model, because a clip set during a load has raised no event yet.
        m_Clip.Set(changed->Clip());
    }));
    // The callbacks capture this create and not m_SimpleCharacterCreate, which a later Setup
    // replaces.
    m_OnLoadStart.Add(create, [create] { create->OnLoadStart(); });
    m_OnLoadComplete.Add(create, [create] { create->OnLoadComplete(); });
}

void SimpleCharacterCreatorViewModel::SetMountMonsterAnimationClip(Ptr<AnimationClip> clip) {
    if (m_SimpleCharacterCreate)
        m_SimpleCharacterCreate->SetClip(std::move(clip));
}

void SimpleCharacterCreatorModelBinder::OnAwake() {
    m_Creator = GetComponent<SimpleCharacterCreator>();
}

// The first cast that succeeds decides the load. Null goes straight to Refresh, which raises
// neither OnLoadStart nor OnLoadComplete.
void SimpleCharacterCreatorModelBinder::OnValueChanged(const Ptr<Object>& value) {
    if (!m_Creator)
        return;
    if (!value)
        m_Creator->Refresh();
    else if (const auto userMountMonster = value.As<UserMountMonsterModel>())
        m_Creator->LoadAndSetupMountMonsterModel(userMountMonster);
    else if (const auto mountMonster = value.As<MountMonsterModel>())
        m_Creator->LoadAndSetupMountMonsterModel(mountMonster);
    else if (const auto character = value.As<CharacterModel>())
        m_Creator->LoadAndSetupCharacterModel(character);
    else if (const auto optionMonster = value.As<OptionMonsterModel>())
        m_Creator->LoadAndSetupOptionMonsterModel(optionMonster);
}

void SimpleCharacterCreatorClipBinder::OnAwake() {
    m_Creator = GetComponent<SimpleCharacterCreator>();
}

// A clip that arrives before the character is built is lost in PlayAnimation; the create raises
// its clip event again after the load for this reason.
void SimpleCharacterCreatorClipBinder::OnValueChanged(const Ptr<AnimationClip>& clip) {
    if (m_Creator)
        m_Creator->PlayAnimation(clip);
}

void SimpleCharacterCreatorAnimationHandler::OnAwake() {
    m_Creator = GetComponent<SimpleCharacterCreator>();
}

void SimpleCharacterCreatorAnimationHandler::OnValueChanged(const Ptr<Object>& handler) {
    // Held weakly, so the player does not keep the handler alive; its owner must. A null or
    // unrelated object yields an empty reference, which replaces the previous handler.
    if (m_Creator)
        m_Creator->SetAnimationPlayHandler(Weak<IAnimationPlayHandler>(handler.As<IAnimationPlayHandler>()));
}

Subscription SimpleCharacterLoadStartEventCommand::Listen() {
    // Without a creator an empty Subscription is returned and the command never executes from it.
    return Find(m_Creator) ? m_Creator->OnLoadStart.Subscribe(this, [this] { Execute(); }) : Subscription();
}

Subscription SimpleCharacterLoadCompleteEventCommand::Listen() {
    return Find(m_Creator) ? m_Creator->OnLoadComplete.Subscribe(this, [this] { Execute(); }) : Subscription();
}

} // namespace Velk
