// Hand-made runs for the browser's tests and benchmark: a fresh folder of
// its own (mkdtemp) and history files of a reflow curve whose figures are
// known: against sac305 the curves with a 235 to 245 °C peak pass (preheat
// 90 s, 40 s above 217 °C for 240 °C, fall -2 °C/s), one with a 262 °C peak
// fails on the peak. Channel 2 reads 2 °C below channel 1.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace runstest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvalen-runs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name = std::string()) const {
        return name.empty() ? path_.string() : (path_ / name).string();
    }

private:
    std::filesystem::path path_;
};

// Channel 1 second by second (reading k at second k): 25 °C to 150 °C by
// second 60, a soak to 200 °C at second 150, up to the peak by second 175,
// held to 190, down 2 °C/s to 80 °C.
inline std::vector<std::int32_t> Curve(int peak) {
    const std::vector<std::pair<double, double>> knots{{0, 25},     {60, 150},   {150, 200}, {175, peak},
                                                       {190, peak}, {190 + (peak - 80) / 2.0, 80}};
    std::vector<std::int32_t> readings;
    for (int second = 1; second <= static_cast<int>(knots.back().first); ++second) {
        for (std::size_t k = 1; k < knots.size(); ++k) {
            if (second <= knots[k].first) {
                const auto [t0, v0] = knots[k - 1];
                const auto [t1, v1] = knots[k];
                readings.push_back(static_cast<std::int32_t>(v0 + (v1 - v0) * (second - t0) / (t1 - t0)));
                break;
            }
        }
    }
    return readings;
}

// A history file's text: date, time, the count, the peak, the six
// parameters, then the pairs (channel 2 two degrees below channel 1).
inline std::string RunText(const std::string& date, const std::string& time, const std::vector<std::int32_t>& curve) {
    std::string text = date + "\r\n" + time + "\r\n" + std::to_string(curve.size()) + "\r\n";
    std::int32_t peak = 0;
    for (const std::int32_t reading : curve) {
        peak = reading > peak ? reading : peak;
    }
    text += std::to_string(peak) + "\r\n150\r\n90\r\n217\r\n60\r\n245\r\n30\r\n";
    for (const std::int32_t reading : curve) {
        text += std::to_string(reading) + "\r\n" + std::to_string(reading - 2) + "\r\n";
    }
    return text;
}

inline void Write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Written beside and renamed over, as the station's recording replaces a file.
inline void Replace(const std::string& path, const std::string& bytes) {
    Write(path + ".new", bytes);
    std::filesystem::rename(path + ".new", path);
}

}  // namespace runstest
