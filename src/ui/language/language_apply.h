#pragma once
// Applying a language table to widgets. A window lists its controls with their table keys
// (ui/language/control_keys.h); nothing is looked up by name.
//
// How a window's controls are recognised, pass by pass:
//   menu items     QMenu (its title) and every QAction that is not on a tool bar; a
//                  separator is a QAction with setSeparator(true) — a caption "-" makes an
//                  item a separator, an empty value leaves it as it is;
//   group boxes    QGroupBox;
//   tool buttons   QToolButtons whose parent is a QToolBar, and QActions on a QToolBar
//                  (tool-bar separators included);
//   radio buttons  QRadioButton;  check boxes  QCheckBox (also when placed on a tool bar);
//   speed buttons  every other button (QPushButton, QToolButton off the tool bars): its text
//                  changes only when the table has a non-empty caption, so digit buttons and
//                  "?" buttons without a caption key keep theirs;
//   hints          the tool tip of every listed widget and tool-bar action, also when the
//                  table has none (it is then cleared).
//
// Nothing is remembered between calls: applying another table re-texts everything.

#include <QString>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/language_table.h"
#include "ui/language/control_keys.h"

class QObject;
class QWidget;

namespace vexlo::ui {

// The seven passes over the listed controls, then UnifyFonts(fontRoot).
void ApplyLanguage(const ControlKeys& controls, const LanguageTable& table, QWidget* fontRoot);

// Sets the visible text of a control: a window's title, a menu's title, the text of an
// action, button or label, a group box's title. Returns false for a kind without text.
bool SetControlText(QObject* control, const QString& text);

// A control of a dialog with its name in the dialog's keys ("Button1"), or its whole key.
using KeyedControl = std::pair<QObject*, std::string_view>;

// The texts of one dialog. Each is applied as the table has it, an empty value too.
struct DialogTexts {
  std::string_view dialog;               // the dialog's prefix in the tables: "frmsave"
  std::vector<KeyedControl> captions;    // each takes <dialog>.<name>.caption
  std::vector<KeyedControl> radioItems;  // groups whose radio buttons (or combo-box
                                         // entries), in order, take <dialog>.<name>.items[i]
  std::vector<KeyedControl> keyed;       // control, whole key
};

// The title from <dialog>.caption, then every listed control. Call it from the dialog's
// constructor through FollowLanguage (ui/language/language_switch.h) so that the dialog
// follows every later change of language, and run UnifyFonts after it where the dialog wants
// that.
void ApplyDialogTexts(QWidget* dialog, const LanguageTable& table, const DialogTexts& texts);

}  // namespace vexlo::ui
