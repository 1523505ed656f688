#pragma once

namespace Engine {
class Transform;
}

namespace Velk {

class CommonDialogHandle;
struct DialogModel;

VELK_ENUM(CommonDialogButtonType, Ok = 0, Close = 1, YesNo = 2, ThreeButton = 3, NoButton = 4);
VELK_ENUM(CommonDialogSizeType, Small = 0, Large = 1);
VELK_ENUM(CommonDialogColorType, Normal = 0, Black = 1);
/// The values are sound ids.
VELK_ENUM(OpenSoundType, Normal = 1000012, DungeonFloorWarp = 3000014);
VELK_ENUM(RestrictAutoCloseType, None = 0, Submit = 1, Cancel = 2, Middle = 4);
VELK_FLAGS(RestrictAutoCloseType);

/// Describes a message box, and opens it above whatever screen is on top:
///
///     CommonDialogParam::YesNo(header, message)->OnSubmit({this, &Shop::Buy})->Show();
///
/// The button callbacks run once the dialog is gone, unless they are asked for early. A setter replaces what was set.
class CommonDialogParam final : public Object {
public:
    using Builder = Ptr<CommonDialogParam>;
    /// None for the standard one, "OK" or "Cancel".
    using Label = std::optional<std::string>;

    static Builder Ok(std::string message);
    static Builder Ok(std::string header, std::string message, Label yesButtonName = {});
    static Builder Ok(const Ptr<DialogModel>& dialogModel, Label yesButtonName = {});
    /// Its one button looks like a cancel button, but submits.
    static Builder Close(std::string header, std::string message, Label cancelButtonName = {});
    static Builder YesNo(std::string message);
    static Builder YesNo(std::string header, std::string message);
    static Builder YesNo(std::string message, Label yesButtonName, Label noButtonName);
    static Builder YesNo(std::string header, std::string message, Label yesButtonName, Label noButtonName);
    static Builder ThreeButton(std::string header, std::string message);
    static Builder NoButton(std::string header, std::string message);

    CommonDialogParam(CommonDialogButtonType type, std::string header, std::string message, Label yesButtonName = {},
                      Label noButtonName = {});

    Builder Small() { return With(m_SizeType, CommonDialogSizeType::Small); }
    Builder Large() { return With(m_SizeType, CommonDialogSizeType::Large); }
    Builder ColorNormal() { return With(m_ColorType, CommonDialogColorType::Normal); }
    Builder ColorBlack() { return With(m_ColorType, CommonDialogColorType::Black); }
    Builder OpenSound(OpenSoundType type) { return With(OpenSoundId, ToNumber(type)); }
    Builder SubmitButtonText(const std::string& text) { return With(YesButtonName, text); }
    Builder MiddleButtonText(const std::string& text) { return With(MiddleButtonName, text); }
    Builder CancelButtonText(const std::string& text) { return With(NoButtonName, text); }

    Builder OnOpen(const Action<Ptr<CommonDialogHandle>>& callback) { return With(onOpen, callback); }
    Builder OnSubmit(const Action<>& callback) { return With(onSubmit, callback); }
    Builder OnMiddle(const Action<>& callback) { return With(onMiddle, callback); }
    /// Also for a dialog that goes without any button being pressed.
    Builder OnCancel(const Action<>& callback) { return With(onCancel, callback); }
    /// After whichever of those three ran.
    Builder OnComplete(const Action<>& callback) { return With(onComplete, callback); }
    /// When the dialog starts to be destroyed.
    Builder OnFinish(const Action<>& callback) { return With(onFinish, callback); }
    /// At set-up, while there is a tutorial UI.
    Builder OnOpenForTutorial(const Action<Handle<Transform>>& callback) { return With(onOpenForTutorial, callback); }

    Builder AutoFinishTutoriStep(bool value) { return With(IsAutoFinishTutoriStep, value); }
    Builder DisableGamePadShortCut() { return With(IsDisableGamePadShortCut, true); }
    /// Runs the button callbacks at the press.
    Builder SetEarlyCallback() { return With(IsEarlyCallback, true); }
    /// With early callbacks, the buttons after which the dialog stays until its handle or Escape closes it.
    Builder RestrictAutoClose(RestrictAutoCloseType flags) { return With(RestrictedAutoCloseType, flags); }
    /// A tap beside the dialog then does nothing.
    Builder ResetInputBlockPanel() { return With(IsTapInputBlockPanel, false); }

    void Show();

    bool isOk() const { return m_Type == CommonDialogButtonType::Ok; }
    bool isClose() const { return m_Type == CommonDialogButtonType::Close; }
    bool isThreeButton() const { return m_Type == CommonDialogButtonType::ThreeButton; }
    bool isNoButton() const { return m_Type == CommonDialogButtonType::NoButton; }
    /// The layout.
    std::string PrefabName() const;

    // For the dialog's scene: each runs its callback.
    void OnOpenDialog(const Ptr<CommonDialogHandle>& handle) const { onOpen(handle); }
    void OnOpenDialogForTutorial(const Handle<Transform>& transform) const { onOpenForTutorial(transform); }
    void Submit() const { onSubmit(); }
    void Middle() const { onMiddle(); }
    void Cancel() const { onCancel(); }
    void Complete() const { onComplete(); }
    void OnFinish() const { onFinish(); }

    /// Empty for none.
    std::string Header;
    std::string Message;
    std::string YesButtonName;
    std::string MiddleButtonName;
    std::string NoButtonName;
    std::int32_t OpenSoundId = ToNumber(OpenSoundType::Normal);
    bool IsAutoFinishTutoriStep = true;
    bool IsDisableGamePadShortCut = false;
    bool IsEarlyCallback = false;
    RestrictAutoCloseType RestrictedAutoCloseType = RestrictAutoCloseType::None;
    bool IsTapInputBlockPanel = true;

private:
    template <class T>
    Builder With(T& field, const T& value) {
        field = value;
        return this;
    }

    CommonDialogButtonType m_Type;
    CommonDialogSizeType m_SizeType;
    CommonDialogColorType m_ColorType = CommonDialogColorType::Normal;

    Action<Ptr<CommonDialogHandle>> onOpen;
    Action<Handle<Transform>> onOpenForTutorial;
    Action<> onSubmit;
    Action<> onMiddle;
    Action<> onCancel;
    Action<> onComplete;
    Action<> onFinish;
};

} // namespace Velk
