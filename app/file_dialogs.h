// The Open and Save dialogs: modal file-name dialogs with no filter, no
// default extension and no title of their own. The open dialog also takes
// the name of a file that does not exist; the save dialog does not ask
// before an existing file is replaced. Timer ticks and receive events go
// on while one is open.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace station {

// The chosen path, or nothing on cancel.
using FileNameDialog = std::function<std::optional<QString>(QWidget* parent)>;

std::optional<QString> ExecuteOpenDialog(QWidget* parent);
std::optional<QString> ExecuteSaveDialog(QWidget* parent);

// A chosen name as the core takes file names: UTF-8 on every system (which
// is also the bytes Qt 6 gives a Unix file system; Windows gets the name
// back through its wide-character calls, not the ANSI code page).
std::string CoreFileName(const QString& name);

}  // namespace station
