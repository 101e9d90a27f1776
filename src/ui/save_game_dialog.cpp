/*
 * Builds the dialog that asks for a name and a level before a game is saved. It holds a name field
 * preset to "New Game", six level radio buttons in a two-column group, and an accept and a reject
 * button. After the dialog is accepted, the caller reads gameName() and level(). setLevel() checks
 * one button, falling back to the last one for any level out of range. Captions and fonts come
 * from the active language table through FollowLanguage, which applies them again when the
 * language changes.
 */
#include "ui/save_game_dialog.h"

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

#include "ui/language_apply.h"
#include "ui/language_fonts.h"
#include "ui/language_switch.h"

namespace vexlo::ui {

namespace {

constexpr int kLevels = 6;
// Level whose button setLevel checks for any value outside 0..kLevels-1, so an unknown level still
// leaves one button checked.
constexpr int kUnknownLevel = 5;

const DialogTexts kTexts = {
    "frmsave", {"Label1", "RadioGroup1", "Button1", "Button2"}, {"RadioGroup1"}, {}};

}  // namespace

SaveGameDialog::SaveGameDialog(const ActiveLanguage& language, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmsave"));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Edit1 = new QLineEdit(QStringLiteral("New Game"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Selecting the preset name lets the player type over it at once.
  Edit1->selectAll();
  Label1->setBuddy(Edit1);

  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  levels_ = new QButtonGroup(this);
  auto* grid = new QGridLayout(RadioGroup1);
  // Two columns, filled top to bottom as the items are numbered.
  for (int level = 0; level < kLevels; ++level) {
    auto* item = new QRadioButton(RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1_%1").arg(level));
    levels_->addButton(item, level);
    // Levels 0..2 fill the first column and 3..5 the second; level 4 lands at row 4 % 3 = 1,
    // column 4 / 3 = 1.
    grid->addWidget(item, level % 3, level / 3);
  }
  setLevel(0);

  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  // A game without a name could not be found in the list again.
  connect(Edit1, &QLineEdit::textChanged, this,
          [this](const QString& text) { Button1->setEnabled(!text.isEmpty()); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Edit1);
  layout->addSpacing(6);
  layout->addWidget(RadioGroup1);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(349, 236);

  // The language table is captured by reference, so it must outlive the dialog as long as this
  // callback can run.
  FollowLanguage(this, [this, &language] {
    ApplyDialogTexts(this, language.Table(), kTexts);
    UnifyFonts(this);
  });
}

std::string SaveGameDialog::gameName() const { return Edit1->text().toStdString(); }

// checkedId() is -1 when no button is checked; clamping turns that into level 0.
int SaveGameDialog::level() const { return std::max(0, levels_->checkedId()); }

void SaveGameDialog::setLevel(int level) {
  // Both -1 and 9 check the button of level 5.
  levels_->button(level >= 0 && level < kLevels ? level : kUnknownLevel)->setChecked(true);
}

}  // namespace vexlo::ui
