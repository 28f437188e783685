#pragma once
// Marks an authored field to be edited with a texture picker. A tag of the type registry
// (TypeBuilder::Tag) for the authoring tools only: nothing at run time reads it.
struct TexturePickerAttribute {};
