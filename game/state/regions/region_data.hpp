#pragma once
// RegionData: one area of the campaign map (title, scenery, pictures, one level list per level type)
// and the player's run-time state of it (unlocked, selected level type and level, content request).
// The level lists (RegionData::LevelList, level_list.hpp) are built when the definition is enabled.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "framework/save/i_saveable.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/levels/level_kinds.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/regions/scenery_data.hpp"

class RegionData : public Engine::ScriptableObject, public HVFramework::Core::ISaveable {
public:
    using SaveValuePtr = HVFramework::Core::SaveValuePtr;
    using SaveDocument = HVFramework::Core::SaveDocument;
    using Type = LevelData::Type;
    using OptionalType = std::optional<LevelData::Type>;

    class LevelList;

    enum class SaveTag : int32_t {
        Unlocked = 0,
        Levels = 1,
        SpecialLevels = 2,
        RepetitionLevels = 3,
        DailyLevels = 4,
        Requested = 5,
        LastTimePlayed = 6
    };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::Unlocked, std::string_view("Unlocked")},
                          std::pair{SaveTag::Levels, std::string_view("Levels")},
                          std::pair{SaveTag::SpecialLevels, std::string_view("SpecialLevels")},
                          std::pair{SaveTag::RepetitionLevels, std::string_view("RepetitionLevels")},
                          std::pair{SaveTag::DailyLevels, std::string_view("DailyLevels")},
                          std::pair{SaveTag::Requested, std::string_view("Requested")},
                          std::pair{SaveTag::LastTimePlayed, std::string_view("LastTimePlayed")}};
    }

    // Content requests older than this many days lapse.
    static constexpr double RequestLifetimeDays = 3.0;

    Engine::Event<> Unlocked;
    Engine::Event<Type, LevelData&> LevelCompleted;
    Engine::Event<Type, LevelData&> LevelWillWin;
    Engine::Event<Type, LevelData&> LevelWon;
    Engine::Event<Type, LevelData&> LevelFailed;
    // (type, old level, new level); levels may be absent.
    Engine::Event<OptionalType, LevelData*, LevelData*> SelectedLevelChanged;
    Engine::Event<OptionalType, OptionalType> SelectLevelTypeChanged;

    // Set by the region list: the region's index in it.
    std::function<int32_t(const RegionData&)> NumberProvider;
    // Set by the region list: whether the region is the list's top region (kept cached).
    std::function<bool(const RegionData&)> IsTopProvider;

    RegionData();
    ~RegionData() override;

    // Texts and pictures.
    const std::string& RawTitle() const { return _title; }
    std::string Title() const;
    const std::string& UniqueId() const { return _uniqueId; }
    const std::string& BackgroundPictureName() const { return _backgroundPictureName; }
    const std::string& HomePictureName() const { return _homePictureName; }
    const std::string& ImageLockedName() const { return _imageLockedName; }
    // The portrait of the region on the map (a texture name; empty when none is authored).
    const std::string& RegionPreviewPortrait() const { return _regionPreviewPortrait; }

    // Scenery.
    SceneryData* Scenery() const { return _scenery.get(); }
    std::string SceneName() const;

    // Position: the index in the region list (-1 while no list placed the region); Tier = Number + 1.
    int32_t Number() const;
    int32_t Tier() const { return Number() + 1; }

    // Level lists (absent while the definition is not enabled, and for the kinds a region does not hold).
    LevelList* operator[](Type type) const;
    // The list holding the level, or absent.
    LevelList* operator[](const LevelData& level) const;
    LevelList* NormalLevels() const { return (*this)[Type::Normal]; }
    LevelList* SpecialLevels() const { return (*this)[Type::Special]; }
    LevelList* RepetitionLevels() const { return (*this)[Type::Repetition]; }
    LevelList* DailyLevels() const { return (*this)[Type::Daily]; }
    // The lists in type order Normal, Special, Repetition, Daily.
    std::vector<LevelList*> Lists() const;
    const std::vector<Engine::Ref<NormalLevelData>>& NormalLevelsData() const { return _normalLevelsData; }
    const std::vector<Engine::Ref<LevelData>>& RepetitionLevelsData() const { return _repetitionLevelsData; }
    // The first authored repetition level, or absent.
    LevelData* MainRepetitionLevelData() const;
    std::vector<LevelData*> AllLevels() const;
    // For Repetition: the level at that index exists and has variants; otherwise the list is not empty.
    bool HasType(Type type, int repetitionIndex = 0) const;
    // The first uncompleted normal level; when all are completed the first uncompleted special level,
    // else the main repetition level (absent when the region has none).
    LevelData* GetRegionDefaultLevel() const;
    LevelData* FindUniqueIdLevel(std::string_view uniqueId) const;

    // Unlocking.
    bool IsEmpty() const { return _levels.empty(); }
    bool IsValid() const { return !IsEmpty(); }
    bool IsUnlocked() const;
    // Raises Unlocked (then selects the Normal type) only for a region that was locked.
    void Unlock();

    // Selection. The setters refuse levels and lists of other regions with std::invalid_argument.
    OptionalType SelectedLevelType() const { return _selectedType; }
    void SetSelectedLevelType(OptionalType type);
    LevelList* SelectedLevelList() const;
    void SetSelectedLevelList(LevelList& list);
    LevelData* SelectedLevel() const;
    void SetSelectedLevel(LevelData& level);
    int SelectedRepetitionIndex() const;
    void SetSelectedRepetitionIndex(int index);

    // Content.
    // A request older than three days (by the application clock) lapses and is cleared here.
    bool IsRequested();
    void SetIsRequested(bool value);
    System::DateTime LastTimePlayed() const { return _lastTimePlayed; }
    bool IncludedInBuild() const { return _includeInBuild; }
    bool ShouldKeepCached();
    bool IsReadyLevel(const LevelData* level) const;
    bool Request(const LevelData* level) const;
    void Unchache() const;

    SaveValuePtr Save(SaveDocument& document) override;
    void Load(const SaveValuePtr& saveValue, SaveDocument& document) override;

    // Builds the level lists (stamping each level's type, position, region and scenery).
    void OnEnable() override;
    // Drops the lists, the flags, the selected type and the listeners.
    void OnDisable() override;

    // Templates a region may dress its persons with when a person brings none of its own: one list per
    // place. Only the head is placed by chance (AttachChance, 0 to 1); the other places always are.
    struct GlobalAttachments {
        std::vector<Engine::Ref<Engine::GameObject>> HeadAttachments, BodyAttachments, LeftHandAttachments,
            RightHandAttachments;
        float AttachChance = 0.0f;
    };
    GlobalAttachments ManGlobalAttachments;
    GlobalAttachments WomanGlobalAttachments;

    static void Reflect(auto& t) {
        t.Field("_title", &RegionData::_title)
            .Field("_scenery", &RegionData::_scenery)
            .Field("_uniqueId", &RegionData::_uniqueId)
            .Field("_normalLevelsData", &RegionData::_normalLevelsData)
            .Field("_specialLevelsData", &RegionData::_specialLevelsData)
            .Field("_repetitionLevelsData", &RegionData::_repetitionLevelsData)
            .Field("_dailyLevelsData", &RegionData::_dailyLevelsData)
            .Field("_backgroundPictureName", &RegionData::_backgroundPictureName)
            .Field("_homePictureName", &RegionData::_homePictureName)
            .Field("_imageLockedName", &RegionData::_imageLockedName)
            .Field("_regionPreviewPortrait", &RegionData::_regionPreviewPortrait)
            .Field("_includeInBuild", &RegionData::_includeInBuild)
            .Field("ManGlobalAttachments", &RegionData::ManGlobalAttachments)
            .Field("WomanGlobalAttachments", &RegionData::WomanGlobalAttachments);
    }

    std::string _title;
    Engine::Ref<SceneryData> _scenery;
    std::string _uniqueId;
    std::vector<Engine::Ref<NormalLevelData>> _normalLevelsData;
    std::vector<Engine::Ref<SpecialLevelData>> _specialLevelsData;
    std::vector<Engine::Ref<LevelData>> _repetitionLevelsData;
    std::vector<Engine::Ref<DailyMissionData>> _dailyLevelsData;
    std::string _backgroundPictureName;
    std::string _homePictureName;
    std::string _imageLockedName;
    std::string _regionPreviewPortrait;
    bool _includeInBuild = false;

