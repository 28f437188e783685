/*
 * Turns deposits and breaks of the piggy bank into analytics events, reading the fill and the
 * break count from the indicator.
 */
#include "store/piggy_bank/piggy_bank_analystic.hpp"

#include <algorithm>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/system/enum_names.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"

namespace Store::PiggyBank {

namespace {
void Log(PiggyBankAnalystic::EventType type, const HVFramework::Services::Analystics::AnalysticParameters& parameters) {
    using HVFramework::Services::Analystics::AnalysticManager;
    // Without a manager the event is dropped.
    if (auto* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        manager->LogEvent(std::string(System::EnumToString(type)), parameters, false);
}
}  // namespace

void PiggyBankAnalystic::LogPiggyBankDeposit() {
    PiggyBankIndicator* indicator = HubPiggyBank();
    if (!indicator) return;
    const float fill = indicator->FillRatio();
    if (fill < 0.5f) return;
    // The tests run upwards with strict bounds, so 225 of 300 (0.75) logs PiggyBank75Full.
    const EventType type = fill < 0.75f ? EventType::PiggyBank50Full : fill < 0.9f ? EventType::PiggyBank75Full : EventType::PiggyBank90Full;
    Log(type, {{"FillRatio", fill}, {"TimesBroken", indicator->TimesBroken()}});
}

void PiggyBankAnalystic::LogPiggyBankBroke(int awardedAmount, int maxAmount) {
    PiggyBankIndicator* indicator = HubPiggyBank();
    // Computed from the arguments because the indicator has already emptied the bank and moved to
    // the next stage. A maximum of 0 or less counts as full.
    const float fill = maxAmount > 0 ? std::clamp(static_cast<float>(awardedAmount) / static_cast<float>(maxAmount), 0.0f, 1.0f) : 1.0f;
    Log(EventType::BrokePiggyBank,
        {{"AmountAwarded", awardedAmount}, {"FillRatio", fill}, {"TimesBroken", indicator ? indicator->TimesBroken() : 0}});
}

}  // namespace Store::PiggyBank
