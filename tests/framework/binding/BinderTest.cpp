/*
 * Checks data binding from end to end: a layout written as JSON is opened against a
 * SampleViewModel, then the test changes the model or works a widget and looks at the other side.
 * Open, Find, TextOf and Shown come from the BoundLayout fixture, and calling SetContext on the
 * root's ContextBinder binds the same layout again to another model. A test announces the warnings
 * it expects, because an unannounced one fails it. Many tests therefore also prove that the rest
 * of their layout binds in silence.
 */
#include "BoundLayout.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/binding/collections/ContextCollectionBinder.h"
#include "framework/binding/commands/Command.h"
#include "framework/binding/mock/DynamicViewModel.h"
#include "framework/binding/mock/MockContext.h"
#include "support/engine/Player.h"

#include <gtest/gtest-spi.h>

namespace Nivora::DataBinding {
namespace {

// A fragment without outer braces, so that tests can append more nodes after a comma. The row is
// inactive because it only serves as the pattern that "#Row" names; the list shows copies of it.
const std::string LIST = R"(
    "/Row": {"active": false, "RectTransform": {}, "ContextBinder": {},
             "/Name": {"Text": {}, "MeshTextBinder": {"path": "Name"}}},
    "/List": {"RectTransform": {}, "ContextCollectionBinder": {"path": "Rows", "prefab": "#Row"}})";

Ptr<SampleViewModel> Named(const std::string& name) {
    return Make<SampleViewModel>(name);
}

TEST_F(BoundLayout, ShowsValuesFollowsChangesAndAnswersThePlayer) {
    SceneObject::Create()->AddComponent<EventSystem>();
    model->m_Count.Set(1200);
    Open(R"(
        "/Gold": {"Text": {}, "MeshTextBinder": {"path": "Count", "formatString": "{0:N0} G"}},
        "/Ok": {"template": "UI/Kit/Button", "RectTransform": {"at": [0, 200]},
                "ButtonClickEventCommand": {"path": "Click"}, "InteractableBinder": {"path": "Flag", "inverse": true},
                "ButtonClickEventCommandInt": {"path": "Pick", "argument": 7}},
        "/Lock": {"template": "UI/Kit/Toggle", "RectTransform": {"at": [0, 100]}, "ToggleBinder": {"path": "Flag"}},
        "/Volume": {"template": "UI/Kit/Slider", "SliderBinder": {"path": "Level"}},
        "/Name": {"template": "UI/Kit/InputField", "RectTransform": {"at": [0, -100]},
                  "MeshTextInputBinder": {"path": "Name"}})");
    Testing::RunFrames();
    EXPECT_EQ(TextOf("Gold"), "1,200 G");
    EXPECT_EQ(Find<InputField>("Name")->GetText(), "screen");
    // No frame runs between this and the next check, so a change must reach the text inside Set.
    model->m_Count.Set(5);
    EXPECT_EQ(TextOf("Gold"), "5 G");

    Testing::Tap(root->Find("Ok"));
    Testing::Tap(root->Find("Lock"));
    EXPECT_TRUE(model->m_Flag.Get());
    // The toggle has set Flag to true, and the inverse InteractableBinder has therefore locked the
    // button. This tap adds nothing, so the log holds one "click" and one "pick 7", both from the
    // first tap.
    Testing::TapAt(Testing::ScreenPointOf(root->Find("Ok")));
    EXPECT_EQ(model->log, (Texts{"click", "pick 7"}));

    // The tap lands in the middle of the slider, hence a level of about one half.
    Testing::Tap(root->Find("Volume"));
    EXPECT_NEAR(model->m_Level.Get(), 0.5f, 0.05f);
    // Emptying the name empties the field as well, so the typed letters are not added to "screen".
    model->m_Name.Set("");
    Testing::Tap(root->Find("Name"));
    Testing::Type("Ada");
    EXPECT_EQ(model->m_Name.Get(), "Ada");
}

TEST_F(BoundLayout, ARowTellsTheScreenThatItWasTapped) {
    SceneObject::Create()->AddComponent<EventSystem>();
    model->m_Rows.AddRange(std::vector{Named("a"), Named("b")});
    // The caret in "^Choose" skips the row's own context. It matters because the row is a
    // SampleViewModel too and has a Choose event itself, which would write to the row's log
    // instead of the screen's.
    Open(R"(
        "/Row": {"template": "UI/Kit/ListRow", "active": false, "ContextBinder": {},
                 "ButtonClickEventCommandContext": {"path": "^Choose"}},
        "/List": {"template": "UI/Kit/List",
                  "/Viewport/Content": {"ContextCollectionBinder": {"path": "Rows", "prefab": "#Row"}}})");
    Testing::RunFrames();
    // Child 1 is the second row. The command passes that row's context as the argument, which
    // gives "choose b".
    Testing::Tap(Find<Transform>("List/Viewport/Content")->GetChild(1));
    EXPECT_EQ(model->log, Texts{"choose b"});
}

TEST_F(BoundLayout, OnlyANestedContextFollowsAReplacedChild) {
    model->m_Child.Set(Named("first"));
    Open(R"(
        "/All": {
            "/Dotted": {"Text": {}, "MeshTextBinder": {"path": "Child.Name"}},
            "/Nested": {"ContextBinder": {"contextName": "Child"},
                        "/Own": {"Text": {}, "MeshTextBinder": {"path": "Name"}},
                        "/Outer": {"Text": {}, "MeshTextBinder": {"path": "^Name"}}}})");
    EXPECT_EQ(Shown("All"), (Texts{"first", "first", "screen"}));
    model->m_Child.Set(Named("second"));
    model->m_Child.Set(nullptr);
    // The dotted path was resolved when the layout was bound and stays with the first child. The
    // nested context follows the property to "second", but the null after it leaves the last text
    // in place.
    EXPECT_EQ(Shown("All"), (Texts{"first", "second", "screen"}));
}

TEST_F(BoundLayout, LetsGoOfTheOldContextAndOfADestroyedBinder) {
    Open(R"("/A": {"Text": {}, "MeshTextBinder": {"path": "Name"}},
            "/B": {"Text": {}, "MeshTextBinder": {"path": "Name"}})");
    // Destroying a binder must end its subscription, or the later change of Name would reach a
    // dead object.
    DestroyImmediately(root->Find("B"));
    root->GetComponent<ContextBinder>()->SetContext(Named("other"));
    model->m_Name.Set("stale");
    EXPECT_EQ(TextOf("A"), "other");
    // The one reference left is the fixture's own pointer. A higher count would mean that a binder
    // still holds the old context.
    EXPECT_EQ(model->ReferenceCount(), 1u);
}

TEST_F(BoundLayout, LogsEachFailureAndBindsTheRest) {
    // The failures are announced ahead of Open, because binding the layout is what logs them.
    Testing::ExpectError("SampleViewModel.Nmae` が見つかりませんでした");
    Testing::ExpectError("ClassName:ActivateBinder\nBinderType:bool\nPath:Name\nValue:screen");
    Testing::ExpectError("InvalidCastException");
    Testing::ExpectWarning(
        R"("Chlid.Name" is not bound: Nivora.DataBinding.SampleViewModel has no child view model "Chlid" )"
        "(Layout0(Clone)/Lost: MeshTextBinder)");
    Testing::ExpectWarning(R"("Name.Count" is not bound: Nivora.DataBinding.SampleViewModel has no child view model )"
                           R"("Name" (Layout0(Clone)/NotAChild: MeshTextBinder))");
    // Typo, Mistyped, Lost and NotAChild each fail in their own way. Orphan must stay silent: its
    // path is spelt correctly and Child merely holds nothing. Good shows that none of this stops
    // the binding.
    Open(R"("/Typo": {"Text": {}, "MeshTextBinder": {"path": "Nmae"}},
            "/Mistyped": {"ActivateBinder": {"path": "Name"}},
            "/Lost": {"Text": {}, "MeshTextBinder": {"path": "Chlid.Name"}},
            "/NotAChild": {"Text": {}, "MeshTextBinder": {"path": "Name.Count"}},
            "/Orphan": {"Text": {}, "MeshTextBinder": {"path": "Child.Name"}},
            "/Good": {"Text": {}, "MeshTextBinder": {"path": "Name"}})");
    EXPECT_EQ(TextOf("Good"), "screen");
}

// What binds in silence elsewhere: a child that holds none is optional, and its binders wait for the next binding.
TEST_F(BoundLayout, WarnsAsItBindsOfWhatOnlyALaterUseWouldMiss) {
    Testing::ExpectWarning(
        R"("Clcik" is not bound: Nivora.DataBinding.SampleViewModel has no event "Clcik" (Layout0(Clone)/Button)");
    Testing::ExpectWarning(R"("Child.Pcik" is not bound: Nivora.DataBinding.SampleViewModel has no event "Pcik")");
    Testing::ExpectWarning(R"("Cuont" is not bound: Nivora.DataBinding.SampleViewModel has no property "Cuont" )"
                           R"((Layout0(Clone)/Size: RectTransformSetter))");
    Testing::ExpectWarning(R"("Chlid.Rows" is not bound: Nivora.DataBinding.SampleViewModel has no child view model )"
                           R"("Chlid" (Layout0(Clone)/Rows: ContextCollectionBinder))");
    // The child must be there before binding. With an empty Child the path "Child.Pcik" would
    // count as waiting for its child, and the misspelt event would not be reported.
    model->m_Child.Set(Named("child"));
    // The nodes named Fine repeat the commands with correct paths and must raise no warning.
    Open(R"("/Button": {"SimpleCommand": {"path": "Clcik"}, "/Fine": {"SimpleCommand": {"path": "Click"}}},
            "/Dotted": {"SimpleCommand": {"path": "Child.Pcik"}, "/Fine": {"SimpleCommand": {"path": "Child.Pick"}}},
            "/Size": {"RectTransform": {}, "RectTransformSetter": {"path": "Cuont"}},
            "/Rows": {"RectTransform": {}, "ContextCollectionBinder": {"path": "Chlid.Rows", "prefab": "#Row"}},
            "/Row": {"active": false, "RectTransform": {}, "ContextBinder": {}})");
    Testing::RunFrames(1);
}

TEST_F(BoundLayout, AnOptionalChildOrAnOuterContextYetToComeIsNoFault) {
    // Nothing is announced for this layout, so any warning during Open or the frame after it fails
    // the test.
    Open(R"("/Name": {"Text": {}, "MeshTextBinder": {"path": "Child.Name"}},
            "/Rows": {"RectTransform": {}, "ContextCollectionBinder": {"path": "Child.Rows", "prefab": "#Row"}},
            "/Pick": {"SimpleCommand": {"path": "Child.Pick"}},
            "/Row": {"active": false, "RectTransform": {}, "ContextBinder": {}},
            "/Inner": {"ContextBinder": {"contextName": "Child"},
                       "/Up": {"SimpleCommand": {"path": "^Leave"}},
                       "/Out": {"SimpleCommand": {"path": "Leave", "isPropagateToParent": true}}})");
    Testing::RunFrames(1);
    // Leave comes later, from the screen; the child context, and its binders, come with the next binding.
    IContextExtensions::RegisterEvent(*model, "Leave", Action<>([&] { model->log.push_back("leave"); }));
    model->m_Child.Set(Named("child"));
    // This is the model already bound. The test relies on SetContext binding again even when it is
    // given the same context.
    root->GetComponent<ContextBinder>()->SetContext(model);
    EXPECT_EQ(TextOf("Name"), "child");
    // Both commands reach the screen's Leave by different ways: Up starts at the outer context
    // because of the caret, while Out starts at the child, finds no such event and passes the call
    // on to the parent.
    Find<Command>("Inner/Up")->Execute();
    Find<Command>("Inner/Out")->Execute();
    EXPECT_EQ(model->log, (Texts{"leave", "leave"}));

    Testing::ExpectWarning(R"("^Leave" is not bound: Nivora.DataBinding.SampleViewModel has no event "Leave")");
    Testing::ExpectWarning(R"("Leave" is not bound: Nivora.DataBinding.SampleViewModel has no event "Leave")");
    // Leave was registered on one model instance, not on the type, so this one lacks it. As its
    // child is set, the inner commands now have contexts to look in, and both must warn.
    const Ptr<SampleViewModel> without = Named("without");
    without->m_Child.Set(Named("child"));
    root->GetComponent<ContextBinder>()->SetContext(without);
}

TEST_F(BoundLayout, AnUnannouncedWarningFailsTheTest) {
    // The macro passes only if the statement raises exactly one non-fatal failure that contains
    // the given text, so the failure caused by the warning is caught here and does not fail this
    // test.
    EXPECT_NONFATAL_FAILURE(Open(R"("/A": {"Text": {}, "MeshTextBinder": {"path": "Chlid.Name"}})"),
                            "has no child view model \"Chlid\"");
    EXPECT_NONFATAL_FAILURE(root->GetComponent<ContextBinder>()->InvokeEvent("Clcik", false),
                            "is Event Not Found : Clcik");
}

TEST_F(BoundLayout, LooksForAnEventFurtherOutOnlyWhenAsked) {
    // The child has no Leave while the screen has one, so the result shows how far out each
    // command looks.
    model->m_Child.Set(Named("child"));
    IContextExtensions::RegisterEvent(*model, "Leave", Action<>([&] { model->log.push_back("leave"); }));
    Open(R"("/Near": {"ContextBinder": {"contextName": "Child"}, "SimpleCommand": {"path": "Leave"},
                      "/Far": {"SimpleCommand": {"path": "Leave", "isPropagateToParent": true}},
                      "/Dotted": {"SimpleCommand": {"path": "Child.Pick"}}})");
    Testing::ExpectWarning("Near is Event Not Found : Leave");
    Testing::ExpectWarning(R"("Leave" is not bound: Nivora.DataBinding.SampleViewModel has no event "Leave" )"
                           "(Layout0(Clone)/Near: SimpleCommand)");
    // Near does not pass the call on, so it ends in a warning and logs nothing. The single "leave"
    // comes from Far, which has isPropagateToParent set.
    Find<Command>("Near")->Execute();
    Find<Command>("Near/Far")->Execute();
    EXPECT_EQ(model->log, Texts{"leave"});

