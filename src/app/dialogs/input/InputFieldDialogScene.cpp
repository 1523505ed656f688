/*
 * Asks for one line of text and hands it to the caller. The view model holds the text and sends it
 * with the OK click; Submit runs the caller's validator, then either shows an error or passes the
 * text on and completes. ValidateComment is a ready validator that a caller can put in the
 * parameter.
 */
#include "app/dialogs/input/InputFieldDialogScene.h"

#include "app/dialogs/UICommonDialog.h"
#include "app/dialogs/input/InputFieldDialogViewModels.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Unicode.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr int MIN_COMMENT_LENGTH = 1;
constexpr int MAX_COMMENT_LENGTH = 30;

} // namespace

VELK_REGISTER(InputFieldDialogScene) {}

InputFieldDialogParameter::InputFieldDialogParameter(std::string title, std::string defaultText, bool enableCloseButton,
                                                     bool enableHalfToneBG, Func<std::string(std::string)> onValidate,
                                                     Action<std::string, Action<>> onSubmit, Action<> onSubmitCallback,
                                                     bool allowEmpty, Action<> onCancel)
    : title(std::move(title)), defaultText(std::move(defaultText)), enableCloseButton(enableCloseButton),
      enableHalfToneBG(enableHalfToneBG), onValidate(std::move(onValidate)), onSubmit(std::move(onSubmit)),
      onSubmitCallback(std::move(onSubmitCallback)), allowEmpty(allowEmpty), onCancel(std::move(onCancel)) {}

std::string InputFieldDialogScene::ValidateComment(const std::string& comment) {
    // Counts UTF-16 units, not characters: an emoji outside the basic plane takes two, so 15 of
    // them reach the limit of 30 and a 16th is refused.
    const int length = Unicode::Utf16Length(comment);
    // Submit runs the validator whatever allowEmpty says, so this refuses an empty text even where
    // OK is enabled for it.
    if (length < MIN_COMMENT_LENGTH) {
        return Format(TextHolder::SystemTxt(TextIdSystem::InputUserNameValidateGTE), MIN_COMMENT_LENGTH);
    }
    if (length > MAX_COMMENT_LENGTH) {
        return Format(TextHolder::SystemTxt(TextIdSystem::InputUserNameValidateLTE), MAX_COMMENT_LENGTH);
    }
    return {};
}

UIBGConfig InputFieldDialogScene::GetUIBGConfig() const {
    return Param()->enableHalfToneBG ? UIBGConfig::PATTERN : UIBGConfig::NONE;
}

void InputFieldDialogScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    const auto viewModel = Make<InputFieldDialogViewModel>();
    // The parameter's title fills the view model's message, and the view model's own title takes
    // its empty default.
    viewModel->Setup(param->title, param->allowEmpty, param->enableCloseButton, param->defaultText);
    // Switched on after Setup, so a default text of only spaces is kept until the first edit.
    viewModel->SetDisallowWhitespaceOnly();
    viewModel->OnClickOk.Add(this, &InputFieldDialogScene::Submit);
    viewModel->OnClickCancel.Add(this, &InputFieldDialogScene::Cancel);

    const Ptr<UIInstance> instance = LoadLayout("New/OutGameMenu/Profile/UIInputFieldDialog", viewModel);
    instance->onOpen.Add([] { SoundManager::PlaySEforUX(ToNumber(OpenSoundType::Normal)); });
}

void InputFieldDialogScene::Submit(const std::string& text) {
    if (!IsActive()) {
        return;
    }
    const Ptr<Parameter> param = Param();
    // Without a validator every text is accepted. After an error the dialog stays open for another
    // try.
    if (const std::string error = param->onValidate ? param->onValidate(text) : ""; !error.empty()) {
        UICommonDialog::Show(error, {}, /*isForceFront=*/true);
        return;
    }
    // onSubmitCallback is only handed over here; whether and when it runs is up to onSubmit.
    param->onSubmit(text, param->onSubmitCallback);
    Complete();
}

void InputFieldDialogScene::Cancel() {
    if (IsActive()) {
        Param()->onCancel();
        Complete();
    }
}

} // namespace Velk
