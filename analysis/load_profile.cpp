#include "analysis/load_profile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "analysis/process_window.h"
#include "history/history_file.h"

#include "history/file_system.h"
#include "history/open_save.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {
namespace {

// The file's text conversion, keeping the first two lines it converts: Open
// reads the file line by line from the top, so these are the date and time
// as stored. The state holds only their values. With standIn, a date or time
// this locale does not read reaches Open as day 0 or midnight in this
// locale's own form, and is marked unknown: the texts stay as stored.
class KeepDateAndTime : public FileText {
public:
    KeepDateAndTime(FileText& text, const DateTimeFormat& format, bool standIn)
        : text_(text), format_(format), standIn_(standIn) {}
    std::string ToFile(const std::string& utf8) override { return text_.ToFile(utf8); }
    std::string FromFile(const std::string& bytes) override {
        std::string line = text_.FromFile(bytes);
        if (kept_.size() >= 2) {
            return line;
        }
        kept_.push_back(line);
        const bool date = kept_.size() == 1;
        if (standIn_ && !Reads(date, line)) {
            (date ? dateUnknown_ : timeUnknown_) = true;
            return date ? FormatShortDate(format_, 0) : FormatLongTime(format_, 0);
        }
        return line;
    }
    std::string Line(std::size_t i) const { return i < kept_.size() ? kept_[i] : std::string(); }
    bool DateUnknown() const { return dateUnknown_; }
    bool TimeUnknown() const { return timeUnknown_; }

private:
    bool Reads(bool date, const std::string& line) const {
        try {
            date ? ParseShortDate(format_, line) : ParseLongTime(format_, line);
            return true;
        } catch (const SystemError&) {
            return false;
        }
    }

    FileText& text_;
    const DateTimeFormat& format_;
    bool standIn_;
    std::vector<std::string> kept_;
    bool dateUnknown_{false};
    bool timeUnknown_{false};
};

std::vector<std::int32_t> Readings(const ChannelArray& channel, std::int32_t count) {
    const auto first = channel.begin() + 1;
    return std::vector<std::int32_t>(first, first + std::clamp(count, 0, kLastReading));
}

}  // namespace

namespace {

Profile Open(const std::string& path, const DateTimeFormat& format, FileText& text, bool standIn) {
    RecorderState state;
    NoDisplay display;
    HeldProfile held;
    KeepDateAndTime lines(text, format, standIn);
    OpenHistory(state, display, held, format, lines, path);

    Profile profile;
    CopyRunHeader(profile, state);
    profile.StartDateText = lines.Line(0);
    profile.StartTimeText = lines.Line(1);
    if (lines.DateUnknown()) {
        profile.StartDate = std::numeric_limits<double>::quiet_NaN();
    }
    if (lines.TimeUnknown()) {
        profile.StartTime = std::numeric_limits<double>::quiet_NaN();
    }
    profile.Count = state.ProfileLength;
    profile.Channel1 = Readings(state.Channel1, state.ProfileLength);
    profile.Channel2 = Readings(state.Channel2, state.ProfileLength);
    return profile;
}

}  // namespace

Profile LoadProfile(const std::string& path, const DateTimeFormat& format, FileText& text) {
    try {
        return Open(path, format, text, false);
    } catch (const SystemError&) {
        // Perhaps a station of another locale wrote the date or time: once
        // more with those two taken as texts. A failure elsewhere fails again
        // with Open's text for its line.
    }
    return Open(path, format, text, true);
}

RecorderState OpenedState(const Profile& profile) {
    RecorderState state;
    CopyRunHeader(state, profile);
    const std::size_t count = std::min<std::size_t>(ReadingCount(profile), kLastReading);
    state.ProfileLength = static_cast<std::int32_t>(count);
    std::copy_n(profile.Channel1.begin(), count, state.Channel1.begin() + 1);
    std::copy_n(profile.Channel2.begin(), count, state.Channel2.begin() + 1);
    return state;
}

bool ReadsAsHistoryFile(const std::string& path) {
    constexpr int kNumberLines = 8;  // the count, the peak, the six parameters
    try {
        LineReader file(path);
        file.ReadLine();  // the date and the time, as any station wrote them
        file.ReadLine();
        const std::int32_t count = StrToInt(file.ReadLine());
        for (int i = 1; i < kNumberLines; ++i) {
            StrToInt(file.ReadLine());
        }
        return count >= 0 && count <= kMaxReadingCount;
    } catch (const SystemError&) {
        return false;
    }
}

std::string ReadWindowFileText(const std::string& path) {
    try {
        return ReadSmallFileText(path, "too large for a window file");
    } catch (const SystemError& error) {
        throw WindowFileError(error.what());
    }
}

std::string ReadSmallFileText(const std::string& path, const std::string& tooLarge) {
    constexpr std::uintmax_t kLargest = kSmallFileBytes;
    const auto fail = [&](const std::string& reason) { throw SystemError(path + ": " + reason); };
    // The name is UTF-8 on every system (wide-character calls on Windows).
    const std::filesystem::path native = NativePath(path);
    std::error_code ec;
    const auto status = std::filesystem::status(native, ec);
    if (!std::filesystem::exists(status)) {
        fail(FileErrorText(ENOENT, path));
    }
    if (!std::filesystem::is_regular_file(status)) {
        fail(FileErrorText(EACCES, path));
    }
    if (std::filesystem::file_size(native, ec) > kLargest) {
        fail(tooLarge);
    }
    errno = 0;
    std::FILE* file = OpenForReading(path);
    if (file == nullptr) {
        fail(FileErrorText(errno, path));
    }
    std::string text(kLargest + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        fail(FileErrorText(error, path));
    }
    if (text.size() > kLargest) {
        fail(tooLarge);
    }
    return text;
}

ProcessWindow ReadWindow(const std::string& nameOrFile) {
    if (std::optional<ProcessWindow> builtIn = BuiltInWindow(nameOrFile)) {
        return *builtIn;
    }
    return WindowFromText(ReadWindowFileText(nameOrFile), nameOrFile);
}

}  // namespace core::analysis
