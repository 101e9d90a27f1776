#include "ui/main_window/main_window.h"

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

#include "ui/board/board_view.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/appearance_dialog.h"
#include "ui/dialogs/copy_dialog.h"
#include "ui/dialogs/dialog_placement.h"
#include "ui/dialogs/new_puzzle_dialog.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/dialogs/saved_games_dialog.h"
#include "ui/hints/hint_window.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_choice.h"
#include "ui/platform/app_data_location.h"
#include "ui/platform/help_opener.h"
#include "ui/platform/picture_export.h"
#include "ui/platform/qsettings_store.h"
#include "ui/widgets/clock_label.h"
#include "ui/widgets/color_grid.h"
#include "ui/widgets/digit_counter_bar.h"
#include "ui/widgets/fit_text.h"
#include "ui/help/help_window.h"

namespace vexlo::ui {

namespace {

// Status bar colour while it shows a help text (RGB 255, 188, 121).
const QColor kStatusHintColor(255, 188, 121);

// The link label under the board shows the program's name in every language.
const QString kLinkLabelText = QStringLiteral("Vexlo");

}  // namespace

MainWindow::MainWindow(Prompt* prompt, std::string appDataRoot, QWidget* parent)
    : QMainWindow(parent), messagePrompt_(this) {
  setObjectName(QStringLiteral("Form1"));
  game_ = std::make_unique<Game>(prompt != nullptr ? *prompt : messagePrompt_,
                                 [this](std::string_view key) { return language_.LangText(key); });
  game_->SetSettingsStore(&settingsStore_);
  BuildWindow();
  // The clock's timer drives the game clock: every tick adds the interval.
  clockTimer_ = new QTimer(this);
  clockTimer_->setInterval(game_->clock().tickMs);
  connect(clockTimer_, &QTimer::timeout, this, [this] {
    // Time spent in a dialog (saving, printing, a message) is not time spent playing.
    if (!game_->ClockTicking() || QApplication::activeModalWidget() != nullptr) return;
    game_->TickClock();
    clockLabel_->ShowTime(game_->clock());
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
  appearanceDialog_ =
      std::make_unique<AppearanceDialog>(appearanceStore_, game_->boardColours(), language_);
  appearanceDialog_->setWindowModality(Qt::ApplicationModal);
  CentreOverOnShow(appearanceDialog_.get(), this);
  connect(appearanceDialog_.get(), &AppearanceDialog::mainBoardColoursChanged, this, [this] {
    game_->RepaintForMode();
    ShowGame();
  });
}

// Runs now and after every change of language.
void MainWindow::ApplyTexts() {
  ApplyLanguage(controlKeys_, language_.Table(), this);
  for (QAction* link : menuItems_.helpLinks) link->setVisible(true);
  linkLabel_->setText(kLinkLabelText);
  // Message boxes take their caption from the display name.
  QApplication::setApplicationDisplayName(QString::fromStdString(language_.LangText("app_title")));
  setWindowTitle(QApplication::applicationDisplayName());
  FitCaptionsAlike({pencilAndPaperButton_, partCandidatesButton_, allCandidatesButton_});
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{markingBox_, toolButtons_.clearMarking}) {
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

void MainWindow::OnCommand(std::initializer_list<QObject*> controls,
                           const std::function<void()>& handler) {
  for (QObject* control : controls) {
    if (auto* action = qobject_cast<QAction*>(control)) {
      connect(action, &QAction::triggered, this, handler);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      connect(button, &QAbstractButton::clicked, this, handler);
    } else {
      Q_ASSERT_X(false, "OnCommand", "a command is a menu item or a button");
    }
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
    OnCommand({toolButtons_.newGame[level], menuItems_.newGame[level]}, newGame);
  }
  OnCommand({toolButtons_.restart}, [this] {
    game_->Restart();
    ShowGame();
    if (game_->boardEnabled()) pencilAndPaperButton_->setFocus();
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
  OnCommand({toolButtons_.pencilAndPaper}, [this] {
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
          [this](bool checked) { game_->SetMarkingOn(checked); });
  connect(autoUpdateBox_, &QCheckBox::toggled, this,
          [this](bool checked) { game_->SetAutoUpdateCandidates(checked); });
  connect(markingColorGrid_, &ColorGrid::foregroundChosen, this,
          [this](int index) { game_->SetMarkingColor(index); });
  OnCommand({toolButtons_.clearMarking}, [this] {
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
  OnCommand({menuItems_.exit}, [this] { close(); });
  OnCommand({menuItems_.appearance}, [this] { appearanceDialog_->exec(); });
  OnCommand({menuItems_.about}, [this] {
    AboutDialog about(language_, this);
    CentreOverOnShow(&about, this);
    about.exec();
  });
  for (const auto& [control, key] : helpCommands_) {
    if (control == linkLabel_) continue;  // a label has no click: eventFilter opens it
    OnCommand({control}, [this, key = key] { OpenHelp(key); });
  }
  linkLabel_->installEventFilter(this);
  for (const auto& [entry, action] : languageActions_) {
    const Language language = entry;  // a structured binding cannot be captured everywhere
    connect(action, &QAction::triggered, this, [this, language] {
      SwitchLanguage(language_, qtTexts_, language);
      RememberLanguage(language);
    });
  }
}

void MainWindow::OpenHelp(std::string_view commandKey) {
  const std::optional<HelpTopic> topic = HelpTopicForCommand(commandKey);
  if (!topic) return;
  if (!help_) {
    help_ = std::make_unique<HelpOpener>(
        QString(), nullptr, [this](std::string_view key) { return language_.LangText(key); });
  }
  if (!helpWindow_) helpWindow_ = new HelpWindow(*help_, this);
  helpWindow_->ShowTopic(*topic, language_.Current());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == linkLabel_ && event->type() == QEvent::MouseButtonRelease) {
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
  boardView_->setEnabled(g.boardEnabled());
  boardView_->refresh();

  // Checking a radio button from the state must not run the mode switch again.
  QRadioButton* modeButton = g.mode() == OperationMode::PencilAndPaper  ? pencilAndPaperButton_
                             : g.mode() == OperationMode::AllCandidates ? allCandidatesButton_
                                                                        : partCandidatesButton_;
  for (QRadioButton* button :
       {pencilAndPaperButton_, partCandidatesButton_, allCandidatesButton_}) {
    const QSignalBlocker blocker(button);
    button->setChecked(button == modeButton);
  }
  for (int d = 1; d <= 9; ++d) digitButtons[d - 1]->setChecked(g.digits().IsDown(d));
  for (auto [box, state] : {std::pair{autoUpdateBox_, g.autoUpdateCandidates()},
                            std::pair{markingBox_, g.marking().on}}) {
    const QSignalBlocker blocker(box);
    box->setChecked(state.checked);
    box->setEnabled(state.enabled);
  }
  markingColorGrid_->setForegroundIndex(g.marking().colorIndex);

  for (int d = 1; d <= 9; ++d) {
    DigitCounterBar* counter = digitCounterBars_[d - 1];
    const int placed = g.digitCounters()[d - 1].placed;
    counter->setValue(placed);
    counter->setBarColor(g.digitCounters()[d - 1].color);
    counter->setToolTip(
        QString::fromStdString(language_.LangText("msg_counter_placed")).arg(d).arg(placed));
  }

  const HistoryButtons& b = g.history().buttons;
  const MainToolButtons& t = toolButtons_;
  t.startBranch->setEnabled(b.startBranch);
  t.acceptBranch->setEnabled(b.acceptBranch);
  t.rejectBranch->setEnabled(b.rejectBranch);
  t.firstStep->setEnabled(b.first);
  t.previousStep->setEnabled(b.previous);
  t.nextStep->setEnabled(b.next);
  t.lastStep->setEnabled(b.last);
  for (QToolButton* command : puzzleCommands_) command->setEnabled(g.boardEnabled());

  levelLabel_->setText(QString::fromStdString(g.levelCaption()));
  solvedBanner_->setVisible(g.solvedBannerVisible());
  ShowStatus();
  ShowTile();

  clockLabel_->ShowTime(g.clock());
  pauseButton_->setChecked(g.paused());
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
  const std::string& text = game_->statusText();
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
