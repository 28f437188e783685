// The country flag table: lookups in any case, the default flag, continents read from the country list,
// extra flags, elements that are no country, pictures, and the table the game ships.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "liveops/liveops_types.hpp"
#include "liveops/tournament/identity/country_picker_attribute.hpp"
#include "liveops/tournament/identity/flag_data_extensions.hpp"
#include "liveops/tournament/identity/flag_info.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

// Checks how FlagManager turns a JSON country list, plus its own extra flags, into a table looked
// up by country code. FlagTableTest lays an in-memory source over the content at this path; a test
// sets the list with UseTable and gets a manager from Make, whose first lookup builds the table,
// so the list and the extra flags must be in place by then. Lookups return references, and tests
// compare addresses to tell a table entry from the default flag. FlagData, FlagInfo and
// FlagDataExtensions are also tested directly, and ShippedFlagsTest walks the table on the hub.
constexpr const char* kTablePath = "resources/flags/country.json";

// A flag manager over a country list of the test's own (laid over the shipped one).
class FlagTableTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }

    // Call it before the manager builds its table: a table once built is not built again, and a
    // text once read is kept.
    void UseTable(std::string json) { source->Set(kTablePath, std::move(json)); }

    // On an inactive object, so nothing is built before the first lookup unless `activate`.
    FlagManager* Make(std::vector<FlagData> extras = {}, bool activate = false) {
        Engine::GameObject* hub = Engine::GameObject::Create("App");
        // Inactive before the component is added, so the manager does not wake in AddComponent and
        // build its table without the extra and default flags assigned below.
        hub->SetActive(false);
        auto* manager = hub->AddComponent<FlagManager>();
        manager->_extraFlags = std::move(extras);
        manager->_defaultFlag = FlagData("", "Unknown", "");
        if (activate) hub->SetActive(true);
        return manager;
    }

    static constexpr const char* kThreeCountries =
        R"([{"alpha-2": "FR", "name": "France", "region": "Europe"},
            {"alpha-2": "JP", "name": "Japan", "region": "Asia"},
            {"alpha-2": "BR", "name": "Brazil", "region": "Americas"}])";

    std::shared_ptr<Engine::MemorySource> source;
};

TEST_F(FlagTableTest, LookupsIgnoreCaseAndEmptyOrUnknownCodesGiveTheDefaultFlag) {
    UseTable(kThreeCountries);
    FlagManager* manager = Make();
    const FlagData* france = &manager->GetFlagByCountryCode("FR");
    // Fatal, because if FR already gave the default flag, the address comparisons below would
    // prove nothing.
    ASSERT_NE(france, &manager->DefaultFlag());
    EXPECT_EQ(france->CountryName(), "France");
    for (const char* code : {"fr", "FR", "Fr", "fR"}) EXPECT_EQ(&manager->GetFlagByCountryCode(code), france) << code;
    // Codes are neither trimmed nor matched by prefix: F, FRA and a code with a leading space
    // miss, just as the unlisted zz does.
    for (const char* code : {"", "zz", "ZZ", "F", "FRA", " FR"})
        EXPECT_EQ(&manager->GetFlagByCountryCode(code), &manager->DefaultFlag()) << '"' << code << '"';
    EXPECT_EQ(manager->DefaultFlag().CountryName(), "Unknown");
}

TEST_F(FlagTableTest, RegionsAreContinentNamesInAnyCaseAndAnythingElseIsOther) {
    struct Case {
        const char* region;
        Continent continent;
    };
    // Letter case is ignored, but the text must otherwise match in full: a trailing space gives
    // Other, and so does "3", which is not taken as an enum number.
    const Case cases[] = {{"europe", Continent::Europe}, {"EUROPE", Continent::Europe}, {"Africa", Continent::Africa},
                          {"oceania", Continent::Oceania}, {"Americas", Continent::Americas}, {"aSiA", Continent::Asia},
                          {"Other", Continent::Other}, {"", Continent::Other}, {"Atlantis", Continent::Other},
                          {"3", Continent::Other}, {"Europe ", Continent::Other}};
    for (const Case& c : cases) {
        EXPECT_EQ(FlagData("XX", "Somewhere", c.region).FlagContinent(), c.continent) << '"' << c.region << '"';
        // The same region goes through the constructor that reads a country list element, which
        // must agree with the one taking three texts.
        const nlohmann::ordered_json element = {{"alpha-2", "XX"}, {"name", "Somewhere"}, {"region", c.region}};
        EXPECT_EQ(FlagData(element).FlagContinent(), c.continent) << '"' << c.region << '"';
    }
    EXPECT_EQ(FlagData::ContinentName(Continent::Americas), "Americas");
    EXPECT_EQ(FlagData::ContinentName(Continent::Other), "Other");

    UseTable(R"([{"alpha-2": "DE", "name": "Germany", "region": "europe"},
                 {"alpha-2": "AQ", "name": "Antarctica", "region": ""},
                 {"alpha-2": "AT", "name": "Atlantis", "region": "Atlantis"}])");
    FlagManager* manager = Make();
    EXPECT_EQ(manager->GetFlagByCountryCode("de").FlagContinent(), Continent::Europe);
    EXPECT_EQ(manager->GetFlagByCountryCode("aq").FlagContinent(), Continent::Other);
    EXPECT_EQ(manager->GetFlagByCountryCode("at").FlagContinent(), Continent::Other);
}

