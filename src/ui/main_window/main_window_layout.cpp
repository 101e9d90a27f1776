// The controls of the main window and where they stand. Positions are those of a client
// area of 593 x 540 pixels, the window's smallest size; Qt scales them on high-density
// screens. A larger window gives the board panel the room: board, labels, digits and
// candidates grow with it, while the right-hand column keeps its size.
#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "ui/board/board_view.h"
#include "ui/dialogs/statistics_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/help_opener.h"
#include "ui/widgets/clock_label.h"
#include "ui/widgets/color_grid.h"
#include "ui/widgets/digit_counter_bar.h"
#include "ui/widgets/tool_icons.h"

namespace vexlo::ui {

namespace {

constexpr int kClientWidth = 593;
constexpr int kTopBarHeight = 29;
constexpr int kBottomBarHeight = 26;
constexpr int kStatusBarHeight = 19;
constexpr int kClientHeight = 540;
// 540 - 29 - 26 - 19 = 466 pixels between the two tool bars and above the status bar.
constexpr int kClientAreaHeight =
    kClientHeight - kTopBarHeight - kBottomBarHeight - kStatusBarHeight;
// The board panel inside the area between the tool bars, and the board inside the panel.
constexpr int kPanelLeft = 6;
// Window position 31 shifted up by the top bar: 31 - 29 = 2.
constexpr int kPanelTop = 31 - kTopBarHeight;
constexpr int kPanelWidth = 466;
constexpr int kPanelHeight = 462;
// 466 - 2 - 462 = 2 pixels below the panel at the smallest size; LayOutClient keeps this margin
// when it scales.
constexpr int kPanelBottomMargin = kClientAreaHeight - kPanelTop - kPanelHeight;
constexpr int kBoardLeft = 25;
constexpr int kBoardTop = 20;
// 474 - 6 - 466 = 2 pixels between the panel's right edge and the right-hand column at x 474.
constexpr int kColumnGap = 474 - kPanelLeft - kPanelWidth;
// Extra window width from which the level flags show their names.
constexpr int kFlagNamesRoom = 420;
// The widget between the tool bars starts below the top bar: positions shift up by its height.
constexpr int kTop = kTopBarHeight;

using Items = MainMenuItems;
using Tools = MainToolButtons;

// FillMenu reads these tables: a caption of "-" makes a separator, and an item member, where
// given, receives the created action in menuItems_.
constexpr MenuEntry kFileMenu[] = {
    {"mnSaveCurrentBoard", "&Save Current Board", &Items::saveBoard},
    {"mnDisplayYourGameList1", "Display Your Game List", &Items::gameListInFile},
    {"mnPrintableBoard", "Printable Board", &Items::printableBoard},
    {"mnImportSudoku", "&Import or Create Sudoku", &Items::importOrCreate},
    {"N5", "-"},
    {"mnContinue", "Continue Your Last Game", &Items::continueLastGame},
    {"N18", "-"},
    {"mnExit", "&Exit", &Items::exit},
};

// The New Game menu starts with one item per level (kLevelItems), then these.
constexpr std::array<const char*, 5> kLevelItems = {"mnVeryEasy", "mnGentle", "mnModerate",
                                                    "mnTough", "mnDiabolical"};
// Same order as kLevelItems; CreateMenus pairs them by the level index 0..4.
constexpr std::array<const char*, 5> kLevelCaptions = {"Very Easy", "Gentle", "Moderate", "Tough",
                                                       "Diabolical"};
// Appended by FillMenu after the five level items.
constexpr MenuEntry kNewGameMenuEnd[] = {
    {"N1", "-"},
    {"mnDisplayYourGameList2", "Display Your Game List", &Items::gameListInNewGame},
};

// Filled into the Tools menu, in this order, by CreateMenus.
constexpr MenuEntry kToolsMenu[] = {
    {"mnAppearance", "Appearance", &Items::appearance},
    {"N2", "-"},
    {"savet", "Save Replay", &Items::saveReplay},
    {"mnLoadReplay", "Load Replay", &Items::loadReplay},
    {"N3", "-"},
    {"mnCopyPuzzleToClipboard", "Copy Puzzle To Clipboard", &Items::copyPuzzle},
    {"N20", "-"},
    {"mnpause", "&Pause", &Items::pause},
    {"mnstatistics", "Statistics", &Items::statistics},
};

// We have no web site and no update service: those entries stay hidden. The four link
// entries mnC1..mnC4 show once a language table is applied and open our help pages.
constexpr MenuEntry kHelpMenu[] = {
    {"mnContent", "Contents"},
    {"N15", "-"},
    {"mnCheckNewVersion", "Check New Version", nullptr, Shown::Never},
    {"mnAutoCheckNewVersion", "Auto Check New Version", nullptr, Shown::Never},
    {"N9", "-", nullptr, Shown::Never},
    {"mnE1", "", nullptr, Shown::Never},
    {"mnE2", "Solving sudoku strategies", nullptr, Shown::Never},
    {"mnE3", "Printable Sudoku Puzzles", nullptr, Shown::Never},
    {"mnE4", "Online Sudoku", nullptr, Shown::Never},
    {"mnC1", "", nullptr, Shown::WithTexts},
    {"mnC2", "", nullptr, Shown::WithTexts},
    {"mnC3", "", nullptr, Shown::WithTexts},
    {"mnC4", "", nullptr, Shown::WithTexts},
    {"mnJ1", "", nullptr, Shown::Never},
    {"N4", "-"},
    {"mnAbout", "&About Vexlo", &Items::about},
};

// The developer page that this menu toggled is not part of the program.
constexpr MenuEntry kDeveloperMenu[] = {{"mnN11", "pgc1.Visible"}};

// FillToolBar turns an entry with no icon into a separator; an entry with an icon and a button
// member also stores its button in toolButtons_.
constexpr ToolEntry kFileTools[] = {
    {"btDisplayYourGameList", "view-list-details", &Tools::gameList},
    {"btsave", "document-save", &Tools::save},
    {"btprintableBoard", "document-print", &Tools::printableBoard},
    {"btimport", "document-import", &Tools::importOrCreate},
    {"ToolButton3", nullptr},
};

// The level flags follow the file tools, in ski-slope colours from green for beginners to
// black for experts.
constexpr std::array<const char*, 5> kLevelFlags = {"btCreateVeryEasy", "btCreateGentle",
                                                    "btCreateModerate", "btCreateTough",
                                                    "btCreateDiabolical"};
// Same order as kLevelFlags; CreateToolBars pairs them by level.
constexpr std::array<const char*, 5> kLevelFlagIcons = {"flag-green", "flag-blue", "flag-yellow",
                                                        "flag-red", "flag-black"};

// Added to the top bar after the clock, beginning with a separator.
constexpr ToolEntry kGameTools[] = {
    {"ToolButton13", nullptr},
    {"btRestart", "view-refresh", &Tools::restart},
    {"btsolve", "games-solve", &Tools::solve},
    {"btcopy", "edit-copy", &Tools::copy},
    {"btsavepic", "insert-image", &Tools::savePicture},
};

// Added to the bottom bar after the Auto Update Candidates box; the last entry is a button, not a
// separator, because it has an icon.
constexpr ToolEntry kPlayTools[] = {
    {"ToolButton15", nullptr},
    {"btcheck", "edit-find", &Tools::check},
    {"btShowhint", "games-hint", &Tools::showHint},
    {"ToolButton17", nullptr},
    {"btStartBranch", "vcs-branch", &Tools::startBranch},
    {"btAccept", "vcs-merge", &Tools::acceptBranch},
    {"btRejectBranch", "vcs-branch-delete", &Tools::rejectBranch},
    {"ToolButton18", nullptr},
    {"btfirst", "go-first", &Tools::firstStep},
    {"btback", "go-previous", &Tools::previousStep},
    {"btnext", "go-next", &Tools::nextStep},
    {"btlast", "go-last", &Tools::lastStep},
    {"ToolButton1", "draw-freehand", &Tools::pencilAndPaper},
};

// Glass-like toggle buttons for the nine digits: a light sheen, blue while down.
const char* const kDigitButtonStyle = R"(
QToolButton {
  border: 1px solid #8596ad; border-radius: 4px; color: #17324d; font-weight: bold;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.48 #e6ebf2,
                              stop:0.52 #d6deea, stop:1 #f0f3f7);
}
QToolButton:hover { border-color: #2f7fc1; }
QToolButton:checked {
  color: #ffffff; border-color: #1d5f9c;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a9d4fb, stop:0.48 #5ba6ea,
                              stop:0.52 #3b8fdc, stop:1 #7cbcf4);
}
)";

// A label centred within a fixed rectangle and owned by its parent widget.
QLabel* FixedLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

QMenu* MainWindow::AddMenu(const char* key, const QString& caption) {
  // Registers the new menu under its key and uses the pointer that controlKeys_.Add returns.
  QMenu* menu = controlKeys_.Add(menuBar()->addMenu(caption), key);
  // Gives the menu's action the same object name as the menu itself.
  menu->menuAction()->setObjectName(menu->objectName());  // as tests and debuggers name it
  return menu;
}

QAction* MainWindow::AddMenuItem(QMenu* menu, const char* key, const QString& caption) {
  // Registers the item under its key and records it as a help command when its key has a help
  // topic.
  QAction* action = controlKeys_.Add(menu->addAction(caption), key);
  NoteHelpCommand(action, key);
  return action;
}

QAction* MainWindow::AddMenuSeparator(QMenu* menu, const char* key) {
  QAction* action = controlKeys_.Add(menu->addSeparator(), key);
  // Separators carry "-" as their text, as the separators in the tables do.
  action->setText(QStringLiteral("-"));
  return action;
}

void MainWindow::NoteHelpCommand(QObject* control, const char* key) {
  // Only keys that have a help topic are kept, each as a pair of control and key.
  if (HelpTopicForCommand(key)) helpCommands_.push_back({control, key});
}

void MainWindow::FillMenu(QMenu* menu, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) {
    // The caption decides the kind: exactly "-" gives a separator; any other caption, empty ones
    // included, gives an item decoded as UTF-8.
    QAction* action = QString::fromLatin1(entry.caption) == QLatin1String("-")
                          ? AddMenuSeparator(menu, entry.key)
                          : AddMenuItem(menu, entry.key, QString::fromUtf8(entry.caption));
    // The pointer to member picks which field of menuItems_ holds this action; entries without one
    // are reachable only through controlKeys_.
    if (entry.item != nullptr) menuItems_.*entry.item = action;
    // Only Shown::Always entries start visible; WithTexts entries start hidden and are collected
    // in helpLinks, while Never entries stay hidden.
    action->setVisible(entry.shown == Shown::Always);
    if (entry.shown == Shown::WithTexts) menuItems_.helpLinks.push_back(action);
  }
}

// The menu bar shows the menus in the order they are added here: File, New Game, Tools, Language,
// Help, then the hidden developer menu.
void MainWindow::CreateMenus() {
  FillMenu(AddMenu("mnFile", QStringLiteral("&File")), kFileMenu);
  QMenu* newGame = AddMenu("mnNewGame", QStringLiteral("&New Game"));
  for (int level = 0; level < 5; ++level) {
    // menuItems_.newGame is indexed by level 0..4, matching the tool bar's flags in
    // toolButtons_.newGame.
    menuItems_.newGame[level] =
        AddMenuItem(newGame, kLevelItems[level], QString::fromLatin1(kLevelCaptions[level]));
  }
  FillMenu(newGame, kNewGameMenuEnd);
  FillMenu(AddMenu("mnTools", QStringLiteral("&Tools")), kToolsMenu);

  languageMenu_ = AddMenu("mnLanguage", QStringLiteral("&Language"));
  // A QActionGroup is exclusive by default, so checking one language unchecks the others.
  auto* group = new QActionGroup(this);
  // Each language is offered under its own name.
  const std::tuple<Language, const char*, QString> languages[] = {
      {Language::Chinese, "mnLangChinese", QStringLiteral("中文")},
      {Language::English, "mnLangEnglish", QStringLiteral("English")},
      {Language::Japanese, "mnLangJapanese", QStringLiteral("日本語")}};
  for (int i = 0; i < 3; ++i) {
    const auto& [language, key, caption] = languages[i];
    QAction* action = AddMenuItem(languageMenu_, key, caption);
    action->setCheckable(true);
    group->addAction(action);
    // Pairs each Language with its action, in the order of the table above.
    languageActions_[i] = {language, action};
  }

  FillMenu(AddMenu("mnHelp", QStringLiteral("&Help")), kHelpMenu);
  QMenu* developer = AddMenu("mnCreatetxt", QStringLiteral("Create txt"));
  FillMenu(developer, kDeveloperMenu);
  // The developer menu and its items exist but the menu bar never shows its title.
  developer->menuAction()->setVisible(false);
}

// Icon-only, auto-raised button parented to the bar and appended at its end, registered under its
// key.
QToolButton* MainWindow::AddToolButton(QToolBar* bar, const char* key, const char* icon) {
  auto* button = controlKeys_.Add(new QToolButton(bar), key);
  button->setIcon(ToolIcon(QString::fromLatin1(icon)));
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->addWidget(button);
  return button;
}

void MainWindow::AddToolSeparator(QToolBar* bar, const char* key) {
  controlKeys_.Add(bar->addSeparator(), key);
}

// Entries are appended in table order, so a table's order is the bar's order.
void MainWindow::FillToolBar(QToolBar* bar, std::span<const ToolEntry> entries) {
  for (const ToolEntry& entry : entries) {
    if (entry.icon == nullptr) {
      AddToolSeparator(bar, entry.key);
    } else {
      QToolButton* button = AddToolButton(bar, entry.key, entry.icon);
      if (entry.button != nullptr) toolButtons_.*entry.button = button;
    }
  }
}

void MainWindow::CreateToolBars() {
  // Each bar is fixed in place and height, with 16 x 16 icons and no context menu on right-click.
  auto makeBar = [this](const char* name, int height, Qt::ToolBarArea area) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setFixedHeight(height);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(area, bar);
    return bar;
  };

