/*
 * Picks one installed CJK font family and applies it at 9 points across a window, its status bars,
 * labels, radio groups and menus, and to tool tips. UnifiedFontFamily tries a preference list
 * first, then any family that covers Simplified Chinese, then the application font. UnifyFonts
 * asks for the family on each run, so the choice follows the current default locale.
 */
#include "ui/language/language_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStringList>
#include <QToolTip>

namespace vexlo::ui {
namespace {

constexpr int kPointSize = 9;

// Best first. Japanese text looks right only in a Japanese cut of the shared ideographs.
QStringList PreferredFamilies() {
  QStringList chinese = {QStringLiteral("Noto Sans CJK SC"),
                               QStringLiteral("Noto Serif CJK SC"),
                               QStringLiteral("Source Han Sans SC"),
                               QStringLiteral("Source Han Sans CN"),
                               QStringLiteral("Microsoft YaHei"),
                               QStringLiteral("PingFang SC"),
                               QStringLiteral("WenQuanYi Micro Hei"),
                               QStringLiteral("WenQuanYi Zen Hei"),
                               QStringLiteral("宋体"),
                               QStringLiteral("SimSun"),
                               QStringLiteral("Droid Sans Fallback")};
  // Japanese families are only put in front; the Chinese list stays behind them as a fallback.
  if (QLocale().language() != QLocale::Japanese) return chinese;
  return QStringList{QStringLiteral("Noto Sans CJK JP"),
                     QStringLiteral("Noto Serif CJK JP"),
                     QStringLiteral("Source Han Sans JP"),
                     QStringLiteral("Yu Gothic UI"),
                     QStringLiteral("Meiryo"),
                     QStringLiteral("Hiragino Sans")} +
         chinese;
}

// Radio buttons anywhere below the group count, not only its direct children.
bool HoldsRadioButtons(const QGroupBox* group) {
  return group->findChild<QRadioButton*>() != nullptr;
}

}  // namespace

QString UnifiedFontFamily() {
  for (const QString& family : PreferredFamilies()) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  // Takes the first installed family that reports Simplified Chinese coverage, in the database's
  // own order.
  const QStringList covering = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  if (!covering.isEmpty()) return covering.front();
  return QApplication::font().family();
}

QFont UnifiedFont() {
  QFont font(UnifiedFontFamily());
  font.setPointSize(kPointSize);
  return font;
}

void UnifyFonts(QWidget* window) {
  const QFont font = UnifiedFont();
  window->setFont(font);
  for (QStatusBar* bar : window->findChildren<QStatusBar*>()) bar->setFont(font);
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // Only the family changes, so a label keeps any size or weight set on it.
    QFont own = label->font();
    own.setFamily(font.family());
    label->setFont(own);
  }
  for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
    // Group boxes without radio buttons keep their font.
    if (HoldsRadioButtons(group)) group->setFont(font);
  }
  // Menus open as windows of their own and so do not inherit the window's font.
  for (QMenuBar* bar : window->findChildren<QMenuBar*>()) bar->setFont(font);
  for (QMenu* menu : window->findChildren<QMenu*>()) menu->setFont(font);
  // QToolTip::setFont applies to the whole application, so the window unified last decides the
  // tool-tip font.
  QToolTip::setFont(font);
}

}  // namespace vexlo::ui
