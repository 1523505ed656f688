/*
 * Builds the description of a message box and hands it to the scene manager. The shorter factories
 * forward to fuller ones, and these end in one constructor, which fills in the standard labels and
 * picks the size from the header. The setters may then change the object until Show dispatches it,
 * with itself as the payload, for a scene to display.
 */
#include "app/dialogs/CommonDialogParam.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/account/MenuRecords.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using Builder = CommonDialogParam::Builder;
using Type = CommonDialogButtonType;

} // namespace

Builder CommonDialogParam::Ok(std::string message) {
    return Ok(std::string(), std::move(message));
}

Builder CommonDialogParam::Ok(std::string header, std::string message, Label yesButtonName) {
    return Make<CommonDialogParam>(Type::Ok, std::move(header), std::move(message), std::move(yesButtonName));
}

Builder CommonDialogParam::Ok(const Ptr<DialogModel>& dialogModel, Label yesButtonName) {
    return Ok(dialogModel->Title, dialogModel->Message, std::move(yesButtonName));
}

Builder CommonDialogParam::Close(std::string header, std::string message, Label cancelButtonName) {
    // The nullopt stands in the yes label's place, so the custom label lands in NoButtonName, the
    // text the scene puts on a Close dialog's one button.
    return Make<CommonDialogParam>(Type::Close, std::move(header), std::move(message), std::nullopt,
                                   std::move(cancelButtonName));
}

Builder CommonDialogParam::YesNo(std::string message) {
    return YesNo(std::string(), std::move(message));
}

Builder CommonDialogParam::YesNo(std::string header, std::string message) {
    return Make<CommonDialogParam>(Type::YesNo, std::move(header), std::move(message));
}

Builder CommonDialogParam::YesNo(std::string message, Label yesButtonName, Label noButtonName) {
    return YesNo(std::string(), std::move(message), std::move(yesButtonName), std::move(noButtonName));
}

Builder CommonDialogParam::YesNo(std::string header, std::string message, Label yesButtonName, Label noButtonName) {
    return Make<CommonDialogParam>(Type::YesNo, std::move(header), std::move(message), std::move(yesButtonName),
                                   std::move(noButtonName));
}

Builder CommonDialogParam::ThreeButton(std::string header, std::string message) {
    return Make<CommonDialogParam>(Type::ThreeButton, std::move(header), std::move(message));
}

Builder CommonDialogParam::NoButton(std::string header, std::string message) {
    return Make<CommonDialogParam>(Type::NoButton, std::move(header), std::move(message));
}

// Only a missing label gets the standard text; an empty string is kept as it is. The size is read
// from the member Header, because the parameter has been moved from by then, so Header must stay
// declared before m_SizeType. An empty Header gives Small, "Shop" gives Large.
CommonDialogParam::CommonDialogParam(CommonDialogButtonType type, std::string header, std::string message,
                                     Label yesButtonName, Label noButtonName)
    : Header(std::move(header)), Message(std::move(message)),
      YesButtonName(yesButtonName ? *yesButtonName : TextHolder::ButtonTxt(TextIdButton::OK)),
      NoButtonName(noButtonName ? *noButtonName : TextHolder::ButtonTxt(TextIdButton::Cancel)), m_Type(type),
      m_SizeType(Header.empty() ? CommonDialogSizeType::Small : CommonDialogSizeType::Large) {}

void CommonDialogParam::Show() {
    AppGameSceneManager::I()->Dispatch("OPEN_COMMON_DIALOG", Builder(this));
}

std::string CommonDialogParam::PrefabName() const {
    // Black is tested first and has one layout, so Large() or Small() makes no difference to it.
    if (m_ColorType == CommonDialogColorType::Black) {
        return "System/CommonDialogBlack";
    }
    return m_SizeType == CommonDialogSizeType::Large ? "System/CommonDialog" : "System/CommonDialogSmall";
}

} // namespace Velk
