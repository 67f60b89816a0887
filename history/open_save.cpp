#include "history/open_save.h"

#include <algorithm>
#include <optional>

#include "history/history_file.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace core {
namespace {

void AddLine(std::string& bytes, const std::string& line) {
    bytes += line;
    bytes += "\r\n";
}

// Line 3: a count the channel arrays can hold, 0 to 1000.
std::int32_t ReadingCount(const std::string& line) {
    const std::int32_t count = StrToInt(line);
    if (count < 0 || count > kMaxReadingCount) {
        throw SystemError("'" + Visible(line) + "' is not a valid reading count");
    }
    return count;
}

// The run Save writes: the opened file's as Open read it, or the state's.
const RecorderState& HeldRun(const RecorderState& state, const HeldProfile& held) {
    return held.fromFile && held.opened ? *held.opened : state;
}

// Steps 3 to 5: the header, each line stored as soon as it is read, shown
// once all ten are in; then the readings.
void ReadInto(RecorderState& state, Display& display, const DateTimeFormat& format, FileText& text,
              LineReader& file) {
    const auto line = [&] { return text.FromFile(file.ReadLine()); };
    // 3. The header, each line stored as soon as it is read.
    state.StartDate = ParseShortDate(format, line());
    state.StartTime = ParseLongTime(format, line());
    state.ProfileLength = ReadingCount(line());
    state.PeakTemp = StrToInt(line());
    state.Temp1 = StrToInt(line());
    state.Time1 = StrToInt(line());
    state.Temp2 = StrToInt(line());
    state.Time2 = StrToInt(line());
    state.Temp3 = StrToInt(line());
    state.Time3 = StrToInt(line());
    // 4. Show the header.
    display.SetText(Field::PeakLabel, IntToStr(state.PeakTemp) + " ℃");
    display.SetText(Field::RunTimeLabel, IntToStr(state.ProfileLength) + " S");
    display.SetText(Field::StartDateLabel, FormatShortDate(format, state.StartDate));
    display.SetText(Field::StartTimeLabel, FormatLongTime(format, state.StartTime));
    display.SetText(Field::Temp1Edit, IntToStr(state.Temp1));
    display.SetText(Field::Time1Edit, IntToStr(state.Time1));
    display.SetText(Field::Temp2Edit, IntToStr(state.Temp2));
    display.SetText(Field::Time2Edit, IntToStr(state.Time2));
    display.SetText(Field::Temp3Edit, IntToStr(state.Temp3));
    display.SetText(Field::Time3Edit, IntToStr(state.Time3));
    // 5. Readings 1 to N; ProfileLength is at most 1000.
    for (std::int32_t k = 1; k <= state.ProfileLength; ++k) {
        state.Channel1[static_cast<std::size_t>(k)] = StrToInt(line());
        state.Channel2[static_cast<std::size_t>(k)] = StrToInt(line());
    }
}

// The fields an Open stores, back as they were.
void RestoreRun(RecorderState& state, const RecorderState& before) {
    CopyRunHeader(state, before);
    state.ProfileLength = before.ProfileLength;
    state.Channel1 = before.Channel1;
    state.Channel2 = before.Channel2;
}

}  // namespace

std::int32_t SavedReadingCount(const RecorderState& state, const HeldProfile& held) {
    const RecorderState& run = HeldRun(state, held);
    const std::int32_t count = held.fromFile ? run.ProfileLength : run.PlottedCount;
    return std::clamp(count, 0, kMaxReadingCount);
}

std::string HistoryFileBytes(const RecorderState& state, const HeldProfile& held, const DateTimeFormat& format,
                             FileText& text) {
    const RecorderState& run = HeldRun(state, held);
    const std::int32_t count = SavedReadingCount(state, held);
    std::string bytes;
    bytes.reserve(64 + 12 * static_cast<std::size_t>(count));
    // Lines 1 to 10.
    AddLine(bytes, text.ToFile(FormatShortDate(format, run.StartDate)));
    AddLine(bytes, text.ToFile(FormatLongTime(format, run.StartTime)));
    AddLine(bytes, IntToStr(count));
    AddLine(bytes, IntToStr(run.PeakTemp));
    AddLine(bytes, IntToStr(run.Temp1));
    AddLine(bytes, IntToStr(run.Time1));
    AddLine(bytes, IntToStr(run.Temp2));
    AddLine(bytes, IntToStr(run.Time2));
    AddLine(bytes, IntToStr(run.Temp3));
    AddLine(bytes, IntToStr(run.Time3));
    // The pairs, reading 1 upward.
    for (std::int32_t k = 1; k <= count; ++k) {
        AddLine(bytes, IntToStr(run.Channel1[static_cast<std::size_t>(k)]));
        AddLine(bytes, IntToStr(run.Channel2[static_cast<std::size_t>(k)]));
    }
    return bytes;
}

void SaveHistory(const RecorderState& state, const HeldProfile& held, const DateTimeFormat& format, FileText& text,
                 const std::string& path) {
    ReplaceFile(path, HistoryFileBytes(state, held, format, text));
}

void OpenHistory(RecorderState& state, Display& display, HeldProfile& held, const DateTimeFormat& format,
                 FileText& text, const std::string& path) {
    // 2. Open; the reader closes the file however this ends.
    LineReader file(path);
    ReadHistory(state, display, held, format, text, file);
}

void ReadHistory(RecorderState& state, Display& display, HeldProfile& held, const DateTimeFormat& format,
                 FileText& text, LineReader& file) {
    // While the live run is held, Save writes the state: an Open that fails
    // half-way must not leave the other file's header and first readings in
    // it, so the run's fields are put back as they were. The labels and
    // edits keep what the Open showed, as with any failed Open.
    std::optional<RecorderState> live;
    if (!held.fromFile) {
        live = state;
    }
    try {
        ReadInto(state, display, format, text, file);
    } catch (...) {
        if (live) {
            RestoreRun(state, *live);
        }
        throw;
    }
    // Complete: Save writes this run until the next one starts.
    held.fromFile = true;
    held.opened = state;
    // 6. The caller's reader closes the file on leaving.
}

}  // namespace core
