/*
 * Ties binding names used in code to fixed ids in the action maps. A table wraps one map, and each
 * row passes an action name and an id to Of, which builds a new Rebinder at every call. No paths
 * are kept here: a Rebinder asks its action when it is used, so one fetched before an override
 * also sees the new path. The configurator groups the Player rows into its lists and pairs.
 */
#pragma once

#include "app/input/rebind/Rebinder.h"
#include "engine/input/actions/InputActionAsset.h"

namespace Velk::InputRebind {

/// Names every binding of a map that is no composite, as its action, its part if it is one, and its group.
class BindingTable {
public:
    // Any map is accepted, so the caller must pair each table with the map that has its actions.
    // Nothing is looked up until a row is called.
    explicit BindingTable(Ptr<InputActionMap> map) : m_Map(std::move(map)) {}

protected:
    // The id is not compared with the action's bindings here. An id that belongs to another action
    // still gives a Rebinder, whose BindingIndex() is then -1.
    Rebinder Of(std::string_view action, std::string_view id) const {
        // value() throws std::bad_optional_access if the id does not parse, so a mistyped literal
        // shows up when its row is first called, not at compile time.
        return {m_Map->FindAction(action, true), Uuid::Parse(id).value()};
    }

private:
    Ptr<InputActionMap> m_Map;
};

// clang-format off
struct VelkInputBindings_Player : BindingTable {
    using BindingTable::BindingTable;

