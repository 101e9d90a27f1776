/*
 * Records each control with its table key in registration order, and names an unnamed control
 * after its key.
 */
#include "ui/language/control_keys.h"

#include <QObject>

namespace vexlo::ui {

void ControlKeys::Register(QObject* control, std::string_view key) {
  if (control->objectName().isEmpty()) {
    control->setObjectName(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
  }
  entries_.push_back({control, std::string(key)});
}

}  // namespace vexlo::ui
