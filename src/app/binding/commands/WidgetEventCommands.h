/*
 * Turns events of buttons, animation players and transitions into commands. A concrete class
 * overrides GetEvent to pick the event on its component; one that passes a value also has
 * GetArgument and GetArgumentTypes, which must agree with each other. ContextEventCommand supplies
 * that pair for the commands that send the bound view model, so their own classes only pick the
 * event.
 */
#pragma once

#include "app/animation/SimpleAnimationPlayer.h"
#include "app/binding/BindingNames.h"
#include "app/input/keyconfig/PCKeyClickableButton.h"
#include "app/transitions/UITransitionPlayer.h"
#include "app/widgets/buttons/UIExtendedButton.h"
#include "framework/binding/commands/Command.h"

namespace Velk {

class SimpleAnimationCompleteCommand : public EngineEventCommand<SimpleAnimationPlayer> {
    // Returns a reference, so that a handler is added to the player's own event and not to a copy.
    Action<>& GetEvent(SimpleAnimationPlayer& player) override { return player.OnSuccessfulCompletion; }
};

class UITransitionGroupCompleteCommand : public EngineEventCommand<UITransitionGroup> {
    Action<>& GetEvent(UITransitionGroup& group) override { return group.OnComplete; }
};

class UITransitionPlayerCompleteCommand : public EngineEventCommand<UITransitionPlayer> {
    Action<>& GetEvent(UITransitionPlayer& player) override { return player.OnComplete; }
};

/// Passes the bound view model, or no argument when there is none.
template <class TBehaviour>
class ContextEventCommand : public EngineEventCommand<TBehaviour> {
    // The base depends on TBehaviour, so without this-> the compiler would not look for
    // BoundContext there.
    Value GetArgument() override { return this->BoundContext(); }
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<IContext>()}; }
};

class ExtendedButtonLongTapEventCommandContext : public ContextEventCommand<UIExtendedButton> {
    Action<>& GetEvent(UIExtendedButton& button) override { return button.onLongTap; }
};

class ExtendedButtonPointerDownEventCommandContext : public ContextEventCommand<UIExtendedButton> {
    Action<>& GetEvent(UIExtendedButton& button) override { return button.onPointerDown; }
};

class PCKeyClickableButtonClickCommandContext : public ContextEventCommand<PCKeyClickableButton> {
    Action<>& GetEvent(PCKeyClickableButton& button) override { return button.onClick; }
};

/// Passes the world position of its own object.
class ExtendedButtonPointerDownEventCommandPosition : public EngineEventCommand<UIExtendedButton> {
    Action<>& GetEvent(UIExtendedButton& button) override { return button.onPointerDown; }
    // Reads the transform on each call, so a button that has moved passes its present position.
    Value GetArgument() override { return GetTransform()->Position(); }
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<Vector3>()}; }
};

} // namespace Velk
