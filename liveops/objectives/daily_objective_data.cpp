/*
 * Turns the stored localization keys into display text and provides the shared stop and report
 * steps for the objective kinds.
 */
#include "liveops/objectives/daily_objective_data.hpp"

#include "engine/localization/localization.hpp"

namespace DailyObjective {

std::string DailyObjectiveData::Title() const { return Engine::Localization::Get(_title); }

std::string DailyObjectiveData::Description() const { return Engine::Localization::Get(_description); }

std::string DailyObjectiveData::DescriptionWithRequiredAmount() const {
    // A required amount of 5 replaces {0} in the localized text with 5.
    return Engine::Localization::Format(_description, {RequiredAmount()});
}

void DailyObjectiveData::FinalizeAction() {
    FinalizeAppAction();
    FinalizeLevelAction();
}

void DailyObjectiveData::NotifyCompleted(int32_t amount) {
    if (NotifyCompletedHandler.HasListeners()) NotifyCompletedHandler.Invoke(amount);
}

}  // namespace DailyObjective
