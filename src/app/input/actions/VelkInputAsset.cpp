#include "app/input/actions/VelkInput.h"

namespace Velk {

// Saved key bindings name a binding by its id: never change one.
const std::string_view VelkInput::ASSET_JSON = R"json({
  "name": "VelkInput",
  "controlSchemes": [
    {"name": "Keyboard&Mouse", "bindingGroup": "Keyboard&Mouse", "devices": ["<Keyboard>", "<Mouse>"]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": ["<Gamepad>"]},
    {"name": "Touch", "bindingGroup": "Touch", "devices": ["<Touchscreen>"]}
  ],
  "maps": [
    {"name": "Player", "id": "8367bcdf-f7cc-5ec9-a07a-920f657a28df", "actions": [
      {"name": "Move", "type": "Value", "id": "2f7f0f06-8c07-54d2-9baf-2d5fe74db001", "bindings": [
        {"id": "978bfe49-cc26-4a3d-ab7b-7d7a29327403", "path": "<Gamepad>/leftStick", "groups": ";Gamepad",
         "processors": "StickDeadzone"},
        {"id": "00ca640b-d935-4593-8157-c05846ea39b3", "name": "WASD", "path": "Dpad", "parts": [
          {"id": "e2062cb9-1b15-46a2-838c-2f8d72a0bdd9", "name": "up", "path": "<Keyboard>/w",
           "groups": ";Keyboard&Mouse"},
          {"id": "320bffee-a40b-4347-ac70-c210eb8bc73a", "name": "down", "path": "<Keyboard>/s",
           "groups": ";Keyboard&Mouse"},
          {"id": "d2581a9b-1d11-4566-b27d-b92aff5fabbc", "name": "left", "path": "<Keyboard>/a",
           "groups": ";Keyboard&Mouse"},
          {"id": "fcfe95b8-67b9-4526-84b5-5d0bc98d6400", "name": "right", "path": "<Keyboard>/d",
           "groups": ";Keyboard&Mouse"}]}]},
      {"name": "Look", "type": "Value", "id": "142c8fe8-b092-56fa-84c6-3c66fa51674f", "bindings": [
        {"id": "c1f7a91b-d0fd-4a62-997e-7fb9b69bf235", "path": "<Gamepad>/rightStick", "groups": ";Gamepad",
         "processors": "StickDeadzone,MultiplyDeltaTime,ScaleVector2(x=30,y=30)"},
        {"id": "8c8e490b-c610-4785-884f-f04217b23ca4", "path": "<Mouse>/delta", "groups": "Keyboard&Mouse",
         "processors": "ScaleVector2(x=0.04,y=0.04)"}]},
      {"name": "Attack", "type": "Button", "id": "833862f9-11b3-5995-bcd7-402dd7d98830", "bindings": [
        {"id": "05f6913d-c316-48b2-a6bb-e225f14c7960", "path": "<Mouse>/leftButton", "groups": ";Keyboard&Mouse",
         "interactions": "Tap"},
        {"id": "2a53c36d-3505-4289-8f38-75660c63cf5f", "path": "<Gamepad>/buttonWest", "groups": "Gamepad",
         "interactions": "Tap"}]},
      {"name": "Step", "type": "Button", "id": "d85e2b44-2332-5444-90a1-d79182415c55", "bindings": [
        {"id": "6a609839-4912-49f3-9c46-6fc27ee3046d", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"}]},
      {"name": "LockOn", "type": "Button", "id": "381f38c8-1180-52d2-9b68-8aa08335b809", "bindings": [
        {"id": "682abeb7-c5e4-401d-bbbd-fc24dfa6a2b5", "path": "<Gamepad>/rightStickPress", "groups": "Gamepad"},
        {"id": "b8d7f701-44cc-4ef2-bc2d-cb05bfe49db0", "path": "<Mouse>/middleButton", "groups": "Keyboard&Mouse"}]},
      {"name": "Opmon1", "type": "Button", "id": "e9807766-1361-5bb1-b64b-c87e4da229f2", "bindings": [
        {"id": "954b531d-fec9-4465-876c-617275d16d44", "path": "<Gamepad>/leftTrigger", "groups": "Gamepad"},
        {"id": "c4aebab1-5ce5-4716-94af-f0d657a9c2cf", "path": "<Keyboard>/q", "groups": "Keyboard&Mouse"}]},
      {"name": "Opmon2", "type": "Button", "id": "c459be01-83c4-5bbd-8608-bdb17f4982cf", "bindings": [
        {"id": "6b8b95d5-88cd-4a97-8c76-41deae907b6a", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad"},
        {"id": "ca553f7a-e2b7-4d4c-b4cb-3254d9b27d1e", "path": "<Keyboard>/e", "groups": "Keyboard&Mouse"}]},
      {"name": "CharacterChange1", "type": "Button", "id": "8716ac5a-563b-524b-9f6a-3ffb34e23a24", "bindings": [
        {"id": "f476253a-866c-474e-afea-8ee28e465571", "path": "<Gamepad>/dpad/up", "groups": "Gamepad",
         "interactions": "Press"},
        {"id": "b45ca08e-2c01-46fb-b2f4-4eaf3b10d22c", "path": "<Mouse>/scroll/up", "groups": "Keyboard&Mouse"}]},
      {"name": "CharacterChange2", "type": "Button", "id": "96df8634-fa8c-5d32-95af-38cf1ce9fa85", "bindings": [
        {"id": "cda8b35c-9e6c-4269-8719-ddc59beec6b6", "path": "<Gamepad>/dpad/down", "groups": "Gamepad",
         "interactions": "Press"},
        {"id": "d5d2d7e4-d410-4765-9d02-9651d87be9a4", "path": "<Mouse>/scroll/down", "groups": "Keyboard&Mouse"}]},
      {"name": "LongTapSkill", "type": "Button", "id": "94dcb550-6ad2-57e6-addc-418aee8cfce5", "bindings": [
        {"id": "dd281daa-5df1-43d6-8d0c-afdf0b4c1e5a", "path": "<Mouse>/leftButton", "groups": "Keyboard&Mouse",
         "interactions": "Hold"},
        {"id": "05d915ce-c731-40bc-842c-05f926e1bc35", "path": "<Gamepad>/buttonWest", "groups": "Gamepad",
         "interactions": "Hold"}]},
      {"name": "OmegaDrive", "type": "Button", "id": "e9869e10-4adb-58cd-aade-060570533771", "bindings": [
        {"id": "ebfb2c8e-38e7-4a6e-9348-5662c5ecab9e", "name": "ButtonCombination",
         "path": "ButtonWithIgnoreableModifier", "parts": [
          {"id": "95afba29-bf1a-43fa-aebb-d0c40720ca2c", "name": "Modifier", "path": "<Gamepad>/leftShoulder",
           "groups": "Gamepad"},
          {"id": "7b3601c7-1de9-410b-8428-ea1ee70492ab", "name": "Binding", "path": "<Gamepad>/rightShoulder",
           "groups": "Gamepad"}]},
        {"id": "23443ebc-963c-43fe-aa3b-01647c5b2f3e", "path": "<Keyboard>/space", "groups": "Keyboard&Mouse"}]},
      {"name": "InteractGimmick", "type": "Button", "id": "392ad306-b1f4-5d11-85ab-f2e29c00fd3d", "bindings": [
        {"id": "e4ced4d1-aafb-4c5c-9ff1-5df83990f64d", "path": "<Mouse>/leftButton", "groups": "Keyboard&Mouse",
         "interactions": "Tap"},
        {"id": "614dea4d-0d19-4f77-9d6f-9bf7ab745e3f", "path": "<Gamepad>/buttonWest", "groups": "Gamepad",
         "interactions": "Tap"}]},
      {"name": "InteractGimmickSub", "type": "Button", "id": "5cb688da-0c05-5b42-8acd-c076f4d44fd9", "bindings": [
        {"id": "64f560a4-e331-48b0-8894-b66e5ce78a1e", "path": "<Mouse>/leftButton", "groups": "Keyboard&Mouse",
         "interactions": "Tap"},
        {"id": "58383ef2-8950-4360-b7f8-40f51816d4ed", "path": "<Gamepad>/buttonWest", "groups": "Gamepad",
         "interactions": "Tap"}]},
      {"name": "FlickSkillUp", "type": "Button", "id": "e6d58fce-bcce-5b8f-a2f0-06e2a5721c86", "bindings": [
        {"id": "472796a2-42dc-46f2-910e-a1c1c168dcc1", "path": "<Keyboard>/2", "groups": "Keyboard&Mouse"},
        {"id": "c15ab082-b5e5-4d80-bc17-ce192a12ca8b", "name": "Button With Ignoreable Modifier",
         "path": "ButtonWithIgnoreableModifier", "parts": [
          {"id": "bdd5f036-7b54-443d-9a25-06837a25c847", "name": "Modifier", "path": "<Gamepad>/leftShoulder",
           "groups": "Gamepad"},
          {"id": "a18ef18a-510f-4194-9fbf-bbe85b0d63c4", "name": "Binding", "path": "<Gamepad>/buttonNorth",
           "groups": "Gamepad"}]}]},
      {"name": "FlickSkillDown", "type": "Button", "id": "f0b17558-f505-5c06-b9c1-d590efffd350", "bindings": [
        {"id": "d11be15d-cad4-4da2-a9cb-6eae36483d72", "path": "<Keyboard>/3", "groups": "Keyboard&Mouse"},
        {"id": "c581e328-2a66-4926-b129-d1431608a0f9", "name": "Button With Ignoreable Modifier",
         "path": "ButtonWithIgnoreableModifier", "parts": [
          {"id": "507f9a46-43a8-42d8-be85-164a843c2353", "name": "Modifier", "path": "<Gamepad>/leftShoulder",
           "groups": "Gamepad"},
          {"id": "2158aa02-a8cd-47a1-8317-1268b39b4bfe", "name": "Binding", "path": "<Gamepad>/buttonSouth",
           "groups": "Gamepad"}]}]},
      {"name": "FlickSkillLeft", "type": "Button", "id": "e8eff105-1e11-54d8-94b2-90cea9e3d1a8", "bindings": [
        {"id": "18d09167-2fef-4506-ad9a-1d4bb9f49362", "path": "<Keyboard>/1", "groups": "Keyboard&Mouse"},
        {"id": "6feca758-875d-45a0-ac4e-b004b782149d", "name": "Button With Ignoreable Modifier",
         "path": "ButtonWithIgnoreableModifier", "parts": [
          {"id": "f86a6578-26f3-4199-a19e-4cc8df829a27", "name": "Modifier", "path": "<Gamepad>/leftShoulder",
           "groups": "Gamepad"},
          {"id": "cae03430-0d65-4334-9b65-1a78ac582671", "name": "Binding", "path": "<Gamepad>/buttonWest",
           "groups": "Gamepad"}]}]},
      {"name": "FlickSkillRight", "type": "Button", "id": "e92bd61e-f0a0-5c90-ac3f-c3a56e150fb3", "bindings": [
        {"id": "2fad8a3f-48bd-459a-93c9-bd7995aa4ce9", "path": "<Keyboard>/4", "groups": "Keyboard&Mouse"},
        {"id": "b9ed539d-90b3-417b-9fb5-79df500fd381", "name": "Button With Ignoreable Modifier",
         "path": "ButtonWithIgnoreableModifier", "parts": [
          {"id": "cddc060d-1170-45d7-a848-3646c0c2ccc9", "name": "Modifier", "path": "<Gamepad>/leftShoulder",
           "groups": "Gamepad"},
          {"id": "46b15d80-5ba9-4996-bd8c-f4c3a13682b8", "name": "Binding", "path": "<Gamepad>/buttonEast",
           "groups": "Gamepad"}]}]}
    ]},
    {"name": "InGameUI", "id": "363a146f-ec1d-5808-9cb7-8ead9b5a6c00", "actions": [
      {"name": "Menu", "type": "Button", "id": "2efc1149-d827-523e-952a-3fc3edf4c6e2", "bindings": [
        {"id": "2425b109-cf29-564f-bd22-b16989f8a99b", "path": "<Gamepad>/start", "groups": "Gamepad"},
        {"id": "526cdb8d-ca3f-5094-968a-137577b503cf", "path": "<Keyboard>/escape", "groups": "Keyboard&Mouse"}]},
      {"name": "QuestGoal", "type": "Button", "id": "9740be5e-0311-5a80-aba7-174a82708942", "bindings": [
        {"id": "d70a90dd-d234-56b8-97a6-30ed05a46249", "path": "<Gamepad>/select", "groups": "Gamepad"},
        {"id": "0121f72a-dba0-5ee0-a92c-e66af09a62c7", "path": "<Gamepad>/touchpadButton", "groups": "Gamepad"},
        {"id": "55905114-9eae-51ac-b673-0ab9fcf40ebb", "path": "<Keyboard>/tab", "groups": "Keyboard&Mouse"}]}
    ]},
    {"name": "OutGameUI", "id": "eaf37a6c-8e8b-5429-9ace-f71d946a2a1f", "actions": [
      {"name": "Submit", "type": "Button", "id": "2de24837-1d17-5a5e-9b8d-02a12cc1e5b4", "bindings": [
        {"id": "996ac3f2-926c-50b8-a319-9aeeae140d58", "path": "<Gamepad>/buttonSouth", "groups": "Gamepad"}]},
      {"name": "Cancel", "type": "Button", "id": "ebe8162b-29ec-5403-8bb7-80166d2efe3c", "bindings": [
        {"id": "e73512c5-4e7d-5115-97b7-f05e71e4e974", "path": "<Gamepad>/buttonEast", "groups": "Gamepad"}]},
      {"name": "X", "type": "Button", "id": "152ac7e6-a504-5a76-bc9f-f88c56e276a6", "bindings": [
        {"id": "32aa1d1e-1ccd-5de6-a746-66ed9eb75707", "path": "<Gamepad>/buttonWest", "groups": "Gamepad"}]},
      {"name": "Y", "type": "Button", "id": "d42e3b23-f03a-5a90-91e0-1ce902dde5c6", "bindings": [
        {"id": "1c58a9f1-0c62-5a80-9870-491d0e4bce34", "path": "<Gamepad>/buttonNorth", "groups": "Gamepad"}]},
      {"name": "LB", "type": "Button", "id": "3fc6f3cd-5ce3-57d1-8389-b4163bfa7e45", "bindings": [
        {"id": "c03be1b7-9fe6-561e-897f-70ee5ac80a3c", "path": "<Gamepad>/leftShoulder", "groups": "Gamepad"}]},
      {"name": "RB", "type": "Button", "id": "ba2fca51-5e26-5c9b-bcd2-db33585b31b3", "bindings": [
        {"id": "369647f1-b79d-53f2-8995-8a2198aa5742", "path": "<Gamepad>/rightShoulder", "groups": "Gamepad"}]},
      {"name": "LT", "type": "Button", "id": "8633846e-9c2d-5e25-b260-f9c87b0e94e0", "bindings": [
        {"id": "caeb3d2e-1e69-58db-8e36-c46faa1a8803", "path": "<Gamepad>/leftTrigger", "groups": "Gamepad"}]},
      {"name": "RT", "type": "Button", "id": "dcb48c9e-3a60-5b13-a7b0-206f256ae7c3", "bindings": [
        {"id": "565dfa95-ba0d-5daf-b75d-498616258424", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad"}]},
      {"name": "Menu", "type": "Button", "id": "cb0d0c72-9e23-5e10-9669-3c1e495b116c", "bindings": [
        {"id": "f368fc58-78a8-5d22-970d-216363ce6069", "path": "<Gamepad>/start", "groups": "Gamepad"}]},
      {"name": "View", "type": "Button", "id": "2700be8e-44d4-5fde-9b38-c4657a69b1d9", "bindings": [
        {"id": "09354108-feea-5add-9d0c-0c83bed8b522", "path": "<Gamepad>/select", "groups": "Gamepad"}]},
      {"name": "DPadUp", "type": "Button", "id": "23978a9c-63f2-56a9-b362-a18f3b15a497", "bindings": [
        {"id": "dfa2884b-b7de-5188-a3b4-4c474b31d964", "path": "<Gamepad>/dpad/up", "groups": "Gamepad"}]},
      {"name": "DPadLeft", "type": "Button", "id": "a44f6e9d-bd4e-515f-b7c1-a4354136b7ae", "bindings": [
        {"id": "390fca97-ee3e-5a97-8275-8b52ffe74d11", "path": "<Gamepad>/dpad/left", "groups": "Gamepad"}]},
      {"name": "DPadRight", "type": "Button", "id": "47616d2d-2128-5686-bc8e-d7b13c0040bc", "bindings": [
        {"id": "233cedd3-fe84-5133-a1d9-404cb79c49d8", "path": "<Gamepad>/dpad/right", "groups": "Gamepad"}]},
      {"name": "DPadDown", "type": "Button", "id": "d79ed039-c2ec-5507-969c-230e52562760", "bindings": [
        {"id": "ecf01368-ba84-5f85-b039-db98e06753d5", "path": "<Gamepad>/dpad/down", "groups": "Gamepad"}]},
      {"name": "LeftStick", "type": "Value", "id": "06b15138-88d5-54c5-968b-c667325fd03b", "bindings": [
        {"id": "6a7f66f4-be12-5c19-b192-4f78a7272950", "path": "<Gamepad>/leftStick", "groups": "Gamepad"}]},
      {"name": "RightStick", "type": "Value", "id": "c42a850c-4b02-5816-bc80-a572f98c78e3", "bindings": [
        {"id": "fa56bb66-995c-5ddb-9b4c-900a4306d127", "path": "<Gamepad>/rightStick", "groups": "Gamepad"}]}
    ]}
  ]
})json";

} // namespace Velk
