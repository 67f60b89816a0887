/*
 * Runs one shared modal file dialog for both opening and saving, so the two differ only in accept
 * mode, and turns the chosen name into UTF-8.
 */
#include "app/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace station {

namespace {

std::optional<QString> Execute(QWidget* parent, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);  // also a name that does not exist
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    // front() needs a non-empty list; an empty name counts as a cancel, so callers get either
    // nothing or a non-empty path.
    if (files.isEmpty() || files.front().isEmpty()) {
        return std::nullopt;
    }
    return files.front();
}

}  // namespace

std::optional<QString> ExecuteOpenDialog(QWidget* parent) { return Execute(parent, QFileDialog::AcceptOpen); }

std::optional<QString> ExecuteSaveDialog(QWidget* parent) { return Execute(parent, QFileDialog::AcceptSave); }

std::string CoreFileName(const QString& name) { return name.toStdString(); }

}  // namespace station
