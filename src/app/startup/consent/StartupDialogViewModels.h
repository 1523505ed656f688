/*
 * Holds what the consent dialogs show and passes their button events to whoever subscribed. A base
 * view model carries the pictures; one derived type adds a flag for having read to the end, the
 * other a year and month input that controls submit. Setup fills the pictures, and SetupAgeConfirm
 * must run before the age input has anything to give.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/widgets/icons/IconBinders.h"
#include "engine/render/Sprite.h"
#include "outgame/account/age/AgeInputViewModel.h"

namespace Velk {

class AgeConfirm;
class StartupDialogData;

/// The pictures of a consent dialog and its four buttons.
class StartupSequenceDialogViewModel : public VelkViewModel {
public:
    // Can be called again: the messages are replaced, not added to.
    void Setup(const StartupDialogData& data);

    VELK_EVENT(ClickNext) { OnClickNext(); }
    VELK_EVENT(ClickSubmit) { OnClickSubmit(); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }
    VELK_EVENT(ClickExLink) { OnClickExLink(); }

    Action<> OnClickNext;
    Action<> OnClickSubmit;
    Action<> OnClickCancel;
    Action<> OnClickExLink;

private:
    Property<Ptr<Sprite>> m_Title{this, "Title"};
    Property<Ptr<Sprite>> m_Note_1{this, "Note_1"};
    Property<Ptr<Sprite>> m_Note_2{this, "Note_2"};
    // A collection, unlike the other pictures, because the number of message pictures varies with
    // the data.
    Collection<SpriteTextBoxViewModel> m_Message{this, "Message"};
    Property<Ptr<Sprite>> m_Button_1{this, "Button_1"};
    Property<Ptr<Sprite>> m_Button_2{this, "Button_2"};
    Property<Ptr<Sprite>> m_Button_3{this, "Button_3"};
    Property<Ptr<Sprite>> m_Button_4{this, "Button_4"};
    Property<Ptr<Sprite>> m_Button_5{this, "Button_5"};
    Property<Ptr<Sprite>> m_Year{this, "Year"};
    Property<Ptr<Sprite>> m_Month{this, "Month"};
    Property<Ptr<Sprite>> m_SubmitButton{this, "SubmitButton"};
    Property<Ptr<Sprite>> m_NextButton{this, "NextButton"};
    Property<Ptr<Sprite>> m_CancelButton{this, "CancelButton"};
    Property<Ptr<Sprite>> m_ExLink{this, "ExLink"};
};

/// A document that counts as read once it has been scrolled to its end.
class StartupSequenceConfirmDialogViewModel : public StartupSequenceDialogViewModel {
public:
    bool IsConfirmed() const { return m_IsConfirmed.Get(); }

    // Nothing here sets it back, so scrolling up again leaves the document confirmed.
    VELK_EVENT(ScrollBottom) { m_IsConfirmed.Set(true); }

private:
    Property<bool> m_IsConfirmed{this, "IsConfirmed"};
};

/// The birth-month question of the consent form.
class StartupGlobalAgeInputDialogVIewModel : public StartupSequenceDialogViewModel {
public:
    void SetupAgeConfirm(const Ptr<AgeConfirm>& model);

    /// Indices into the model's lists.
    int Year() const;
    // Zero until SetupAgeConfirm has run, although zero can be a chosen index too.
    int Month() const;

private:
    void UpdateInteractable();

    // Null until SetupAgeConfirm; UpdateInteractable needs it set.
    Ptr<AgeConfirm> m_Model;
    Property<Ptr<AgeInputViewModel>> m_AgeInput{this, "AgeInput"};
    Property<bool> m_InteractableSubmit{this, "InteractableSubmit"};
};

} // namespace Velk
