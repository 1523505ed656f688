#pragma once

#include "app/scenes/ScreenInterfaces.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/GameEnums.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/units/details/DetailPopParameter.h"

namespace Velk {

class DetailStatusViewModelBase;
class ElementValueViewModel;
class UIInstance;

/// What the layouts of a detail popup raise.
VELK_ENUM(PartyDetailPopupSceneEvent, ChangeNickname = 0, Zoom = 1, GenerationDiagram = 2, ToggleFavorite = 3, Next = 4,
          Prev = 5);

template <class TParam = void, class TInfo = void>
class PartyDetailPopupSceneBase;

/// A detail popup over the screen that asked for it: the header with the kind's title, a background in the element
/// of the thing shown, and one status layout on the right that pages through the parameter's list, wrapping at both
/// ends. A favourite tap waits for the one before it to end.
template <>
class PartyDetailPopupSceneBase<void, void>
    : public UIScene<>, public IHasModelRendererUIScene, public IHasOutGameHeader, public IRequireSharedSceneUI {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool HideUIOnPause() const override { return false; }
    std::string Title() const override { return {}; }
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }

    /// The place in the parameter's list of the thing shown now.
    int32_t CurrentIndex() const { return m_CurrentIndex; }
    /// A favourite request is under way, and taps wait for it.
    bool IsUpdateFavoriteNow() const { return m_IsUpdateFavoriteNow; }
    void Next();
    void Prev();

protected:
    virtual ElementalType Element() const { return ElementalType::None; }
    /// No popup loads a left side; the slot is kept for the kinds that come to.
    virtual void LoadLeftUI();
    virtual void SetupUI() = 0;
    virtual void SetupLeftUI() = 0;
    virtual void SetupLeftCoverUI() {}
    virtual void LoadRightUI() = 0;
    virtual void SetupRightUI() = 0;
    /// Fills the right side again for the thing shown now.
    virtual void UpdateContents() {}
    virtual void UpdateGenericStatus() = 0;
    virtual bool IsExistTargetInfo() const = 0;
    virtual void OnClickChangeNickname() {}
    virtual void OnZoom() {}
    virtual void OnClickGenerationDiagram() {}
    /// Sends the kind's favourite request, if it has one to send. `onFinished` must be called once: at once when
    /// nothing is sent, else when the request ends, answered or failed; until then further taps do nothing.
    virtual void OnToggleFavorite(const Action<>& onFinished) { onFinished(); }

    virtual const DetailPopParameterBase* ParamBase() const = 0;
    /// The number of things in the parameter's list; 0 without a list.
    virtual int InfoCount() const = 0;
    /// The place of the thing shown first.
    virtual int32_t InitialIndex() const = 0;

    void StartImpl() override;
    void ResumeImpl() override;
    void OnStartDestroyScene() override;

    /// Next and Prev show only when there is more than one thing to page through.
    void SetupPaging(DetailStatusViewModelBase& viewModel) const;
    void UpdateBG();
    /// With more than one thing, completes with the kind's last-selected event and the thing shown, so that the list
    /// below can select it; else with nothing.
    void CompleteWithLastSelected(const Value& event, const Value& shown);

    Ptr<UIInstance> m_RightUI;
    Ptr<UIInstance> m_LeftUI;
    Ptr<UIInstance> m_LeftCoverUI;
    Ptr<ElementValueViewModel> m_BGViewModel;
    int32_t m_CurrentIndex = 0;
    bool m_IsUpdateFavoriteNow = false;

private:
    VELK_REFLECT(PartyDetailPopupSceneBase<>);

    bool ClickBack();
    bool Home();
    bool ChangeNickname();
    bool Zoom();
    bool GenerationDiagram();
    bool ToggleFavorite();
    bool OnNext();
    bool OnPrev();
};

/// The popup of one kind of thing, TInfo, opened with TParam, a DetailPopParameter of it.
template <class TParam, class TInfo>
class PartyDetailPopupSceneBase : public WithSceneParam<PartyDetailPopupSceneBase<>, TParam> {
protected:
    /// The thing shown now; none when the list lacks it.
    TInfo GetInfo() const {
        const Ptr<TParam> param = this->Param();
        if (!param || !param->infoList || this->m_CurrentIndex < 0 || this->m_CurrentIndex >= InfoCount())
            return TInfo{};
        return (*param->infoList)[static_cast<std::size_t>(this->m_CurrentIndex)];
    }
    const DetailPopParameterBase* ParamBase() const override { return this->Param().Get(); }
    int32_t InitialIndex() const override {
        const Ptr<TParam> param = this->Param();
        return param ? param->initialIndex : 0;
    }
    int InfoCount() const override {
        const Ptr<TParam> param = this->Param();
        return param && param->infoList ? static_cast<int>(param->infoList->size()) : 0;
    }
};

} // namespace Velk