  // Top bar, left to right: file tools, the five level flags, a separator, the clock, the game
  // tools and the level label.
  QToolBar* top = makeBar("topToolBar", kTopBarHeight, Qt::TopToolBarArea);
  FillToolBar(top, kFileTools);
  for (int level = 0; level < 5; ++level) {
    // toolButtons_.newGame[level] uses the same level index as the menu items; ShowLevelFlagNames
    // later sets their texts.
    toolButtons_.newGame[level] = AddToolButton(top, kLevelFlags[level], kLevelFlagIcons[level]);
  }
  AddToolSeparator(top, "ToolButton10");
  clockLabel_ = controlKeys_.Add(new ClockLabel(top), "clockLabel");
  // Fixed at 77 x 22 so the clock keeps its width as its text changes.
  clockLabel_->setFixedSize(77, 22);
  top->addWidget(clockLabel_);
  // A tool bar paints its widgets in button colours; the clock keeps its own black and green.
  clockLabel_->setBackgroundRole(QPalette::Window);
  clockLabel_->setForegroundRole(QPalette::WindowText);
  FillToolBar(top, kGameTools);
  levelLabel_ = controlKeys_.Add(new QLabel(top), "levelLabel");
  // Fixed at 158 x 22, left-aligned and vertically centred.
  levelLabel_->setFixedSize(158, 22);
  levelLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  top->addWidget(levelLabel_);

