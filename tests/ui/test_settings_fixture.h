#pragma once
// Window tests keep their settings in Qt's test location, under a name of their own, and start
// from empty settings.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

namespace vexlo::testing {

inline void UseFreshTestSettings(const char* applicationName) {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("VexloTest"));
  QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));
  QSettings().clear();
}

}  // namespace vexlo::testing
