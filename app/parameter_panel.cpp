/*
 * Builds the parameter panel from a constant table: the constructor makes the two buttons, then
 * one line edit per table row, read-only for captions and units and editable for values. It then
 * finds the six value edits again by object name and keeps pointers to them, which the lookup by
 * field and the collecting of texts rely on. Widgets are children of the panel, so Qt deletes them
 * with it. The value edits also put their selection back after losing the focus.
 */
#include "app/parameter_panel.h"

#include <QFocusEvent>
#include <QPushButton>

#include <array>
#include <limits>

namespace station {

// The selection is read before the base handler runs, because afterwards there is nothing left to
// read. With no selection, selectionStart() is -1 and nothing is restored.
void ValueEdit::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    const int cursor = cursorPosition();
    QLineEdit::focusOutEvent(event);  // drops the selection
    if (start >= 0 && length > 0) {
        // Restore it with the cursor where it was (either end).
        if (cursor == start) {
            // A negative length selects backwards and leaves the cursor at the left end. With
            // start 2, length 3 and cursor 2, this is setSelection(5, -3): characters 2 to 4
            // selected, cursor at 2 again.
            setSelection(start + length, -length);
        } else {
            setSelection(start, length);
        }
    }
}

namespace {

enum class Kind { Fixed, Value };

// One row of the table, in panel pixels. The text is applied to Fixed boxes only; a Value box
// starts empty whatever its row says.
struct BoxEntry {
    const char* name;
    int left, top, width, height;
    const char* text;  // UTF-8; a fixed box's in the panel's context, its units as they are
    Kind kind;
};

// In creation order: tab order and stacking order (a later box lies on
// top where two overlap).
constexpr std::array<BoxEntry, 24> kBoxes{{
    {"Edit3", 560, 80, 57, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "Time3:"), Kind::Fixed},
    {"Edit6", 96, 32, 57, 25, QT_TRANSLATE_NOOP("station::ParameterPanel", "Temp1:"), Kind::Fixed},
    {"Edit13", 200, 32, 25, 24, " ℃", Kind::Fixed},
    {"Edit17", 8, 32, 89, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "    Para A:"), Kind::Fixed},
    {"Edit18", 8, 80, 89, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "    Para B:"), Kind::Fixed},
    {"Edit21", 248, 32, 89, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "    Para D:"), Kind::Fixed},
    {"Edit22", 248, 80, 89, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "    Para F:"), Kind::Fixed},
    {"Edit23", 480, 32, 89, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "    Para E:"), Kind::Fixed},
    {"Edit24", 480, 80, 81, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "    Para H:"), Kind::Fixed},
    {"Edit25", 96, 80, 57, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "Time 1:"), Kind::Fixed},
    {"Edit26", 328, 32, 57, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "Temp2:"), Kind::Fixed},
    {"Edit27", 328, 80, 57, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "Time2:"), Kind::Fixed},
    {"Edit28", 560, 32, 57, 24, QT_TRANSLATE_NOOP("station::ParameterPanel", "Temp3:"), Kind::Fixed},
    {"Edit29", 152, 32, 49, 25, "", Kind::Value},
    {"Edit30", 152, 80, 49, 25, "", Kind::Value},
    {"Edit31", 384, 32, 49, 25, "", Kind::Value},
    {"Edit32", 384, 80, 49, 25, "", Kind::Value},
    {"Edit33", 616, 32, 49, 25, "", Kind::Value},
    {"Edit34", 616, 80, 49, 25, "", Kind::Value},
    {"Edit35", 200, 80, 25, 24, " S", Kind::Fixed},
    {"Edit36", 432, 32, 25, 24, " ℃", Kind::Fixed},
    {"Edit37", 432, 80, 25, 24, " S", Kind::Fixed},
    {"Edit38", 664, 32, 25, 24, " ℃", Kind::Fixed},
    {"Edit39", 664, 80, 25, 24, " S", Kind::Fixed},
}};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(left, top, 65, 25);
    return button;
}

}  // namespace

