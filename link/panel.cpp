#include "link/panel.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "state/int_text.h"

namespace core {

namespace {

constexpr std::array<Field, 6> kValueEdits{Field::Temp1Edit, Field::Time1Edit, Field::Temp2Edit,
                                           Field::Time2Edit, Field::Temp3Edit, Field::Time3Edit};

// A parameter brought within a limit: stored, and its edit rewritten.
void Replace(Display& display, std::int32_t& parameter, std::int32_t value, Field edit) {
    parameter = value;
    display.SetText(edit, IntToStr(value));
}

// A time travels to the recorder as one byte.
void LimitTime(Display& display, std::int32_t& time, Field edit) {
    if (time > 255) {
        Replace(display, time, 255, edit);
    }
    if (time < 0) {
        Replace(display, time, 0, edit);
    }
}

}  // namespace

void PanelOk(RecorderState& st, Display& display, const PanelTexts& edits) {
    // Every edit is converted before anything is stored: a set point is
    // never left stored beyond its limit by a later edit that fails.
    std::array<std::optional<std::int32_t>, 6> taken;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (!edits[i].empty()) {  // blanks only are not empty: they fail
            taken[i] = StrToInt(edits[i]);
        }
    }
    std::array<std::int32_t*, 6> parameters{&st.Temp1, &st.Time1, &st.Temp2, &st.Time2, &st.Temp3, &st.Time3};
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (taken[i]) {
            *parameters[i] = *taken[i];
        }
    }
    // 200 itself is accepted; above it the set point becomes 199.
    if (st.Temp1 > 200) {
        Replace(display, st.Temp1, 199, Field::Temp1Edit);
    }
    if (st.Temp1 < 140) {
        Replace(display, st.Temp1, 140, Field::Temp1Edit);
    }
    if (st.Temp2 > 299) {
        Replace(display, st.Temp2, 299, Field::Temp2Edit);
    }
    if (st.Temp2 < 140) {
        Replace(display, st.Temp2, 140, Field::Temp2Edit);
    }
    if (st.Temp3 > 299) {
        Replace(display, st.Temp3, 299, Field::Temp3Edit);
    }
    if (st.Temp3 < 140) {
        Replace(display, st.Temp3, 140, Field::Temp3Edit);
    }
    LimitTime(display, st.Time1, Field::Time1Edit);
    LimitTime(display, st.Time2, Field::Time2Edit);
    LimitTime(display, st.Time3, Field::Time3Edit);
}

void PanelCancel(Display& display) {
    for (Field edit : kValueEdits) {
        display.SetText(edit, "");
    }
}

}  // namespace core
