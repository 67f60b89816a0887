// Panel2: the six profile parameters with their caption, name and unit
// boxes, and the OK and Cancel buttons.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <vector>

#include "state/display.h"
#include "state/recorder_state.h"

class QPushButton;

// A value edit: selects its whole text when entered with the keyboard
// (QLineEdit does that already) and keeps its selection visible after
// losing the focus.
class ValueEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class ParameterPanel : public QWidget {
    Q_OBJECT
public:
    ParameterPanel(core::RecorderState& state, QWidget* parent = nullptr);

    // Edit29..Edit34 for their fields; nullptr for any other field.
    QLineEdit* ValueEditFor(core::Field field) const;
    // All 24 boxes in creation order (= tab order).
    const std::vector<QLineEdit*>& Boxes() const { return boxes_; }
    QPushButton* OkButton() const { return yes_; }
    QPushButton* CancelButton() const { return cancel_; }

    // OK: shows "Parameter   Send", takes the edits into the parameters
    // and brings them within their limits. Throws core::SystemError at
    // the first edit that is not a number; what was taken before stays.
    void yesClick();
    // Cancel: empties the six value edits; nothing else changes.
    void cancelClick();

signals:
    // Step one of OK: the window shows the "Parameter   Send" item.
    void ParameterSendShown();

private:
    core::RecorderState& state_;
    std::vector<QLineEdit*> boxes_;
    QLineEdit* edit29_{};
    QLineEdit* edit30_{};
    QLineEdit* edit31_{};
    QLineEdit* edit32_{};
    QLineEdit* edit33_{};
    QLineEdit* edit34_{};
    QPushButton* yes_{};
    QPushButton* cancel_{};
};
