/*
 * Sets widget texts from a language table. ApplyLanguage walks the registered controls once per
 * text pass. It sorts each control into at most one caption pass by its Qt type and whether it
 * sits on a tool bar, and gives hints their own pass. Dialogs use ApplyDialogTexts instead, which
 * builds each key from the dialog's prefix and a control name. SetControlText is the shared writer
 * and picks the setter by the kind of control.
 */
#include "ui/language/language_apply.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <optional>
#include <string>

#include "settings/language_rules.h"
#include "ui/language/language_fonts.h"

namespace vexlo::ui {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An action counts as on a tool bar when any object it is associated with is a QToolBar, so an
// action that is also in a menu still goes to the tool-button pass.
bool OnToolBar(const QAction* action) {
  for (const QObject* owner : action->associatedObjects()) {
    if (qobject_cast<const QToolBar*>(owner) != nullptr) return true;
  }
  return false;
}

// A widget counts only when its direct parent widget is a tool bar.
bool OnToolBar(const QWidget* widget) {
  return qobject_cast<const QToolBar*>(widget->parentWidget()) != nullptr;
}

// The caption pass a control belongs to, if any.
std::optional<TextPass> CaptionPassOf(const QObject* object) {
  // QRadioButton and QCheckBox derive from QAbstractButton, so they are tested before the generic
  // button case; otherwise they would fall into the tool or speed button passes.
  if (const auto* action = qobject_cast<const QAction*>(object)) {
    return OnToolBar(action) ? TextPass::ToolButtons : TextPass::MenuItems;
  }
  if (qobject_cast<const QMenu*>(object) != nullptr) return TextPass::MenuItems;
  if (qobject_cast<const QGroupBox*>(object) != nullptr) return TextPass::GroupBoxes;
  if (qobject_cast<const QRadioButton*>(object) != nullptr) return TextPass::RadioButtons;
  if (qobject_cast<const QCheckBox*>(object) != nullptr) return TextPass::CheckBoxes;
  if (const auto* button = qobject_cast<const QAbstractButton*>(object)) {
    return OnToolBar(button) ? TextPass::ToolButtons : TextPass::SpeedButtons;
  }
  // Labels, windows and other widgets have no caption pass, though they still take hints.
  return std::nullopt;
}

bool TakesHint(const QObject* object) {
  // Hints go to every listed widget, but to an action only when it sits on a tool bar, so menu
  // actions never get a tool tip.
  if (const auto* action = qobject_cast<const QAction*>(object)) return OnToolBar(action);
  return object->isWidgetType();
}

void SetHint(QObject* object, const QString& hint) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    action->setToolTip(hint);
  } else if (auto* widget = qobject_cast<QWidget*>(object)) {
    widget->setToolTip(hint);
  }
}

void SetCaption(QObject* object, TextPass pass, const QString& caption) {
  SetControlText(object, caption);
  // Only menu items can turn into separators; the other passes stop once the text is set.
  if (pass != TextPass::MenuItems) return;
  // A menu item drawn as a line has the caption "-", whatever it was before.
  if (auto* action = qobject_cast<QAction*>(object);
      action != nullptr && action->menu() == nullptr) {
    action->setSeparator(IsSeparatorCaption(caption.toStdString()));
  }
}

// The buttons or entries of a group, in order.
void SetItemTexts(QObject* group, std::string_view name, const LanguageTable& table,
                  std::string_view dialog) {
  // Items are numbered from 0, so the third combo entry or the third radio button takes index 2.
  auto item = [&](std::size_t index) {
    return ToQString(table.LangText(RadioItemKey(dialog, name, index)));
  };
  if (auto* combo = qobject_cast<QComboBox*>(group)) {
    for (int i = 0; i < combo->count(); ++i)
      combo->setItemText(i, item(static_cast<std::size_t>(i)));
    return;
  }
  std::size_t index = 0;
  // Buttons are numbered in the order findChildren returns them, which includes buttons nested
  // deeper inside the group.
  for (QRadioButton* button : group->findChildren<QRadioButton*>()) button->setText(item(index++));
}

}  // namespace

// A plain widget takes the text as its window title only when it is a top-level window, so a child
// QWidget returns false.
bool SetControlText(QObject* control, const QString& text) {
  if (auto* menu = qobject_cast<QMenu*>(control)) {
    menu->setTitle(text);
  } else if (auto* action = qobject_cast<QAction*>(control)) {
    action->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    group->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* widget = qobject_cast<QWidget*>(control);
             widget != nullptr && widget->isWindow()) {
    widget->setWindowTitle(text);
  } else {
    return false;
  }
  return true;
}

void ApplyLanguage(const ControlKeys& controls, const LanguageTable& table, QWidget* fontRoot) {
  // The outer loop runs over the passes, so every control of one pass is texted before the next
  // pass starts, in kTextPasses order.
  for (TextPass pass : kTextPasses) {
    for (const ControlKeys::Entry& entry : controls.entries()) {
      // QPointer reads null once its control has been destroyed, so entries for deleted controls
      // are skipped.
      QObject* control = entry.control;
      if (control == nullptr) continue;
      const bool inPass =
          pass == TextPass::Hints ? TakesHint(control) : CaptionPassOf(control) == pass;
      if (!inPass) continue;
      const std::optional<std::string> text = PassText(pass, table, entry.key);
      // When there is no text for this pass, the control is left as it is.
      if (!text) continue;
      if (pass == TextPass::Hints) {
        SetHint(control, ToQString(*text));
      } else {
        SetCaption(control, pass, ToQString(*text));
      }
    }
  }
  // Fonts are unified once, after all the texts are set.
  UnifyFonts(fontRoot);
}

void ApplyDialogTexts(QWidget* dialog, const LanguageTable& table, const DialogTexts& texts) {
  // Unlike ApplyLanguage, this sets whatever value the table returns, so an empty value clears a
  // caption.
  dialog->setWindowTitle(ToQString(table.LangText(DialogTitleKey(texts.dialog))));
  for (const auto& [control, name] : texts.captions) {
    SetControlText(control, ToQString(table.LangText(DialogControlKey(texts.dialog, name))));
  }
  for (const auto& [group, name] : texts.radioItems) {
    SetItemTexts(group, name, table, texts.dialog);
  }
  for (const auto& [control, key] : texts.keyed) {
    SetControlText(control, ToQString(table.LangText(key)));
  }
}

}  // namespace vexlo::ui
