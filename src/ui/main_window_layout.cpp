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

#include "ui/board_view.h"
#include "ui/clock_label.h"
#include "ui/color_grid.h"
#include "ui/digit_counter_bar.h"
#include "ui/main_window.h"
#include "ui/statistics_dialog.h"
#include "ui/tool_icons.h"

namespace vexlo::ui {

namespace {

// The client area's width at the window's smallest size, used as the client's minimum width and to
// size the right-hand column.
constexpr int kClientWidth = 593;
constexpr int kTopBarHeight = 29;
constexpr int kBottomBarHeight = 26;
constexpr int kStatusBarHeight = 19;
constexpr int kClientHeight = 540;
// The height left for the widget between the tool bars and the status bar: 540 - 29 - 26 - 19 =
// 466.
constexpr int kClientAreaHeight =
    kClientHeight - kTopBarHeight - kBottomBarHeight - kStatusBarHeight;
// The board panel inside the area between the tool bars, and the board inside the panel.
constexpr int kPanelLeft = 6;
// The panel's top of 31 in window coordinates, moved into the client widget below the top bar: 31
// - 29 = 2.
constexpr int kPanelTop = 31 - kTopBarHeight;
constexpr int kPanelWidth = 466;
constexpr int kPanelHeight = 462;
// The space kept under the panel when it is scaled: 466 - 2 - 462 = 2.
constexpr int kPanelBottomMargin = kClientAreaHeight - kPanelTop - kPanelHeight;
constexpr int kBoardLeft = 25;
constexpr int kBoardTop = 20;
// The gap between the panel's right edge and the right-hand column, which starts at 474: 474 - 6 -
// 466 = 2.
constexpr int kColumnGap = 474 - kPanelLeft - kPanelWidth;
// Extra window width from which the level flags show their names.
constexpr int kFlagNamesRoom = 420;
// Indexed by level, 0 to 4, in ShowLevelFlagNames. Each name must match a tool-button name in
// kFileTools, or that flag is skipped.
constexpr const char* kNewGameButtonNames[] = {"btCreateVeryEasy", "btCreateGentle",
                                               "btCreateModerate", "btCreateTough",
                                               "btCreateDiabolical"};
// The widget between the tool bars starts below the top bar: positions shift up by its height.
constexpr int kTop = kTopBarHeight;

// One menu row. The name becomes the action's object name, by which other code finds it. A caption
// of "-" makes a separator, and visible false hides the entry from the start.
struct MenuEntry {
  const char* name;
  const char* caption;  // "-" for a separator
  bool visible = true;
};

// One tool-bar item. A null icon makes a separator carrying the name; any other icon makes a
// button.
struct ToolEntry {
  const char* name;
  const char* icon;  // nullptr for a separator
};

// Entries appear in this order. Other code finds them by name, for example
// OnMenu("mnPrintableBoard") in the dialog wiring.
constexpr MenuEntry kFileMenu[] = {
    {"mnSaveCurrentBoard", "&Save Current Board"},
    {"mnDisplayYourGameList1", "Display Your Game List"},
    {"mnPrintableBoard", "Printable Board"},
    {"mnImportSudoku", "&Import or Create Sudoku"},
    {"N5", "-"},
    {"mnContinue", "Continue Your Last Game"},
    {"N18", "-"},
    {"mnExit", "&Exit"},
};

constexpr MenuEntry kNewGameMenu[] = {
    {"mnVeryEasy", "Very Easy"},
    {"mnGentle", "Gentle"},
    {"mnModerate", "Moderate"},
    {"mnTough", "Tough"},
    {"mnDiabolical", "Diabolical"},
    {"N1", "-"},
    {"mnDisplayYourGameList2", "Display Your Game List"},
};

constexpr MenuEntry kToolsMenu[] = {
    {"mnAppearance", "Appearance"},
    {"N2", "-"},
    {"savet", "Save Replay"},
    {"mnLoadReplay", "Load Replay"},
    {"N3", "-"},
    {"mnCopyPuzzleToClipboard", "Copy Puzzle To Clipboard"},
    {"N20", "-"},
    {"mnpause", "&Pause"},
    {"mnstatistics", "Statistics"},
};

// We have no web site and no update service: those entries stay hidden. The four link
// entries mnC1..mnC4 show once a language table is applied and open our help pages.
constexpr MenuEntry kHelpMenu[] = {
    {"mnContent", "Contents"},
    {"N15", "-"},
    {"mnCheckNewVersion", "Check New Version", false},
    {"mnAutoCheckNewVersion", "Auto Check New Version", false},
    {"N9", "-", false},
    {"mnE1", "", false},
    {"mnE2", "Solving sudoku strategies", false},
    {"mnE3", "Printable Sudoku Puzzles", false},
    {"mnE4", "Online Sudoku", false},
    {"mnC1", "", false},
    {"mnC2", "", false},
    {"mnC3", "", false},
    {"mnC4", "", false},
    {"mnJ1", "", false},
    {"N4", "-"},
    {"mnAbout", "&About Vexlo"},
};

// The developer page that this menu toggled is not part of the program.
constexpr MenuEntry kDeveloperMenu[] = {{"mnN11", "pgc1.Visible"}};

// The btCreate* names here must stay in step with kNewGameButtonNames.
constexpr ToolEntry kFileTools[] = {
    {"btDisplayYourGameList", "view-list-details"},
    {"btsave", "document-save"},
    {"btprintableBoard", "document-print"},
    {"btimport", "document-import"},
    {"ToolButton3", nullptr},
    // Ski-slope colours, from green for beginners to black for experts.
    {"btCreateVeryEasy", "flag-green"},
    {"btCreateGentle", "flag-blue"},
    {"btCreateModerate", "flag-yellow"},
    {"btCreateTough", "flag-red"},
    {"btCreateDiabolical", "flag-black"},
    {"ToolButton10", nullptr},
};

constexpr ToolEntry kGameTools[] = {
    {"ToolButton13", nullptr}, {"btRestart", "view-refresh"}, {"btsolve", "games-solve"},
    {"btcopy", "edit-copy"},   {"btsavepic", "insert-image"},
};

// Whether an entry is a separator depends only on its icon: ToolButton1 has an icon and so becomes
// a button.
constexpr ToolEntry kPlayTools[] = {
    {"ToolButton15", nullptr},
    {"btcheck", "edit-find"},
    {"btShowhint", "games-hint"},
    {"ToolButton17", nullptr},
    {"btStartBranch", "vcs-branch"},
    {"btAccept", "vcs-merge"},
    {"btRejectBranch", "vcs-branch-delete"},
    {"ToolButton18", nullptr},
    {"btfirst", "go-first"},
    {"btback", "go-previous"},
    {"btnext", "go-next"},
    {"btlast", "go-last"},
    {"ToolButton1", "draw-freehand"},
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

// Makes a centred label at a fixed geometry in its parent's coordinates. LayOutClient sets the
// geometry again whenever the client is laid out.
QLabel* FixedLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

// Gives the name to both the menu and the action that shows it in the menu bar. The developer menu
// is hidden through that action.
QMenu* MainWindow::AddMenu(const char* name, const QString& caption) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* MainWindow::AddMenuItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The separator also gets the "-" caption, the same mark the menu tables use for separators.
QAction* MainWindow::AddMenuSeparator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(QString::fromLatin1(name));
  action->setText(QStringLiteral("-"));
  return action;
}

void MainWindow::CreateMenus() {
  // Generic over the entries' type, so one lambda fills tables of different lengths. A caption
  // equal to "-" makes a separator; any other caption is decoded as UTF-8.
  auto fill = [this](QMenu* menu, const auto& entries) {
    for (const MenuEntry& entry : entries) {
      QAction* action = QString::fromLatin1(entry.caption) == QLatin1String("-")
                            ? AddMenuSeparator(menu, entry.name)
                            : AddMenuItem(menu, entry.name, QString::fromUtf8(entry.caption));
      action->setVisible(entry.visible);
    }
  };
  fill(AddMenu("mnFile", QStringLiteral("&File")), kFileMenu);
  fill(AddMenu("mnNewGame", QStringLiteral("&New Game")), kNewGameMenu);
  fill(AddMenu("mnTools", QStringLiteral("&Tools")), kToolsMenu);

  languageMenu_ = AddMenu("mnLanguage", QStringLiteral("&Language"));
  // A QActionGroup is exclusive by default, so checking one language unchecks the others.
  auto* group = new QActionGroup(this);
  // Each language is offered under its own name.
  const std::tuple<Language, const char*, QString> languages[] = {
      {Language::Chinese, "mnLangChinese", QStringLiteral("中文")},
      {Language::English, "mnLangEnglish", QStringLiteral("English")},
      {Language::Japanese, "mnLangJapanese", QStringLiteral("日本語")}};
  // The count of 3 matches the three entries of languages; each pair stored in languageActions_
  // ties a language to its checkable action.
  for (int i = 0; i < 3; ++i) {
    const auto& [language, name, caption] = languages[i];
    QAction* action = AddMenuItem(languageMenu_, name, caption);
    action->setCheckable(true);
    group->addAction(action);
    languageActions_[i] = {language, action};
  }

  fill(AddMenu("mnHelp", QStringLiteral("&Help")), kHelpMenu);
  // The developer menu and its entry exist as objects, but its menu-bar entry is hidden.
  QMenu* developer = AddMenu("mnCreatetxt", QStringLiteral("Create txt"));
  fill(developer, kDeveloperMenu);
  developer->menuAction()->setVisible(false);
}

// An icon-only, flat (auto-raised) button whose icon ToolIcon resolves from the theme name. It is
// added to the end of the bar.
QToolButton* MainWindow::AddToolButton(QToolBar* bar, const char* name, const char* icon) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(ToolIcon(QString::fromLatin1(icon)));
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->addWidget(button);
  return button;
}

void MainWindow::AddToolSeparator(QToolBar* bar, const char* name) {
  bar->addSeparator()->setObjectName(QString::fromLatin1(name));
}

void MainWindow::CreateToolBars() {
  // Entries are added in table order, so a table's order is the order on the bar.
  auto fill = [this](QToolBar* bar, const auto& entries) {
    for (const ToolEntry& entry : entries) {
      if (entry.icon == nullptr) {
        AddToolSeparator(bar, entry.name);
      } else {
        AddToolButton(bar, entry.name, entry.icon);
      }
    }
  };
  // Bars cannot be moved, floated or hidden from a context menu. Their fixed heights are the same
  // constants that kClientAreaHeight subtracts, so the layout arithmetic holds.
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

  // The top bar's order is the file tools, the clock, the game tools, then the level label.
  QToolBar* top = makeBar("ToolBar1", kTopBarHeight, Qt::TopToolBarArea);
  fill(top, kFileTools);
  clockLabel_ = new ClockLabel(top);
  clockLabel_->setObjectName(QStringLiteral("clockLabel"));
  clockLabel_->setFixedSize(77, 22);
  top->addWidget(clockLabel_);
  // A tool bar paints its widgets in button colours; the clock keeps its own black and green.
  clockLabel_->setBackgroundRole(QPalette::Window);
  clockLabel_->setForegroundRole(QPalette::WindowText);
  fill(top, kGameTools);
  levelLabel_ = new QLabel(top);
  levelLabel_->setObjectName(QStringLiteral("levelLabel"));
  levelLabel_->setFixedSize(158, 22);
  levelLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  top->addWidget(levelLabel_);

  // The break makes the bottom bar start its own row in the bottom area.
  addToolBarBreak(Qt::BottomToolBarArea);
  QToolBar* bottom = makeBar("ToolBar2", kBottomBarHeight, Qt::BottomToolBarArea);
  autoUpdateBox_ = new QCheckBox(QStringLiteral("Auto Update Candidates"), bottom);
  autoUpdateBox_->setObjectName(QStringLiteral("autoUpdateCandidatesBox"));
  bottom->addWidget(autoUpdateBox_);
  fill(bottom, kPlayTools);
  // The top bar is full at the window's smallest width; the pause button ends the lower one.
  AddToolSeparator(bottom, "ToolButton19");
  pauseButton_ = AddToolButton(bottom, "btpause", "media-playback-pause");
  // Checkable, so the button itself holds the paused state.
  pauseButton_->setCheckable(true);
  // The banner is created hidden.
  solvedBanner_ = new QLabel(bottom);
  solvedBanner_->setObjectName(QStringLiteral("solvedBanner"));
  solvedBanner_->setVisible(false);
  bottom->addWidget(solvedBanner_);

  // These lookups depend on the names in kPlayTools; renaming an entry there leaves the pointer
  // null.
  startBranchButton_ = findChild<QToolButton*>(QStringLiteral("btStartBranch"));
  acceptBranchButton_ = findChild<QToolButton*>(QStringLiteral("btAccept"));
  rejectBranchButton_ = findChild<QToolButton*>(QStringLiteral("btRejectBranch"));
  firstStepButton_ = findChild<QToolButton*>(QStringLiteral("btfirst"));
  previousStepButton_ = findChild<QToolButton*>(QStringLiteral("btback"));
  nextStepButton_ = findChild<QToolButton*>(QStringLiteral("btnext"));
  lastStepButton_ = findChild<QToolButton*>(QStringLiteral("btlast"));
  // puzzleCommands_ holds the hint, check, solve and restart buttons, in that order.
  for (const char* name : {"btShowhint", "btcheck", "btsolve", "btRestart"}) {
    puzzleCommands_.push_back(findChild<QToolButton*>(QString::fromLatin1(name)));
  }
}

// The literal geometry equals kPanelLeft, kPanelTop, kPanelWidth and kPanelHeight; LayOutClient
// replaces it when it scales.
void MainWindow::CreateBoardPanel(QWidget* client) {
  auto* panel = new QFrame(client);
  boardPanel_ = panel;
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(6, 31 - kTop, 466, 462);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);