    // Pick takes an int, which ExecuteWith supplies. The plain Execute below has none to give, so
    // it logs an error and the event does not run.
    Find<Command>("Near/Dotted")->ExecuteWith(3);
    Testing::ExpectError("Command Path: Pick\n");
    Find<Command>("Near/Dotted")->Execute();
    EXPECT_EQ(model->m_Child.Get()->log, Texts{"pick 3"});
}

TEST_F(BoundLayout, AConverterThatThrowsDoesNotLeaveTheBinderDeaf) {
    Open(R"("/Three": {"template": "UI/Kit/Toggle", "ToggleBinder": {"path": "Count"},
                       "IntPredicateConverter": {"compareValue": 3}})");
    const Handle<Toggle> toggle = Find<Toggle>("Three");
    // Setting the toggle sends the value back through IntPredicateConverter, which has no way back
    // to an int and throws.
    EXPECT_THROW(toggle->SetIsOn(true), NotImplementedException);
    // Switching off without notice makes the next SetIsOn a change again. The second throw then
    // proves that the binder still listens after the first one.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_THROW(toggle->SetIsOn(true), NotImplementedException);
    // Without listeners the toggle can follow the model and not call the converter's throwing side
    // again. Count 1 differs from the compareValue 3, so the toggle goes off.
    toggle->onValueChanged.Clear();
    model->m_Count.Set(1);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(BoundLayout, AppliesTheLastEarlyWriteOnceBound) {
    // Taking the model out of the fixture makes Open bind to null, so the slider is moved while
    // there is no view model to write to.
    const Ptr<SampleViewModel> late = std::exchange(model, nullptr);
    Open(R"("/Volume": {"template": "UI/Kit/Slider", "SliderBinder": {"path": "Level"}})");
    Find<Slider>("Volume")->SetValue(0.25f);
    Find<Slider>("Volume")->SetValue(0.75f);
    root->GetComponent<ContextBinder>()->SetContext(late);
    // Of the two early writes only the last is kept. It also wins over the model's own Level,
    // which otherwise would be shown on binding.
    EXPECT_EQ(late->m_Level.Get(), 0.75f);
    EXPECT_EQ(Find<Slider>("Volume")->GetValue(), 0.75f);
}

