/*
 * Asks for a colour through Qt's standard colour dialog, starting from the given colour and
 * converting between engine and Qt colours both ways.
 */
#include "ui/widgets/color_picker.h"

#include <QColorDialog>

#include "ui/widgets/qt_color.h"

namespace vexlo::ui {

std::optional<Color> ColorDialogPicker::PickColor(Color initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent_);
  // A cancelled dialog returns an invalid QColor, which becomes an empty optional.
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

}  // namespace vexlo::ui
