#pragma once

#include "actors/assembly/CharacterBuilder.h"
#include "app/binding/VelkViewModel.h"
#include "app/binding/commands/ListenerCommands.h"
#include "engine/animation/AnimationClip.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

class IAnimationPlayHandler;
struct CharacterModel;
struct MountMonsterModel;
struct OptionMonsterModel;
struct UserMountMonsterModel;

/// Shows one character or monster in a 3D set, under itself and named after itself, without a camera of its own. The
/// same record twice in a row loads once.
class SimpleCharacterCreator : public Component {
public:
    using Loading = CharacterBuilder::Loading;

    static constexpr const char* NAME_FORMAT = "CC_{0}";
    /// The name that a creator of that name gives its character.
    static std::string GetChildName(const std::string& name);

    /// Each load returns its handle, or none when nothing was started: the record on show, or an empty record, which
    /// leaves the creator empty.
    Ptr<Loading> LoadAndSetupCharacterModel(const Ptr<CharacterModel>& character,
                                            Action<Handle<Character>> onLoadComplete = {});
    /// Known by the user's monster id, with the user's design.
    Ptr<Loading> LoadAndSetupMountMonsterModel(const Ptr<UserMountMonsterModel>& userMountMonster);
    Ptr<Loading> LoadAndSetupMountMonsterModel(const Ptr<MountMonsterModel>& mountMonster);
    Ptr<Loading> LoadAndSetupOptionMonsterModel(const Ptr<OptionMonsterModel>& optionMonster);
    /// Destroys the character on show and cancels the load in flight.
    void Refresh();
    /// At once, on the character's loose-clip player.
    void PlayAnimation(const Ptr<AnimationClip>& clip);
    void SetAnimationPlayHandler(const Weak<IAnimationPlayHandler>& handler);
    /// Fades the character's opacity from `start` to `end`.
    void DoFade(float start, float end, float duration, Action<> onComplete);
    /// Puts the character under the creator, at its origin, named after it and on its layer.
    void CurrentCharacterSetup();
    const Handle<Character>& GetCharacter() const { return m_Character; }

    Action<> OnLoadStart;
    /// After every load, whether or not it succeeded.
    Action<> OnLoadComplete;

private:
    VELK_REFLECT(SimpleCharacterCreator);

    /// What is on show; -1 and empty stand for unset.
    struct ModelComparer {
        int32_t CharacterModelId = -1;
        int32_t MountMonsterModelId = -1;
        int32_t OptionMonsterModelId = -1;
        std::string UserMountMonsterId;

        bool operator==(const ModelComparer&) const = default;
    };
    static ModelComparer ComparerOf(const CharacterModel& character);
    static ModelComparer ComparerOf(const MountMonsterModel& mountMonster);
    static ModelComparer ComparerOf(const OptionMonsterModel& optionMonster);
    static ModelComparer ComparerOf(const UserMountMonsterModel& userMountMonster);

    bool IsOnShow(const ModelComparer& model) const;
    /// Builds, then `setup` on success and the comparer kept; `OnLoadComplete` either way.
    Ptr<Loading> Load(const Ptr<CharacterBuilder>& builder, ModelComparer model,
                      std::function<void(const Handle<Character>&)> setup);
    void SetupOptionMonster(float scale);

    Handle<Character> m_Character;
    Ptr<Loading> m_CurrentLoad;
    std::optional<ModelComparer> m_CurrentModel;
};

/// What a creator in a set is to show, with the clip to play on it and its load state: the screens keep one per
/// slot and change its character and clip.
class SimpleCharacterCreate final : public Object {
public:
    VELK_MEMBER_ENUM(State, Idling = 0, Loading = 1);