TEST_F(BoundLayout, AListMirrorsItsCollectionAndReusesItsRows) {
    Collection<SampleViewModel>& rows = model->m_Rows;
    rows.AddRange(std::vector{Named("a"), Named("b"), Named("c")});
    Open(LIST);
    EXPECT_EQ(Shown("List"), (Texts{"a", "b", "c"}));
    // Traced step by step: a b c becomes a c, then d a c, then d a e.
    rows.RemoveAt(1);
    rows.Insert(0, Named("d"));
    rows.SetItem(2, Named("e"));
    EXPECT_EQ(Shown("List"), (Texts{"d", "a", "e"}));
    // rows[1] is "a" by now, so d e remains and the new row makes it d e f.
    rows.Remove(rows[1]);
    rows.Add(Named("f"));
    EXPECT_EQ(Shown("List"), (Texts{"d", "e", "f"}));

    const Ptr<SampleViewModel> other = Named("other");
    other->m_Rows.Add(Named("g"));
    root->GetComponent<ContextBinder>()->SetContext(other);
    // The list has moved to the other model, so clearing the old collection must not empty it.
    rows.Clear();
    EXPECT_EQ(Shown("List"), Texts{"g"});
    // One child shows "g" and the other two are spare rows kept for reuse, which is why the count
    // stays at three.
    EXPECT_EQ(Find<Transform>("List")->ChildCount(), 3);

    Find<ContextCollectionBinder>("List")->SetMaxPoolCount(0);
    // With a pool limit of 0 the row of "g" is destroyed instead of kept. The two rows already
    // spare are not trimmed, so three children become two once frames have run.
    other->m_Rows.Clear();
    Testing::RunFrames();
    EXPECT_EQ(Find<Transform>("List")->ChildCount(), 2);
}