    // One binding serves the gamepad, while the keyboard has a row for each direction.
    Rebinder Move_Gamepad() const { return Of("Move", "978bfe49-cc26-4a3d-ab7b-7d7a29327403"); }
    // The four directions share the action "Move", so only the id tells them apart. An id copied
    // from another row would make the two Rebinders equal, and an override would go to the wrong
    // direction.
    Rebinder Move_Up_KeyboardMouse() const { return Of("Move", "e2062cb9-1b15-46a2-838c-2f8d72a0bdd9"); }
    Rebinder Move_Down_KeyboardMouse() const { return Of("Move", "320bffee-a40b-4347-ac70-c210eb8bc73a"); }
    Rebinder Move_Left_KeyboardMouse() const { return Of("Move", "d2581a9b-1d11-4566-b27d-b92aff5fabbc"); }
    Rebinder Move_Right_KeyboardMouse() const { return Of("Move", "fcfe95b8-67b9-4526-84b5-5d0bc98d6400"); }
    Rebinder Look_Gamepad() const { return Of("Look", "c1f7a91b-d0fd-4a62-997e-7fb9b69bf235"); }
    Rebinder Look_KeyboardMouse() const { return Of("Look", "8c8e490b-c610-4785-884f-f04217b23ca4"); }
    Rebinder Attack_KeyboardMouse() const { return Of("Attack", "05f6913d-c316-48b2-a6bb-e225f14c7960"); }
    Rebinder Attack_Gamepad() const { return Of("Attack", "2a53c36d-3505-4289-8f38-75660c63cf5f"); }
    // Step has a row for the gamepad only, which is why the configurator's keyboard list has no
    // entry for it.
    Rebinder Step_Gamepad() const { return Of("Step", "6a609839-4912-49f3-9c46-6fc27ee3046d"); }
    Rebinder LockOn_Gamepad() const { return Of("LockOn", "682abeb7-c5e4-401d-bbbd-fc24dfa6a2b5"); }
    Rebinder LockOn_KeyboardMouse() const { return Of("LockOn", "b8d7f701-44cc-4ef2-bc2d-cb05bfe49db0"); }
    Rebinder Opmon1_Gamepad() const { return Of("Opmon1", "954b531d-fec9-4465-876c-617275d16d44"); }
    Rebinder Opmon1_KeyboardMouse() const { return Of("Opmon1", "c4aebab1-5ce5-4716-94af-f0d657a9c2cf"); }
    Rebinder Opmon2_Gamepad() const { return Of("Opmon2", "6b8b95d5-88cd-4a97-8c76-41deae907b6a"); }
    Rebinder Opmon2_KeyboardMouse() const { return Of("Opmon2", "ca553f7a-e2b7-4d4c-b4cb-3254d9b27d1e"); }
    Rebinder CharacterChange1_Gamepad() const { return Of("CharacterChange1", "f476253a-866c-474e-afea-8ee28e465571"); }
    Rebinder CharacterChange1_KeyboardMouse() const {
        return Of("CharacterChange1", "b45ca08e-2c01-46fb-b2f4-4eaf3b10d22c");
    }
    Rebinder CharacterChange2_Gamepad() const { return Of("CharacterChange2", "cda8b35c-9e6c-4269-8719-ddc59beec6b6"); }
    Rebinder CharacterChange2_KeyboardMouse() const {
        return Of("CharacterChange2", "d5d2d7e4-d410-4765-9d02-9651d87be9a4");
    }
    // The configurator leaves both LongTapSkill rows out of its lists, so giving them the key of
    // Attack does not count as a collision.
    Rebinder LongTapSkill_KeyboardMouse() const { return Of("LongTapSkill", "dd281daa-5df1-43d6-8d0c-afdf0b4c1e5a"); }
    Rebinder LongTapSkill_Gamepad() const { return Of("LongTapSkill", "05d915ce-c731-40bc-842c-05f926e1bc35"); }
    // On the gamepad this action needs two buttons. Each has its own id and is rebound separately,
    // and GamepadPairList joins the two rows into a RebinderPair.
    Rebinder OmegaDrive_Modifier_Gamepad() const { return Of("OmegaDrive", "95afba29-bf1a-43fa-aebb-d0c40720ca2c"); }
    Rebinder OmegaDrive_Binding_Gamepad() const { return Of("OmegaDrive", "7b3601c7-1de9-410b-8428-ea1ee70492ab"); }
    // A single key does the work of the pair, so this row is counted by KeyboardPathCount and not
    // as a combination.
    Rebinder OmegaDrive_KeyboardMouse() const { return Of("OmegaDrive", "23443ebc-963c-43fe-aa3b-01647c5b2f3e"); }
    // The four gimmick rows are also absent from the configurator's lists, so they may share a key
    // with other actions without being reported.
    Rebinder InteractGimmick_KeyboardMouse() const {
        return Of("InteractGimmick", "e4ced4d1-aafb-4c5c-9ff1-5df83990f64d");
    }
    Rebinder InteractGimmick_Gamepad() const { return Of("InteractGimmick", "614dea4d-0d19-4f77-9d6f-9bf7ab745e3f"); }
    Rebinder InteractGimmickSub_KeyboardMouse() const {
        return Of("InteractGimmickSub", "64f560a4-e331-48b0-8894-b66e5ce78a1e");
    }
    Rebinder InteractGimmickSub_Gamepad() const {
        return Of("InteractGimmickSub", "58383ef2-8950-4360-b7f8-40f51816d4ed");
    }
    // Each of the four flick actions has the same three rows: one key, and a modifier and a
    // binding for the gamepad.
    Rebinder FlickSkillUp_KeyboardMouse() const { return Of("FlickSkillUp", "472796a2-42dc-46f2-910e-a1c1c168dcc1"); }
    // If this row is set to the button that FlickSkillUp_Binding_Gamepad already has, the
    // configurator empties that other row, and the reverse holds too.
    Rebinder FlickSkillUp_Modifier_Gamepad() const {
        return Of("FlickSkillUp", "bdd5f036-7b54-443d-9a25-06837a25c847");
    }
    Rebinder FlickSkillUp_Binding_Gamepad() const { return Of("FlickSkillUp", "a18ef18a-510f-4194-9fbf-bbe85b0d63c4"); }
    Rebinder FlickSkillDown_KeyboardMouse() const {
        return Of("FlickSkillDown", "d11be15d-cad4-4da2-a9cb-6eae36483d72");
    }
    Rebinder FlickSkillDown_Modifier_Gamepad() const {
        return Of("FlickSkillDown", "507f9a46-43a8-42d8-be85-164a843c2353");
    }
    Rebinder FlickSkillDown_Binding_Gamepad() const {
        return Of("FlickSkillDown", "2158aa02-a8cd-47a1-8317-1268b39b4bfe");
    }
    Rebinder FlickSkillLeft_KeyboardMouse() const {
        return Of("FlickSkillLeft", "18d09167-2fef-4506-ad9a-1d4bb9f49362");
    }
    // The same button may serve as the modifier of several combinations. Only two pairs with both
    // buttons equal count as a collision.
    Rebinder FlickSkillLeft_Modifier_Gamepad() const {
        return Of("FlickSkillLeft", "f86a6578-26f3-4199-a19e-4cc8df829a27");
    }
    Rebinder FlickSkillLeft_Binding_Gamepad() const {
        return Of("FlickSkillLeft", "cae03430-0d65-4334-9b65-1a78ac582671");
    }
    Rebinder FlickSkillRight_KeyboardMouse() const {
        return Of("FlickSkillRight", "2fad8a3f-48bd-459a-93c9-bd7995aa4ce9");
    }
    Rebinder FlickSkillRight_Modifier_Gamepad() const {
        return Of("FlickSkillRight", "cddc060d-1170-45d7-a848-3646c0c2ccc9");
    }
    Rebinder FlickSkillRight_Binding_Gamepad() const {
        return Of("FlickSkillRight", "46b15d80-5ba9-4996-bd8c-f4c3a13682b8");
    }
};

// These rows are for a map of their own and are not among those that the configurator counts.
struct VelkInputBindings_InGameUI : BindingTable {
    using BindingTable::BindingTable;

