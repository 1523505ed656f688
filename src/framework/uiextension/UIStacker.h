#pragma once

#include "framework/futures/Future.h"
#include "framework/uiextension/StackableUI.h"

namespace Nivora::UIExtension {

/// Keeps a stack of panels below its object. Requests run one at a time, in the order made. An error in a panel's step
/// or a hook fails its request, and the queue goes on.
class UIStacker : public Component {
public:
    using Panel = Handle<IStackableUI>;
    using LoadFunction = Func<Ptr<IFuture<Ptr<SceneObject>>>(std::string)>;

    enum class Process {
        Push = 0,
        Pop = 1,
        PopTo = 2,
        PopAll = 3
    };

    /// The parameter of a push, and the base of a panel's own.
    struct DefaultParam : Object {
        /// Whether the panel below plays its hide transition, and runs its hide step.
        bool canHideAnimation = true;
        bool canHideCallback = true;
        /// Replaces loading from the resources.
        LoadFunction loadFunction;
    };

    struct PopToParam {
        static PopToParam Default() { return {false, false}; }

        /// Closes the panels all at once.
        bool isParallel;
        bool isTargetHide;
    };

    template <class T>
    Ptr<IFuture<Handle<T>>> Push(std::string assetPath, Ptr<DefaultParam> param = nullptr) {
        return Enqueue<T>(Process::Push, std::move(assetPath), param ? param : GetDefaultParam(),
                          PopToParam::Default());
    }
    /// Yields the panel that is on top afterwards.
    Ptr<IFuture<Panel>> Pop();
    /// Down to the topmost panel of exactly that class. Yields none if it was on top already.
    template <class T>
    Ptr<IFuture<Handle<T>>> PopTo(PopToParam param = PopToParam::Default()) {
        return Enqueue<T>(Process::PopTo, {}, nullptr, param);
    }
    Ptr<IFuture<>> PopAll(PopToParam param = PopToParam::Default());

    bool IsEmpty() const { return m_Stack.empty(); }
    bool IsStacked(const TypeInfo& type) const { return static_cast<bool>(Find(type)); }
    template <class T>
    bool IsStacked() const {
        return IsStacked(TypeOf<T>());
    }
    Panel Peek() const { return IsEmpty() ? nullptr : m_Stack.back(); }
    template <class T>
    Handle<T> Get() const {
        return Find(TypeOf<T>()).template As<T>();
    }

protected:
    virtual Ptr<DefaultParam> GetDefaultParam() { return Make<DefaultParam>(); }
    virtual Ptr<IFuture<Ptr<SceneObject>>> Load(const std::string& assetPath, const Ptr<DefaultParam>& param);

    // A pending future holds the request at that stage.
    virtual Ptr<IFuture<>> OnBeginPush() { return Future<>::FromSuccess(); }
    virtual Ptr<IFuture<>> OnPush() { return Future<>::FromSuccess(); }
    virtual Ptr<IFuture<>> OnEndPush() { return Future<>::FromSuccess(); }
    virtual Ptr<IFuture<>> OnBeginPop() { return Future<>::FromSuccess(); }
    virtual Ptr<IFuture<>> OnPop() { return Future<>::FromSuccess(); }
    virtual Ptr<IFuture<>> OnEndPop() { return Future<>::FromSuccess(); }

private:
    struct QueueDataBase : Object {
        virtual void Success(const Panel& ui) = 0;
        virtual void Fail(const Error& error) = 0;

        UIStacker::Process Process = UIStacker::Process::Push;
        std::string AssetPath;
        Ptr<DefaultParam> Param;
        TypeRef TargetType;
        UIStacker::PopToParam PopToParam = {};
    };

    template <class T>
    struct QueueData final : QueueDataBase {
        void Success(const Panel& ui) override { Processing->Success(ui.As<T>()); }
        void Fail(const Error& error) override { Processing->Fail(error); }

        Ptr<Future<Handle<T>>> Processing = Make<Future<Handle<T>>>();
    };

    template <class T>
    Ptr<IFuture<Handle<T>>> Enqueue(Process process, std::string assetPath, Ptr<DefaultParam> param, PopToParam popTo) {
        const auto request = Make<QueueData<T>>();
        request->Process = process;
        request->AssetPath = std::move(assetPath);
        request->Param = std::move(param);
        request->TargetType = TypeOf<T>();
        request->PopToParam = popTo;
        Submit(request);
        return request->Processing;
    }
    void Submit(const Ptr<QueueDataBase>& request);
    Routine Execute();
    Routine Run(Ptr<QueueDataBase> request);
    Routine RunPush(Ptr<QueueDataBase> request);
    Routine RunPop(Ptr<QueueDataBase> request);
    Routine RunPopTo(Ptr<QueueDataBase> request);
    Routine RunPopAll(Ptr<QueueDataBase> request);
    Routine Open(Ptr<SceneObject> original, Ptr<DefaultParam> param);
    Routine CloseAbove(Panel target, PopToParam param);
    Routine HidePanel(Panel panel, bool runsStep, bool animates);
    Routine Close(Panel panel);
    Panel TakeTop();
    Panel Find(const TypeInfo& type) const;

    std::vector<Panel> m_Stack;
    std::deque<Ptr<QueueDataBase>> m_Queue;
};

} // namespace Nivora::UIExtension