// Child widgets join the tab order as they are created, so both buttons come before the boxes.
ParameterPanel::ParameterPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setGeometry(0, 72, 793, 121);

    yes_ = MakeButton(this, "yes", tr("O   K"), 712, 32);
    cancel_ = MakeButton(this, "cancel", tr("Cancel"), 712, 80);

    QFont font(QStringLiteral("MS Sans Serif"));
    // A pixel size keeps the text in proportion to the boxes, whose geometry is in pixels too.
    font.setPixelSize(13);
    font.setBold(true);
    const QColor buttonFace = palette().color(QPalette::Button);

    for (const BoxEntry& entry : kBoxes) {
        QLineEdit* box = entry.kind == Kind::Value ? new ValueEdit(this) : new QLineEdit(this);
        box->setObjectName(QString::fromUtf8(entry.name));
        // Neighbours may share a pixel column: Edit6 covers x 96 to 152 and Edit29 starts at 152,
        // so the row order decides which border shows.
        box->setGeometry(entry.left, entry.top, entry.width, entry.height);
        box->setFont(font);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Text, Qt::red);
        if (entry.kind == Kind::Fixed) {
            box->setText(tr(entry.text));  // " ℃" and " S" have no translation
            box->setReadOnly(true);  // still takes the focus
            pal.setColor(QPalette::Base, buttonFace);
        } else {
            // Lifts QLineEdit's default limit of 32767 characters.
            box->setMaxLength(std::numeric_limits<int>::max());
        }
        box->setPalette(pal);
        // setText() leaves the cursor at the end; moving it to 0 shows the beginning of a text
        // wider than its box.
        box->setCursorPosition(0);
        boxes_.push_back(box);
    }
    // These names must match the table rows. findChild() returns null for an unknown name, and
    // temp1Edit_ is dereferenced just below.
    temp1Edit_ = findChild<QLineEdit*>(QStringLiteral("Edit29"));
    time1Edit_ = findChild<QLineEdit*>(QStringLiteral("Edit30"));
    temp2Edit_ = findChild<QLineEdit*>(QStringLiteral("Edit31"));
    time2Edit_ = findChild<QLineEdit*>(QStringLiteral("Edit32"));
    temp3Edit_ = findChild<QLineEdit*>(QStringLiteral("Edit33"));
    time3Edit_ = findChild<QLineEdit*>(QStringLiteral("Edit34"));
    // The Temp1 edit stands out on the caption-text colour (the highlighted-text
    // role is the nearest the platform names).
    QPalette pal = temp1Edit_->palette();
    // setColor() without a group sets the colour for active, inactive and disabled alike, so the
    // edit keeps it when the window loses activation.
    pal.setColor(QPalette::Base, pal.color(QPalette::Active, QPalette::HighlightedText));
    temp1Edit_->setPalette(pal);
}

QLineEdit* ParameterPanel::ValueEditFor(core::Field field) const {
    switch (field) {
        case core::Field::Temp1Edit: return temp1Edit_;
        case core::Field::Time1Edit: return time1Edit_;
        case core::Field::Temp2Edit: return temp2Edit_;
        case core::Field::Time2Edit: return time2Edit_;
        case core::Field::Temp3Edit: return temp3Edit_;
        case core::Field::Time3Edit: return time3Edit_;
        default: return nullptr;
    }
}

// Index 0 is Temp1, 1 is Time1, and so on in pairs up to Time3 at 5; reordering the array would
// hand values to the wrong parameters. Texts are returned as typed, in UTF-8, without trimming or
// number checks, so an empty edit gives an empty string.
core::PanelTexts ParameterPanel::ValueTexts() const {
    core::PanelTexts texts;
    const std::array<QLineEdit*, 6> edits{temp1Edit_, time1Edit_, temp2Edit_, time2Edit_, temp3Edit_, time3Edit_};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        texts[i] = edits[i]->text().toStdString();
    }
    return texts;
}

}  // namespace station
