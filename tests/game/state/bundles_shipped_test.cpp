/*
 * Checks the real shipped content instead of made-up bundles: with no network, the first region
 * and the hunter rifle must resolve to included bundles, count as cached, and become ready once
 * requested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/state/bundles_catalogue_fixture.hpp"

namespace {

using namespace CatalogueTest;
using Names = std::vector<std::string>;

class BundlesShippedTest : public CatalogueFixture {};

// Any error line (a name the shipped manifest lacks) fails the test through the fixture.
TEST_F(BundlesShippedTest, AFirstStartWithoutANetworkHasTheFirstRegionAndTheLentRifleShipped) {
    // Points at the real content directory, which has to be set before StartCatalogue.
    Engine::Application::set_streamingAssetsPath(KESTROVA_CONTENT_DIR);
    Engine::Application::set_internetReachability(Engine::NetworkReachability::NotReachable);
    settings->Clear();  // the shipped settings
    StartCatalogue();
    RegionData* first = Engine::Resources::Load<RegionData>("Campaign/Regions/Region1");
    auto* rifle = Engine::Resources::Load<WeaponDatas::WeaponData>("Items/WeaponHunter");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(rifle, nullptr);

    AB::BundleList region = catalogue->GetRegionBundles(*first);
    AB::BundleList weapon = catalogue->GetWeaponBundles(rifle);
    EXPECT_EQ(NamesOf(region), (Names{"region_city", "scenery-scenes-region_city", "scenery-lightmap-region_city",
                                      "region-pictures-region_city", "region-scenes-region_city"}));
    EXPECT_EQ(NamesOf(weapon), (Names{"weaponhunter", "weaponhunter.low"}));
    // Included is checked bundle by bundle so that a failure names the one that is not shipped.
    for (const AB::Bundle* b : region) EXPECT_TRUE(b->Included) << b->Name;
    for (const AB::Bundle* b : weapon) EXPECT_TRUE(b->Included) << b->Name;
    EXPECT_TRUE(catalogue->IsRegionCached(*first));
    EXPECT_TRUE(catalogue->IsWeaponCached(rifle));

    catalogue->RequestRegion(*first, nullptr);
    catalogue->RequestWeapon(rifle);
    // Cached does not yet mean ready: the requests above still need engine steps to finish, and
    // offline they can only be met from shipped bundles.
    ASSERT_TRUE(Pump([&] { return catalogue->IsRegionReady(*first, nullptr) && catalogue->IsWeaponReady(rifle); }));
}

}  // namespace
