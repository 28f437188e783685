#pragma once
// The interface of every persisted object: one save function building its record, one load function
// restoring from whatever the tree holds under its key.
#include "framework/save/save_value.hpp"

namespace HVFramework::Core {

class SaveDocument;

class ISaveable {
public:
    virtual ~ISaveable() = default;
    // The object's record.
    virtual SaveValuePtr Save(SaveDocument& document) = 0;
    // Restores from a record that may be absent or of another kind than Save writes; missing or
    // unusable fields take their defaults.
    virtual void Load(const SaveValuePtr& saveValue, SaveDocument& document) = 0;
};

}  // namespace HVFramework::Core
