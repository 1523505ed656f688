/*
 * Records which members the view models publish and which of them layouts bind, and writes the
 * result to a file when the process ends. Seen enters a context's members by class name, and Bound
 * marks one of them. Both go to a single Census, whose destructor does the writing. Seen has to
 * come before Bound for a member, because its kind is set just when its entry is made.
 */
#include "framework/binding/model/BindingCensus.h"

#include "framework/binding/model/ViewModel.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <unistd.h>

namespace Nivora::DataBinding::BindingCensus {
namespace {

// Kind views a string literal. It stays empty for an entry that Bound made.
struct Member {
    std::string_view Kind;
    bool IsBound = false;
};

/// What the process has met, written out when it ends.
class Census {
public:
    // An unset or empty variable leaves the folder empty, which switches the census off. The
    // folder doesn't change afterwards, so IsTaking needs no lock.
    Census() {
        if (const char* folder = std::getenv("VELK_BINDING_CENSUS"); VELK_LOGGING && folder && *folder)
            m_Folder = folder;
    }
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;
    ~Census() { Write(); }

    bool IsTaking() const { return !m_Folder.empty(); }

    void Seen(const std::string& className, const ViewModel& viewModel) {
        const std::lock_guard lock(m_Mutex);
        auto& members = m_Classes[className];
        const auto add = [&](const std::vector<std::string>& names, std::string_view kind) {
            // An existing entry is left alone, so meeting another instance of the class doesn't
            // reset IsBound.
            for (const std::string& name : names)
                members.try_emplace(name, Member{kind});
        };
        add(viewModel.GetProperties(), "property");
        add(viewModel.GetCollections(), "collection");
        add(viewModel.GetEvents(), "event");
    }

    void Bound(const std::string& className, std::string_view name) {
        const std::lock_guard lock(m_Mutex);
        auto& members = m_Classes[className];
        auto found = members.find(name);
        if (found == members.end())
            found = members.emplace(std::string(name), Member{}).first;
        found->second.IsBound = true;
    }

private:
    void Write() const {
        if (!IsTaking())
            return;
        // The process id keeps processes that share a folder apart: process 4211 writes
        // 4211.census. The folder has to exist, as the stream doesn't create it.
        std::ofstream out(m_Folder + "/" + std::to_string(::getpid()) + ".census");
        for (const auto& [className, members] : m_Classes) {
            for (const auto& [name, member] : members) {
                // A member that something bound but that no view model published came from another kind of context.
                if (!member.Kind.empty())
                    out << className << '\t' << member.Kind << '\t' << name << '\t'
                        << (member.IsBound ? "bound" : "unbound") << '\n';
            }
        }
    }

    std::string m_Folder;
    std::mutex m_Mutex;
    std::map<std::string, std::map<std::string, Member, std::less<>>, std::less<>> m_Classes;
};

Census& TheCensus() {
    // Made on first use and destroyed at normal exit, which triggers the writing.
    static Census census;
    return census;
}

} // namespace

bool IsTaking() {
    return TheCensus().IsTaking();
}

void Seen(IContext& context) {
    if (!IsTaking())
        return;
    if (const auto* viewModel = dynamic_cast<const ViewModel*>(&context))
        TheCensus().Seen(ClassNameOf(context), *viewModel);
}

void Bound(IContext& context, std::string_view member) {
    if (IsTaking())
        TheCensus().Bound(ClassNameOf(context), member);
}

std::string ClassNameOf(const IContext& context) {
    // typeid looks through the reference, so this names the object's actual class.
    return TypeRegistry::Of(typeid(context)).FullName();
}

} // namespace Nivora::DataBinding::BindingCensus