    Rebinder Menu_Gamepad() const { return Of("Menu", "2425b109-cf29-564f-bd22-b16989f8a99b"); }
    Rebinder Menu_KeyboardMouse() const { return Of("Menu", "526cdb8d-ca3f-5094-968a-137577b503cf"); }
    Rebinder QuestGoal_Gamepad() const { return Of("QuestGoal", "d70a90dd-d234-56b8-97a6-30ed05a46249"); }
    // A second gamepad binding of the same action. It has its own id, so an override of one leaves
    // the other as it is.
    Rebinder QuestGoal_Gamepad_2() const { return Of("QuestGoal", "0121f72a-dba0-5ee0-a92c-e66af09a62c7"); }
    Rebinder QuestGoal_KeyboardMouse() const { return Of("QuestGoal", "55905114-9eae-51ac-b673-0ab9fcf40ebb"); }
};

// This table has gamepad rows only.
struct VelkInputBindings_OutGameUI : BindingTable {
    using BindingTable::BindingTable;

    Rebinder Submit_Gamepad() const { return Of("Submit", "996ac3f2-926c-50b8-a319-9aeeae140d58"); }
    Rebinder Cancel_Gamepad() const { return Of("Cancel", "e73512c5-4e7d-5115-97b7-f05e71e4e974"); }
    Rebinder X_Gamepad() const { return Of("X", "32aa1d1e-1ccd-5de6-a746-66ed9eb75707"); }
    Rebinder Y_Gamepad() const { return Of("Y", "1c58a9f1-0c62-5a80-9870-491d0e4bce34"); }
    Rebinder LB_Gamepad() const { return Of("LB", "c03be1b7-9fe6-561e-897f-70ee5ac80a3c"); }
    Rebinder RB_Gamepad() const { return Of("RB", "369647f1-b79d-53f2-8995-8a2198aa5742"); }
    Rebinder LT_Gamepad() const { return Of("LT", "caeb3d2e-1e69-58db-8e36-c46faa1a8803"); }
    Rebinder RT_Gamepad() const { return Of("RT", "565dfa95-ba0d-5daf-b75d-498616258424"); }
    // VelkInputBindings_InGameUI has a row of the same name for the same action name. The ids
    // differ, and so does the map each table is meant for, so the two are overridden separately.
    Rebinder Menu_Gamepad() const { return Of("Menu", "f368fc58-78a8-5d22-970d-216363ce6069"); }
    Rebinder View_Gamepad() const { return Of("View", "09354108-feea-5add-9d0c-0c83bed8b522"); }
    // Here each direction is an action of its own, unlike the keyboard rows of Move, so the name
    // must change along with the id.
    Rebinder DPadUp_Gamepad() const { return Of("DPadUp", "dfa2884b-b7de-5188-a3b4-4c474b31d964"); }
    Rebinder DPadLeft_Gamepad() const { return Of("DPadLeft", "390fca97-ee3e-5a97-8275-8b52ffe74d11"); }
    Rebinder DPadRight_Gamepad() const { return Of("DPadRight", "233cedd3-fe84-5133-a1d9-404cb79c49d8"); }
    Rebinder DPadDown_Gamepad() const { return Of("DPadDown", "ecf01368-ba84-5f85-b039-db98e06753d5"); }
    Rebinder LeftStick_Gamepad() const { return Of("LeftStick", "6a7f66f4-be12-5c19-b192-4f78a7272950"); }
    Rebinder RightStick_Gamepad() const { return Of("RightStick", "fa56bb66-995c-5ddb-9b4c-900a4306d127"); }
};
// clang-format on

} // namespace Velk::InputRebind
