#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "ui/about_dialog.h"
#include "ui/app_data_location.h"
#include "ui/appearance_dialog.h"
#include "ui/board_view.h"
#include "ui/clock_label.h"
#include "ui/color_grid.h"
#include "ui/copy_dialog.h"
#include "ui/dialog_placement.h"
#include "ui/digit_counter_bar.h"
#include "ui/fit_text.h"
#include "ui/help/help_window.h"
#include "ui/help_opener.h"
#include "ui/hint_window.h"
#include "ui/language_apply.h"
#include "ui/language_choice.h"
#include "ui/new_puzzle_dialog.h"
#include "ui/picture_export.h"
#include "ui/print_dialog.h"
#include "ui/qsettings_store.h"
#include "ui/saved_games_dialog.h"

namespace vexlo::ui {

namespace {

// Status bar colour while it shows a help text (RGB 255, 188, 121).
const QColor kStatusHintColor(255, 188, 121);

constexpr const char* kNewGameButtons[] = {"btCreateVeryEasy", "btCreateGentle", "btCreateModerate",
                                           "btCreateTough", "btCreateDiabolical"};
constexpr const char* kNewGameItems[] = {"mnVeryEasy", "mnGentle", "mnModerate", "mnTough",
                                         "mnDiabolical"};

}  // namespace

MainWindow::MainWindow(Prompt* prompt, std::string appDataRoot, QWidget* parent)
    : QMainWindow(parent), messagePrompt_(this) {
  setObjectName(QStringLiteral("Form1"));
  game_ = std::make_unique<Game>(prompt != nullptr ? *prompt : messagePrompt_,
                                 [this](std::string_view key) { return language_.LangText(key); });
  game_->settings = &settingsStore_;
  BuildWindow();
  // The clock's timer drives the game clock: every tick adds the interval.
  clockTimer_ = new QTimer(this);
  clockTimer_->setInterval(game_->clock.tickMs);
  connect(clockTimer_, &QTimer::timeout, this, [this] {
    // Time spent in a dialog (saving, printing, a message) is not time spent playing.
    if (!game_->ClockTicking() || QApplication::activeModalWidget() != nullptr) return;
    game_->clock.Tick();
    clockLabel_->ShowTime(game_->clock);
  });
  Start(appDataRoot.empty() ? AppDataRoot() : appDataRoot);
  CreateDialogs();
  WireCommands();
  ContinueAtStartUp();
  ShowGame();
  // Today's size is the smallest; the window may grow and be maximised from there.
  resize(sizeHint());
  windowBuilt_ = true;
}

MainWindow::~MainWindow() {
  // The application keeps sending events while the widgets below are torn down; the hook must
  // not hand them to a window whose members are already gone.
  qApp->removeEventFilter(playEventHook_);
}

void MainWindow::Start(const std::string& appDataRoot) {
  QSettingsStore settings;
  LoadAppearanceStore(appearanceStore_, settings);
  FollowLanguage(this, [this] { ApplyTexts(); });
  SwitchLanguage(language_, qtTexts_, RememberedLanguage());
  game_->Start(appDataRoot);
}

// The windows that follow the main window at start-up, hidden until a command shows them.
// They have no parent widget: the main window's language pass must not re-text them.
void MainWindow::CreateDialogs() {
  // Its creation gives the main board the player's colours.
  appearanceDialog_ = std::make_unique<AppearanceDialog>(appearanceStore_, game_->board, language_);
  appearanceDialog_->setWindowModality(Qt::ApplicationModal);
  CentreOverOnShow(appearanceDialog_.get(), this);
  connect(appearanceDialog_.get(), &AppearanceDialog::mainBoardColoursChanged, this, [this] {
    game_->RepaintForMode();
    ShowGame();
  });
}

// Runs now and after every change of language.
void MainWindow::ApplyTexts() {
  ApplyLanguage(this, language_.Table());
  // Message boxes take their caption from the display name.
  QApplication::setApplicationDisplayName(QString::fromStdString(language_.LangText("app_title")));
  setWindowTitle(QApplication::applicationDisplayName());
  FitCaptionsAlike({pencilAndPaperButton_, partCandidatesButton_, allCandidatesButton_});
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
           markingBox_, findChild<QAbstractButton*>(QStringLiteral("bt_clearcolor"))}) {
    FitCaption(button);
  }
  const Language language = language_.Current();
  for (auto [entry, action] : languageActions_) action->setChecked(entry == language);
  languageMenu_->setTitle(LanguageMenuTitle(language));
  game_->RetranslateTexts();
  ShowLevelFlagNames();
  ShowGame();
  // Another language may bring a menu font of another height; the client area keeps at least
  // its size.
  if (windowBuilt_ && !isMaximized()) resize(size().expandedTo(sizeHint()));
}

