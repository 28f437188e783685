#pragma once
// Marks an authored text field as a unique id, so the authoring tools offer to generate one of `Length`
// characters, in their own editor when `IsCustomEditor`. A tag of the type registry (TypeBuilder::Tag)
// for the authoring tools only: nothing at run time reads it.
struct UniqueIdAttribute {
    int Length = 8;
    bool IsCustomEditor = true;

    UniqueIdAttribute() = default;
    explicit UniqueIdAttribute(int length) : Length(length) {}
    explicit UniqueIdAttribute(bool isCustomEditor) : IsCustomEditor(isCustomEditor) {}
};
