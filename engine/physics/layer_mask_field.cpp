/*
 * Turns a field value into layer mask bits: an integer is the mask itself, while a name, or each
 * name in a list, is looked up and sets its layer's bit.
 */
#include "engine/physics/layer_mask_field.hpp"

#include <fmt/format.h>

#include "engine/scene/game_object.hpp"

namespace Engine {

namespace {
bool AddName(std::string_view name, int& bits, std::string& error) {
    int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
        error = fmt::format("unknown layer \"{}\"", name);
        return false;
    }
    bits |= 1 << layer;
    return true;
}
}  // namespace

bool ReadLayerMask(const FieldValue& value, int& out, std::string& error) {
    if (value.isInteger()) {
        auto n = value.asInteger();
        if (!n || *n < -2147483648LL || *n > 4294967295LL) {
            error = "layer mask out of range";
            return false;
        }
        // Signed and unsigned spellings of the same 32 bits meet here: -1 and 4294967295 both set
        // every bit.
        out = static_cast<int>(static_cast<unsigned int>(*n & 0xffffffffLL));
        return true;
    }
    // Names gather here first, so a bad one leaves `out` untouched; a repeated name changes
    // nothing, and an empty list gives 0.
    int bits = 0;
    if (auto name = value.asString()) {
        if (!AddName(*name, bits, error)) return false;
        out = bits;
        return true;
    }
    if (value.isArray()) {
        for (size_t i = 0; i < value.size(); ++i) {
            auto name = value.item(i)->asString();
            if (!name) {
                error = fmt::format("[{}]: expected a layer name", i);
                return false;
            }
            if (!AddName(*name, bits, error)) return false;
        }
        out = bits;
        return true;
    }
    error = "expected a layer mask (a number, a layer name or a list of names)";
    return false;
}

}  // namespace Engine