void MainWindow::OnClick(const char* name, std::function<void()> handler) {
  if (auto* button = findChild<QToolButton*>(QString::fromLatin1(name))) {
    connect(button, &QToolButton::clicked, this, std::move(handler));
  }
}

void MainWindow::OnMenu(const char* name, std::function<void()> handler) {
  if (auto* action = findChild<QAction*>(QString::fromLatin1(name))) {
    connect(action, &QAction::triggered, this, std::move(handler));
  }
}

void MainWindow::WireCommands() {
  WireGameCommands();
  WireBoardHover();
  WireWindowCommands();
  WirePlay();
  WireFileCommands();
  WireBoardDialogs();
  WireClockCommands();
}

void MainWindow::WireGameCommands() {
  for (int level = 0; level < 5; ++level) {
    auto newGame = [this, level] {
      game_->StartNewGame(level);
      ShowGame();
    };
    OnClick(kNewGameButtons[level], newGame);
    OnMenu(kNewGameItems[level], newGame);
  }
  OnClick("btRestart", [this] {
    game_->Restart();
    ShowGame();
    if (game_->boardEnabled) pencilAndPaperButton_->setFocus();
  });

  // Operation modes: a mouse press on "Pencil and Paper" may ask first; the radio button's
  // own check then runs the switch.
  pencilAndPaperButton_->installEventFilter(this);
  auto onMode = [this](QRadioButton* button, OperationMode mode) {
    connect(button, &QRadioButton::toggled, this, [this, mode](bool checked) {
      if (!checked) return;
      game_->SetMode(mode);
      ShowGame();
    });
  };
  onMode(pencilAndPaperButton_, OperationMode::PencilAndPaper);
  onMode(partCandidatesButton_, OperationMode::PartCandidates);
  onMode(allCandidatesButton_, OperationMode::AllCandidates);
  // Selects "Pencil and Paper" as a mouse click on its radio button would.
  OnClick("ToolButton1", [this] {
    const bool goOn = game_->ConfirmSwitchToPencilAndPaper();
    ShowGame();
    if (goOn) pencilAndPaperButton_->click();
  });

  for (int d = 1; d <= 9; ++d) {
    connect(digitButtons[d - 1], &QToolButton::clicked, this, [this, d] {
      game_->SelectDigit(d);
      ShowGame();
    });
  }
  connect(markingBox_, &QCheckBox::toggled, this,
          [this](bool checked) { game_->marking.on.checked = checked; });
  connect(autoUpdateBox_, &QCheckBox::toggled, this,
          [this](bool checked) { game_->autoUpdateCandidates.checked = checked; });
  connect(markingColorGrid_, &ColorGrid::foregroundChosen, this,
          [this](int index) { game_->marking.colorIndex = index; });
  OnClick("bt_clearcolor", [this] {
    game_->ClearMarking();
    ShowGame();
  });
}

void MainWindow::WireBoardHover() {
  connect(boardView_, &BoardView::cellEntered, this, [this](int row, int col) {
    game_->SetCellHover(row, col, true);
    boardView_->refresh();
    ShowStatus();
  });
  connect(boardView_, &BoardView::cellLeft, this, [this](int row, int col) {
    game_->SetCellHover(row, col, false);
    boardView_->refresh();
    // Qt clears "under mouse" before the leave event that reports the last cell.
    if (!boardView_->underMouse()) {
      game_->LeaveBoard();
      ShowStatus();
    }
  });
  connect(boardView_, &BoardView::panelEntered, this, [this](int row, int col, int digit) {
    game_->SetPanelHover(row, col, digit, true);
    boardView_->refresh();
    ShowStatus();
  });
  connect(boardView_, &BoardView::panelLeft, this, [this](int row, int col, int digit) {
    game_->SetPanelHover(row, col, digit, false);
    boardView_->refresh();
  });
}

void MainWindow::WireWindowCommands() {
  OnMenu("mnExit", [this] { close(); });
  OnMenu("mnAppearance", [this] { appearanceDialog_->exec(); });
  OnMenu("mnAbout", [this] {
    AboutDialog about(language_, this);
    CentreOverOnShow(&about, this);
    about.exec();
  });
  for (const char* name : {"mnContent", "bthelp1", "bthelp2", "mnC1", "mnC2", "mnC3", "mnC4",
                           "mnE1", "mnE2", "mnE3", "mnE4", "mnJ1"}) {
    OnClick(name, [this, name] { OpenHelp(name); });
    OnMenu(name, [this, name] { OpenHelp(name); });
  }
  if (auto* link = findChild<QLabel*>(QStringLiteral("lbl1"))) link->installEventFilter(this);
  for (const auto& [entry, action] : languageActions_) {
    const Language language = entry;  // a structured binding cannot be captured everywhere
    connect(action, &QAction::triggered, this, [this, language] {
      SwitchLanguage(language_, qtTexts_, language);
      RememberLanguage(language);
    });
  }
}