  addToolBarBreak(Qt::BottomToolBarArea);
  QToolBar* bottom = makeBar("bottomToolBar", kBottomBarHeight, Qt::BottomToolBarArea);
  // The bottom bar starts with this box, then the play tools.
  autoUpdateBox_ = new QCheckBox(QStringLiteral("Auto Update Candidates"), bottom);
  autoUpdateBox_->setObjectName(QStringLiteral("autoUpdateCandidatesBox"));
  controlKeys_.Add(autoUpdateBox_, "cbautoupdate");
  bottom->addWidget(autoUpdateBox_);
  FillToolBar(bottom, kPlayTools);
  // The top bar is full at the window's smallest width; the pause button ends the lower one.
  AddToolSeparator(bottom, "ToolButton19");
  pauseButton_ = AddToolButton(bottom, "btpause", "media-playback-pause");
  // Checkable, so the button flips between up and down on each click.
  pauseButton_->setCheckable(true);
  toolButtons_.pause = pauseButton_;
  solvedBanner_ = controlKeys_.Add(new QLabel(bottom), "solvedBanner");
  // Hidden from the start.
  solvedBanner_->setVisible(false);
  bottom->addWidget(solvedBanner_);

  const MainToolButtons& t = toolButtons_;
  // Collects the hint, check, solve and restart buttons; the solve button and the others must
  // already exist, which is why this comes last.
  puzzleCommands_ = {t.showHint, t.check, t.solve, t.restart};
}

