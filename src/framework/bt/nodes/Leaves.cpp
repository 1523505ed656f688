#include "framework/bt/nodes/Leaves.h"

#include "engine/core/Log.h"

namespace Nivora::BT {
namespace FoundationBehaviours {

VELK_REGISTER(WaitParam) {
    RegisterOnceNested(type, {"基本/タスク/待機", "指定秒数待機します。待機が完了すると成功を返します。"});
}

VELK_REGISTER(TimeoutParam) {
    RegisterOnceNested(type, {"基本/タスク/タイムアウト", "指定秒数後に失敗を返します"});
}

VELK_REGISTER(AbortParam) {
    RegisterOnceNested(type, {"基本/タスク/異常終了"});
}

void TimeTask::DoTask() {
    if (m_Timer.IsOver(*this)) {
        Terminate(ReturnOnComplete());
    }
}

void Abort::OnInitialize() {
    BehaviourInstanceBase::OnInitialize();
    Terminate(State::Abort);
}

void Error::OnInitialize() {
    BehaviourInstanceBase::OnInitialize();
    Terminate(State::Failure);
}

} // namespace FoundationBehaviours

namespace CodeBehaviours {

VELK_REGISTER(MethodSettings) {
    VELK_SLOT(m_Receiver, "レシーバ(staticの場合は不要)");
    VELK_SLOT(m_Method, "関数");
}

VELK_REGISTER(MethodTaskParam) {
    RegisterOnceNested(type, {"Code/関数タスク(0)", "関数を呼び出します"});
}

VELK_REGISTER(MethodConditionalParam) {
    RegisterOnceNested(type, {"Code/関数条件(0)",
                              "boolを返す関数を呼び出しtrueを返す場合に子を実行、falseを返す場合には失敗を返します"});
}

std::optional<Value> MethodCaller::Call(const ParameterUser& user) {
    try {
        if (const MethodInfo* method = m_Method.Resolve(user).GetValue()) {
            return std::optional<Value>(
                std::in_place, method->Invoke(method->IsStatic() ? nullptr : m_Receiver.Resolve(user).GetObject()));
        }
    } catch (const std::exception&) {
        // The node's result is the only report.
    }
    return {};
}

} // namespace CodeBehaviours

namespace EngineBehaviours {

VELK_REGISTER(LogParam) {
    RegisterOnceNested(type, {"Engine/ログ", "エンジンのデバッグログを呼び出します"});
    VELK_SLOT(m_Message, "メッセージ");
}

bool Log::DoTask() {
    EngineLog::Info(m_Message.Resolve(*this));
    return true;
}

} // namespace EngineBehaviours
} // namespace Nivora::BT
