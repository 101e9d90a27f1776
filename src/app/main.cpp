// Program entry: the application object, the windows in their creation order, the message
// loop until the main window closes.
#include <QApplication>
#include <cstring>
#include <iostream>

#include "ui/main_window/main_window.h"
#include "ui/platform/desktop_identity.h"
#include "ui/widgets/plain_separator_style.h"

namespace {

// "--help" and "--version" answer on the terminal, before any window or display is needed.
// Every other argument goes to Qt, which takes its own options (-platform, -style ...).
bool AnsweredOnTheTerminal(int argc, char* argv[]) {
  if (argc != 2) return false;
  const char* arg = argv[1];
  if (std::strcmp(arg, "--version") == 0) {
    std::cout << "vexlo " << VEXLO_VERSION << "\n";
    return true;
  }
  if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
    std::cout << "usage: vexlo [--help | --version]\n"
                 "Vexlo, a Sudoku game and solving trainer. Without an option it opens the game\n"
                 "window; Qt's own options (-platform NAME, -style NAME ...) are passed on to Qt.\n"
                 "The engine on the command line: vexlo-cli --help.\n";
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (AnsweredOnTheTerminal(argc, argv)) return std::cout.flush() ? 0 : 1;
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
