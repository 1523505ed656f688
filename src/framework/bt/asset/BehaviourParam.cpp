#include "framework/bt/asset/BehaviourParam.h"

#include "framework/bt/asset/BehaviourTree.h"
#include "framework/bt/runtime/Composite.h"
#include "framework/bt/runtime/Decorator.h"

namespace Nivora::BT {
namespace {

void MoveInto(Params& children, Ptr<BehaviourParam> param, int index) {
    Params result = children;
    std::erase(result, param);
    if (index > std::ssize(result)) {
        throw OutOfRangeException("There is no child position " + std::to_string(index));
    }
    result.insert(index < 0 ? result.end() : result.begin() + index, std::move(param));
    children = std::move(result);
}

bool LeadsTo(const BehaviourParam& from, const BehaviourParam& target, std::set<const BehaviourParam*>& visited) {
    return std::ranges::any_of(from.GetChildren(), [&](const Ptr<BehaviourParam>& child) {
        return child == &target || (child && visited.insert(child.Get()).second && LeadsTo(*child, target, visited));
    });
}

} // namespace

VELK_REGISTER(BehaviourParam) {
    MarkAsSlot(type.Field("Name", VELK_MEMBER(m_NodeName))).With(DontOverrideAttribute{});
    VELK_FIELDS(m_Rect, m_Closed, m_Docked);
}

VELK_REGISTER(DecoratorParam) {
    VELK_FIELDS(m_Child);
}

VELK_REGISTER(CompositeParam) {
    VELK_SLOT(m_Randomize, "ランダム化");
    VELK_SLOT(m_Probability, "確率テーブル");
    VELK_FIELDS(m_Children);
}

VELK_REGISTER(ConditionalParam) {
    VELK_SLOT(m_Abortable, "実行中に条件がfalseになると子を中断する").With(AdvancedAttribute{});
    VELK_SLOT(m_Preemptive,
              "(自身がSelectorの直下にある場合に)条件がtrueになると優先度の低い他の処理を中断して割り込む")
        .With(AdvancedAttribute{});
    VELK_SLOT(m_Reverse, "条件を反転").With(AdvancedAttribute{});
}

VELK_REGISTER(CompositeConditionalParam) {
    VELK_FIELDS(m_Children, m_HasChild);
}

BehaviourParam::Derived BehaviourParam::DeriveAndSetParam() {
    const Derived instance = Derive();
    instance->SetParam(this);
    instance->CallOnPrepare();
    return instance;
}

std::string BehaviourParam::DisplayName() const {
    return Name().empty() ? BehavioursCache::GetDefaultName(this) : Name();
}

void BehaviourParam::AddChild(const Ptr<BehaviourParam>&, int) {
    throw InvalidOperationException();
}

void BehaviourParam::RemoveChild(const Ptr<BehaviourParam>&) {
    throw InvalidOperationException();
}

void BehaviourParam::FieldsWritten() {
    if (std::set<const BehaviourParam*> visited; LeadsTo(*this, *this, visited)) {
        throw FormatException(ToString() + " is its own descendant");
    }
}

BehaviourParam::Derived DecoratorParam::DeriveAndSetParam() {
    const Derived instance = BehaviourParam::DeriveAndSetParam();
    CastCached<IDecorator>(instance)->SetChild(m_Child);
    return instance;
}

void DecoratorParam::AddChild(const Ptr<BehaviourParam>& param, int) {
    if (m_Child && m_Child != param) {
        throw InvalidOperationException();
    }
    m_Child = param;
}

void DecoratorParam::RemoveChild(const Ptr<BehaviourParam>& param) {
    if (m_Child != param) {
        throw InvalidOperationException("remove invalid child");
    }
    m_Child = nullptr;
}

BehaviourParam::Derived CompositeParam::DeriveAndSetParam() {
    const Derived instance = BehaviourParam::DeriveAndSetParam();
    CastCached<IComposite>(instance)->SetChildren(m_Children);
    return instance;
}

void CompositeParam::AddChild(const Ptr<BehaviourParam>& param, int index) {
    MoveInto(m_Children, param, m_Children.empty() ? 0 : index);
}

BehaviourParam::Derived CompositeConditionalParam::DeriveAndSetParam() {
    const Derived instance = ConditionalParam::DeriveAndSetParam();
    CastCached<IComposite>(instance)->SetChildren(m_Children);
    return instance;
}

void CompositeConditionalParam::SetTree(const Weak<BehaviourTree>& tree) {
    ConditionalParam::SetTree(tree);
    for (const Ptr<BehaviourParam>& condition : m_Children) {
        if (condition) {
            condition->SetTree(tree);
        }
    }
}

Params CompositeConditionalParam::GetChildren() const {
    Params children = GetChildrenWithEmpty();
    children.erase(children.begin(), children.begin() + !m_Child);
    return children;
}

Params CompositeConditionalParam::GetChildrenWithEmpty() const {
    Params children = m_Children;
    children.insert(children.begin(), m_Child);
    return children;
}

void CompositeConditionalParam::AddChild(const Ptr<BehaviourParam>& param, int index) {
    if (index == 0 || (index < 0 && m_Children.empty() && !m_Child && !m_HasChild)) {
        m_Child = param;
        m_HasChild = true;
    } else {
        MoveInto(m_Children, param, index < 0 ? index : index - 1);
    }
}

void CompositeConditionalParam::RemoveChild(const Ptr<BehaviourParam>& param) {
    if (param == m_Child) {
        m_Child = nullptr;
        m_HasChild = false;
    } else {
        std::erase(m_Children, param);
    }
}

} // namespace Nivora::BT
