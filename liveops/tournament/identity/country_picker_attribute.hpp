#pragma once
// Marks an authored text field as a country code, so the authoring tools offer the flag table's codes
// to choose from; `FillProperty` asks them to fill the field with the chosen code. No run-time
// behaviour.
struct CountryPickerAttribute {
    bool FillProperty = false;
};
