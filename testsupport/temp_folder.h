// A folder of the caller's own under the system's temporary folder, made
// the way mkdtemp makes one (which MinGW lacks): a random name, taken only
// when the directory is newly created, so two test runs at once never share
// or delete each other's folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

// "<temp>/<prefix>-<random>", created empty; throws when no name is free.
inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix + "-";
        for (int i = 0; i < 10; ++i) {
            name += kDigits[random() % (sizeof kDigits - 1)];
        }
        std::error_code ec;
        // create_directory is false for a name that exists: taken by another run.
        if (std::filesystem::create_directory(base / name, ec)) {
            return base / name;
        }
        if (ec) {
            throw std::filesystem::filesystem_error("temporary folder", base / name, ec);
        }
    }
    throw std::runtime_error("no free temporary folder name for " + prefix);
}

}  // namespace testsupport
