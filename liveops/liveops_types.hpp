#pragma once
// Registers the live events' component types under their dotted names.
void RegisterLiveOpsTypes();
