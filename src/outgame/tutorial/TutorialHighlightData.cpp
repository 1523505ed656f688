/*
 * Registers the fields of the tutorial assets and UI elements for reflection, and turns a loaded
 * data set into one flat list of steps that is read by index.
 */
#include "outgame/tutorial/TutorialHighlightData.h"

#include "outgame/tutorial/UITutorialElement.h"

namespace Velk {

VELK_REGISTER(TutorialDynamicObjectInfo) {
    VELK_FIELDS(SceneObjectName, Index);
}

VELK_REGISTER(PositionData) {
    VELK_FIELDS(Type, Target, Position, EffectOffset);
}

VELK_REGISTER(TutorialHighlightSingleData) {
    VELK_FIELDS(HighlightType, Step, HighlightDynamicObjects, DisableDynamicSelectables, NaviArrowEnabled,
                NaviArrowPosData, NaviArrowDirection, HasBackground, IsVisibleBackground, isAutoProceedNextStep,
                DoTrackTarget, EffectType, TargetGamePadIcon, EnableGamePadButton, DialogName, EventName, SceneName,
                PushSceneName, WaitName, EpisodeName, DoSystemFade, KeepFade, StartTransition, EndTransition,
                ParamJsonClassName, ParamJson, uninteractableTime, IsAutoStartOnSceneChange, IsAutoFinishOnSceneChange,
                StartImmediately, isConfirmHighlight, IsDisableVirtualStick, IsInputLock, IsChangeUIPadInputState);
}

VELK_REGISTER(TutorialHighlightData) {
    VELK_FIELDS(m_HighlightData);
}

VELK_REGISTER(TutorialHighlightDataSetByMapEventState) {
    VELK_FIELDS(dataList);
}

VELK_REGISTER(TutorialHighlightDataSet) {
    VELK_FIELDS(m_DataSet);
}

VELK_REGISTER(UITutorialElement) {
    VELK_FIELDS(m_Step, m_Type, m_Priority);
}

UITutorialStep TutorialHighlightSingleData::GetStep() const {
    return ParseUITutorialStep(Step);
}

// With three steps, indexes 0 to 2 give a step, while -1 and 3 give null. The pointer leads into
// the list itself, so it must not be kept past another Setup or the life of this object.
const TutorialHighlightSingleData* TutorialHighlight::GetHighlightData(int index) const {
    return index >= 0 && index < HighlightDataCount() ? &m_HighlightSingleDataList[static_cast<std::size_t>(index)]
                                                      : nullptr;
}

Ptr<TutorialHighlight> TutorialHighlightDataSet::GetSequenceData() const {
    // Steps are copied in asset order and null assets are skipped: assets of two and three steps
    // give five, with the second asset's first step at index 2. An empty data set still yields a
    // sequence object, with a count of 0.
    std::vector<TutorialHighlightSingleData> steps;
    if (!m_DataSet.empty())
        for (const Ptr<TutorialHighlightData>& data : m_DataSet.front().dataList)
            if (data)
                steps.insert(steps.end(), data->m_HighlightData.begin(), data->m_HighlightData.end());
    const auto sequence = Make<TutorialHighlight>();
    sequence->Setup(std::move(steps));
    return sequence;
}

} // namespace Velk