void MainWindow::CreateBoardPanel(QWidget* client) {
  auto* panel = new QFrame(client);
  panel->setObjectName(QStringLiteral("boardPanel"));
  boardPanel_ = panel;
  // Same place as kPanelLeft, kPanelTop, kPanelWidth and kPanelHeight: 6, 2, 466 x 462;
  // LayOutClient resizes it later.
  panel->setGeometry(6, 31 - kTop, 466, 462);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);

  boardView_ = controlKeys_.Add(new BoardView(game_->board(), panel), "boardView");
  // At kBoardLeft, kBoardTop within the panel.
  boardView_->move(25, 20);

  // Row letters left of the board and column digits above it, centred on the cells.
  constexpr int kHalfCell = GameBoard::kCellSize / 2;
  // Row i gets letter 'A' + i - 1, so row 1 is A and row 9 is I; each 16-pixel-high label starts 8
  // pixels above its row's centre, and each 16-pixel-wide column label 8 pixels left of its
  // column's centre.
  for (int i = 1; i <= 9; ++i) {
    const int rowCentre = 20 + GameBoard::CellTop(i) + kHalfCell;
    rowLabels_[i - 1] =
        FixedLabel(panel, QString(QChar(u'A' + i - 1)), QRect(4, rowCentre - 8, 18, 16));
    const int colCentre = 25 + GameBoard::CellLeft(i) + kHalfCell;
    colLabels_[i - 1] = FixedLabel(panel, QString::number(i), QRect(colCentre - 8, 3, 16, 16));
  }

  // The link label under the board.
  auto* link = controlKeys_.Add(new QLabel(panel), "lbl1");
  linkLabel_ = link;
  NoteHelpCommand(link, "lbl1");
  // Two pixels below the board, as wide as the board and 16 pixels high.
  link->setGeometry(25, 20 + GameBoard::kBoardSize + 2, GameBoard::kBoardSize, 16);
  link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  link->setCursor(Qt::PointingHandCursor);
  link->setStyleSheet(QStringLiteral("QLabel { color: #0b5cad; text-decoration: underline; }"));
}