TEST_F(FlagTableTest, ExtraFlagsReplaceTheListsFlagOfTheSameCodeAndAddNewOnes) {
    UseTable(kThreeCountries);
    FlagData renamed("FR", "République française", "Europe");
    // Replaces the path the constructor derived from the code, flags/fr, so the lookup below shows
    // that the picture path comes from the extra flag too.
    renamed._spritePath = "flags/fr_alt";
    // An extra authored with a lower-case code is still found: lookups fold to upper case.
    FlagManager* manager = Make({renamed, FlagData("xk", "Kosovo", "Europe")});
    EXPECT_EQ(manager->GetFlagByCountryCode("fr").CountryName(), "République française");
    EXPECT_EQ(manager->GetFlagByCountryCode("Fr").SpritePath(), "flags/fr_alt");
    EXPECT_EQ(manager->GetFlagByCountryCode("XK").CountryName(), "Kosovo");
    EXPECT_EQ(manager->GetFlagByCountryCode("jp").CountryName(), "Japan");
    // Three listed countries plus XK make four; the extra FR takes the place of the listed one
    // instead of adding an entry.
    EXPECT_EQ(manager->Flags().size(), 4u);
}

TEST_F(FlagTableTest, ElementsThatAreNoCountryAreSkippedAndALaterCountryReplacesAnEarlierOne) {
    // Six elements are no country: DE lacks a region, ES has a number for its name, and the
    // string, the number, the null and the empty array are not objects. Both FR elements and the
    // one with an empty code count as countries.
    UseTable(R"([{"alpha-2": "FR", "name": "France", "region": "Europe"},
                 {"alpha-2": "DE", "name": "Germany"},
                 {"alpha-2": "ES", "name": 7, "region": "Europe"},
                 "IT", 12, null, [],
                 {"alpha-2": "FR", "name": "France again", "region": "Europe"},
                 {"alpha-2": "", "name": "Nowhere", "region": ""}])");
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Warning, "skipped 6 element(s)");
    FlagManager* manager = Make();
    EXPECT_EQ(manager->GetFlagByCountryCode("FR").CountryName(), "France again");
    for (const char* code : {"DE", "ES", "IT"})
        EXPECT_EQ(&manager->GetFlagByCountryCode(code), &manager->DefaultFlag()) << code;
    // A country with an empty code is kept, but a lookup of "" still answers the default flag.
    EXPECT_EQ(manager->Flags().size(), 2u);
    EXPECT_EQ(&manager->GetFlagByCountryCode(""), &manager->DefaultFlag());
}

TEST_F(FlagTableTest, AListThatIsNoArrayGivesOnlyTheExtraFlags) {
    // An object instead of an array, text that does not parse, and no text at all take the same
    // way out: an error is logged, the list adds nothing, and the extra flag is still found.
    for (const char* text : {R"({"alpha-2": "FR", "name": "France", "region": "Europe"})", "not json", ""}) {
        // The resources keep a text once read, so each list gets a run of its own.
        RestartEngineOn(dataDir());
        Engine::Content::AddSource(source, 10);
        UseTable(text);
        TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "does not hold a JSON array");
        FlagManager* manager = Make({FlagData("NZ", "New Zealand", "Oceania")});
        EXPECT_EQ(&manager->GetFlagByCountryCode("fr"), &manager->DefaultFlag()) << text;
        EXPECT_EQ(manager->GetFlagByCountryCode("nz").FlagContinent(), Continent::Oceania) << text;
    }
}

