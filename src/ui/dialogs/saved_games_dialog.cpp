/*
 * Shows the saved games in a two-column read-only table and turns its buttons into calls on the
 * saved-game commands. ListGames fills the table, and DeleteSavedGame, RenameSavedGame and
 * OpenSavedGame act on the selected row. Each row keeps the stored name as raw bytes next to its
 * displayed text, and every lookup uses those bytes. Delete and Rename are enabled only while a
 * selected row holds a non-empty name, so FollowSelection runs after each change of rows. A
 * successful open emits gameOpened before the dialog closes.
 */
#include "ui/dialogs/saved_games_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/escaped_text.h"
#include "game/file_message.h"
#include "game/saved_game_commands.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"

namespace vexlo::ui {

namespace {

// Converts as UTF-8, so a name in another code page may display wrongly; this affects only the
// label, not the bytes kept under kNameBytesRole.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The record's name as stored, byte for byte: a name written in another code page does not
// survive a round trip through QString, and it is what finds the record again.
constexpr int kNameBytesRole = Qt::UserRole;

// The shown text and the byte copy are set together here, so a rename cannot leave them out of
// step.
void SetName(QTableWidgetItem* item, const std::string& name) {
  item->setText(Text(name));
  item->setData(kNameBytesRole, QByteArray::fromStdString(name));
}

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Without ItemIsEditable the cell cannot be edited, whatever the table's edit triggers are.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

SavedGamesDialog::SavedGamesDialog(Game& game, const ActiveLanguage& language, QWidget* parent)
    : QDialog(parent), game_(game), language_(language) {
  setObjectName(QStringLiteral("frmgamelist"));

  gameTable = new QTableWidget(0, 2, this);
  gameTable->setObjectName(QStringLiteral("StringGrid1"));
  gameTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  gameTable->setSelectionMode(QAbstractItemView::SingleSelection);
  gameTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A scroll bar that is always present keeps the viewport width, and with it the stretched second
  // column, the same whether or not the list overflows.
  gameTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  gameTable->verticalHeader()->hide();
  gameTable->verticalHeader()->setDefaultSectionSize(20);
  gameTable->setColumnWidth(0, 217);
  gameTable->horizontalHeader()->setStretchLastSection(true);
  gameTable->setAlternatingRowColors(true);
  connect(gameTable, &QTableWidget::cellDoubleClicked, this, [this] { OpenSelectedGame(); });
  connect(gameTable, &QTableWidget::itemSelectionChanged, this, [this] { FollowSelection(); });

  deleteButton = new QPushButton(this);
  deleteButton->setObjectName(QStringLiteral("Button1"));
  renameButton = new QPushButton(this);
  renameButton->setObjectName(QStringLiteral("Button2"));
  okButton = new QPushButton(this);
  okButton->setObjectName(QStringLiteral("Button3"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(this);
  cancelButton->setObjectName(QStringLiteral("Button4"));
  connect(deleteButton, &QPushButton::clicked, this, [this] { DeleteSelectedGame(); });
  connect(renameButton, &QPushButton::clicked, this, [this] { RenameSelectedGame(); });
  connect(okButton, &QPushButton::clicked, this, [this] { OpenSelectedGame(); });
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(deleteButton);
  buttons->addWidget(renameButton);
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gameTable);
  layout->addLayout(buttons);
  setFixedSize(377, 335);

  FollowLanguage(this, [this] {
    ApplyDialogTexts(this, language_.Table(),
                     {"frmgamelist",
                      {{deleteButton, "Button1"},
                       {renameButton, "Button2"},
                       {okButton, "Button3"},
                       {cancelButton, "Button4"}},
                      {},
                      {}});
    SetHeader();
    UnifyFonts(this);
  });
  FollowSelection();
}

void SavedGamesDialog::SetHeader() {
  gameTable->setHorizontalHeaderLabels({Text(game_.LangText("msg_frmgamelist_gamename")),
                                        Text(game_.LangText("msg_frmgamelist_Difficulty"))});
}

void SavedGamesDialog::Fill() {
  // Removes the previous rows first, so calling Fill again gives a fresh list rather than
  // duplicates.
  gameTable->setRowCount(0);
  for (const SavedGameEntry& entry : ListGames(game_)) {
    const int row = gameTable->rowCount();
    gameTable->insertRow(row);
    auto* name = ReadOnlyItem(QString());
    SetName(name, entry.name);
    auto* level = ReadOnlyItem(Text(SavedGameLevelText(game_, entry)));
    if (entry.damaged) {
      // Listed so that it can still be renamed or deleted, but it cannot be opened.
      for (QTableWidgetItem* item : {name, level}) {
        // Damaged entries are drawn in the disabled text colour, and both cells carry a tooltip
        // built from the escaped name.
        item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        item->setToolTip(Text(
            WithValue(game_.LangText("msg_frmgamelist_damaged"), EscapeForMessage(entry.name))));
      }
    }
    gameTable->setItem(row, 0, name);
    gameTable->setItem(row, 1, level);
  }
  // The first row is selected so OK opens it at once; with an empty list nothing is selected, and
  // FollowSelection then disables Delete and Rename.
  if (gameTable->rowCount() > 0) gameTable->selectRow(0);
  FollowSelection();
}

int SavedGamesDialog::selectedRow() const {
  const QList<QTableWidgetItem*> selected = gameTable->selectedItems();
  // With single, whole-row selection every selected item lies in the same row, so the first item
  // gives that row.
  return selected.isEmpty() ? -1 : selected.front()->row();
}

std::string SavedGamesDialog::selectedName() const {
  const int row = selectedRow();
  const QTableWidgetItem* item = row < 0 ? nullptr : gameTable->item(row, 0);
  // Returns the bytes kept by SetName, not the shown text, so a name that does not convert to
  // UTF-8 still matches the record.
  return item != nullptr ? item->data(kNameBytesRole).toByteArray().toStdString() : std::string();
}

void SavedGamesDialog::FollowSelection() {
  const bool named = !selectedName().empty();
  deleteButton->setEnabled(named);
  renameButton->setEnabled(named);
}

void SavedGamesDialog::DeleteSelectedGame() {
  const std::string name = selectedName();
  // A refused or failed delete leaves the row in place.
  if (name.empty() || !DeleteSavedGame(game_, name)) return;
  // Removing the row changes the selection, so the buttons are brought in line again afterwards.
  gameTable->removeRow(selectedRow());
  FollowSelection();
}

void SavedGamesDialog::RenameSelectedGame() {
  const std::string name = selectedName();
  // An empty result leaves the row with its old name.
  if (const std::optional<std::string> renamed = RenameSavedGame(game_, name)) {
    SetName(gameTable->item(selectedRow(), 0), *renamed);
  }
}

void SavedGamesDialog::OpenSelectedGame() {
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
  // The signal comes before accept(), so listeners react while exec() has not yet returned.
  emit gameOpened();
  accept();
}

}  // namespace vexlo::ui
