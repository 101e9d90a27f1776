#pragma once
// The main window: the board with its labels, the tool bars, the right-hand column with the
// operation modes, digit buttons, marking controls and digit counters, and the status bar.
// It owns the game, forwards the player's commands to it and re-reads the game's state into
// its widgets afterwards. Controls are typed members, each registered with the key of its
// texts in the language tables.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "game/game.h"
#include "hints/hint_engine.h"
#include "settings/appearance_store.h"
#include "settings/language_active.h"
#include "ui/language/control_keys.h"
#include "ui/language/language_switch.h"
#include "ui/main_window/main_commands.h"
#include "ui/platform/message_prompt.h"
#include "ui/platform/qsettings_store.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QRadioButton;
class QTimer;
class QToolBar;
class QToolButton;

namespace vexlo::ui {

class BoardView;
class HelpOpener;
class HelpWindow;
class AppearanceDialog;
class SavedGamesDialog;
class HintWindow;
class CandidateTileWindow;
class PrintDialog;
class CopyDialog;
class NewPuzzleDialog;
class DialogPicturePrompt;
class ClockLabel;
class ColorGrid;
class DigitCounterBar;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // prompt answers the game's questions; the window's own message boxes when null.
  // appDataRoot is where the data folder goes; the platform's folder when empty.
  explicit MainWindow(Prompt* prompt = nullptr, std::string appDataRoot = {},
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  Game& game() { return *game_; }
  // Every control with the key of its texts in the language tables.
  const ControlKeys& controlKeys() const { return controlKeys_; }

  // Copies the game's state into the widgets; every handler ends with it.
  void ShowGame();
  void ShowStatus();  // the status bar's text and colour only
  void ShowTile();    // the candidate tile shown or hidden as the game has it

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildWindow();
  void Start(const std::string& appDataRoot);
  void CreateDialogs();
  void CreateMenus();
  void CreateToolBars();
  void CreateBoardPanel(QWidget* client);
  void CreateRightColumn(QWidget* client);
  void CreateStatusBar();
  void WireCommands();
  void WireGameCommands();
  void WireBoardHover();
  void WireWindowCommands();
  void WirePlay();
  void WireHistoryCommands();
  void WireFileCommands();  // replays, the last game and saved games
  void WireBoardDialogs();  // hints, error check, solution, print, copy, picture
  bool PlayEvent(QObject* watched, QEvent* event);
  bool PlayKey(const QKeyEvent& key);
  // Pause, the cursor keys and, while the cursor shows, the keys that play on its cell.
  bool CursorKey(const QKeyEvent& key);
  void WireClockCommands();  // pause, statistics, the timer
  void ContinueAtStartUp();
  // Board panel, labels and board grow with the client area; the right column keeps its size.
  void LayOutClient();
  void ShowLevelFlagNames();
  void ShowBoardOverlays();
  // True while the tile opened by the last click has not had the keyboard yet: activating
  // this window then belongs to that click and leaves the tile open.
  bool TileOpening() const;
  int DigitButtonIndex(const QObject* object) const;  // 1..9, or 0 for another object
  void HintFor(QWidget* widget, bool entered);
  // Runs `handler` on a click of each of the buttons and menu items given.
  void OnCommand(std::initializer_list<QObject*> controls, const std::function<void()>& handler);
  void ApplyTexts();
  void OpenHelp(std::string_view commandKey);

  QAction* AddMenuItem(QMenu* menu, const char* key, const QString& caption);
  QAction* AddMenuSeparator(QMenu* menu, const char* key);
  QMenu* AddMenu(const char* key, const QString& caption);
  void FillMenu(QMenu* menu, std::span<const MenuEntry> entries);
  QToolButton* AddToolButton(QToolBar* bar, const char* key, const char* icon);
  void AddToolSeparator(QToolBar* bar, const char* key);
  void FillToolBar(QToolBar* bar, std::span<const ToolEntry> entries);
  // A control whose key names a help page opens that page.
  void NoteHelpCommand(QObject* control, const char* key);

  MessageBoxPrompt messagePrompt_;
  QSettingsStore settingsStore_;
  ActiveLanguage language_;
  QtTranslations qtTexts_;
  AppearanceStore appearanceStore_;
  std::unique_ptr<HelpOpener> help_;  // made on the first help command
  HelpWindow* helpWindow_ = nullptr;   // a child window, made on the first help command
  bool windowBuilt_ = false;
  std::unique_ptr<Game> game_;
  // Dialogs read and write the game; declared after it, they are destroyed first.
  std::unique_ptr<AppearanceDialog> appearanceDialog_;
  std::unique_ptr<SavedGamesDialog> savedGamesDialog_;
  hints::HintEngine hintEngine_;  // the program's one hint engine, kept between openings
  std::unique_ptr<HintWindow> hintWindow_;
  std::unique_ptr<PrintDialog> printDialog_;
  std::unique_ptr<CopyDialog> copyDialog_;
  std::unique_ptr<NewPuzzleDialog> newPuzzleDialog_;
  std::unique_ptr<DialogPicturePrompt> picturePrompt_;
  CandidateTileWindow* candidateTileWindow_ = nullptr;  // a window of its own above this one
  // The application-wide event filter of WirePlay, removed before the window goes.
  QObject* playEventHook_ = nullptr;

  // Every control with the key of its texts, in the order the window made them.
  ControlKeys controlKeys_;
  MainMenuItems menuItems_;
  MainToolButtons toolButtons_;
  std::vector<HelpCommand> helpCommands_;
  BoardView* boardView_ = nullptr;
  QWidget* client_ = nullptr;
  QWidget* boardPanel_ = nullptr;
  QWidget* rightColumn_ = nullptr;
  QLabel* linkLabel_ = nullptr;
  std::array<QLabel*, 9> rowLabels_{};
  std::array<QLabel*, 9> colLabels_{};
  QToolButton* pauseButton_ = nullptr;
  ClockLabel* clockLabel_ = nullptr;
  QTimer* clockTimer_ = nullptr;
  QLabel* levelLabel_ = nullptr;
  QLabel* solvedBanner_ = nullptr;
  QLabel* statusText_ = nullptr;
  std::array<DigitCounterBar*, 9> digitCounterBars_{};
  std::array<QToolButton*, 9> digitButtons{};
  QRadioButton* pencilAndPaperButton_ = nullptr;
  QRadioButton* partCandidatesButton_ = nullptr;
  QRadioButton* allCandidatesButton_ = nullptr;
  QCheckBox* autoUpdateBox_ = nullptr;
  QCheckBox* markingBox_ = nullptr;
  ColorGrid* markingColorGrid_ = nullptr;
  std::vector<QToolButton*> puzzleCommands_;  // they act on a puzzle: off until there is one
  QMenu* languageMenu_ = nullptr;
  std::array<std::pair<Language, QAction*>, 3> languageActions_{};
};

}  // namespace vexlo::ui
