#pragma once

#include "app/startup/consent/StartupSequence.h"

namespace Velk {

class AgeConfirm;

/// What the consent form, the terms and the privacy policy are pushed with. `OnResult` hears whether the player
/// submitted or agreed, once the dialog has gone.
struct StartupConsentResultParam final : Object {
    Ptr<StartupSequenceData> Data;
    Action<bool> OnResult;
};

struct GlobalAgeInputPopSceneParam final : Object {
    Ptr<StartupSequenceData> Data;
    /// None when no date was asked; a model whose year and month are 0 when none was chosen.
    Action<Ptr<AgeConfirm>> OnResult;
};

struct AppTrackTransparencyConfirmDialogSceneParam final : Object {
    Ptr<StartupSequenceData> Data;
    /// The opt-in variant.
    bool Confirm = false;
    Action<> OnComplete;
};

} // namespace Velk
