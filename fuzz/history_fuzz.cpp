// The history reader under any bytes as a file. The first byte picks the
// locale's date and time format, the rest is the file, read from memory
// into a state whose every field holds a mark. A failure must be the
// operator's text for the line it stopped on; Open stores only what the
// file's lines name and never redraws. A complete Open, saved and opened
// again, gives the same profile and the same bytes.
#if defined(_WIN32)
#include <process.h>  // _getpid
#else
#include <stdio.h>   // fmemopen
#include <unistd.h>  // getpid
#endif

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz/fuzz_check.h"
#include "history/history_file.h"
#include "history/open_save.h"
#include "state/errors.h"
#include "state/int_text.h"
#include "testsupport/date_time_formats.h"
#include "testsupport/fake_display.h"
#include "testsupport/table_file_text.h"

namespace {

core::DateTimeFormat FormatFor(std::uint8_t byte) {
    switch (byte % 4) {
        case 0: return testsupport::YearMonthDay24();
        case 1: return testsupport::UnitedStates();
        case 2: return testsupport::German();
        default: return testsupport::Chinese();
    }
}

// The GBK table of the history tests, counting the lines converted: every
// line the reader takes passes here once, so the last one is the line a
// failure stopped on.
class CountingText : public core::FileText {
public:
    int lines = 0;
    std::string last;
    std::string ToFile(const std::string& utf8) override { return table_.ToFile(utf8); }
    std::string FromFile(const std::string& bytes) override {
        ++lines;
        last = table_.FromFile(bytes);
        return last;
    }

private:
    testsupport::TableFileText table_;
};

constexpr std::int32_t kMarkIndex = 7;
constexpr std::int32_t kMarkPlotted = 5;
constexpr std::int32_t kMarkLength = 3;

std::int32_t Mark(std::size_t k, int channel) { return -1000 * channel - static_cast<std::int32_t>(k); }

// A state left by some earlier run and redraw, every field Open may not
// touch holding a value of its own.
core::RecorderState MarkedState() {
    core::RecorderState st;
    st.ReadingIndex = kMarkIndex;
    st.PlottedCount = kMarkPlotted;
    st.ProfileLength = kMarkLength;
    st.LinkAlive = 1;
    st.Polling = 1;
    st.ChartPage = 500;
    for (std::size_t k = 0; k < st.Channel1.size(); ++k) {
        st.Channel1[k] = Mark(k, 1);
        st.Channel2[k] = Mark(k, 2);
    }
    return st;
}

// What Open may not change, whether it completed or not: the counters and
// flags, index 0, and every index above the count stored.
void CheckUntouched(const core::RecorderState& st) {
    FUZZ_CHECK(st.ProfileLength >= 0 && st.ProfileLength <= core::kLastReading);
    FUZZ_CHECK(st.ReadingIndex == kMarkIndex);  // no redraw
    FUZZ_CHECK(st.PlottedCount == kMarkPlotted);
    FUZZ_CHECK(st.LinkAlive == 1 && st.Polling == 1 && st.ChartPage == 500);
    FUZZ_CHECK(st.Channel1[0] == Mark(0, 1) && st.Channel2[0] == Mark(0, 2));
    for (std::size_t k = static_cast<std::size_t>(st.ProfileLength) + 1; k < st.Channel1.size(); ++k) {
        FUZZ_CHECK(st.Channel1[k] == Mark(k, 1) && st.Channel2[k] == Mark(k, 2));
    }
}

// The text a failure on line n must carry, %s being the line as read with
// its control characters escaped: the whole text, no NUL that cuts it.
void CheckFailureText(const char* what, int line, const std::string& text) {
    const std::string quoted = "'" + core::Visible(text) + "' is not a valid ";
    bool listed = false;
    if (line == 1) {
        listed = std::strcmp(what, (quoted + "date").c_str()) == 0;
    } else if (line == 2) {
        listed = std::strcmp(what, (quoted + "time").c_str()) == 0;
    } else if (line >= 3) {
        listed = std::strcmp(what, (quoted + "integer value").c_str()) == 0 ||
                 (line == 3 && std::strcmp(what, (quoted + "reading count").c_str()) == 0);
    }
    if (!listed) {
        fuzz::Broken(__FILE__, __LINE__, "line " + std::to_string(line) + " failed with \"" + what + "\"");
    }
}

long ProcessId() {
#if defined(_WIN32)
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

// A directory of this process's own for the files it needs, removed when
// the process ends.
class ScratchDir {
public:
    ScratchDir()
        : dir_(std::filesystem::temp_directory_path() / ("korvalen-history-fuzz-" + std::to_string(ProcessId()))) {
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string File(const char* name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

const ScratchDir& Scratch() {
    static const ScratchDir scratch;
    return scratch;
}

// The input as a stream opened elsewhere: read from memory where the C
// library can, from a file of the scratch directory where it cannot.
std::FILE* InputStream(std::string& bytes) {
#if defined(_WIN32)
    std::FILE* stream = std::fopen(Scratch().File("input").c_str(), "w+b");
    if (stream != nullptr && (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
                              std::fseek(stream, 0, SEEK_SET) != 0)) {
        std::fclose(stream);
        stream = nullptr;
    }
    return stream;
#else
    return fmemopen(bytes.data(), bytes.size(), "rb");
#endif
}

// Save of a complete Open, then Open of that file into another marked
// state: the same profile, and Save of it gives the same bytes. A date is
// compared as its text, since a two-digit year keeps only what it shows.
void CheckRoundTrip(const core::RecorderState& first, const core::DateTimeFormat& format, CountingText& text) {
    const std::string path = Scratch().File("profile");
    const core::HeldProfile held{true};
    core::SaveHistory(first, held, format, text, path);
    const std::string saved = core::HistoryFileBytes(first, held, format, text);

    core::RecorderState again = MarkedState();
    testsupport::FakeDisplay display;
    core::HeldProfile heldAgain;
    try {
        core::OpenHistory(again, display, heldAgain, format, text, path);
    } catch (const core::SystemError& e) {
        fuzz::Broken(__FILE__, __LINE__, std::string("a saved file does not open: ") + e.what());
    }
    CheckUntouched(again);
    FUZZ_CHECK(heldAgain.fromFile);
    FUZZ_CHECK(core::FormatShortDate(format, again.StartDate) == core::FormatShortDate(format, first.StartDate));
    FUZZ_CHECK(format.yearDigits != 4 || again.StartDate == first.StartDate);
    FUZZ_CHECK(again.StartTime == first.StartTime);
    FUZZ_CHECK(again.ProfileLength == first.ProfileLength && again.PeakTemp == first.PeakTemp);
    FUZZ_CHECK(again.Temp1 == first.Temp1 && again.Time1 == first.Time1 && again.Temp2 == first.Temp2 &&
               again.Time2 == first.Time2 && again.Temp3 == first.Temp3 && again.Time3 == first.Time3);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(first.ProfileLength); ++k) {
        FUZZ_CHECK(again.Channel1[k] == first.Channel1[k] && again.Channel2[k] == first.Channel2[k]);
    }
    FUZZ_CHECK(core::HistoryFileBytes(again, heldAgain, format, text) == saved);
}

void OpenFromMemory(const std::uint8_t* data, std::size_t size) {
    const core::DateTimeFormat format = FormatFor(size > 0 ? data[0] : 0);
    std::string bytes = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    std::FILE* stream = InputStream(bytes);
    FUZZ_CHECK(stream != nullptr);
    core::LineReader file(stream, "memory");

    core::RecorderState st = MarkedState();
    testsupport::FakeDisplay display;
    core::HeldProfile held;
    CountingText text;
    try {
        core::ReadHistory(st, display, held, format, text, file);
    } catch (const core::SystemError& e) {
        CheckFailureText(e.what(), text.lines, text.last);
        CheckUntouched(st);
        FUZZ_CHECK(!held.fromFile && !held.opened);  // only a complete Open holds the file
        // The header is shown only once all ten lines converted.
        FUZZ_CHECK(display.writes.size() == (text.lines > 10 ? 10U : 0U));
        return;
    } catch (const std::exception& e) {
        fuzz::Broken(__FILE__, __LINE__, std::string("not a SystemError: ") + e.what());
    } catch (...) {
        fuzz::Broken(__FILE__, __LINE__, "not a SystemError");
    }
    CheckUntouched(st);
    FUZZ_CHECK(held.fromFile);
    FUZZ_CHECK(text.lines == 10 + 2 * st.ProfileLength);
    FUZZ_CHECK(display.writes.size() == 10U);
    FUZZ_CHECK(display.Text(core::Field::RunTimeLabel) == core::IntToStr(st.ProfileLength) + " S");
    CheckRoundTrip(st, format, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OpenFromMemory(data, size);
    return 0;
}