TEST_F(BoundLayout, AnOrderedListPutsItsRowsAfterTheAnchor) {
    model->m_Rows.AddRange(std::vector{Named("a"), Named("b")});
    for (const bool isTopDown : {false, true}) {
        Open(LIST + R"(, "/Ordered": {
            "ContextOrderCollectionBinder": {"path": "Rows", "prefab": "#Row", "orderAnchor": "#Head", "isTopDown": )" +
             (isTopDown ? "true" : "false") + R"(},
            "/Head": {"Text": {"text": "head"}}, "/Foot": {"Text": {"text": "foot"}}})");
        // Without isTopDown each row goes directly behind the anchor and pushes earlier ones down,
        // giving b before a. Either way the rows stay between head and foot.
        EXPECT_EQ(Shown("Ordered"), isTopDown ? (Texts{"head", "a", "b", "foot"}) : (Texts{"head", "b", "a", "foot"}));
    }
}

TEST_F(BoundLayout, AChildsTemplateComesAndGoesWithIt) {
    Open(LIST + R"(, "/Slot": {"ContextBinderCreatePrefab": {"path": "Child", "prefab": "#Row"}},
                     "/Stars": {"SceneObjectCollectionBinder": {"path": "Rows", "prefab": "#Row/Name"}})");
    model->m_Child.Set(Named("first"));
    model->m_Child.Set(Named("second"));
    model->m_Rows.AddRange(std::vector{Named("a"), Named("b")});
    // The copy is as inactive as the row it was made from, so it is switched on here for Shown to
    // see its text.
    Find<Transform>("Slot")->GetChild(0)->GetSceneObject()->SetActive(true);
    EXPECT_EQ(Shown("Slot"), Texts{"second"});

    model->m_Child.Set(nullptr);
    model->m_Rows.Remove(model->m_Rows[0]);
    // Removed copies are counted only after frames have run. The slot is then empty, and one of
    // the two stars is left for the remaining row.
    Testing::RunFrames();
    EXPECT_EQ(Find<Transform>("Slot")->ChildCount(), 0);
    EXPECT_EQ(Find<Transform>("Stars")->ChildCount(), 1);
}