TEST_F(FlagTableTest, TheTableIsBuiltWhenTheManagerIsCreatedAndKept) {
    UseTable(kThreeCountries);
    FlagManager* manager = Make({}, /*activate=*/true);
    // Extra flags set after creation are not taken: the table is not built again.
    manager->_extraFlags = {FlagData("CA", "Canada", "Americas")};
    EXPECT_EQ(manager->GetFlagByCountryCode("fr").CountryName(), "France");
    EXPECT_EQ(&manager->GetFlagByCountryCode("ca"), &manager->DefaultFlag());

    // A manager never woken builds its table at its first lookup, with the extra flags it holds then.
    FlagManager* sleeping = Make();
    sleeping->_extraFlags = {FlagData("CA", "Canada", "Americas")};
    EXPECT_EQ(sleeping->GetFlagByCountryCode("ca").CountryName(), "Canada");
    EXPECT_EQ(sleeping->GetFlagByCountryCode("fr").CountryName(), "France");
}

TEST_F(FlagTableTest, AuthoredFlagsReadContinentsByNameOrNumberAndRefuseOtherNames) {
    UseTable(kThreeCountries);
    // _continent is given as a name in lower case, as a name in its usual case and as the number
    // 0, which is Europe. JP has no _spritePath.
    source->Set("resources/Tests/Flags.json", R"({"object": {"name": "Flags", "components": [{"type": "FlagManager",
        "fields": {"_defaultFlag": {"_countryName": "Unknown", "_countryCode": "", "_continent": "other",
                                    "_spritePath": "flags/unknown"},
                   "_extraFlags": [{"_countryName": "Kosovo", "_countryCode": "XK", "_continent": 0, "_spritePath": "flags/xk"},
                                   {"_countryName": "Japan", "_countryCode": "JP", "_continent": "Asia"}]}}]}})");
    source->Set("resources/Tests/BadFlags.json", R"({"object": {"name": "BadFlags", "components": [{"type": "FlagManager",
        "fields": {"_defaultFlag": {"_countryName": "Unknown", "_continent": "Atlantis"}}}]}})");
    // The templates name FlagManager as a component type, so the types are registered before a
    // template is loaded.
    RegisterLiveOpsTypes();

    Engine::GameObject* flags = Engine::Instantiate(Engine::Resources::LoadTemplate("Tests/Flags"));
    ASSERT_NE(flags, nullptr);
    FlagManager* manager = flags->GetComponent<FlagManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->DefaultFlag().FlagContinent(), Continent::Other);
    EXPECT_EQ(manager->DefaultFlag().SpritePath(), "flags/unknown");
    EXPECT_EQ(manager->GetFlagByCountryCode("xk").FlagContinent(), Continent::Europe);
    // The authored JP replaces the one from the country list, just as an extra flag set in code
    // does.
    EXPECT_EQ(manager->GetFlagByCountryCode("jp").FlagContinent(), Continent::Asia);
    // An authored flag keeps its authored picture path, here none.
    EXPECT_EQ(manager->GetFlagByCountryCode("jp").SpritePath(), "");
    EXPECT_EQ(manager->GetFlagByCountryCode("jp").Sprite(), nullptr);

    // A region in the country list with an unknown name reads as Other, but an unknown authored
    // name is an error and drops the whole record, its valid _countryName included. The object
    // itself is still made.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "\"Atlantis\" is not a continent");
    Engine::GameObject* bad = Engine::Instantiate(Engine::Resources::LoadTemplate("Tests/BadFlags"));
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetComponent<FlagManager>()->DefaultFlag().CountryName(), "") << "the bad record is not taken";
}

TEST_F(FlagTableTest, PicturesLoadFromTheLowerCaseCodeAndAMissingOneIsAbsentWithoutAnError) {
    const FlagData britain("GB", "United Kingdom", "Europe");
    EXPECT_EQ(britain.SpritePath(), "flags/gb");
    Engine::Object* picture = britain.Sprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(britain.Sprite(), picture) << "read again, the resources answer the picture they loaded";

    const FlagInfo info(britain);
    EXPECT_EQ(info.CountryCode, "GB");
    EXPECT_EQ(info.CountryName, "United Kingdom");
    EXPECT_EQ(info.CountryIcon.get(), picture);

    // QQ still gets a path; reading the picture is what shows that nothing is there, as a null and
    // not as a logged error.
    const FlagData nowhere("QQ", "Nowhere", "");
    EXPECT_EQ(nowhere.SpritePath(), "flags/qq");
    EXPECT_EQ(nowhere.Sprite(), nullptr);
    EXPECT_FALSE(FlagInfo(nowhere).CountryIcon);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 0);
}

