/*
 * Lists a Game's saved games in a read-only two-column table of name and level. The player can
 * delete, rename or open the selected game. Fill() rebuilds the rows from ListGames and selects
 * the first one. Every selection change runs FollowSelection, which enables delete (Button1) and
 * rename (Button2) only while a named row is selected. Button3, Enter or a double-click opens the
 * game through OpenSavedGame, emits gameOpened and accepts; Button4 rejects. Header captions come
 * from the game's language texts and are set again with the other texts whenever the language
 * changes.
 */
#include "ui/saved_games_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/saved_game_commands.h"
#include "ui/language_apply.h"
#include "ui/language_fonts.h"
#include "ui/language_switch.h"

namespace vexlo::ui {

namespace {

const DialogTexts kTexts = {"frmgamelist", {"Button1", "Button2", "Button3", "Button4"}, {}, {}};

QString Text(const std::string& text) { return QString::fromStdString(text); }

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Leaving out Qt::ItemIsEditable keeps names from being edited in place, alongside the table's
  // NoEditTriggers.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

SavedGamesDialog::SavedGamesDialog(Game& game, const ActiveLanguage& language, QWidget* parent)
    : QDialog(parent), game_(game), language_(language) {
  setObjectName(QStringLiteral("frmgamelist"));

  // The table starts with no rows; Fill() adds them.
  StringGrid1 = new QTableWidget(0, 2, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1->setColumnWidth(0, 217);
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->setAlternatingRowColors(true);
  // A double-click anywhere on a row opens that game just as Button3 does.
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Button3Click(); });
  connect(StringGrid1, &QTableWidget::itemSelectionChanged, this, [this] { FollowSelection(); });

  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3 = new QPushButton(this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setDefault(true);
  Button4 = new QPushButton(this);
  Button4->setObjectName(QStringLiteral("Button4"));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addStretch();
  buttons->addWidget(Button3);
  buttons->addWidget(Button4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1);
  layout->addLayout(buttons);
  setFixedSize(377, 335);

  FollowLanguage(this, [this] {
    ApplyDialogTexts(this, language_.Table(), kTexts);
    SetHeader();
    UnifyFonts(this);
  });
  // Runs once while the table is still empty, so delete and rename start disabled.
  FollowSelection();
}

void SavedGamesDialog::SetHeader() {
  StringGrid1->setHorizontalHeaderLabels({Text(game_.LangText("msg_frmgamelist_gamename")),
                                          Text(game_.LangText("msg_frmgamelist_Difficulty"))});
}

void SavedGamesDialog::Fill() {
  // Clearing first makes a second Fill() replace the list instead of appending to it.
  StringGrid1->setRowCount(0);
  for (const SavedGameEntry& entry : ListGames(game_)) {
    const int row = StringGrid1->rowCount();
    StringGrid1->insertRow(row);
    auto* name = ReadOnlyItem(Text(entry.name));
    auto* level = ReadOnlyItem(Text(SavedGameLevelText(game_, entry)));
    if (entry.damaged) {
      // Listed so that it can still be renamed or deleted, but it cannot be opened.
      for (QTableWidgetItem* item : {name, level}) {
        item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        item->setToolTip(tr("This saved game is damaged and cannot be opened."));
      }
    }
    StringGrid1->setItem(row, 0, name);
    StringGrid1->setItem(row, 1, level);
  }
  // The explicit FollowSelection also covers an empty list, where no row is selected but the
  // buttons must still be updated.
  if (StringGrid1->rowCount() > 0) StringGrid1->selectRow(0);
  FollowSelection();
}

int SavedGamesDialog::selectedRow() const {
  const QList<QTableWidgetItem*> selected = StringGrid1->selectedItems();
  // With whole-row single selection all selected items share one row, so the first item gives it;
  // -1 means nothing is selected.
  return selected.isEmpty() ? -1 : selected.front()->row();
}

std::string SavedGamesDialog::selectedName() const {
  const int row = selectedRow();
  // A row without a name item reads as an empty name, which every caller treats as no selection.
  const QTableWidgetItem* item = row < 0 ? nullptr : StringGrid1->item(row, 0);
  return item != nullptr ? item->text().toStdString() : std::string();
}

void SavedGamesDialog::FollowSelection() {
  const bool named = !selectedName().empty();
  Button1->setEnabled(named);
  Button2->setEnabled(named);
}

void SavedGamesDialog::Button1Click() {
  const std::string name = selectedName();
  if (name.empty() || !DeleteSavedGame(game_, name)) return;
  // The row is removed only after DeleteSavedGame reports success, so a failed delete leaves the
  // list as it was; FollowSelection then updates the buttons for whatever is now selected.
  StringGrid1->removeRow(selectedRow());
  FollowSelection();
}

void SavedGamesDialog::Button2Click() {
  const std::string name = selectedName();
  // RenameSavedGame yields the new name only on success; an empty optional leaves the row's text
  // unchanged.
  if (const std::optional<std::string> renamed = RenameSavedGame(game_, name)) {
    StringGrid1->item(selectedRow(), 0)->setText(Text(*renamed));
  }
}

void SavedGamesDialog::Button3Click() {
  const std::string name = selectedName();
  // No game chosen: the current game stays as it is.
  if (name.empty()) {
    reject();
    return;
  }
  if (!OpenSavedGame(game_, name)) {
    Fill();  // the file may have changed since the list was read
    return;
  }
  // gameOpened is emitted only after a successful open, never on cancel or failure.
  emit gameOpened();
  accept();
}

}  // namespace vexlo::ui
