/*
 * Builds a read-only table of five levels from the key-value store. Each row holds the level name
 * taken from its menu caption, the number of solved games and the best time. Texts are read from
 * the language once, when the dialog is built, and the table is sized to show every row without
 * scroll bars.
 */
#include "ui/dialogs/statistics_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "board/game_clock.h"
#include "game/game.h"

namespace vexlo::ui {

namespace {

// One menu key per level 0..4; LevelName indexes this array directly, so the level must lie in
// that range.
constexpr const char* kLevelMenuKeys[] = {"mnveryeasy.caption", "mngentle.caption",
                                          "mnmoderate.caption", "mntough.caption",
                                          "mndiabolical.caption"};

QString Text(const ActiveLanguage& language, const char* key) {
  return QString::fromStdString(language.LangText(key));
}

}  // namespace

QString LevelName(const ActiveLanguage& language, int level) {
  QString name = Text(language, kLevelMenuKeys[level]).remove(QLatin1Char('&'));
  // Both the ASCII and the full-width colon count. lastIndexOf gives -1 when there is none, and
  // mid(0) then keeps the whole name, so "&Tough" gives "Tough".
  const qsizetype colon = std::max(name.lastIndexOf(QLatin1Char(':')), name.lastIndexOf(u'：'));
  return name.mid(colon + 1).trimmed();
}

StatisticsDialog::StatisticsDialog(const KeyValueStore& store, const ActiveLanguage& language,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmstatistics"));
  setWindowTitle(Text(language, "frmstatistics.caption"));
  table_ = new QTableWidget(5, 3, this);
  table_->setObjectName(QStringLiteral("statisticsTable"));
  table_->setHorizontalHeaderLabels({Text(language, "frmstatistics.level"),
                                     Text(language, "frmstatistics.solved"),
                                     Text(language, "frmstatistics.best")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  for (int level = 0; level < 5; ++level) {
    const LevelStatistics record = ReadLevelStatistics(store, level);
    // bestMs is in milliseconds and TimeText gets whole seconds, so 125400 becomes 125; zero or
    // below shows a dash instead.
    const QString best = record.bestMs > 0
                             ? QString::fromStdString(GameClock::TimeText(record.bestMs / 1000))
                             : QStringLiteral("–");
    const QString cells[] = {LevelName(language, level), QString::number(record.solved), best};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column > 0) item->setTextAlignment(Qt::AlignCenter);
      table_->setItem(level, column, item);
    }
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  // Five rows always fit: the table is as tall as its rows and never scrolls.
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height is the header, plus the total of the row heights (counted even though the vertical
  // header is hidden), plus the frame on both sides: 24 + 5 × 30 + 2 × 1 = 176 pixels.
  table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() +
                         table_->verticalHeader()->length() + 2 * table_->frameWidth());
  table_->setMinimumWidth(320);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so both it and Escape end in reject().
  buttons->button(QDialogButtonBox::Close)->setText(Text(language, "frmstatistics.close"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace vexlo::ui