TEST(FlagDataExtensionsTest, OfContinentKeepsOrderAndGetFindsTheFirstCodeIgnoringCase) {
    std::vector<FlagData> flags = {FlagData("FR", "France", "Europe"), FlagData("JP", "Japan", "Asia"),
                                   FlagData("DE", "Germany", "Europe"), FlagData("fr", "Second France", "Europe")};
    std::vector<std::string> european;
    for (const FlagData& flag : FlagDataExtensions::OfContinent(flags, Continent::Europe))
        european.push_back(flag.CountryName());
    EXPECT_EQ(european, (std::vector<std::string>{"France", "Germany", "Second France"}));
    EXPECT_TRUE(FlagDataExtensions::OfContinent(flags, Continent::Oceania).empty());

    // Lazy: a flag added before the view is walked is seen.
    auto asian = FlagDataExtensions::OfContinent(flags, Continent::Asia);
    // Moves France to Asia after the view was made. Walking the view filters at that moment and in
    // list order, so France comes before Japan.
    flags[0]._continent = Continent::Asia;
    std::vector<std::string> asianNames;
    for (const FlagData& flag : asian) asianNames.push_back(flag.CountryName());
    EXPECT_EQ(asianNames, (std::vector<std::string>{"France", "Japan"}));

    // The result points into the vector. FR at index 0 and fr at index 3 both match, and the first
    // is given; the continent changed above plays no part.
    EXPECT_EQ(FlagDataExtensions::Get(flags, "Fr"), &flags[0]);
    EXPECT_EQ(FlagDataExtensions::Get(flags, "de"), &flags[2]);
    // A miss is a null pointer here, where the manager's lookup answers with its default flag.
    EXPECT_EQ(FlagDataExtensions::Get(flags, "zz"), nullptr);
    EXPECT_EQ(FlagDataExtensions::Get(flags, ""), nullptr);
}

// The shipped table on the hub's template.
class ShippedFlagsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The hub's template carries shipped component types, so they are registered before
        // App::Instance is asked for. A fatal failure in SetUp keeps the test body from running.
        TestSupport::RegisterShippedTypes();
        ASSERT_NE(App::Instance(), nullptr);
    }
};

TEST_F(ShippedFlagsTest, TheHubsTableHasAPictureForEveryCountryAndEveryContinent) {
    FlagManager* manager = FlagManager::Current();
    ASSERT_NE(manager, nullptr) << "the hub's template carries the flag manager";
    EXPECT_EQ(FlagManager::Current(), manager);

    const FlagData& unknown = manager->DefaultFlag();
    EXPECT_EQ(unknown.FlagContinent(), Continent::Other);
    EXPECT_NE(unknown.Sprite(), nullptr) << unknown.SpritePath();

    // A set, so its size counts different continents: Europe, Africa, Oceania, Americas, Asia and
    // Other make six.
    std::set<Continent> continents;
    for (const auto& [code, flag] : manager->Flags()) {
        // The key must equal the flag's own code and be two characters long, so the shipped list
        // may hold no empty code, although the table itself would accept one.
        EXPECT_EQ(code, flag.CountryCode());
        EXPECT_EQ(code.size(), 2u) << code;
        EXPECT_FALSE(flag.CountryName().empty()) << code;
        EXPECT_NE(flag.Sprite(), nullptr) << code << " has no picture at " << flag.SpritePath();
        continents.insert(flag.FlagContinent());
    }
    EXPECT_EQ(continents.size(), 6u) << "every continent, and Other, has a country";
    EXPECT_EQ(manager->GetFlagByCountryCode("fr").CountryName(), "France");
    EXPECT_EQ(&manager->GetFlagByCountryCode("zz"), &unknown);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 0);
}

// Checked while compiling, so a changed default stops the build; it needs CountryPickerAttribute
// to be constructible in a constant expression.
static_assert(!CountryPickerAttribute{}.FillProperty, "a country picker leaves the field as chosen unless asked");

}  // namespace