TEST_F(BoundLayout, TriggersAndSettersConnectStoredListeners) {
    // The listeners are written in the layout as a target component and a method name, and are
    // connected when the layout is loaded. Echo starts inactive so that Say can be registered
    // before its binder first sends the name.
    Open(R"("/Panel": {"RectTransform": {}, "CanvasGroup": {}, "RectTransformSetter": {"path": "Any"},
                       "EngineEventTriggerFloat": {"path": "Fade",
                           "invokeEvent": [{"target": "#Panel:CanvasGroup", "method": "SetAlpha"}]}},
            "/Echo": {"StringCommand": {"path": "Say"}, "UIEventSendStringBinder": {"path": "Name",
                           "valueChangeEvent": [{"target": "#Echo:StringCommand", "method": "Invoke"}]},
                      "active": false})");
    Texts said;
    IContextExtensions::RegisterEvent(*model, "Say", Action<std::string>([&](auto& text) { said.push_back(text); }));
    root->Find("Echo")->SetActive(true);
    model->m_Name.Set("again");
    EXPECT_EQ(said, (Texts{"screen", "again"}));
    // Echo goes before the context is replaced, since Say was registered on the first model only.
    DestroyImmediately(root->Find("Echo"));

    Testing::RunFrames();
    EXPECT_EQ(model->m_Any.GetValue(), Value(Find<RectTransform>("Panel")));
    EventProviderExtensions::SafeInvoke(model->GetEventProvider("Fade"), 0.5f);
    const auto other = Named("other");
    root->GetComponent<ContextBinder>()->SetContext(other);
    EXPECT_EQ(other->m_Any.GetValue(), Value(Find<RectTransform>("Panel")))
        << "a view model that comes after the setter started is handed the rectangle too";
    // The old model must no longer reach the panel: its alpha stays at the 0.5 set earlier and
    // does not drop to 0.
    EventProviderExtensions::SafeInvoke(model->GetEventProvider("Fade"), 0.0f);
    EXPECT_EQ(Find<CanvasGroup>("Panel")->Alpha(), 0.5f);
}

TEST_F(BoundLayout, ADynamicViewModelIsMadeUpFromTheBinders) {
    Open(LIST +
         R"(, "/Badge": {"ActivateIntBinder": {"path": "Count"}}, "/Any": {"ActivateObjectBinder": {"path": "Any"}})");
    const auto dynamic = MockContext::Create({}, root->GetComponent<ContextBinder>()).Cast<DynamicViewModel>();
    // Rows is reported as a collection and not among the properties. The row's own "Name" is
    // missing too, as that path belongs to the row's context and not to the screen's.
    EXPECT_EQ(dynamic->GetProperties(), (Texts{"Count", "Any"}));
    EXPECT_TRUE(dynamic->GetPropertyType("Count") == TypeOf<int>());
    EXPECT_TRUE(dynamic->GetCollectionType("Rows") == TypeOf<IContext>());
    // The made-up model has to satisfy the layout it was derived from, so binding it must raise no
    // warning.
    root->GetComponent<ContextBinder>()->SetContext(dynamic);
}

} // namespace
} // namespace Nivora::DataBinding