    explicit SimpleCharacterCreate(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    State LoadingState() const { return m_LoadingState; }
    const Ptr<AnimationClip>& Clip() const { return m_Clip; }
    /// Told only while idling; a clip set during a load is told once it completes.
    void SetClip(Ptr<AnimationClip> clip);
    const Ptr<Object>& AnimationPlayHandler() const { return m_AnimationPlayHandler; }
    void SetAnimationPlayHandler(Ptr<Object> handler);
    const Ptr<Object>& CurrentCharacter() const { return m_CharacterModel; }
    /// Always told.
    void SetCurrentCharacter(Ptr<Object> record);
    void OnLoadStart();
    void OnLoadComplete();
    /// The active object of the character it shows, anywhere; none without one.
    Handle<SceneObject> FindCreateCharacter() const;

    Action<Ptr<SimpleCharacterCreate>> OnAnimationClipChange;
    Action<Ptr<SimpleCharacterCreate>> OnAnimationPlayHandlerChange;
    Action<Ptr<SimpleCharacterCreate>> OnStateChange;
    Action<Ptr<SimpleCharacterCreate>> OnModelChange;

private:
    std::string m_Name;
    State m_LoadingState = State::Idling;
    Ptr<AnimationClip> m_Clip;
    Ptr<Object> m_AnimationPlayHandler;
    Ptr<Object> m_CharacterModel;
};

/// A screen's hold on a creator: the layout binds "Name", "CreateModel", "Clip" and "AnimationPlayHandler", and its
/// load commands report to "OnLoadStart" and "OnLoadComplete".
class SimpleCharacterCreatorViewModel final : public VelkViewModel {
public:
    /// Follows the create. Earlier creates stay bound: each goes on feeding the view model and hearing the loads.
    void Setup(const Ptr<SimpleCharacterCreate>& create);
    /// The clip of the create last given to `Setup`.
    void SetMountMonsterAnimationClip(Ptr<AnimationClip> clip);

    Ptr<Object> Model() const { return m_Model.Get(); }
    Ptr<AnimationClip> CurrentClip() const { return m_Clip.Get(); }

private:
    VELK_REFLECT(SimpleCharacterCreatorViewModel);
    VELK_EVENT(OnLoadStart) { m_OnLoadStart.Invoke(); }
    VELK_EVENT(OnLoadComplete) { m_OnLoadComplete.Invoke(); }

    Property<std::string> m_NameProperty{this, "Name"};
    Property<Ptr<Object>> m_Model{this, "CreateModel"};
    Property<Ptr<AnimationClip>> m_Clip{this, "Clip"};
    Property<Ptr<Object>> m_AnimationPlayHandler{this, "AnimationPlayHandler"};
    Action<> m_OnLoadStart;
    Action<> m_OnLoadComplete;
    Ptr<SimpleCharacterCreate> m_SimpleCharacterCreate;
};

/// Loads the bound record by its kind; none empties the creator, any other value is ignored.
class SimpleCharacterCreatorModelBinder final : public Binder<Ptr<Object>> {
    VELK_REFLECT(SimpleCharacterCreatorModelBinder);
    void OnAwake() override;
    void OnValueChanged(const Ptr<Object>& value) override;

    Handle<SimpleCharacterCreator> m_Creator;
};

class SimpleCharacterCreatorClipBinder final : public Binder<Ptr<AnimationClip>> {
    VELK_REFLECT(SimpleCharacterCreatorClipBinder);
    void OnAwake() override;
    void OnValueChanged(const Ptr<AnimationClip>& clip) override;

    Handle<SimpleCharacterCreator> m_Creator;
};

/// Hands the bound animation play handler to the character's loose-clip player.
class SimpleCharacterCreatorAnimationHandler final : public Binder<Ptr<Object>> {
    VELK_REFLECT(SimpleCharacterCreatorAnimationHandler);
    void OnAwake() override;
    void OnValueChanged(const Ptr<Object>& handler) override;

    Handle<SimpleCharacterCreator> m_Creator;
};

/// Executes its event when the creator starts a load, while the command is enabled.
class SimpleCharacterLoadStartEventCommand final : public ListenerCommand {
    VELK_REFLECT(SimpleCharacterLoadStartEventCommand);
    Subscription Listen() override;

    Handle<SimpleCharacterCreator> m_Creator;
};

/// Executes its event when a load of the creator ends, while the command is enabled.
class SimpleCharacterLoadCompleteEventCommand final : public ListenerCommand {
    VELK_REFLECT(SimpleCharacterLoadCompleteEventCommand);
    Subscription Listen() override;

    Handle<SimpleCharacterCreator> m_Creator;
};

} // namespace Velk
