#pragma once
// One authored native-ad placement: `Name` names it in logs, `Id` is the native-ads service's placement
// id. A placement without an id never loads. Authored as {"Name": text, "Id": text}; an absent member is
// empty.
#include <string>

#include "engine/core/type_builder.hpp"
#include "game/state/authored_record.hpp"

namespace HVFramework::Services::AdsModule {

struct Placement {
    std::string Name;
    std::string Id;
    bool operator==(const Placement&) const = default;
};

}  // namespace HVFramework::Services::AdsModule

namespace Engine {
template <>
struct FieldIO<HVFramework::Services::AdsModule::Placement> {
    using T = HVFramework::Services::AdsModule::Placement;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "Name", read.Name, ctx, error) ||
            !AuthoredRecord::Member(j, "Id", read.Id, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
