/*
 * Gives the binding tests a view model with properties, events, a child and rows, and a fixture
 * that turns JSON into a bound screen. Open stores the text as a resource, loads it as a template
 * and creates a copy bound to `model`; the lookups then start at `root`. Whatever a test puts into
 * `model` before Open is there when the binders first read it.
 */
#pragma once

#include "engine/content/Resources.h"
#include "engine/core/time/DateTime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextHelper.h"
#include "framework/binding/model/ViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Nivora::DataBinding {

/// Serves as a screen, a child and a row alike.
struct SampleViewModel : ViewModel {
    explicit SampleViewModel(const std::string& name = "") { m_Name.Set(name); }

    VELK_EVENT(Click) { log.push_back("click"); }
    VELK_EVENT(Pick, int number) { log.push_back("pick " + std::to_string(number)); }
    VELK_EVENT(Choose, const Ptr<SampleViewModel>& row) { log.push_back("choose " + row->m_Name.Get()); }

    // Has no fixed value type, so one property can feed binders of different kinds. The quoted
    // names are the ones that binding paths use.
    PropertyBase m_Any{this, "Any"};
    Property<std::string> m_Name{this, "Name"};
    Property<int> m_Count{this, "Count"};
    Property<bool> m_Flag{this, "Flag"};
    Property<float> m_Level{this, "Level"};
    Property<Ptr<SampleViewModel>> m_Child{this, "Child"};
    Collection<SampleViewModel> m_Rows{this, "Rows"};
    // Filled by the events in the order they arrive, on the instance that received them, which
    // tells a row's event from the screen's.
    std::vector<std::string> log;
};

class BoundLayout : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    /// Loads a canvas with these children from a file, and binds it to `model`.
    void Open(const std::string& children) {
        // The count gives each Open within a test a new name. The first is Layout0, which expected
        // warnings quote as "Layout0(Clone)".
        const std::string name = "Layout" + std::to_string(m_Templates.size());
        Resources::Add(name + ".json", R"({"template": "UI/Kit/Canvas", "ContextBinder": {}, )" + children + "}");
        m_Templates.push_back(Resources::Load<SceneObject>(name));
        root = ContextHelper::InstanciatePrefabWithBindContext(Handle<SceneObject>(m_Templates.back()), model,
                                                               Vector3::Zero(), Quaternion::Identity(), nullptr);
    }

    template <class T>
    Handle<T> Find(std::string_view path) const {
        return root->Find(path)->GetComponent<T>();
    }
    std::string TextOf(std::string_view path) const { return Find<Text>(path)->GetText(); }

    /// The texts that can be seen at or below a node, in order.
    Texts Shown(std::string_view path) const {
        Texts texts;
        for (const Handle<Text>& text : root->Find(path)->GetComponentsInChildren<Text>())
            texts.push_back(text->GetText());
        return texts;
    }

    Ptr<SampleViewModel> model = Make<SampleViewModel>("screen");
    Handle<SceneObject> root;

private:
    std::vector<Ptr<SceneObject>> m_Templates;
};

} // namespace Nivora::DataBinding
