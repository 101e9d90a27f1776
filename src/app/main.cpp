// Program entry: the application object, the windows in their creation order, the message
// loop until the main window closes.
#include <QApplication>

#include "ui/main_window/main_window.h"
#include "ui/platform/desktop_identity.h"
#include "ui/widgets/plain_separator_style.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Based on the platform's default style; the application takes ownership.
  QApplication::setStyle(new vexlo::ui::PlainSeparatorStyle);
  QApplication::setOrganizationName(QStringLiteral("Vexlo"));
  QApplication::setApplicationName(QStringLiteral("Vexlo"));
  // The main window gives it the active language's title.
  QApplication::setApplicationDisplayName(QStringLiteral("Vexlo"));
  vexlo::ui::SetDesktopIdentity();

  // The main window comes first: it owns the game that every other window reads and writes.
  // The dialogs are created after it, hidden until a command shows them.
  vexlo::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}
