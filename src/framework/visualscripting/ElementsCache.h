#pragma once

namespace Nivora::VisualScripting {

/// How an element, a node or a universal operation, is offered to a tree's author.
struct ElementAttribute {
    /// A menu path: "基本/タスク/待機".
    std::string Name;
    std::string Desc;
    /// Registered, but not offered for creation.
    bool Hidden = false;

    /// The last segment of the name.
    std::string BaseName() const { return Name.substr(Name.rfind('/') + 1); }
};

/// The elements of one family, by their parameter class. Each registers itself along with that class.
class ElementsCache {
public:
    struct Entry {
        /// The parameter class.
        TypeRef Type;
        TypeRef ElementType;
        ElementAttribute Attr;
    };

    void Add(Entry entry) { m_Entries.push_back(std::move(entry)); }
    /// Throws KeyNotFoundException for a class that has no entry.
    const Entry& Get(const TypeInfo& parameterType) const;
    /// In the order of registration.
    const std::deque<Entry>& Entries() const { return m_Entries; }

private:
    std::deque<Entry> m_Entries;
};

/// Completes the parameter class `Base` so that it derives an `Element`. A family of elements that learns something of
/// each element's class provides `ElementMade(element)`, found by argument-dependent lookup.
template <class TElement, class Base>
class ParamOf : public Base {
public:
    using Element = TElement;

protected:
    typename Base::Derived Derive() override {
        Ptr<TElement> element = Make<TElement>();
        if constexpr (requires { ElementMade(*element); }) {
            ElementMade(*element);
        }
        return element;
    }
};

} // namespace Nivora::VisualScripting
