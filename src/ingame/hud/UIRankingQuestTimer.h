#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class Text;
}

namespace Velk {

class RankingQuestController;
class SimpleAnimationController;

/// The elapsed time of a ranking quest, in minutes, seconds and hundredths.
class UIRankingQuestTimer : public UIWindowBase {
public:
    static constexpr const char* ANIM_NAME_SHOW = "show";
    static constexpr const char* ANIM_NAME_HIDE = "hide";

    /// "mm:ss.cc" of a time in hundredths of a second; whole hours are not shown: 7,234 gives "01:12.34".
    static std::string GetRankingTimeText(int32_t centiSeconds);

    /// Follows the controller's clock from 0.
    void Setup(const Ptr<RankingQuestController>& controller);
    void ShowUI();
    void HideUI();
    /// Forgets the controller; the last text stays.
    Routine Deinit() override;

private:
    VELK_REFLECT(UIRankingQuestTimer);
    void UpdateStep() override;
    void ShowTime(int32_t centiSeconds);

    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Engine::Text> m_ElapsedTimeText;
    Ptr<RankingQuestController> m_RankingQuestController;
};

} // namespace Velk
