// Write and read of a late-game save tree (about 20,000 values: 300 levels, 200 items, 50 weapons
// with parts) in the save file form and the compressed form, beside nlohmann-json's MessagePack of
// the same content. The file form is measured in memory (body, cipher and check word: every byte
// that goes to disk) and separately through the disk with its flushes. Ratios against MessagePack are
// printed after the run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_file_format.hpp"
#include "framework/save/save_object.hpp"

namespace {

using namespace HVFramework::Core;

// Shared by the sealing, unsealing and disk benchmarks: a file sealed with these bytes must be
// opened with the same ones.
const std::vector<uint8_t> kKey = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                                   0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xF0, 0x01};

// Gives an array of seven numbers spread by remainders, with the second kept in 1 to 12 and the
// third in 1 to 28. Seed 3 gives 2024, 4, 4, 3, 3, 21, 39. The seed must not be negative, or the
// remainders would be too.
SaveArrayPtr Date(int seed) {
    auto date = std::make_shared<SaveArray>();
    for (int v : {2024, 1 + seed % 12, 1 + seed % 28, seed % 24, seed % 60, (seed * 7) % 60, (seed * 13) % 1000}) {
        date->Add(v);
    }
    return date;
}

// Uses no clock or random source, so each run builds the same tree and timings of different runs
// can be compared. Changing a loop bound or a key changes the byte counters and the ratios with
// it.
SaveObjectPtr LateGameTree() {
    auto root = std::make_shared<SaveObject>();
    auto prefs = std::make_shared<SaveObject>();
    for (const char* tag : {"Int", "Float", "String"}) prefs->Set(tag, std::make_shared<SaveObject>());
    root->Set("CustomPrefs", prefs);

    auto profile = std::make_shared<SaveObject>();
    profile->Set("SoftCurrency", 48'213'377);
    profile->Set("HardCurrency", 1'250);
    profile->Set("XPLevel", 87);
    profile->Set("Experience", 9'812'004.0);
    profile->Set("TotoalPlayingTime", 512'345.25);
    profile->Set("SelectedWeapon", "weapon_sniper_12");
    profile->Set("CreationDate", Date(3));
    root->Set("UserProfile", profile);

    auto regions = std::make_shared<SaveArray>();
    for (int r = 0; r < 12; ++r) {
        auto region = std::make_shared<SaveObject>();
        region->Set("Id", "region_" + std::to_string(r));
        region->Set("Unlocked", true);
        auto levels = std::make_shared<SaveArray>();
        for (int l = 0; l < 25; ++l) {
            // Numbers the levels across regions, 0 to 299, so ids stay unique: region 2, level 3
            // is mission_53.
            int n = r * 25 + l;
            auto level = std::make_shared<SaveObject>();
            level->Set("Id", "mission_" + std::to_string(n));
            level->Set("Completed", n % 7 != 0);
            level->Set("Stars", n % 4);
            level->Set("Attempts", 3 + n % 11);
            level->Set("Wins", 1 + n % 5);
            level->Set("Kills", 40 + n);
            level->Set("Headshots", 10 + n % 30);
            // Steps of 0.25 are exact in a double, and one level in four lands on a whole number:
            // n = 2 gives 32.0, which ToJson stores as an integer, while n = 3 gives 32.25 and
            // stays a double.
            level->Set("BestTime", 31.5 + n * 0.25);
            level->Set("BestAccuracy", 0.75 + (n % 20) * 0.01);
            level->Set("Variant", n % 3);
            level->Set("Seed", n * 7919);
            level->Set("LastPlayed", Date(n));
            level->Set("FirstWin", Date(n + 1));
            auto objectives = std::make_shared<SaveArray>();
            for (int o = 0; o < 6; ++o) objectives->Add(o % 2 == 0);
            level->Set("Objectives", objectives);
            auto records = std::make_shared<SaveArray>();
            for (int k = 0; k < 8; ++k) records->Add(100 - k * 3 + n % 9);
            level->Set("Records", records);
            levels->Add(level);
        }
        region->Set("Levels", levels);
        regions->Add(region);
    }
    root->Set("RegionList", regions);

    auto items = std::make_shared<SaveArray>();
    for (int i = 0; i < 200; ++i) {
        auto item = std::make_shared<SaveObject>();
        item->Set("Id", "item_" + std::to_string(i));
        // The product is taken before the remainder: item 100 gives 1300 % 999 = 301.
        item->Set("Count", i * 13 % 999);
        item->Set("Upgrade", i % 6);
        item->Set("New", i % 9 == 0);
        item->Set("Expiry", Date(i));
        items->Add(item);
    }
    root->Set("Inventory", items);

    auto weapons = std::make_shared<SaveArray>();
    for (int w = 0; w < 50; ++w) {
        auto weapon = std::make_shared<SaveObject>();
        weapon->Set("Id", "weapon_" + std::to_string(w));
        weapon->Set("Owned", w % 3 != 0);
        // Only eight different skin strings occur over the 50 weapons, while the part models below
        // are 450 different strings, such as part_12_3, so the tree holds both repeated and unique
        // text.
        weapon->Set("BulletSkin", "skin_" + std::to_string(w % 8));
        auto parts = std::make_shared<SaveArray>();
        for (int p = 0; p < 9; ++p) {
            auto part = std::make_shared<SaveObject>();
            part->Set("Kind", p);
            part->Set("Level", (w + p) % 10);
            part->Set("Equipped", p % 2 == 0);
            part->Set("Model", "part_" + std::to_string(w) + "_" + std::to_string(p));
            parts->Add(part);
        }
        weapon->Set("Parts", parts);
        weapons->Add(weapon);
    }
    root->Set("Weapons", weapons);
    root->Set("UseTouchControl", true);
    root->Set("BuildNumber", "1.42.0");
    return root;
}

// Counts a container as one value plus its descendants; keys are not counted. A date is 8 values,
// a level 44, and the whole tree 18,373. Children are dereferenced unchecked, so the tree must
// hold no null pointers.
int CountValues(const SaveValue& value) {
    int count = 1;
    if (value.GetSaveValueType() == SaveValueType::Object) {
        for (const auto& entry : static_cast<const SaveObject&>(value)) count += CountValues(*entry.second);
    } else if (value.GetSaveValueType() == SaveValueType::Array) {
        for (const auto& element : static_cast<const SaveArray&>(value)) count += CountValues(*element);
    }
    return count;
}

// The same content as a JSON document, whole numbers as integers as a JSON save would hold them.
nlohmann::json ToJson(const SaveValue& value) {
    // The type tag decides which static_cast is valid, so each case may cast only to the class its
    // tag stands for. Containers recurse, which copies the whole tree into the JSON document.
    switch (value.GetSaveValueType()) {
        case SaveValueType::Object: {
            nlohmann::json json = nlohmann::json::object();
            for (const auto& [key, child] : static_cast<const SaveObject&>(value)) json[key] = ToJson(*child);
            return json;
        }
        case SaveValueType::Array: {
            nlohmann::json json = nlohmann::json::array();
            for (const auto& child : static_cast<const SaveArray&>(value)) json.push_back(ToJson(*child));
            return json;
        }
        case SaveValueType::String: return static_cast<const SaveString&>(value).Value();
        case SaveValueType::Bool: return static_cast<const SaveBool&>(value).Value();
        case SaveValueType::Number: {
            double number = static_cast<const SaveNumber&>(value).Value();
            // Below 9e15, which is under 2^53, a whole double is exact and fits an int64_t.
            // Infinity equals its own truncation but fails the bound, and NaN fails the
            // comparison, so both stay doubles. Integers matter for the comparison: MessagePack
            // packs a small one such as 3 into a single byte.
            if (std::trunc(number) == number && std::fabs(number) < 9e15) return static_cast<int64_t>(number);
            return number;
        }
        // A value with any other type tag becomes JSON null.
        default: return nullptr;
    }
}

// The tree is built on the first call and kept until the program ends. Benchmarks get it as a
// const reference, so they work on the same content whichever of them a filter selects.
const SaveDocument& Document() {
    static const SaveDocument document(0, LateGameTree());
    return document;
}

// Converted from Document() rather than built separately, so a change to LateGameTree reaches the
// MessagePack side as well.
const nlohmann::json& Json() {
    static const nlohmann::json json = ToJson(*Document().Root());
    return json;
}

void FileFormWrite(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        // The buffer starts with room for the header, and the body goes behind it, where
        // FileFormRead looks for it. A new vector in each pass means its allocation and growth are
        // part of the measured time.
        std::vector<uint8_t> file(SaveDocument::HeaderSize);
        std::string error;
        // Seal needs the finished body, and the short circuit skips it when WriteBody fails.
        // SkipWithError does not leave the loop body: the lines below still run for this pass,
        // then the loop ends.
        if (!Document().WriteBody(file, &error) || !SaveFileFormat::Seal(file, kKey, error)) state.SkipWithError("write");
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Takes no key and makes no Seal call, so its gap to FileFormWrite shows what the sealed form
// costs on top.
void RawFormWrite(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> body = Document().ToRawBytes();
        benchmark::DoNotOptimize(body.data());
    }
}

void RawFormRead(benchmark::State& state) {
    const std::vector<uint8_t> body = Document().ToRawBytes();
    for (auto _ : state) {
        // The document is released at the end of each pass, so the time covers freeing the tree as
        // well as building it.
        auto document = SaveDocument::FormRawBytes(body);
        if (!document) state.SkipWithError("read");
        benchmark::DoNotOptimize(document.get());
    }
}

void CipherAndCheckWord(benchmark::State& state) {
    std::vector<uint8_t> file(SaveDocument::HeaderSize);
    std::string error;
    // The body is written once, ahead of the loop, so the timing holds Seal alone; FileFormWrite
    // times the same step together with writing the body.
    Document().WriteBody(file, &error);
    for (auto _ : state) {
        SaveFileFormat::Seal(file, kKey, error);
        benchmark::DoNotOptimize(file.data());
    }
}

void FileFormRead(benchmark::State& state) {
    std::vector<uint8_t> sealed(SaveDocument::HeaderSize);
    std::string error;
    Document().WriteBody(sealed, &error);
    SaveFileFormat::Seal(sealed, kKey, error);
    for (auto _ : state) {
        std::vector<uint8_t> file = sealed;  // unsealing deciphers in place
        auto document = std::make_shared<SaveDocument>();
        // The order matters: ReadBody can only parse deciphered bytes, and it is not reached if
        // Unseal fails. Pointer and length both skip the header, which is not part of the body.
        if (!SaveFileFormat::Unseal(file, kKey, error) ||
            !document->ReadBody(file.data() + SaveDocument::HeaderSize, file.size() - SaveDocument::HeaderSize,
                                &error)) {
            state.SkipWithError("read");
        }
        benchmark::DoNotOptimize(document.get());
    }
}

// The folder is made on the first call, and later calls return the same path, so both disk
// benchmarks and the cleanup in main agree on it. mkdtemp overwrites the X characters in place,
// which is why the pattern is a writable array and not a pointer to a literal.
std::string BenchFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/save-bench-XXXXXX";
        if (!mkdtemp(pattern)) abort();
        return std::string(pattern);
    }();
    return folder;
}

