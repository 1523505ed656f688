/*
 * Turns the pages of a tutorial dialog and feeds swipes into it. Both page methods go through
 * UpdatePage, which ignores an index outside the pages and is where the page number moves once
 * Setup has reset it. The properties it sets drive the picture, text and footer buttons, and
 * OnUpdateFooter is raised separately by the callers. The window fills its own title and page
 * marks and forwards swipes to the view model it is handed, which has its own Setup.
 */
#include "outgame/tutorial/dialogs/TutorialDialog.h"

#include "app/widgets/gestures/SwipeHandler.h"
#include "app/widgets/paging/Pagers.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(TutorialDialogData::TutorialData) {
    VELK_FIELDS(image, text);
}

VELK_REGISTER(TutorialDialogData) {
    VELK_FIELDS(title, tutorials);
}

VELK_REGISTER(TutorialDialogViewModel) {}

VELK_REGISTER(UITutorialDialog) {
    VELK_FIELDS(m_UIPager, m_SwipeHandler, m_Title);
}

// The pages

void TutorialDialogViewModel::Setup(const Ptr<TutorialDialogData>& tutorialData) {
    if (!tutorialData)
        return;
    m_Tutorials = tutorialData->tutorials;
    // Must differ from 0, or UpdatePage(0) would take the first page as already shown when Setup
    // runs again. With no pages m_LastPage becomes -1 and that call changes nothing.
    m_NowPage = -1;
    m_LastPage = static_cast<int>(m_Tutorials.size()) - 1;
    UpdatePage(0);
}

void TutorialDialogViewModel::UpdatePage(int page) {
    if (page < 0 || page > m_LastPage || page == m_NowPage)
        return;
    m_NowPage = page;
    const TutorialDialogData::TutorialData& shown = m_Tutorials.at(page);
    m_Image.Set(shown.image);
    m_HasImage.Set(shown.image != nullptr);
    m_Text.Set(shown.text);
    if (m_Tutorials.size() > 1) {
        m_Pager.Set(page);
        m_IsBackButton.Set(true);
        m_IsSubmitButton.Set(page == m_LastPage);
        m_IsNextButton.Set(page != m_LastPage);
        m_IsInteractableBackButton.Set(page != 0);
    } else {
        m_IsBackButton.Set(false);
        m_IsSubmitButton.Set(true);
        m_IsNextButton.Set(false);
    }
}

// With four pages, 0 to 1 and 2 to 3 raise OnUpdateFooter, while 1 to 2 leaves the same buttons
// and does not.
void TutorialDialogViewModel::OnNextPage() {
    UpdatePage(m_NowPage + 1);
    if (m_NowPage == 1 || m_NowPage == m_LastPage)
        OnUpdateFooter();
}

void TutorialDialogViewModel::OnBackPage() {
    if (m_NowPage == m_LastPage) {
        UpdatePage(m_NowPage - 1);
        OnUpdateFooter();
        return;
    }
    // The page left is what counts here: going from 1 to 0 disables the back button, and
    // UpdatePage has overwritten m_NowPage by then.
    const int left = m_NowPage;
    UpdatePage(m_NowPage - 1);
    if (left == 1)
        OnUpdateFooter();
}

// The window

void UITutorialDialog::Setup(const Ptr<TutorialDialogData>& tutorialData,
                             const Ptr<TutorialDialogViewModel>& viewModel) {
    if (!tutorialData)
        return;
    const int pages = static_cast<int>(tutorialData->tutorials.size());
    if (m_UIPager)
        m_UIPager->SetLength(pages < 2 ? 0 : pages);
    if (m_Title)
        m_Title->SetText(tutorialData->title);
    if (m_SwipeHandler) {
        // The handlers capture the view model by Ptr, so they keep it alive themselves.
        m_SwipeHandler->onSwipeLeft.Add(this, [viewModel](float) {
            SoundManager::PlaySEforUX(SWIPE_SE);
            viewModel->OnNextPage();
        });
        m_SwipeHandler->onSwipeRight.Add(this, [viewModel](float) {
            SoundManager::PlaySEforUX(SWIPE_SE);
            viewModel->OnBackPage();
        });
    }
    m_ViewModel = viewModel;
}

} // namespace Velk
