/*
 * Builds a fixed-size modal dialog with a read-only, unwrapped text box and one close button.
 * SetLines replaces the whole text with one line per string and scrolls back to the top. Captions
 * and fonts follow the active language table, which the callback holds by reference.
 */
#include "ui/two_solutions_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/language_apply.h"
#include "ui/language_fonts.h"
#include "ui/language_switch.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmdas";
const DialogTexts kTexts = {kDialogName, {"Button1"}, {}, {}};

}  // namespace

TwoSolutionsDialog::TwoSolutionsDialog(const ActiveLanguage& language, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));
  setFixedSize(517, 418);
  setModal(true);

  solutionsText = new QPlainTextEdit(this);
  solutionsText->setObjectName(QStringLiteral("Memo1"));
  solutionsText->setGeometry(0, 0, 517, 375);
  solutionsText->setReadOnly(true);
  // Without wrapping, each line of digits stays on a single row.
  solutionsText->setLineWrapMode(QPlainTextEdit::NoWrap);

  closeButton = new QPushButton(this);
  closeButton->setObjectName(QStringLiteral("Button1"));
  closeButton->setGeometry(427, 384, 75, 25);
  closeButton->setDefault(true);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

  FollowLanguage(this, [this, &language] {
    ApplyDialogTexts(this, language.Table(), kTexts);
    UnifyFonts(this);
  });
}

void TwoSolutionsDialog::SetLines(const std::vector<std::string>& lines) {
  // Clearing first makes each call replace the text; an empty vector leaves the box empty.
  solutionsText->clear();
  for (const std::string& line : lines)
    solutionsText->appendPlainText(QString::fromStdString(line));
  // Appending leaves the cursor and the view at the end; moving it back shows the first lines.
  solutionsText->moveCursor(QTextCursor::Start);
}

}  // namespace vexlo::ui