private:
    void BuildLists();

    std::map<Type, std::unique_ptr<LevelList>> _levels;
    OptionalType _selectedType = Type::Normal;
    bool _isUnlocked = false;
    bool _isRequestd = false;
    System::DateTime _lastTimePlayed;
    std::vector<Engine::Connection> _listConnections;
};

namespace Engine {
template <>
struct FieldIO<RegionData::GlobalAttachments> {
    using T = RegionData::GlobalAttachments;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "HeadAttachments", read.HeadAttachments, ctx, error) ||
            !Member(j, "BodyAttachments", read.BodyAttachments, ctx, error) ||
            !Member(j, "LeftHandAttachments", read.LeftHandAttachments, ctx, error) ||
            !Member(j, "RightHandAttachments", read.RightHandAttachments, ctx, error) ||
            !Member(j, "AttachChance", read.AttachChance, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<std::vector<Ref<GameObject>>>::Copy(target.HeadAttachments, source.HeadAttachments, remap);
        FieldIO<std::vector<Ref<GameObject>>>::Copy(target.BodyAttachments, source.BodyAttachments, remap);
        FieldIO<std::vector<Ref<GameObject>>>::Copy(target.LeftHandAttachments, source.LeftHandAttachments, remap);
        FieldIO<std::vector<Ref<GameObject>>>::Copy(target.RightHandAttachments, source.RightHandAttachments, remap);
        target.AttachChance = source.AttachChance;
    }
};
}  // namespace Engine
