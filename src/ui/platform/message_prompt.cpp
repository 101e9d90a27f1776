/*
 * Shows the game's questions and notices as Qt message boxes, captioned with the application's
 * display name unless a caption is given. Each box is owned by the active modal widget when there
 * is one, otherwise by the stored parent. The yes/no questions make No the default button and
 * treat every answer but Yes as No.
 */
#include "ui/platform/message_prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

namespace vexlo::ui {

namespace {

// A question asked from inside a modal dialog belongs over that dialog, not behind it.
QWidget* OwnerOf(QWidget* parent) {
  // Null when no modal dialog is open, which hands the choice to the stored parent.
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr ? modal : parent;
}

}  // namespace

bool MessageBoxPrompt::AskYesNo(const std::string& text) {
  return AskYesNoCaptioned(text, QApplication::applicationDisplayName().toStdString());
}

bool MessageBoxPrompt::AskYesNoCaptioned(const std::string& text, const std::string& caption) {
  // Closing the box without choosing Yes also returns false.
  return QMessageBox::question(OwnerOf(parent_), QString::fromStdString(caption),
                               QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

RememberableAnswer MessageBoxPrompt::AskYesNoRememberable(const std::string& text,
                                                          const std::string& dontAskText) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                  OwnerOf(parent_));
  box.setDefaultButton(QMessageBox::No);
  // Parented to the box, so it is deleted with it when the function returns; it is still alive
  // when read after exec().
  auto* dontAsk = new QCheckBox(QString::fromStdString(dontAskText), &box);
  box.setCheckBox(dontAsk);
  const bool yes = box.exec() == QMessageBox::Yes;
  // The tick is returned with either answer, so a No can be remembered as well as a Yes.
  return {yes, dontAsk->isChecked()};
}

void MessageBoxPrompt::Tell(const std::string& text) {
  QMessageBox::information(OwnerOf(parent_), QApplication::applicationDisplayName(),
                           QString::fromStdString(text));
}

}  // namespace vexlo::ui
