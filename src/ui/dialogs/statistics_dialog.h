#pragma once
// A small window with the player's record per level: games solved and the best time.

#include <QDialog>

#include "settings/key_value_store.h"
#include "settings/language_active.h"

class QTableWidget;

namespace vexlo::ui {

// A level's name without menu decoration: "等级:入门" and "&Tough" give "入门" and "Tough".
QString LevelName(const ActiveLanguage& language, int level);

class StatisticsDialog : public QDialog {
  Q_OBJECT

 public:
  StatisticsDialog(const KeyValueStore& store, const ActiveLanguage& language,
                   QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }

 private:
  QTableWidget* table_ = nullptr;
};

}  // namespace vexlo::ui
