/*
 * Fills a combo box with fixed items at both ends and the owner's windows between them, and keeps
 * the key of the window in use in shown_. The owner changes it through Show, which emits neither
 * Chosen nor FileWanted; the user changes it through Picked, which emits one of them. Both rely on
 * the file item staying last, since its index is worked out from the item count.
 */
#include "qtshared/window_choice.h"

#include <algorithm>

#include "analysis/process_window.h"

namespace qtshared {

WindowChoiceBox::WindowChoiceBox(QWidget* parent) : QComboBox(parent) {
    addItem(tr("No window"), QString());
    for (const core::analysis::ProcessWindow& window : core::analysis::BuiltInWindows()) {
        const QString name = QString::fromStdString(window.Name);
        addItem(name, name);
    }
    addItem(tr("Window file…"));  // always the last item
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes from the user's choice and not from setCurrentIndex, so Show does not run
    // Picked.
    connect(this, &QComboBox::activated, this, &WindowChoiceBox::Picked);
}

void WindowChoiceBox::Show(const QString& key, const QString& text) {
    int index = -1;
    for (int i = 0; i < FileItem() && index < 0; ++i) {
        index = itemData(i).toString() == key ? i : -1;
    }
    // Items after "No window" and the built-in ones are the owner's.
    const bool owners = index > static_cast<int>(core::analysis::BuiltInWindows().size());
    if (index < 0) {
        // Inserting at the file item's index pushes that item down by one, so it stays last.
        index = FileItem();
        insertItem(index, text, key);
    } else if (owners && !text.isEmpty() && itemText(index) != text) {
        setItemText(index, text);
    }
    shown_ = key;
    setCurrentIndex(index);
}

QStringList WindowChoiceBox::Keys() const {
    QStringList keys;
    for (int i = 0; i < FileItem(); ++i) {
        keys << itemData(i).toString();
    }
    return keys;
}

void WindowChoiceBox::Picked(int index) {
    if (index != FileItem()) {
        shown_ = itemData(index).toString();
        setCurrentIndex(index);
        emit Chosen(shown_);
        return;
    }
    // Until a file's window replaces it, the box shows the window in use.
    setCurrentIndex(std::max(0, findData(shown_)));
    emit FileWanted();
}

}  // namespace qtshared
