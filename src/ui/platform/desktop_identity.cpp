/*
 * Sets the desktop file name and a window icon loaded from the compiled-in resource of the same
 * name.
 */
#include "ui/platform/desktop_identity.h"

#include <QApplication>
#include <QIcon>

namespace vexlo::ui {

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(kDesktopId);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(kDesktopId)));
}

}  // namespace vexlo::ui