void MainWindow::OpenHelp(const char* commandName) {
  const std::optional<HelpTopic> topic = HelpTopicForCommand(commandName);
  if (!topic) return;
  if (!help_) {
    help_ = std::make_unique<HelpOpener>(
        QString(), nullptr, [this](std::string_view key) { return language_.LangText(key); });
  }
  if (!helpWindow_) helpWindow_ = new HelpWindow(*help_, this);
  helpWindow_->ShowTopic(*topic, language_.Current());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched->objectName() == QLatin1String("lbl1") &&
      event->type() == QEvent::MouseButtonRelease) {
    OpenHelp("lbl1");
    return true;
  }
  if (watched == client_ && event->type() == QEvent::Resize) LayOutClient();
  if (watched == pencilAndPaperButton_ && event->type() == QEvent::MouseButtonPress) {
    const bool goOn = game_->ConfirmSwitchToPencilAndPaper();
    ShowGame();
    if (!goOn) return true;  // the player kept the candidates: the press never happened
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowGame() {
  // A hint shown beside the board must not outlive a move the player made meanwhile.
  if (hintWindow_ && hintWindow_->isVisible()) {
    hintWindow_->FollowBoard([this] { return HintWiringOf(*game_); });
  }
  const Game& g = *game_;
  boardView_->setEnabled(g.boardEnabled);
  boardView_->refresh();

  // Checking a radio button from the state must not run the mode switch again.
  QRadioButton* modeButton = g.mode == OperationMode::PencilAndPaper  ? pencilAndPaperButton_
                             : g.mode == OperationMode::AllCandidates ? allCandidatesButton_
                                                                      : partCandidatesButton_;
  for (QRadioButton* button :
       {pencilAndPaperButton_, partCandidatesButton_, allCandidatesButton_}) {
    const QSignalBlocker blocker(button);
    button->setChecked(button == modeButton);
  }
  for (int d = 1; d <= 9; ++d) digitButtons[d - 1]->setChecked(g.digits.IsDown(d));
  for (auto [box, state] :
       {std::pair{autoUpdateBox_, g.autoUpdateCandidates}, std::pair{markingBox_, g.marking.on}}) {
    const QSignalBlocker blocker(box);
    box->setChecked(state.checked);
    box->setEnabled(state.enabled);
  }
  markingColorGrid_->setForegroundIndex(g.marking.colorIndex);

  for (int d = 1; d <= 9; ++d) {
    DigitCounterBar* counter = digitCounterBars_[d - 1];
    const int placed = g.digitCounters[d - 1].placed;
    counter->setValue(placed);
    counter->setBarColor(g.digitCounters[d - 1].color);
    counter->setToolTip(
        QString::fromStdString(language_.LangText("msg_counter_placed")).arg(d).arg(placed));
  }

  const HistoryButtons& b = g.history.buttons;
  startBranchButton_->setEnabled(b.startBranch);
  acceptBranchButton_->setEnabled(b.acceptBranch);
  rejectBranchButton_->setEnabled(b.rejectBranch);
  firstStepButton_->setEnabled(b.first);
  previousStepButton_->setEnabled(b.previous);
  nextStepButton_->setEnabled(b.next);
  lastStepButton_->setEnabled(b.last);
  for (QToolButton* command : puzzleCommands_) command->setEnabled(g.boardEnabled);

  levelLabel_->setText(QString::fromStdString(g.levelCaption()));
  solvedBanner_->setVisible(g.solvedBannerVisible);
  ShowStatus();
  ShowTile();

  clockLabel_->ShowTime(g.clock);
  pauseButton_->setChecked(g.paused);
  ShowBoardOverlays();
  if (g.ClockTicking() != clockTimer_->isActive()) {
    if (g.ClockTicking()) {
      clockTimer_->start();
    } else {
      clockTimer_->stop();
    }
  }
}

void MainWindow::ShowStatus() {
  const std::string& text = game_->statusText;
  // A text longer than the bar ends in "…" rather than being cut off mid-word.
  const QString full = QString::fromStdString(text);
  const QString shown =
      statusText_->fontMetrics().elidedText(full, Qt::ElideRight, statusText_->width() - 4);
  statusText_->setText(shown);
  statusText_->setToolTip(shown == full ? QString() : full);
  QPalette palette = statusBar()->palette();
  palette.setColor(QPalette::Window, text.empty() ? QApplication::palette().color(QPalette::Button)
                                                  : kStatusHintColor);
  statusBar()->setPalette(palette);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && game_ && !TileOpening()) {
    game_->CloseTileOnActivation();
    ShowGame();
  }
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  game_->SaveOnClose();
  QMainWindow::closeEvent(event);
}

}  // namespace vexlo::ui