  boardView_ = new BoardView(game_->board, panel);
  boardView_->setObjectName(QStringLiteral("boardView"));
  boardView_->move(25, 20);

  // Row letters left of the board and column digits above it, centred on the cells.
  constexpr int kHalfCell = GameBoard::kCellSize / 2;
  for (int i = 1; i <= 9; ++i) {
    // Each label is 16 pixels high and starts 8 above the cell's centre, so it is centred on the
    // row. The 20 is kBoardTop.
    const int rowCentre = 20 + GameBoard::CellTop(i) + kHalfCell;
    // i = 1 gives 'A', and i = 9 gives 'I'.
    rowLabels_[i - 1] =
        FixedLabel(panel, QString(QChar(u'A' + i - 1)), QRect(4, rowCentre - 8, 18, 16));
    const int colCentre = 25 + GameBoard::CellLeft(i) + kHalfCell;
    colLabels_[i - 1] = FixedLabel(panel, QString::number(i), QRect(colCentre - 8, 3, 16, 16));
  }

  // The link label under the board.
  auto* link = new QLabel(panel);
  linkLabel_ = link;
  link->setObjectName(QStringLiteral("lbl1"));
  // The link sits 2 pixels below the board and is as wide as the board.
  link->setGeometry(25, 20 + GameBoard::kBoardSize + 2, GameBoard::kBoardSize, 16);
  link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  link->setCursor(Qt::PointingHandCursor);
  link->setStyleSheet(QStringLiteral("QLabel { color: #0b5cad; text-decoration: underline; }"));
}

