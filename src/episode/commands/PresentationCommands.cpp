/*
 * Episode steps for the field title, the boss cut-in, the scene fade and the input of the user's
 * name. The title, cut-in and name steps raise a named scene event with an object as its payload
 * where one is needed, and leave the display to whoever listens; the scene fade drives the
 * screen's fade controller directly. Where a step must wait for an answer, a callback sets a
 * shared flag that its routine polls. The DoComplete methods start the matching effect without
 * waiting for it.
 */
#include "episode/commands/PresentationCommands.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeFadeController.h"
#include "ingame/boss/EpisodeEncountDirectionParam.h"
#include "ingame/boss/EpisodeEncountDirectionPostProcessParam.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(ShowFieldTitleEpisodeCommand) {
    VELK_FIELDS(Title, VelkText);
}
VELK_REGISTER(HideFieldTitleEpisodeCommand) {}
VELK_REGISTER(FieldTitleEpisodeCommand) {}
VELK_REGISTER(ShowBossCutinEpisodeCommand) {
    VELK_FIELDS(MonsterId, UniqueMonster, AnimationType, IsImmediateExecute);
}
VELK_REGISTER(HideBossCutinEpisodeCommand) {}
VELK_REGISTER(SceneFadeEpisodeCommand) {
    VELK_FIELDS(Time, Color, Type, IsSystem, IsImmediateExecute);
}
VELK_REGISTER(OpenNameInputWindowEpisodeCommand) {}

namespace {

std::string EventOf(EpisodeScene::Event event) {
    return EpisodeScene::EventName(event);
}

} // namespace

// The field title.

Routine ShowFieldTitleEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    // The command itself is the payload, so a listener can read the title's fields from it.
    Dispatch(EventOf(EpisodeScene::Event::FieldTitleShow), Ptr<Object>(this));
    return {};
}

void ShowFieldTitleEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    Dispatch(EventOf(EpisodeScene::Event::FieldTitleShow), Ptr<Object>(this));
}

Routine HideFieldTitleEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    Dispatch(EventOf(EpisodeScene::Event::FieldTitleHide));
    return {};
}

void HideFieldTitleEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    Dispatch(EventOf(EpisodeScene::Event::FieldTitleHide));
}

Routine FieldTitleEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    // Same event as ShowFieldTitleEpisodeCommand, but with this type as payload: a listener cannot
    // take the payload's type for granted.
    Dispatch(EventOf(EpisodeScene::Event::FieldTitleShow), Ptr<Object>(this));
    return {};
}

void FieldTitleEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    Dispatch(EventOf(EpisodeScene::Event::FieldTitleShow), Ptr<Object>(this));
}

// The boss cut-in.

Routine ShowBossCutinEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const auto direction = Make<EpisodeEncountDirectionParam>();
    direction->AnimationType = static_cast<UIEncountDirection::AnimationStyle>(AnimationType);
    // Just this style is given a name. A monster missing from the cast, or one whose parameter is
    // not an EnemyParameter, gives an empty name and the cut-in is still shown.
    if (direction->AnimationType == UIEncountDirection::AnimationStyle::RareBossDirection) {
        const Ptr<EpisodeResource>& resource = parameter->Resource();
        const Handle<Character> monster = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
        const Ptr<EnemyParameter> enemy = monster ? monster->Parameter().As<EnemyParameter>() : nullptr;
        direction->CharaName = enemy ? enemy->Name() : std::string();
    }
    Dispatch(EventOf(EpisodeScene::Event::BossCutinShow), Ptr<Object>(direction));
    return {};
}

Routine HideBossCutinEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    // Shared ownership lets the callback set the flag safely even if the payload outlives this
    // routine; a reference to a local would dangle.
    const auto done = std::make_shared<bool>(false);
    // The tap count goes over as a function, so the listener reads the count of the moment it asks
    // and not the one at dispatch.
    const auto postProcess = Make<EpisodeEncountDirectionPostProcessParam>(
        Func<int()>(parameter, [parameter] { return parameter->TapCount(); }), [done] { *done = true; });
    Dispatch(EventOf(EpisodeScene::Event::BossCutinHide), Ptr<Object>(postProcess));
    co_await WaitUntil([done] { return *done; });
}

void HideBossCutinEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    // The empty action takes the place of the flag, as nothing waits here.
    const auto postProcess = Make<EpisodeEncountDirectionPostProcessParam>(
        Func<int()>(parameter, [parameter] { return parameter->TapCount(); }), Action<>());
    Dispatch(EventOf(EpisodeScene::Event::BossCutinHide), Ptr<Object>(postProcess));
}

// The scene fade.

