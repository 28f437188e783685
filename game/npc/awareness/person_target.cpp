/*
 * Remembers the latest warning type; each new alarm replaces the one before it.
 */
#include "game/npc/awareness/person_target.hpp"

namespace Person {

void PersonTarget::IncreaseAwareness(HUDWarnings::WarningType warningType) { _lastAlarm = warningType; }

void PersonTarget::StartFlee() { IncreaseAwareness(HUDWarnings::WarningType::CautionRunning); }

}  // namespace Person
