#pragma once
// Registers every component and asset type the shipped hub template and scenes author, from every layer
// (the hub's own, the menu framework's, the store's), as the runner does at start.
namespace TestSupport {

void RegisterShippedTypes();

}  // namespace TestSupport
