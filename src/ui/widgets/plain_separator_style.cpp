/*
 * Wraps the application style so that a menu separator with a caption is drawn and sized as if it
 * had none. Uncaptioned copies the style option and clears its text in that case only. drawControl
 * and sizeFromContents pass that copy to the base style and hand every other case through
 * unchanged.
 */
#include "ui/widgets/plain_separator_style.h"

#include <QStyleOptionMenuItem>
#include <optional>

namespace vexlo::ui {

namespace {

// The option of a captioned separator without its caption; nothing for anything else.
std::optional<QStyleOptionMenuItem> Uncaptioned(const QStyleOption* option) {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  // A non-menu option, an ordinary menu item or a separator without a caption yields nothing, so
  // the original option is used.
  if (item == nullptr || item->menuItemType != QStyleOptionMenuItem::Separator || item->text.isEmpty()) {
    return std::nullopt;
  }
  QStyleOptionMenuItem line(*item);
  line.text.clear();
  return line;
}

}  // namespace

void PlainSeparatorStyle::drawControl(ControlElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
  if (element == CE_MenuItem) {
    if (const auto line = Uncaptioned(option)) {
      QProxyStyle::drawControl(element, &*line, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

QSize PlainSeparatorStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                            const QSize& size, const QWidget* widget) const {
  if (type == CT_MenuItem) {
    // Sizing uses the same uncaptioned option as drawing; otherwise the menu would reserve room
    // for caption text that is never drawn.
    if (const auto line = Uncaptioned(option)) return QProxyStyle::sizeFromContents(type, &*line, size, widget);
  }
  return QProxyStyle::sizeFromContents(type, option, size, widget);
}

}  // namespace vexlo::ui