// Positions below are given in window coordinates. The at lambda subtracts the column's left of
// 474 and the top bar's height, so at(480, 40) becomes (6, 11).
void MainWindow::CreateRightColumn(QWidget* client) {
  // A plain panel holds the right-hand column; positions below are the window's, shifted.
  constexpr int kColumnLeft = 474;
  auto* column = new QWidget(client);
  rightColumn_ = column;
  column->setObjectName(QStringLiteral("Panel2"));
  // The column is 593 - 474 = 119 wide and takes the client's current height.
  column->setGeometry(kColumnLeft, 0, kClientWidth - kColumnLeft, client->height());
  auto at = [](int left, int top) { return QPoint(left - kColumnLeft, top - kTop); };

  auto* modes = new QGroupBox(QStringLiteral("Operation Mode"), column);
  modes->setObjectName(QStringLiteral("grpshowcandidates"));
  modes->setGeometry(QRect(at(480, 40), QSize(107, 168)));
  auto radio = [modes](const char* name, const char* caption, int top) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), modes);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(4, top, 102, 18);
    return button;
  };
  // Clear of the frame's top line, which the title's height puts at about 17 pixels.
  pencilAndPaperButton_ = radio("pencilAndPaperButton", "Pencil and Paper", 20);
  allCandidatesButton_ = radio("allCandidatesButton", "All Candidates", 37);
  partCandidatesButton_ = radio("partCandidatesButton", "Part Candidates", 54);
  // The three radio buttons share one parent, so Qt keeps only one checked. Pencil and Paper
  // starts checked.
  pencilAndPaperButton_->setChecked(true);

  constexpr int kDigitLeft[] = {5, 38, 71};
  constexpr int kDigitTop[] = {75, 104, 133};
  for (int d = 1; d <= 9; ++d) {
    auto* button = new QToolButton(modes);
    button->setObjectName(QStringLiteral("digitButton%1").arg(d));
    button->setText(QString::number(d));
    button->setCheckable(true);
    // A 3 x 3 grid. For d = 5, column (4 % 3) = 1 gives left 38, and row 4 / 3 = 1 gives top 104.
    button->setGeometry(kDigitLeft[(d - 1) % 3], kDigitTop[(d - 1) / 3], 29, 28);
    // No focus, so clicking a digit leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(kDigitButtonStyle));
    digitButtons[d - 1] = button;
  }

  auto* marking = new QGroupBox(QStringLiteral("Color Panel"), column);
  marking->setObjectName(QStringLiteral("grpColorPanel"));
  marking->setGeometry(QRect(at(480, 219), QSize(107, 173)));
  markingBox_ = new QCheckBox(QStringLiteral("Marking"), marking);
  markingBox_->setObjectName(QStringLiteral("markingBox"));
  markingBox_->setGeometry(6, 20, 99, 18);
  markingColorGrid_ = new ColorGrid(marking);
  markingColorGrid_->setObjectName(QStringLiteral("colorgrid1"));
  markingColorGrid_->move(5, 40);
  auto* clear = new QToolButton(marking);
  clear->setObjectName(QStringLiteral("bt_clearcolor"));
  clear->setText(QStringLiteral("Clear Marking"));
  clear->setGeometry(5, 143, 97, 24);

  // The "?" buttons sit on the frames of the two groups, after their titles.
  for (auto [name, top] : {std::pair{"bthelp1", 37}, std::pair{"bthelp2", 217}}) {
    auto* help = new QToolButton(column);
    help->setObjectName(QString::fromLatin1(name));
    help->setText(QStringLiteral("?"));
    // At the frame's right end, clear of the longest title.
    help->setGeometry(QRect(at(571, top), QSize(16, 16)));
    help->setAutoRaise(true);
    // The help buttons overlap the group boxes' frames; raise keeps them on top.
    help->raise();
  }

  // The digit counters, counter 1 leftmost, alternately 12 and 13 pixels apart.
  for (int d = 1, left = 481; d <= 9; ++d) {
    auto* counter = new DigitCounterBar(d, column);
    counter->setObjectName(QStringLiteral("ProgressBar%1").arg(d));
    counter->move(at(left, 432));
    digitCounterBars_[d - 1] = counter;
    // The lefts run 481, 493, 506, 518, 531 and so on. at(481, 432) places counter 1 at (7, 403)
    // in the column.
    left += d % 2 == 1 ? 12 : 13;
  }
}

