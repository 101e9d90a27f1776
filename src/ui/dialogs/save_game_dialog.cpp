/*
 * Builds the save dialog: a name field with its label, six level buttons in one group, and OK and
 * Cancel. After OK the caller reads gameName() and level(), and OK is disabled whenever the name
 * field is empty. On each language pass the offered default name is read again from the table, and
 * it replaces the field only while the player has not changed it.
 */
#include "ui/dialogs/save_game_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"

namespace vexlo::ui {

namespace {

// Levels are button ids 0..5; setLevel falls back to kUnknownLevel for any value out of range.
constexpr int kLevels = 6;
constexpr int kUnknownLevel = 5;


}  // namespace

SaveGameDialog::SaveGameDialog(const ActiveLanguage& language, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmsave"));

  nameLabel_ = new QLabel(this);
  nameLabel_->setObjectName(QStringLiteral("Label1"));
  nameEdit = new QLineEdit(this);
  nameEdit->setObjectName(QStringLiteral("Edit1"));
  nameEdit->selectAll();
  nameLabel_->setBuddy(nameEdit);

  levelGroup_ = new QGroupBox(this);
  levelGroup_->setObjectName(QStringLiteral("RadioGroup1"));
  levels_ = new QButtonGroup(this);
  auto* grid = new QGridLayout(levelGroup_);
  // Two columns, filled top to bottom as the items are numbered.
  for (int level = 0; level < kLevels; ++level) {
    auto* item = new QRadioButton(levelGroup_);
    item->setObjectName(QStringLiteral("RadioGroup1_%1").arg(level));
    levels_->addButton(item, level);
    grid->addWidget(item, level % 3, level / 3);
  }
  // Level 0 is checked until setLevel is called, so level() has an answer from the start.
  setLevel(0);

  okButton = new QPushButton(this);
  okButton->setObjectName(QStringLiteral("Button1"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(this);
  cancelButton->setObjectName(QStringLiteral("Button2"));
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // A game without a name could not be found in the list again.
  connect(nameEdit, &QLineEdit::textChanged, this,
          [this](const QString& text) { okButton->setEnabled(!text.isEmpty()); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(nameLabel_);
  layout->addWidget(nameEdit);
  layout->addSpacing(6);
  layout->addWidget(levelGroup_);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(349, 236);

  FollowLanguage(this, [this, &language] {
    ApplyDialogTexts(this, language.Table(),
                     {"frmsave",
                      {{nameLabel_, "Label1"},
                       {levelGroup_, "RadioGroup1"},
                       {okButton, "Button1"},
                       {cancelButton, "Button2"}},
                      {{levelGroup_, "RadioGroup1"}},
                      {}});
    // The offered name follows the language until the player types one.
    const QString offered = QString::fromStdString(language.LangText("frmsave.defaultname"));
    // offeredName_ starts empty, so the first pass fills the empty field. Later, a field still
    // holding the previous offer is replaced, while a typed name such as "Puzzle 7" stays.
    if (nameEdit->text() == offeredName_) {
      nameEdit->setText(offered);
      nameEdit->selectAll();
    }
    offeredName_ = offered;
    UnifyFonts(this);
  });
}

std::string SaveGameDialog::gameName() const { return nameEdit->text().toStdString(); }

// checkedId() is -1 when no button is checked; that case reads as level 0.
int SaveGameDialog::level() const { return std::max(0, levels_->checkedId()); }

void SaveGameDialog::setLevel(int level) {
  // setLevel(9) and setLevel(-1) both check button 5.
  levels_->button(level >= 0 && level < kLevels ? level : kUnknownLevel)->setChecked(true);
}

}  // namespace vexlo::ui
