#pragma once
// Registers the tournament's window types under their dotted names (called by RegisterLiveOpsTypes).
void RegisterTournamentWindowTypes();
