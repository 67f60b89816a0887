#include "analysis/load_profile.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "history/open_save.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace core::analysis {
namespace {

// The file's text conversion, keeping the first two lines it converts: Open
// reads the file line by line from the top, so these are the date and time
// as stored. The state holds only their values.
class KeepDateAndTime : public FileText {
public:
    explicit KeepDateAndTime(FileText& text) : text_(text) {}
    std::string ToFile(const std::string& utf8) override { return text_.ToFile(utf8); }
    std::string FromFile(const std::string& bytes) override {
        std::string line = text_.FromFile(bytes);
        if (kept_.size() < 2) {
            kept_.push_back(line);
        }
        return line;
    }
    std::string Line(std::size_t i) const { return i < kept_.size() ? kept_[i] : std::string(); }

private:
    FileText& text_;
    std::vector<std::string> kept_;
};

// The header values Profile and RecorderState name alike, either way.
template <typename To, typename From>
void CopyHeader(To& to, const From& from) {
    to.StartDate = from.StartDate;
    to.StartTime = from.StartTime;
    to.PeakTemp = from.PeakTemp;
    to.Temp1 = from.Temp1;
    to.Time1 = from.Time1;
    to.Temp2 = from.Temp2;
    to.Time2 = from.Time2;
    to.Temp3 = from.Temp3;
    to.Time3 = from.Time3;
}

std::vector<std::int32_t> Readings(const ChannelArray& channel, std::int32_t count) {
    const auto first = channel.begin() + 1;
    return std::vector<std::int32_t>(first, first + std::clamp(count, 0, kLastReading));
}

}  // namespace

Profile LoadProfile(const std::string& path, const DateTimeFormat& format, FileText& text) {
    RecorderState state;
    NoDisplay display;
    HeldProfile held;
    KeepDateAndTime lines(text);
    OpenHistory(state, display, held, format, lines, path);

    Profile profile;
    CopyHeader(profile, state);
    profile.StartDateText = lines.Line(0);
    profile.StartTimeText = lines.Line(1);
    profile.Count = state.ProfileLength;
    profile.Channel1 = Readings(state.Channel1, state.ProfileLength);
    profile.Channel2 = Readings(state.Channel2, state.ProfileLength);
    return profile;
}

RecorderState OpenedState(const Profile& profile) {
    RecorderState state;
    CopyHeader(state, profile);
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

}  // namespace core::analysis
