#pragma once
// An authored layer mask: in a description a number (the bits), a layer name, or a list of layer
// names ("Default", "Enemies"). Unknown names are an error naming the name; the field keeps its value.
#include <string>

#include "engine/core/type_builder.hpp"

namespace Engine {

struct LayerMaskField {
    int value = ~0;
    constexpr LayerMaskField() = default;
    constexpr LayerMaskField(int bits) : value(bits) {}  // NOLINT(google-explicit-constructor)
    constexpr operator int() const { return value; }      // NOLINT(google-explicit-constructor)
};

// Reads the description form (layer names resolve through LayerMask::NameToLayer at load).
bool ReadLayerMask(const FieldValue& value, int& out, std::string& error);

template <>
struct FieldIO<LayerMaskField> {
    static bool Read(const FieldValue& value, LayerMaskField& out, FieldContext&, std::string& error) {
        int bits = 0;
        if (!ReadLayerMask(value, bits, error)) return false;
        out.value = bits;
        return true;
    }
    static void Copy(LayerMaskField& target, const LayerMaskField& source, const RemapFunction&) { target = source; }
};

}  // namespace Engine
