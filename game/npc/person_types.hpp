#pragma once
// Registers the persons' component types under the names scenes and templates author.
void RegisterPersonTypes();
