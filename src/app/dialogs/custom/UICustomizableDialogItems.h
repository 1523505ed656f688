#pragma once

#include "app/utility/coordination/Observers.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

/// The root component of a part that a customizable dialog is built from.
class UICustomizableDialogItemBase : public Component {
public:
    VELK_MEMBER_ENUM(ItemNotify, Complete = 0);
    using Observer = ObserverBase<Handle<UICustomizableDialogItemBase>, ItemNotify>;

    struct Param : Object {
        int SiblingIndex = 0;
    };

    /// The observer may be none.
    virtual void Setup(const Ptr<Param>& param, const Ptr<Observer>& observer);

protected:
    /// For an item of the body, closes the dialog.
    void NotifyComplete() { m_Subject.Notify(this, ItemNotify::Complete); }

private:
    SubjectBase<Observer, Handle<UICustomizableDialogItemBase>, ItemNotify> m_Subject;
};

class UICustomizableDialogTextItem : public UICustomizableDialogItemBase {
public:
    struct TextParam : Param {
        std::string Text;
    };

    void Setup(const Ptr<Param>& param, const Ptr<Observer>& observer) override;

private:
    VELK_REFLECT(UICustomizableDialogTextItem);

    Handle<Text> m_Text;
};

class UICustomizableDialogButton : public UICustomizableDialogItemBase {
public:
    struct ButtonParam : Param {
        Action<> OnClickAction;
        std::string ButtonText;
    };

    void Setup(const Ptr<Param>& param, const Ptr<Observer>& observer) override;
    void OnClick();

    /// Runs after the parameter's action.
    Action<> ClickAction;

private:
    VELK_REFLECT(UICustomizableDialogButton);

    Handle<Button> m_Button;
    Handle<Text> m_ButtonText;

    Action<> m_OnClickAction;
};

} // namespace Velk
