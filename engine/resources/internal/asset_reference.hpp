#pragma once
// Internal to the engine: resolving "@Name" references while content is read.
#include <string>
#include <string_view>

namespace Engine {
class Object;
namespace detail {

// The data asset (or template root) a reference names, loading it if needed. Answers nullptr with `error`
// set when there is none, when the reference closes a cycle ("asset reference cycle: A -> B -> A") or
// nests too deeply; it logs only the problems inside the referred file itself, so the caller's one line
// names the reference.
Object* ResolveAssetReference(std::string_view name, std::string& error);

}  // namespace detail
}  // namespace Engine
