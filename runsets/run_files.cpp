#include "runsets/run_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "analysis/load_profile.h"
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

bool IsReplacementLeftover(const std::string& name) {
    const std::size_t mark = name.rfind(".~");
    if (mark == std::string::npos || mark == 0) {
        return false;
    }
    const std::size_t letters = name.size() - mark - 2;
    return letters >= 1 && letters <= 6 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark + 2), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

RunFiles ExpandRunFiles(std::span<const std::string> arguments) {
    return ExpandRunFiles(arguments, [](const std::string& path) { return ReadsAsHistoryFile(path); });
}

RunFiles ExpandRunFiles(std::span<const std::string> arguments, const ReadsAsRun& readsAsRun) {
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
        for (std::string& file : files) {
            if (IsReplacementLeftover(Utf8Name(NativePath(file).filename()))) {
                result.Skipped.emplace_back(std::move(file), "a leftover temporary file");
            } else if (!readsAsRun(file)) {
                result.Skipped.emplace_back(std::move(file), "not a history file");
            } else {
                result.Files.push_back(std::move(file));
            }
        }
    }
    return result;
}

std::optional<std::string> OutputReplacesARun(const std::string& output, std::span<const std::string> inputs) {
    for (const std::string& input : inputs) {
        std::error_code error;
        if (fs::equivalent(NativePath(output), NativePath(input), error)) {
            return "the output would replace the input " + input;
        }
    }
    if (ReadsAsHistoryFile(output)) {
        return std::string("the output would replace a history file");
    }
    return std::nullopt;
}

}  // namespace core::analysis
