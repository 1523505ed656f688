#pragma once

#include "engine/math/Color.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"
#include "episode/EpisodeScene.h"

namespace Velk {

struct InputFieldDialogParameter;

/// Shows the field title with its two lines; a skip leaves it shown.
class ShowFieldTitleEpisodeCommand final : public EpisodeCommandBase, public IEpisodeFieldTitle {
public:
    std::string Title;
    std::string VelkText;

    std::string FieldTitle() const override { return Title; }
    std::string FieldText() const override { return VelkText; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(ShowFieldTitleEpisodeCommand);
};

class HideFieldTitleEpisodeCommand final : public EpisodeCommandBase {
protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(HideFieldTitleEpisodeCommand);
};

/// Asks for the field title without texts of its own, which the screen does not show.
class FieldTitleEpisodeCommand final : public EpisodeCommandBase {
protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(FieldTitleEpisodeCommand);
};

/// The boss encounter display: a black fade in or out, or the rare boss's cut-in with the cast monster's name.
class ShowBossCutinEpisodeCommand final : public EpisodeCommandBase {
public:
    int32_t MonsterId = 0;
    int32_t UniqueMonster = 0;
    int32_t AnimationType = 0;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(ShowBossCutinEpisodeCommand);
};

/// Closes the boss encounter display, waiting for it.
class HideBossCutinEpisodeCommand final : public EpisodeCommandBase {
protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(HideBossCutinEpisodeCommand);
};

/// Fades the episode screen out to a colour, or in; a system fade-in reveals the episode.
class SceneFadeEpisodeCommand final : public EpisodeCommandBase {
public:
    float Time = 0;
    Color Color;
    Episode::SceneFadeType Type = Episode::SceneFadeType::FadeIn;
    bool IsSystem = false;
    bool IsImmediateExecute = false;

    bool GetImmediateFlag() const override { return IsImmediateExecute; }

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(SceneFadeEpisodeCommand);
};

/// Asks the player for a name, unless the episode was read before; the name goes to the server, and a refused one
/// asks again. The question cannot be cancelled.
class OpenNameInputWindowEpisodeCommand final : public EpisodeCommandBase {
public:
    /// The dialog's submit: the current name passes without a request.
    void CompleteInputName(const std::string& userName, const Action<>& onComplete);

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(OpenNameInputWindowEpisodeCommand);
    Routine SendName(std::string userName, Action<> onComplete);

    Ptr<InputFieldDialogParameter> m_InputFieldDialogSceneParameter;
};

} // namespace Velk