void FileSaveToDisk(benchmark::State& state) {
    const std::string base = BenchFolder() + "/savegame";
    for (auto _ : state) {
        // Each pass saves to the same base path, so from the second pass on there is already an
        // earlier save in place.
        if (!Document().Save(base, kKey)) state.SkipWithError("save");
    }
}

void FileLoadFromDisk(benchmark::State& state) {
    const std::string base = BenchFolder() + "/savegame";
    // Saves its own file first, so this benchmark also works when a filter leaves FileSaveToDisk
    // out.
    Document().Save(base, kKey);
    for (auto _ : state) {
        auto document = SaveDocument::Load(base, kKey);
        if (!document) state.SkipWithError("load");
        benchmark::DoNotOptimize(document.get());
    }
}

void CompressedWrite(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Document().ToCompressedBase64String();
        // The counter is the length of the final text, not of the compressed bytes before the text
        // encoding.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void CompressedRead(benchmark::State& state) {
    const std::string text = Document().ToCompressedBase64String();
    for (auto _ : state) {
        auto document = SaveDocument::FromCompressedBase64String(text);
        if (!document) state.SkipWithError("read");
        benchmark::DoNotOptimize(document.get());
    }
}

void MsgpackWrite(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        // After its first call Json() only returns the kept document, so a pass times the packing
        // and not the conversion from the save tree.
        std::vector<uint8_t> packed = nlohmann::json::to_msgpack(Json());
        bytes = packed.size();
        benchmark::DoNotOptimize(packed.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void MsgpackRead(benchmark::State& state) {
    const std::vector<uint8_t> packed = nlohmann::json::to_msgpack(Json());
    for (auto _ : state) {
        // No result check is needed: from_msgpack throws on malformed input by default.
        nlohmann::json json = nlohmann::json::from_msgpack(packed);
        benchmark::DoNotOptimize(&json);
    }
}

// Each runs in repetitions; the ratios use the medians, which one disturbed repetition on a shared
// machine does not move.
#define SAVE_BENCHMARK(name)                                                                       \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true)

// The function name becomes the benchmark name, and PrintRatios finds the medians by it, so a
// rename must be made in both places.
SAVE_BENCHMARK(FileFormWrite);
SAVE_BENCHMARK(FileFormRead);
SAVE_BENCHMARK(RawFormWrite);
SAVE_BENCHMARK(RawFormRead);
SAVE_BENCHMARK(CipherAndCheckWord);
SAVE_BENCHMARK(CompressedWrite);
SAVE_BENCHMARK(CompressedRead);
SAVE_BENCHMARK(MsgpackWrite);
SAVE_BENCHMARK(MsgpackRead);
// The two disk benchmarks, like CipherAndCheckWord, have no partner in PrintRatios and show up
// only in the ordinary report.
SAVE_BENCHMARK(FileSaveToDisk);
SAVE_BENCHMARK(FileLoadFromDisk);

// Prints the ratios of the medians the base keeps.
class RatioReporter : public BenchSupport::MedianReporter {
public:
    // Call it after the run, since the medians are gathered while the benchmarks report.
    void PrintRatios() const {
        std::printf("\nsave tree: %d values\n", CountValues(*Document().Root()));
        const std::pair<const char*, const char*> pairs[] = {
            {"FileFormWrite", "MsgpackWrite"},
            {"FileFormRead", "MsgpackRead"},
            {"RawFormWrite", "MsgpackWrite"},
            {"RawFormRead", "MsgpackRead"},
            {"CompressedWrite", "MsgpackWrite"},
            {"CompressedRead", "MsgpackRead"},
        };
        for (const auto& [ours, theirs] : pairs) {
            auto a = medians.find(ours);
            auto b = medians.find(theirs);
            // A filter on the command line can leave either side without a median; that pair is
            // then skipped. The last test keeps the division below from a zero divisor.
            if (a == medians.end() || b == medians.end() || b->second <= 0) continue;
            // Medians of 300 and 400 print as 0.75.
            std::printf("%-18s %8.0f us / %-12s %8.0f us = %.2f (below 1 is faster than MessagePack)\n", ours,
                        a->second, theirs, b->second, a->second / b->second);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // This sink takes each log entry and does nothing with it.
    Engine::Debug::AddSink([](const Engine::LogEntry&) {});
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv, so whatever is left is a mistyped or
    // foreign argument. Returning here comes before any benchmark has created the temporary
    // folder.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::error_code ignored;
    // If no disk benchmark ran, this call creates the folder and removes it at once. With the
    // error_code overload a failed removal neither throws nor changes the exit code.
    std::filesystem::remove_all(BenchFolder(), ignored);
    return 0;
}
