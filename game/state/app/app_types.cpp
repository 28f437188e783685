/*
 * Gathers type registration into one call: the subsystems' own registration functions run first,
 * then several framework and hub types are registered here directly, and the mission and person
 * types come last. Each direct registration ties a C++ type to the string by which authored
 * content names it.
 */
#include "game/state/app/app_types.hpp"

#include "engine/core/type_builder.hpp"
#include "framework/pool/poolable_audio_source.hpp"
#include "framework/scene_transition/ui_screen_overlay.hpp"
#include "game/mission/mission_types.hpp"
#include "game/npc/person_types.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/bullet_hiter_manager.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/parental/parental.hpp"
#include "game/state/profile/profile_data.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/regions/campaign_types.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/timed/timed_types.hpp"

void RegisterAppTypes() {
    RegisterItemTypes();
    RegisterRewardTypes();
    User::ProfileTypes::RegisterProfileTypes();
    RegisterCampaignTypes();
    RegisterTimedItemTypes();
    Store::RegisterStorePackTypes();
    Hub::RegisterHubStandInTypes();
    RegisterParentalType();
    RegisterQualityTypes();
    // The string is separate from the C++ name, with dots where C++ has `::`. Moving or renaming
    // the class must leave the string alone, or content that uses it no longer matches.
    Engine::RegisterType<HVFramework::Framework::SceneTransition::UIScreenOverlay>(
        "HVFramework.Framework.SceneTransition.UIScreenOverlay");
    Engine::RegisterType<::Bundles>("Bundles");
    Engine::RegisterType<App>("App");
    Engine::RegisterType<BulletHiterManager>("BulletHiterManager");
    // `BulletHiterAsset` has no line of its own here: it is a plain struct held by value in the
    // collector's list and read through its `FieldIO` specialization.
    Engine::RegisterType<BulletHiterAssetCollector>("BulletHiterAssetCollector");
    Engine::RegisterType<HVFramework::Core::Pool::PoolableAudioSource>("HVFramework.Core.Pool.PoolableAudioSource");
    // The mission scenes the hub loads are made of these.
    RegisterMissionTypes();
    RegisterPersonTypes();
}
