#pragma once
// The ads' settings asset ("AdsData" in the resources): the authored AdsConfig, the default of the
// remote section "QOVAds". Read once per run and kept until the engine is reset; without the asset, the
// built-in record (which registers no provider).
#include <string>

#include "framework/services/ads/ads_config.hpp"
#include "framework/services/module_data/module_data.hpp"

namespace HVFramework::Services {

class AdsData : public ModuleData {
public:
    AdsConfig adsConfig;

    std::string Key() const override { return AdsConfig::kRemoteKey; }
    Utilities::JsonValue configObject() const override;

    // The asset's record, or the built-in one without the asset.
    static const AdsConfig& Authored();
    // The record in force now: the remote section, else the authored one. Read afresh on every use.
    static AdsConfig Current();

    static void Reflect(auto& t) { t.Field("adsConfig", &AdsData::adsConfig); }
};

}  // namespace HVFramework::Services