void MainWindow::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("sb1"));
  // The height matches kStatusBarHeight, which the client-height arithmetic subtracts.
  bar->setFixedHeight(kStatusBarHeight);
  bar->setSizeGripEnabled(false);
  bar->setAutoFillBackground(true);
  statusText_ = new QLabel(bar);
  statusText_->setObjectName(QStringLiteral("sb1Panel0"));
  // A stretch of 1 lets the text label take the bar's full width.
  bar->addWidget(statusText_, 1);
}

// The menus and tool bars are built before the central client, whose minimum size is the 593 x 466
// design area. The window filters the client's events.
void MainWindow::BuildWindow() {
  CreateMenus();
  CreateToolBars();
  auto* client = new QWidget(this);
  client_ = client;
  client->setObjectName(QStringLiteral("Form1Client"));
  client->setMinimumSize(kClientWidth, kClientAreaHeight);
  client->resize(kClientWidth, kClientAreaHeight);
  setCentralWidget(client);
  CreateBoardPanel(client);
  CreateRightColumn(client);
  CreateStatusBar();
  client->installEventFilter(this);
}

// columnWidth is 593 - 6 - 466 - 2 = 119. The scale is the smaller of the width and height ratios,
// but never below 1. For a 593 x 466 client both ratios are 1. For 1059 x 928, (1059 - 127) / 466
// = 2 and (928 - 4) / 462 = 2, so the scale is 2.
void MainWindow::LayOutClient() {
  // The scale that fits the board panel into the room left of the right-hand column.
  const int columnWidth = kClientWidth - kPanelLeft - kPanelWidth - kColumnGap;
  const double scale =
      std::max(1.0, std::min((client_->width() - kPanelLeft - kColumnGap - columnWidth) /
                                 static_cast<double>(kPanelWidth),
                             (client_->height() - kPanelTop - kPanelBottomMargin) /
                                 static_cast<double>(kPanelHeight)));
  // Rounds to the nearest pixel, so a scaled size can differ from an exact multiple by up to half
  // a pixel.
  auto scaled = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  auto scaledRect = [&scaled](const QRect& r) {
    return QRect(scaled(r.left()), scaled(r.top()), scaled(r.width()), scaled(r.height()));
  };
  // Only the panel's size scales; its left and top stay at 6 and 2.
  boardPanel_->setGeometry(kPanelLeft, kPanelTop, scaled(kPanelWidth), scaled(kPanelHeight));
  const int boardSide = scaled(GameBoard::kBoardSize);
  boardView_->setGeometry(scaled(kBoardLeft), scaled(kBoardTop), boardSide, boardSide);
  QFont labelFont = font();
  // The font grows only above scale 1. At scale 1 the labels get a default-constructed QFont
  // instead.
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
  // The link label's height stays at 16 at any scale.
  linkLabel_->setGeometry(scaled(kBoardLeft), scaled(kBoardTop) + boardSide + 2, boardSide, 16);
  // The column starts right after the scaled panel and the 2-pixel gap, and keeps its width of
  // 119.
  rightColumn_->setGeometry(kPanelLeft + scaled(kPanelWidth) + kColumnGap, 0, columnWidth,
                            client_->height());
  ShowLevelFlagNames();
}

// Judges room by the whole window's width, not the client's. It re-runs on every layout and sets
// each flag's text to LevelName in the current language, so the names follow a language change. A
// flag that is not found is skipped.
void MainWindow::ShowLevelFlagNames() {
  // Beside their icons the flags name their levels once the tool bar has room for it.
  const bool room = width() >= kClientWidth + kFlagNamesRoom;
  for (int level = 0; level < 5; ++level) {
    auto* flag = findChild<QToolButton*>(QString::fromLatin1(kNewGameButtonNames[level]));
    if (flag == nullptr) continue;
    flag->setText(LevelName(language_, level));
    flag->setToolButtonStyle(room ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
  }
}

}  // namespace vexlo::ui
