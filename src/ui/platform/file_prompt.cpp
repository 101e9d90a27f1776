// The file dialogs and the input box of the game's prompt.
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

#include "ui/platform/message_prompt.h"

namespace vexlo::ui {

namespace {

// Turns Qt's forward slashes into the platform's separators and returns the path as UTF-8.
std::string Chosen(const QString& file) { return QDir::toNativeSeparators(file).toStdString(); }

// The filter's files first, then every file.
QStringList NameFilters(const FileFilter& filter) {
  // For a description "Text" and an extension "txt", the first filter reads "Text (*.txt)". The
  // second is Qt's own translated "All Files" text.
  const QString ext = QString::fromStdString(filter.extension);
  return {
      QString::fromStdString(filter.description) + QStringLiteral(" (*.") + ext + QLatin1Char(')'),
      QApplication::translate("QFileDialog", "All Files (*)")};
}

// In save mode any name may be typed; in open mode the file must already exist. An empty string
// means the dialog was cancelled or nothing was chosen.
std::string RunFileDialog(QWidget* parent, const std::string& folder, const FileFilter& filter,
                          QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString(), QString::fromStdString(folder));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  dialog.setNameFilters(NameFilters(filter));
  // The game adds the extension and asks its own overwrite question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Only the first selected file is used.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return Chosen(dialog.selectedFiles().constFirst());
}

}  // namespace

std::string MessageBoxPrompt::ChooseOpenFile(const std::string& folder, const FileFilter& filter) {
  return RunFileDialog(parent_, folder, filter, QFileDialog::AcceptOpen);
}

std::string MessageBoxPrompt::ChooseSaveFile(const std::string& folder, const FileFilter& filter) {
  return RunFileDialog(parent_, folder, filter, QFileDialog::AcceptSave);
}

std::optional<std::string> MessageBoxPrompt::AskText(const std::string& title,
                                                     const std::string& label,
                                                     const std::string& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, QString::fromStdString(title), QString::fromStdString(label),
                            QLineEdit::Normal, QString::fromStdString(initial), &ok);
  // std::nullopt tells a cancelled box apart from accepted empty text.
  if (!ok) return std::nullopt;
  return text.toStdString();
}

}  // namespace vexlo::ui
