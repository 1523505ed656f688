#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/sceneui/UIWindowBase.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Velk {

class SwipeHandler;
class UIPager;

/// A short paged explanation, named by a string: a title and pages of a picture and a text.
class TutorialDialogData : public Asset {
public:
    struct TutorialData {
        /// None for a page of text only.
        Ptr<Texture> image;
        std::string text;
    };

    std::string title;
    std::vector<TutorialData> tutorials;

private:
    VELK_REFLECT(TutorialDialogData);
};

/// One page of a tutorial dialog at a time, with the footer's back, next and submit buttons.
class TutorialDialogViewModel final : public VelkViewModel {
public:
    /// Starts on the first page; nothing for a missing asset.
    void Setup(const Ptr<TutorialDialogData>& tutorialData);
    void OnNextPage();
    void OnBackPage();
    void Complete() { OnComplete(); }

    int NowPage() const { return m_NowPage; }
    std::string Text() const { return m_Text.Get(); }
    bool IsBackButton() const { return m_IsBackButton.Get(); }
    bool IsSubmitButton() const { return m_IsSubmitButton.Get(); }
    bool IsNextButton() const { return m_IsNextButton.Get(); }
    bool IsInteractableBackButton() const { return m_IsInteractableBackButton.Get(); }

    /// The dialog is done.
    Action<> OnComplete;
    /// The footer's buttons change: a first or last page was entered or left.
    Action<> OnUpdateFooter;

private:
    void UpdatePage(int page);

    std::vector<TutorialDialogData::TutorialData> m_Tutorials;
    int m_NowPage = -1;
    int m_LastPage = -1;

    Property<Ptr<Texture>> m_Image{this, "Texture"};
    /// The page has a picture, which takes room only then.
    Property<bool> m_HasImage{this, "HasImage"};
    Property<int> m_Pager{this, "Pager"};
    Property<std::string> m_Text{this, "Text"};
    Property<bool> m_IsBackButton{this, "IsBackButton"};
    Property<bool> m_IsSubmitButton{this, "IsSubmitButton"};
    Property<bool> m_IsNextButton{this, "IsNextButton"};
    Property<bool> m_IsInteractableBackButton{this, "IsInteractableBackButton"};
    DataBinding::EventMethod m_BackPage{this, "BackPage", &TutorialDialogViewModel::OnBackPage};
    DataBinding::EventMethod m_NextPage{this, "NextPage", &TutorialDialogViewModel::OnNextPage};
    DataBinding::EventMethod m_Complete{this, "Complete", &TutorialDialogViewModel::Complete};
};

/// The tutorial dialog's window: its title, the page marks, and swipes that turn the pages.
class UITutorialDialog : public UIWindowBase {
public:
    static constexpr int32_t SWIPE_SE = 2;

    /// Nothing for a missing asset. A single page shows no marks.
    void Setup(const Ptr<TutorialDialogData>& tutorialData, const Ptr<TutorialDialogViewModel>& viewModel);

private:
    VELK_REFLECT(UITutorialDialog);

    Handle<UIPager> m_UIPager;
    Handle<SwipeHandler> m_SwipeHandler;
    Handle<Engine::Text> m_Title;
    Ptr<TutorialDialogViewModel> m_ViewModel;
};

} // namespace Velk
