#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

struct RegisterPasswordDialogParameter final : Object {
    /// Whether a password was registered.
    Action<bool> OnComplete;
};

/// Registers the parental password, typed twice. The server judges the two texts; on its refusal the popup stays.
class RegisterPasswordDialogScene : public PopupScene<RegisterPasswordDialogParameter> {
public:
    using Parameter = RegisterPasswordDialogParameter;

private:
    VELK_REFLECT(RegisterPasswordDialogScene);

    Routine OnCreateSceneImpl() override;
    void Submit(const std::string& password, const std::string& confirmation);
    void Cancel();
    void Finish(bool registered);
};

} // namespace Velk
