#pragma once
// Registers the tournament's ranking and reward view types under their dotted names (called by
// RegisterLiveOpsTypes).
void RegisterTournamentViewTypes();