Routine SceneFadeEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Handle<UIEpisode> screen = parameter->UI;
    const Handle<UIEpisodeFadeController> fade = screen ? screen->FadeController() : nullptr;
    // Without a fade controller the step ends at once and leaves the status as it is.
    if (!fade)
        co_return;
    const EpisodeTransitionParam& transition = parameter->Status().TransitionParam;
    // Fading out uses the episode's end transition and fading in its start transition; any other
    // type does nothing.
    if (Type == Episode::SceneFadeType::FadeOut) {
        co_await fade->FadeOutCoroutine(IsSystem, transition.EndTransitionType, Color, {}, Time);
    } else if (Type == Episode::SceneFadeType::FadeIn) {
        co_await fade->FadeInCoroutine(IsSystem, transition.StartTransitionType, {}, Time);
        // A system fade-in also opens the episode: it is marked as shown once the fade has
        // finished, and on a 2D screen the step then lasts until the start animation reports back.
        if (IsSystem) {
            parameter->Status().IsShowEpisode = true;
            if (const Handle<UIEpisode2D> screen2D = parameter->GetUI<UIEpisode2D>()) {
                const auto started = std::make_shared<bool>(false);
                screen2D->PlayEpisodeStartAnimation([started] { *started = true; });
                co_await WaitUntil([started] { return *started; });
            }
        }
    }
}

void SceneFadeEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    // Nothing is done during a skip or for a fade that is not a system one.
    if (parameter->IsSkip || !IsSystem)
        return;
    const Handle<UIEpisode> screen = parameter->UI;
    const Handle<UIEpisodeFadeController> fade = screen ? screen->FadeController() : nullptr;
    if (!fade)
        return;
    const EpisodeTransitionParam& transition = parameter->Status().TransitionParam;
    // Opaque black and a time of 0 replace the step's own Color and Time. The member Color hides
    // the type's name here, hence Engine::Color.
    if (Type == Episode::SceneFadeType::FadeOut)
        fade->FadeOut(true, transition.EndTransitionType, Engine::Color(0, 0, 0, 1), {}, 0);
    else if (Type == Episode::SceneFadeType::FadeIn)
        fade->FadeIn(true, transition.StartTransitionType, {}, 0);
}

// The name input.

namespace {

// Gives an empty string when there is no user manager or no attribute model.
std::string CurrentName() {
    const Ptr<UserAttributeModel> attribute = UserManager::IsValid() ? UserManager::I()->My()->Attribute() : nullptr;
    return attribute ? std::string(attribute->Name) : std::string();
}

} // namespace

Routine OpenNameInputWindowEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    // An episode that was already read does not ask for the name again.
    if (parameter->IsAlreadyRead())
        co_return;
    const auto done = std::make_shared<bool>(false);
    // Kept in a member because SendName raises the dialog event again with this same object after
    // a failed request. The flag inside it is then still the one that this routine polls.
    m_InputFieldDialogSceneParameter = Make<InputFieldDialogParameter>(
        TextHolder::SystemTxt(TextIdSystem::InputUserName), CurrentName(), false, true,
        [](std::string name) { return GameManager::OnValidateNameInput(name); },
        Action<std::string, Action<>>(
            this, [this](std::string name, Action<> onComplete) { CompleteInputName(name, onComplete); }),
        [done] { *done = true; }, false);
    Dispatch(EventOf(EpisodeScene::Event::ShowInputNameDialog), Ptr<Object>(m_InputFieldDialogSceneParameter));
    co_await WaitUntil([done] { return *done; });
}

void OpenNameInputWindowEpisodeCommand::CompleteInputName(const std::string& userName, const Action<>& onComplete) {
    // An unchanged name needs no request: entering "Ann" when the current name is "Ann" confirms
    // at once.
    if (userName == CurrentName()) {
        onComplete();
        return;
    }
    if (EpisodeManager::IsValid())
        EpisodeManager::I()->StartRoutine(SendName(userName, onComplete));
}

// Both arguments are taken by value because the routine goes on after CompleteInputName has
// returned, when references to its parameters could dangle.
Routine OpenNameInputWindowEpisodeCommand::SendName(std::string userName, Action<> onComplete) {
    const auto api = Make<UserChangeNameApi>();
    api->Param->Name = userName;
    const auto answer = NetworkManager::I()->Request(api, true, {}, -1);
    co_await WaitUntil([answer] { return answer->Completed(); });
    // On failure onComplete is not called; the dialog event is raised again instead, and DoExecute
    // goes on waiting.
    if (answer->Succeeded())
        onComplete();
    else
        Dispatch(EventOf(EpisodeScene::Event::ShowInputNameDialog), Ptr<Object>(m_InputFieldDialogSceneParameter));
}

} // namespace Velk
