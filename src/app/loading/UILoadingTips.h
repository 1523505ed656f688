#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class RawImage;
class Text;
class Texture;
} // namespace Engine

namespace Velk {

class UITransitionAnimationController;
struct TipModel;

/// Covers the screen while maps and scenes change, with a rotation of tips: a title, a text and a picture. The default
/// tips of the registry come first; the server's own replace those not shown yet when they arrive.
class UILoadingTips : public Component {
public:
    enum class State {
        Init = 0,
        WaitDefaultTipsImageRequest = 1,
        WaitShowNext = 2,
        Running = 3,
        Close = 4
    };

    struct TipsData : Object {
        std::string Title;
        std::string Message;
        Ptr<Texture> Texture;
        /// The picture's request has finished.
        bool IsSetupComp = false;
        bool IsShown = false;
    };

    /// Seconds that the tips stay at least once their show has ended.
    static constexpr float MinimumKeepTime = 0.5f;

    /// Calls back once the tips cover the screen, or at once when they are already showing or closing.
    void Show(Action<> completeTransition);
    /// Calls back once they are gone: no sooner than a second after the show was asked for, and never before the
    /// show has ended.
    void Hide(Action<> comp);
    bool IsShowing() const;

    State GetState() const { return m_State; }
    const std::vector<Ptr<TipsData>>& Tips() const { return m_TipsData; }
    const Ptr<TipsData>& CurrentTip() const { return m_CurrentShowData; }

private:
    VELK_REFLECT(UILoadingTips);

    void UpdateStep() override;
    void WhenDestroyed() override { Clear(); }

    Routine ShowRoutine(Action<> completeTransition);
    Routine RequestServerTips();
    Routine HideRoutine();
    /// Loads the pictures, and hands over the tips that have one.
    static Routine PrepareTips(std::vector<Ptr<TipModel>> records, Action<std::vector<Ptr<TipsData>>> ready);
    void AddDefaultTips(std::vector<Ptr<TipsData>> tips);
    void ReplaceUnshownTips(std::vector<Ptr<TipsData>> tips);
    void AppendNewTips(std::vector<Ptr<TipsData>> tips);
    void ShowNextContent();
    void SetRunning();
    void Clear();

    Handle<Canvas> m_Canvas;
    Handle<Text> m_Title;
    Handle<Text> m_Message;
    Handle<RawImage> m_Image;
    Handle<UITransitionAnimationController> m_TransitionAnimationCtrl;
    float m_ShowDuration = 5;

    State m_State = State::Init;
    std::vector<Ptr<TipsData>> m_TipsData;
    Ptr<TipsData> m_CurrentShowData;
    int m_PageCounter = 0;
    double m_NextChangeTime = std::numeric_limits<float>::max();
    double m_HideableTime = 0;
    RoutineHandle m_ShowRoutine;
    RoutineHandle m_HideRoutine;
    Action<> m_OnHidden;
};

} // namespace Velk
