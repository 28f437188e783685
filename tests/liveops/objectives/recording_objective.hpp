#pragma once
// A daily objective kind for tests: it counts its start and finalize calls, registers as a real kind of
// its scope would (app-wide or in-mission), and reports an occurrence when the test says so, only while
// registered. Made as a registered data asset, so handles to it behave as to a shipped definition.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/resources.hpp"
#include "liveops/objectives/daily_objective_data.hpp"

namespace DailyObjectiveTests {

template <class Base>
class RecordingObjective : public Base {
public:
    bool UseInAppAction() const override { return appWide; }
    bool UseInLevelAction() const override { return !appWide; }
    DailyObjective::DailyObjectiveType ObjectiveType() const override { return type; }
    void StartAppAction() override {
        ++appStarts;
        if (appWide) this->_initialzed = true;
    }
    void FinalizeAppAction() override {
        ++appFinalizes;
        if (appWide) this->_initialzed = false;
    }
    void StartLevelAction() override {
        ++levelStarts;
        if (!appWide && !this->_initialzed) this->_initialzed = this->_isExcutingInLevelAction = true;
    }
    void FinalizeLevelAction() override {
        ++levelFinalizes;
        if (!appWide && this->_initialzed) this->_initialzed = this->_isExcutingInLevelAction = false;
    }
    // The game event the kind counts happened.
    void Occur(int32_t amount = 1) {
        if (this->_initialzed) this->NotifyCompleted(amount);
    }

    bool appWide = true;
    DailyObjective::DailyObjectiveType type = DailyObjective::DailyObjectiveType::GoldUsed;
    int appStarts = 0, appFinalizes = 0, levelStarts = 0, levelFinalizes = 0;
};

using FixedTestObjective = RecordingObjective<DailyObjective::FixedDailyObjective>;
using RandomTestObjective = RecordingObjective<DailyObjective::RandomDailyObjective>;

// A new definition with this id (also its asset name), required amount and title and description keys
// "<id>Title" and "<id>Description"; owned by the resources until the engine resets.
template <class Kind>
Kind* MakeObjective(const std::string& id, int32_t required = 1) {
    auto made = std::make_unique<Kind>();
    made->_uniqueId = id;
    made->_title = id + "Title";
    made->_description = id + "Description";
    made->_icon = id + "Icon";
    made->_requireAmout = required;
    made->set_name(id);
    Kind* kept = made.get();
    Engine::Resources::RegisterAsset("DailyObjectiveTests/" + id, std::move(made));
    return kept;
}

}  // namespace DailyObjectiveTests
