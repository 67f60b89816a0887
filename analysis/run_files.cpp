#include "analysis/run_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "history/file_system.h"

namespace core::analysis {

namespace {

namespace fs = std::filesystem;

// Whether a folder's name already ends in a separator of this system.
bool EndsWithSeparator(const std::string& folder) {
#if defined(_WIN32)
    return folder.back() == '/' || folder.back() == '\\' || folder.back() == ':';
#else
    return folder.back() == '/';
#endif
}

// The regular files directly in folder, by name; sets error on failure.
std::vector<std::string> FilesIn(const std::string& folder, std::error_code& error) {
    std::vector<std::string> names;
    fs::directory_iterator entry(NativePath(folder), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = Utf8Name(entry->path().filename());
        std::error_code typeError;
        if (!name.empty() && name.front() != '.' && entry->is_regular_file(typeError)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    const std::string prefix = folder.empty() || EndsWithSeparator(folder) ? folder : folder + "/";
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
        if (!fs::is_directory(NativePath(argument), error)) {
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
