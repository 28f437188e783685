#pragma once
// The analytics settings asset "AnalysticsData": which sinks the manager creates, in order. Read once per
// run from the resources and kept until the engine is reset; a missing or malformed asset (logged by the
// resources) reads as an empty list, so every event is then dropped.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/module_data/module_data.hpp"

namespace HVFramework::Services::Analystics {

class AnalysticsData : public HVFramework::Services::ModuleData {
public:
    struct AnalysticsLogger {
        std::string Logger;  // a sink's full type name
        bool Enable = false;
    };

    std::vector<AnalysticsLogger> AvailableAnalysticsLoggers;

    // The entries of the shipped asset (cached for the run), or those set for tests.
    static const std::vector<AnalysticsLogger>& Loggers();
    // Replaces the asset's entries until the next engine reset (tests).
    static void UseLoggersForTests(std::vector<AnalysticsLogger> loggers);

    static void Reflect(auto& t) { t.Field("AvailableAnalysticsLoggers", &AnalysticsData::AvailableAnalysticsLoggers); }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnalysticsData::AnalysticsLogger, Logger, Enable)

}  // namespace HVFramework::Services::Analystics