void MainWindow::CreateRightColumn(QWidget* client) {
  // A plain panel holds the right-hand column; positions below are the window's, shifted.
  constexpr int kColumnLeft = 474;
  auto* column = new QWidget(client);
  column->setObjectName(QStringLiteral("rightColumn"));
  rightColumn_ = column;
  // 593 - 474 = 119 pixels wide, as tall as the client.
  column->setGeometry(kColumnLeft, 0, kClientWidth - kColumnLeft, client->height());
  // Converts window coordinates to column coordinates, e.g. at(480, 40) gives (6, 11).
  auto at = [](int left, int top) { return QPoint(left - kColumnLeft, top - kTop); };

  auto* modes = controlKeys_.Add(new QGroupBox(QStringLiteral("Operation Mode"), column),
                                 "grpshowcandidates");
  // At (6, 11) in the column, 107 x 168.
  modes->setGeometry(QRect(at(480, 40), QSize(107, 168)));
  // Each radio button is 102 x 18 at x 4 inside the group and is registered under its key.
  auto radio = [this, modes](const char* name, const char* key, const char* caption, int top) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), modes);
    button->setObjectName(QString::fromLatin1(name));
    controlKeys_.Add(button, key);
    button->setGeometry(4, top, 102, 18);
    return button;
  };
  // Clear of the frame's top line, which the title's height puts at about 17 pixels.
  pencilAndPaperButton_ = radio("pencilAndPaperButton", "rb_none", "Pencil and Paper", 20);
  allCandidatesButton_ = radio("allCandidatesButton", "rb_all", "All Candidates", 37);
  partCandidatesButton_ = radio("partCandidatesButton", "rb_one", "Part Candidates", 54);
  // Radio buttons with the same parent exclude each other, so Pencil and Paper is the only one
  // checked at first.
  pencilAndPaperButton_->setChecked(true);

  constexpr int kDigitLeft[] = {5, 38, 71};
  constexpr int kDigitTop[] = {75, 104, 133};
  // Three columns by three rows: d = 5 gives index 4, column 4 % 3 = 1 at x 38 and row 4 / 3 = 1
  // at y 104.
  for (int d = 1; d <= 9; ++d) {
    auto* button = new QToolButton(modes);
    button->setObjectName(QStringLiteral("digitButton%1").arg(d));
    controlKeys_.Add(button, "disnote" + std::to_string(d));
    button->setText(QString::number(d));
    button->setCheckable(true);
    button->setGeometry(kDigitLeft[(d - 1) % 3], kDigitTop[(d - 1) / 3], 29, 28);
    // Without focus, a click on a digit button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(kDigitButtonStyle));
    // DigitButtonIndex searches this array to map a button back to its digit.
    digitButtons[d - 1] = button;
  }

  auto* marking =
      controlKeys_.Add(new QGroupBox(QStringLiteral("Color Panel"), column), "grpColorPanel");
  // at(480, 219) gives (6, 190); the group is 107 x 173.
  marking->setGeometry(QRect(at(480, 219), QSize(107, 173)));
  markingBox_ = new QCheckBox(QStringLiteral("Marking"), marking);
  markingBox_->setObjectName(QStringLiteral("markingBox"));
  controlKeys_.Add(markingBox_, "chkcolor");
  markingBox_->setGeometry(6, 20, 99, 18);
  markingColorGrid_ = controlKeys_.Add(new ColorGrid(marking), "colorgrid1");
  markingColorGrid_->move(5, 40);
  auto* clear = controlKeys_.Add(new QToolButton(marking), "bt_clearcolor");
  // Stored as toolButtons_.clearMarking, although it sits in the column and not on a tool bar.
  toolButtons_.clearMarking = clear;
  clear->setText(QStringLiteral("Clear Marking"));
  clear->setGeometry(5, 143, 97, 24);

  // The "?" buttons sit on the frames of the two groups, after their titles.
  for (auto [key, top] : {std::pair{"bthelp1", 37}, std::pair{"bthelp2", 217}}) {
    // Parented to the column, not to the groups, and raised so that it paints over the group
    // frames.
    auto* help = controlKeys_.Add(new QToolButton(column), key);
    NoteHelpCommand(help, key);
    help->setText(QStringLiteral("?"));
    // At the frame's right end, clear of the longest title.
    help->setGeometry(QRect(at(571, top), QSize(16, 16)));
    help->setAutoRaise(true);
    help->raise();
  }

  // The digit counters, counter 1 leftmost, alternately 12 and 13 pixels apart.
  for (int d = 1, left = 481; d <= 9; ++d) {
    // Window x positions run 481, 493, 506, 518, 531, 543, 556, 568 and 581; counter 1 lands at
    // column position (7, 403).
    auto* counter = new DigitCounterBar(d, column);
    counter->setObjectName(QStringLiteral("digitCounter%1").arg(d));
    counter->move(at(left, 432));
    digitCounterBars_[d - 1] = counter;
    // Odd digits step 12 and even digits step 13.
    left += d % 2 == 1 ? 12 : 13;
  }
}

