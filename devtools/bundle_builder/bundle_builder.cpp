// bundle_builder: packs content sources into content bundles and writes the bundle manifest.
//
//   bundle_builder --sources <dir> --out <dir> [--check]
//
// <sources>/bundles.json lists the bundles in manifest order:
//   {"bundles": [{"Name": "Core", "Included": true, "Preload": true, "Cache": false, "IsScene": false,
//                 "Version": 1, "Dependencies": ["..."]}, ...]}
// and <sources>/<Name>/ holds each bundle's files laid out as in the content folder ("resources/...",
// "scenes/<scene>.json"). Every bundle becomes a zip archive with its files and the index entry
// "bundle.json" (name, assets, scenes); shipped bundles (Included) are written to <out>/Bundles/<Name>,
// the others to <out>/BundleServer/<Name> (the shipped bundle server), and the manifest to
// <out>/Bundles/Manifest with each bundle's size, content hash (the first 128 bits of the SHA-256 of
// its entries) and the CRC-32 of the whole file.
//
// Archives are reproducible: entries in sorted order, a fixed time stamp, fixed compression. With
// --check nothing is written: the program builds into a temporary folder and fails (exit 1) naming
// every file under <out> that differs from what it would write.
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

constexpr time_t kFixedTime = 1577836800;  // 2020-01-01 00:00:00 UTC, for reproducible archives

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw Failure("cannot write " + path.string());
}

std::string Hex(const unsigned char* bytes, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

// The bundle's files: relative path ("resources/Rifle01.json") to bytes, sorted.
std::map<std::string, std::string> CollectFiles(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(root)) throw Failure("no source folder " + root.string());
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_symlink()) throw Failure("links are not packed: " + entry.path().string());
        if (!entry.is_regular_file()) continue;
        std::string rel = fs::relative(entry.path(), root).generic_string();
        if (rel == "bundle.json") throw Failure(root.string() + ": bundle.json is written by the builder");
        files[rel] = ReadFile(entry.path());
    }
    return files;
}

std::string ContentHash(const std::map<std::string, std::string>& files) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    for (const auto& [name, bytes] : files) {
        std::string size = std::to_string(name.size()) + ":" + name + std::to_string(bytes.size()) + ":";
        EVP_DigestUpdate(ctx, size.data(), size.size());
        EVP_DigestUpdate(ctx, bytes.data(), bytes.size());
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx, digest, &n);
    EVP_MD_CTX_free(ctx);
    return Hex(digest, 16);
}

void WriteArchive(const fs::path& path, const std::map<std::string, std::string>& files) {
    fs::create_directories(path.parent_path());
    fs::remove(path);
    int code = 0;
    zip_t* za = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) throw Failure("cannot create " + path.string());
    for (const auto& [name, bytes] : files) {
        zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        zip_int64_t index = src ? zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (src) zip_source_free(src);
            zip_discard(za);
            throw Failure("cannot add " + name + " to " + path.string());
        }
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }
    if (zip_close(za) != 0) {
        std::string why = zip_strerror(za);
        zip_discard(za);
        throw Failure("cannot write " + path.string() + ": " + why);
    }
}

std::vector<std::string> Stems(const std::map<std::string, std::string>& files, const std::string& folder, bool jsonOnly) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : files) {
        if (name.compare(0, folder.size(), folder) != 0) continue;
        fs::path rel = fs::path(name.substr(folder.size()));
        if (jsonOnly && rel.extension() != ".json") continue;
        std::string stem = (rel.parent_path() / rel.stem()).generic_string();
        if (std::find(out.begin(), out.end(), stem) == out.end()) out.push_back(stem);
    }
    return out;
}

// Builds every bundle and the manifest under `out`.
void Build(const fs::path& sources, const fs::path& out) {
    ordered_json spec = ordered_json::parse(ReadFile(sources / "bundles.json"), nullptr, false);
    if (!spec.is_object() || !spec.contains("bundles") || !spec["bundles"].is_array())
        throw Failure((sources / "bundles.json").string() + ": bundles: expected a list of bundles");
    ordered_json manifest = {{"Bundles", ordered_json::array()}};
    for (const ordered_json& b : spec["bundles"]) {
        std::string name = b.value("Name", "");
        if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
            throw Failure("bundles.json: Name: not a plain bundle name (value \"" + name + "\")");
        bool included = b.value("Included", false), isScene = b.value("IsScene", false);
        std::map<std::string, std::string> files = CollectFiles(sources / name);
        std::vector<std::string> assets = Stems(files, "resources/", false);
        std::vector<std::string> scenes = Stems(files, "scenes/", true);
        ordered_json index = {{"name", name}, {"assets", assets}, {"scenes", scenes}};
        std::string hash = ContentHash(files);
        files["bundle.json"] = index.dump(2) + "\n";
        fs::path file = out / (included ? "Bundles" : "BundleServer") / name;
        WriteArchive(file, files);
        std::string bytes = ReadFile(file);
        uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
        manifest["Bundles"].push_back({{"Name", name},
                                       {"Hash", hash},
                                       {"Version", b.value("Version", 1)},
                                       {"CRC", static_cast<std::uint32_t>(crc)},
                                       {"Size", bytes.size()},
                                       {"Included", included},
                                       {"Preload", b.value("Preload", false)},
                                       {"Cache", b.value("Cache", false)},
                                       {"IsScene", isScene},
                                       {"Assets", isScene ? scenes : assets},
                                       {"Dependencies", b.value("Dependencies", std::vector<std::string>{})},
                                       {"DirectDependencies", b.value("Dependencies", std::vector<std::string>{})}});
    }
    WriteFile(out / "Bundles" / "Manifest", manifest.dump(2) + "\n");
}

// The files Build writes, relative to its output folder.
std::vector<std::string> Outputs(const fs::path& built) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(built))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), built).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path sources, out;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--sources" && i + 1 < argc) sources = argv[++i];
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--check") check = true;
        else {
            std::cerr << "usage: bundle_builder --sources <dir> --out <dir> [--check]\n";
            return 2;
        }
    }
    if (sources.empty() || out.empty()) {
        std::cerr << "usage: bundle_builder --sources <dir> --out <dir> [--check]\n";
        return 2;
    }
    try {
        if (!check) {
            Build(sources, out);
            return 0;
        }
        fs::path temp = fs::temp_directory_path() / ("bundle_builder_check_" + std::to_string(::getpid()));
        fs::remove_all(temp);
        Build(sources, temp);
        int differences = 0;
        for (const std::string& rel : Outputs(temp)) {
            fs::path shipped = out / rel;
            if (!fs::exists(shipped) || ReadFile(shipped) != ReadFile(temp / rel)) {
                std::cerr << "differs from what the builder makes: " << shipped.string() << "\n";
                ++differences;
            }
        }
        fs::remove_all(temp);
        if (differences) {
            std::cerr << "rebuild with: bundle_builder --sources " << sources.string() << " --out " << out.string() << "\n";
            return 1;
        }
        std::cout << "shipped bundles match their sources\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "bundle_builder: " << e.what() << "\n";
        return 1;
    }
}
