/*
 * Runs push and pop requests for a stack of panels as coroutines, one after another. Submit queues
 * a request and Execute hands it to Run, which selects the routine for its kind. These routines
 * await hooks, panel steps and transitions in a fixed order, then complete the request's future.
 * Exceptions travel up to Execute, which fails the request and continues with the next.
 */
#include "framework/uiextension/UIStacker.h"

#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"
#include "framework/uiextension/UITransitions.h"

namespace Nivora::UIExtension {

namespace {

Routine AwaitHook(Ptr<IFuture<>> hook) {
    co_await hook;
    // The error is checked explicitly and rethrown, so that a failed hook ends the running
    // request.
    if (hook->GetError()) {
        hook->GetError().Rethrow();
    }
}

/// Plays the panel's transition to its end, if it has one that is not there already.
Routine PlayTransition(UIStacker::Panel panel, bool shows) {
    const Handle<ITransitionUI> animated = panel.As<ITransitionUI>();
    const Handle<UITransitionBase> transition = animated ? animated->GetTransition() : nullptr;
    if (!transition || !(shows ? transition->CanShow() : transition->CanHide())) {
        co_return;
    }
    const auto done = Make<Future<>>();
    // The transition must call this in the end; until then the request, and with it the whole
    // queue, waits.
    const Action<> finish = [done] { done->Success(); };
    shows ? transition->Show(finish) : transition->Hide(finish);
    co_await done;
}

Routine ShowAgain(UIStacker::Panel panel, bool animates) {
    if (!panel) {
        co_return;
    }
    co_await panel->OnShow();
    if (animates) {
        co_await PlayTransition(panel, true);
    }
}

Error LoadFailure(const std::string& assetPath) {
    return Exception(Format("「{0}」のロードに失敗しました", assetPath));
}

// The path is taken by value because the coroutine can outlive the string that Load was given.
Routine LoadResource(std::string assetPath, Ptr<Future<Ptr<SceneObject>>> result) {
    co_await Resources::LoadAsync<SceneObject>(assetPath);
    const Ptr<SceneObject> loaded = Resources::Load<SceneObject>(assetPath);
    loaded ? result->Success(loaded) : result->Fail(LoadFailure(assetPath));
}

} // namespace

VELK_REGISTER(UIStacker) {}

Ptr<IFuture<UIStacker::Panel>> UIStacker::Pop() {
    return Enqueue<IStackableUI>(Process::Pop, {}, nullptr, PopToParam::Default());
}

Ptr<IFuture<>> UIStacker::PopAll(PopToParam param) {
    return Enqueue<IStackableUI>(Process::PopAll, {}, nullptr, param);
}

Ptr<IFuture<Ptr<SceneObject>>> UIStacker::Load(const std::string& assetPath, const Ptr<DefaultParam>& param) {
    if (param->loadFunction) {
        return param->loadFunction(assetPath);
    }
    const auto result = Make<Future<Ptr<SceneObject>>>();
    StartRoutine(LoadResource(assetPath, result));
    return result;
}

void UIStacker::Submit(const Ptr<QueueDataBase>& request) {
    m_Queue.push_back(request);
    // A running request stays in the queue until it is finished, so a size of 1 means that no
    // Execute loop is active. Requests made meanwhile, even by a panel's own step, are picked up
    // by that loop.
    if (m_Queue.size() == 1) {
        StartRoutine(Execute());
    }
}

Routine UIStacker::Execute() {
    while (!m_Queue.empty()) {
        const Ptr<QueueDataBase> request = m_Queue.front();
        try {
            co_await Run(request);
        } catch (...) {
            request->Fail(Error::Current());
        }
        // Removed only after completion; removing it earlier would let Submit start a second loop
        // alongside this one.
        m_Queue.pop_front();
    }
}

Routine UIStacker::Run(Ptr<QueueDataBase> request) {
    // On an empty stack the pops succeed with null and run no hooks; PopTo does not throw in this
    // case.
    if (request->Process != Process::Push && IsEmpty()) {
        request->Success(nullptr);
        return {};
    }
    // The order must match the numbers of Process, which serve as the index.
    constexpr std::array ROUTINES{&UIStacker::RunPush, &UIStacker::RunPop, &UIStacker::RunPopTo, &UIStacker::RunPopAll};
    return (this->*ROUTINES.at(ToNumber(request->Process)))(request);
}

Routine UIStacker::RunPush(Ptr<QueueDataBase> request) {
    const Ptr<DefaultParam> param = request->Param;
    co_await AwaitHook(OnBeginPush());
    if (!IsEmpty()) {
        co_await HidePanel(Peek(), param->canHideCallback, param->canHideAnimation);
    }
    co_await AwaitHook(OnPush());

    const Ptr<IFuture<Ptr<SceneObject>>> loading = Load(request->AssetPath, param);
    co_await loading;
    if (!loading->Succeeded() || !loading->GetValue()) {
        // The panel below was hidden before loading began, so it is brought back. With an empty
        // stack Peek gives null and ShowAgain does nothing.
        if (param->canHideAnimation) {
            co_await ShowAgain(Peek(), true);
        }
        co_await AwaitHook(OnEndPush());
        request->Fail(loading->GetError() ? loading->GetError() : LoadFailure(request->AssetPath));
        co_return;
    }
    co_await Open(loading->GetValue(), param);
    co_await AwaitHook(OnEndPush());
    request->Success(Peek());
}

Routine UIStacker::Open(Ptr<SceneObject> original, Ptr<DefaultParam> param) {
    const Panel panel = Instantiate(Handle<SceneObject>(original), GetTransform())->GetComponent<IStackableUI>();
    panel->SetStacker(this);
    // Stacked before its first step, so Peek and IsStacked already see the panel during OnOpen.
    m_Stack.push_back(panel);
    const int createdFrame = Clock::FrameCount();
    co_await panel->OnOpen(param);
    co_await panel->OnShow();
    // Skipped if the steps above already took a frame or more.
    if (Clock::FrameCount() == createdFrame) {
        co_await NextFrame(); // for the transition to start
    }
    co_await PlayTransition(panel, true);
}

Routine UIStacker::RunPop(Ptr<QueueDataBase> request) {
    co_await AwaitHook(OnBeginPop());
    // The panel leaves the stack before its closing steps run, so Peek already gives the one
    // below, or null if it was the last.
    co_await Close(TakeTop());
    co_await AwaitHook(OnPop());
    co_await ShowAgain(Peek(), true);
    co_await AwaitHook(OnEndPop());
    request->Success(Peek());
}

Routine UIStacker::RunPopTo(Ptr<QueueDataBase> request) {
    const Panel target = Find(*request->TargetType);
    if (!target) {
        // Thrown before any hook has run; Execute turns it into the request's failure.
        throw InvalidOperationException(Format("{0}型のUIがPushされていません", request->TargetType->Name()));
    }
    // A target already on top was never covered, so its OnShow must not run again. With A, B, C
    // stacked, popping to A closes C, then B, and shows A.
    const Panel uncovered = target == Peek() ? nullptr : target;
    co_await AwaitHook(OnBeginPop());
    co_await CloseAbove(target, request->PopToParam);
    co_await AwaitHook(OnPop());
    co_await ShowAgain(uncovered, !request->PopToParam.isTargetHide);
    co_await AwaitHook(OnEndPop());
    request->Success(uncovered);
}

Routine UIStacker::RunPopAll(Ptr<QueueDataBase> request) {
    co_await AwaitHook(OnBeginPop());
    co_await CloseAbove(nullptr, request->PopToParam);
    co_await AwaitHook(OnPop());
    co_await AwaitHook(OnEndPop());
    request->Success(nullptr);
}

Routine UIStacker::CloseAbove(Panel target, PopToParam param) {
    std::vector<RoutineHandle> closings;
    // A null target empties the stack. TakeTop runs before the closing routine starts, so the loop
    // advances in parallel mode too.
    while (!IsEmpty() && Peek() != target) {
        if (param.isParallel) {
            closings.push_back(StartRoutine(Close(TakeTop())));
        } else {
            co_await Close(TakeTop());
        }
    }
    if (param.isTargetHide) {
        co_await PlayTransition(target, false);
    }
    // Parallel closings are awaited last, so they overlap with the target's hide transition, yet
    // all end before the request goes on.
    for (const RoutineHandle& closing : closings) {
        co_await closing;
    }
}

Routine UIStacker::HidePanel(Panel panel, bool runsStep, bool animates) {
    // Started without waiting, so that the hide step and the transition run side by side; the
    // await below holds until the step is done too.
    const RoutineHandle step = runsStep ? StartRoutine(panel->OnHide()) : nullptr;
    if (animates) {
        co_await PlayTransition(panel, false);
    }
    co_await step;
}

Routine UIStacker::Close(Panel panel) {
    co_await HidePanel(panel, true, true);
    co_await panel->OnClose();
    // The object goes last, since the transition and OnClose still use it. The cast is needed
    // because IStackableUI is not itself a Component.
    Destroy(panel.Cast<Component>()->GetSceneObject());
}

UIStacker::Panel UIStacker::TakeTop() {
    // Needs a stack that is not empty; Run and the loop in CloseAbove check this beforehand.
    Panel top = m_Stack.back();
    m_Stack.pop_back();
    return top;
}

UIStacker::Panel UIStacker::Find(const TypeInfo& type) const {
    // Searches from the top, so of two panels of one class the upper is found. Types are compared
    // by address, so a subclass does not match, and empty handles are skipped.
    const auto found = std::find_if(m_Stack.rbegin(), m_Stack.rend(), [&](const Panel& panel) {
        return panel && &panel.GetObject()->GetTypeInfo() == &type;
    });
    return found == m_Stack.rend() ? nullptr : *found;
}

} // namespace Nivora::UIExtension
