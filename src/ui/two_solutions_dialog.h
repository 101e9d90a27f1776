#pragma once
// The multiple-solutions viewer: two different solutions of a puzzle as nine lines of digits
// each, for a puzzle typed in that has more than one.

#include <QDialog>
#include <string>
#include <vector>

#include "settings/language_active.h"

class QPlainTextEdit;
class QPushButton;

namespace vexlo::ui {

class TwoSolutionsDialog : public QDialog {
  Q_OBJECT

 public:
  // `language` is the program's active table; it must outlive the window.
  explicit TwoSolutionsDialog(const ActiveLanguage& language, QWidget* parent = nullptr);

  void SetLines(const std::vector<std::string>& lines);

  QPlainTextEdit* solutionsText = nullptr;
  QPushButton* closeButton = nullptr;
};

}  // namespace vexlo::ui
