#pragma once
// The main window's commands as typed handles: every menu item and tool button the window
// wires or sets is a member here, made from the tables of main_window_layout.cpp. The table
// keys stay data beside them (ui/language/control_keys.h); nothing is found by its name.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QObject;
class QToolButton;

namespace vexlo::ui {

struct MainMenuItems {
  QAction* saveBoard = nullptr;
  QAction* gameListInFile = nullptr;
  QAction* printableBoard = nullptr;
  QAction* importOrCreate = nullptr;
  QAction* continueLastGame = nullptr;
  QAction* exit = nullptr;
  std::array<QAction*, 5> newGame{};  // by level, Very Easy first
  QAction* gameListInNewGame = nullptr;
  QAction* appearance = nullptr;
  QAction* saveReplay = nullptr;
  QAction* loadReplay = nullptr;
  QAction* copyPuzzle = nullptr;
  QAction* pause = nullptr;
  QAction* statistics = nullptr;
  QAction* about = nullptr;
  // The Help menu's links to our pages, hidden until a language table names them.
  std::vector<QAction*> helpLinks;
};

struct MainToolButtons {
  QToolButton* gameList = nullptr;
  QToolButton* save = nullptr;
  QToolButton* printableBoard = nullptr;
  QToolButton* importOrCreate = nullptr;
  std::array<QToolButton*, 5> newGame{};  // the level flags, Very Easy first
  QToolButton* restart = nullptr;
  QToolButton* solve = nullptr;
  QToolButton* copy = nullptr;
  QToolButton* savePicture = nullptr;
  QToolButton* check = nullptr;
  QToolButton* showHint = nullptr;
  QToolButton* startBranch = nullptr;
  QToolButton* acceptBranch = nullptr;
  QToolButton* rejectBranch = nullptr;
  QToolButton* firstStep = nullptr;
  QToolButton* previousStep = nullptr;
  QToolButton* nextStep = nullptr;
  QToolButton* lastStep = nullptr;
  QToolButton* pencilAndPaper = nullptr;  // selects the mode as a click on its radio button
  QToolButton* pause = nullptr;
  QToolButton* clearMarking = nullptr;
};

// When a menu item shows: always, never (a service we do not have), or once a language
// table has named it (the links to our help pages).
enum class Shown { Always, Never, WithTexts };

// A menu item: its table key, its caption before any table is applied ("-" for a
// separator), the handle it fills, and when it shows.
struct MenuEntry {
  const char* key;
  const char* caption;
  QAction* MainMenuItems::*item = nullptr;
  Shown shown = Shown::Always;
};

// A tool button: its table key, its icon (nullptr for a separator) and the handle it fills.
struct ToolEntry {
  const char* key;
  const char* icon;
  QToolButton* MainToolButtons::*button = nullptr;
};

// A control that opens a help page, with the command key that names the page.
using HelpCommand = std::pair<QObject*, std::string_view>;

}  // namespace vexlo::ui
