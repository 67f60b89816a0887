#include "analysis/run_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace core::analysis {

namespace {

namespace fs = std::filesystem;

// The regular files directly in folder, by name; sets error on failure.
std::vector<std::string> FilesIn(const std::string& folder, std::error_code& error) {
    std::vector<std::string> names;
    fs::directory_iterator entry(fs::path(folder), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (!name.empty() && name.front() != '.' && entry->is_regular_file(typeError)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (std::string& name : names) {
        name = prefix + name;
    }
    return names;
}

}  // namespace

RunFiles ExpandRunFiles(std::span<const std::string> arguments) {
    RunFiles result;
    for (const std::string& argument : arguments) {
        std::error_code error;
        if (!fs::is_directory(fs::path(argument), error)) {
            result.Files.push_back(argument);  // a file, or a name the loader will refuse
            continue;
        }
        std::vector<std::string> files = FilesIn(argument, error);
        if (error) {
            result.Failed.emplace_back(argument, error.message());
            continue;
        }
        result.Files.insert(result.Files.end(), files.begin(), files.end());
    }
    return result;
}

}  // namespace core::analysis