void MainWindow::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  // Fixed at 19 pixels with no size grip; the single text label gets stretch 1 and so fills the
  // bar.
  bar->setFixedHeight(kStatusBarHeight);
  bar->setSizeGripEnabled(false);
  bar->setAutoFillBackground(true);
  statusText_ = new QLabel(bar);
  statusText_->setObjectName(QStringLiteral("statusText"));
  bar->addWidget(statusText_, 1);
}

// Menus and tool bars come first, then the client and its contents, then the status bar; the
// client's events go to this window's eventFilter.
void MainWindow::BuildWindow() {
  CreateMenus();
  CreateToolBars();
  auto* client = new QWidget(this);  // no texts of its own
  client->setObjectName(QStringLiteral("clientArea"));
  client_ = client;
  // 593 x 466, the size the fixed positions above assume.
  client->setMinimumSize(kClientWidth, kClientAreaHeight);
  client->resize(kClientWidth, kClientAreaHeight);
  setCentralWidget(client);
  CreateBoardPanel(client);
  CreateRightColumn(client);
  CreateStatusBar();
  client->installEventFilter(this);
}

// columnWidth = 593 - 6 - 466 - 2 = 119; the panel scales by the smaller of its width and height
// ratios and never below 1, e.g. a client of 1059 x 928 gives (1059 - 127) / 466 = 2.0 and (928 -
// 4) / 462 = 2.0, so scale 2.
void MainWindow::LayOutClient() {
  // The scale that fits the board panel into the room left of the right-hand column.
  const int columnWidth = kClientWidth - kPanelLeft - kPanelWidth - kColumnGap;
  const double scale =
      std::max(1.0, std::min((client_->width() - kPanelLeft - kColumnGap - columnWidth) /
                                 static_cast<double>(kPanelWidth),
                             (client_->height() - kPanelTop - kPanelBottomMargin) /
                                 static_cast<double>(kPanelHeight)));
  // Rounds to the nearest pixel; scaledRect scales position and size alike.
  auto scaled = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  auto scaledRect = [&scaled](const QRect& r) {
    return QRect(scaled(r.left()), scaled(r.top()), scaled(r.width()), scaled(r.height()));
  };
  // The panel's left and top stay fixed; only its size grows.
  boardPanel_->setGeometry(kPanelLeft, kPanelTop, scaled(kPanelWidth), scaled(kPanelHeight));
  const int boardSide = scaled(GameBoard::kBoardSize);
  boardView_->setGeometry(scaled(kBoardLeft), scaled(kBoardTop), boardSide, boardSide);
  QFont labelFont = font();
  // Label fonts grow with the scale; at scale 1 the labels get a default QFont instead.
  if (scale > 1.0) labelFont.setPointSizeF(labelFont.pointSizeF() * scale);
  constexpr int kHalfCell = GameBoard::kCellSize / 2;
  for (int i = 1; i <= 9; ++i) {
    const int rowCentre = kBoardTop + GameBoard::CellTop(i) + kHalfCell;
    rowLabels_[i - 1]->setGeometry(scaledRect(QRect(4, rowCentre - 8, 18, 16)));
    const int colCentre = kBoardLeft + GameBoard::CellLeft(i) + kHalfCell;
    colLabels_[i - 1]->setGeometry(scaledRect(QRect(colCentre - 8, 3, 16, 16)));
    for (QLabel* label : {rowLabels_[i - 1], colLabels_[i - 1]}) {
      label->setFont(scale > 1.0 ? labelFont : QFont());
    }
  }
  // The gap of 2 and the height of 16 are not scaled.
  linkLabel_->setGeometry(scaled(kBoardLeft), scaled(kBoardTop) + boardSide + 2, boardSide, 16);
  // The column moves right by the panel's growth but keeps its 119-pixel width.
  rightColumn_->setGeometry(kPanelLeft + scaled(kPanelWidth) + kColumnGap, 0, columnWidth,
                            client_->height());
  // Runs on every layout, so the flags' style follows each change of window width.
  ShowLevelFlagNames();
}

void MainWindow::ShowLevelFlagNames() {
  // Beside their icons the flags name their levels once the tool bar has room for it.
  const bool room = width() >= kClientWidth + kFlagNamesRoom;
  for (int level = 0; level < 5; ++level) {
    QToolButton* flag = toolButtons_.newGame[level];
    // The text is set in the current language on every call, even while only the icon shows.
    flag->setText(LevelName(language_, level));
    flag->setToolButtonStyle(room ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
  }
}

}  // namespace vexlo::ui
