#pragma once

#include "app/binding/elements/ElementBinder.h"
#include "app/transitions/UITransitionPlayer.h"
#include "app/transitions/UITransitionPlayerViewModel.h"

namespace Velk {

/// Plays the show or the hide of a player, or of a group of them.
template <class TPlayer>
class TransitionBinderOf : public ElementBinder<UITransitionPlayerBinderEvent, TPlayer> {
    void OnValueChanged(const UITransitionPlayerBinderEvent& event) override {
        if (event == UITransitionPlayerBinderEvent::Show) {
            this->Element()->PlayShow();
        } else if (event == UITransitionPlayerBinderEvent::Hide) {
            this->Element()->PlayHide();
        }
    }
};

class UITransitionPlayerBinder : public TransitionBinderOf<UITransitionPlayer> {};
class UITransitionGroupBinder : public TransitionBinderOf<UITransitionGroup> {};

} // namespace Velk
