// Applying the language tables to a widget tree named like the main window and a dialog,
// then switching languages while both exist.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "qtest_registry.h"
#include "settings/language_active.h"
#include "ui/language/control_keys.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"

using vexlo::ActiveLanguage;
using vexlo::BuiltInTable;
using vexlo::Language;
using namespace vexlo::ui;

namespace {

// A small main window: menus with a separator, a tool bar of buttons and an action, the mode
// group with a digit button, and the labels under the board, each listed with its key.
struct Window {
  QMainWindow window;
  // Records each control with its key; Add returns the control it was given, so each member is
  // made and listed in one expression.
  ControlKeys keys;
  QMenu* file = nullptr;
  QAction* save = nullptr;
  QAction* separator = nullptr;
  QAction* helpItem = nullptr;
  QToolButton* solve = nullptr;
  QToolButton* savePic = nullptr;
  QAction* copy = nullptr;
  QGroupBox* modes = nullptr;
  QRadioButton* pencil = nullptr;
  QToolButton* digit = nullptr;
  QCheckBox* autoUpdate = nullptr;
  QToolButton* clearMarks = nullptr;
  QToolButton* help = nullptr;
  QLabel* linkLabel = nullptr;
  QLabel* level = nullptr;
  QWidget* unlisted = nullptr;

  Window() {
    file = keys.Add(window.menuBar()->addMenu(QStringLiteral("File")), "mnFile");
    save = keys.Add(file->addAction(QStringLiteral("Save")), "mnSaveCurrentBoard");
    // A separator is listed under a key and given the text "-", so the tests can check that
    // applying a language keeps it a separator and leaves that text alone.
    separator = keys.Add(file->addSeparator(), "N5");
    separator->setText(QStringLiteral("-"));
    QMenu* helpMenu = keys.Add(window.menuBar()->addMenu(QStringLiteral("Help")), "mnHelp");
    // Added with no text, so its caption in each language can come only from the table.
    helpItem = keys.Add(helpMenu->addAction(QString()), "mnC1");

    QToolBar* bar = keys.Add(window.addToolBar(QStringLiteral("top")), "ToolBar1");
    solve = keys.Add(new QToolButton(bar), "btsolve");
    bar->addWidget(solve);
    // A tool bar separator, listed like any other control.
    keys.Add(bar->addSeparator(), "ToolButton3");
    savePic = keys.Add(new QToolButton(bar), "btsavepic");
    bar->addWidget(savePic);
    // A tool bar action rather than a button: its hint must reach the action's tool tip.
    copy = keys.Add(bar->addAction(QStringLiteral("copy")), "btcopy");
    autoUpdate = keys.Add(new QCheckBox(bar), "cbautoupdate");
    bar->addWidget(autoUpdate);

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    modes = keys.Add(new QGroupBox(client), "grpShowCandidates");
    pencil = keys.Add(new QRadioButton(modes), "rb_none");
    // Its own text "1" is what the Chinese check expects to survive the passes.
    digit = keys.Add(new QToolButton(modes), "disnote1");
    digit->setText(QStringLiteral("1"));
    clearMarks = keys.Add(new QToolButton(client), "bt_clearcolor");
    help = keys.Add(new QToolButton(client), "bthelp1");
    // The "?" text is likewise expected to survive.
    help->setText(QStringLiteral("?"));
    linkLabel = keys.Add(new QLabel(client), "lbl1");
    level = keys.Add(new QLabel(client), "levelLabel");
    QFont big = level->font();
    big.setPointSize(14);
    big.setBold(true);
    // A 14 pt bold font, so the font test can show that the unifying pass changes only the family
    // and keeps this size and weight.
    level->setFont(big);
    // Not listed: a widget the window made without a key keeps its own tool tip.
    unlisted = new QWidget(client);
    unlisted->setToolTip(QStringLiteral("its own"));
    // Listed so that the font test can check the status bar's point size too.
    keys.Add(window.statusBar(), "sb1");
  }
};

}  // namespace

class LanguageApplyTest : public QObject {
  Q_OBJECT

 private slots:
  // English first and Chinese second over the same widgets, so the second pass must replace each
  // text the first pass set.
  void englishThenChineseReTextsEverything() {
    Window w;
    ApplyLanguage(w.keys, BuiltInTable(Language::English), &w.window);
    QCOMPARE(w.file->title(), QStringLiteral("&File"));
    QCOMPARE(w.save->text(), QStringLiteral("&Save Current Board"));
    // Applying texts must not turn a separator into an ordinary item.
    QVERIFY(w.separator->isSeparator());
    QCOMPARE(w.solve->text(), QStringLiteral("btsolve"));
    QCOMPARE(w.solve->toolTip(), QStringLiteral("Show Solution"));
    QCOMPARE(w.copy->toolTip(), QStringLiteral("Copy Puzzle To Clipboard"));
    QCOMPARE(w.modes->title(), QStringLiteral("Operation Mode"));
    QCOMPARE(w.pencil->text(), QStringLiteral("Pencil and Paper"));
    QCOMPARE(w.autoUpdate->text(), QStringLiteral("Auto Update Candidates"));
    QCOMPARE(w.clearMarks->text(), QStringLiteral("Clear Marking"));
    QCOMPARE(w.digit->toolTip(), QStringLiteral("Type a digit 1..9 to select it quickly."));
    QCOMPARE(w.help->toolTip(), QStringLiteral("Help"));

    ApplyLanguage(w.keys, BuiltInTable(Language::Chinese), &w.window);
    QCOMPARE(w.file->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(w.save->text(), QStringLiteral("保存当前盘面(&S)"));
    QVERIFY(w.separator->isSeparator());
    // The "-" given to the separator at construction is kept.
    QCOMPARE(w.separator->text(), QStringLiteral("-"));
    QCOMPARE(w.solve->text(), QString());
    QCOMPARE(w.savePic->text(), QStringLiteral("保存为图片"));
    QCOMPARE(w.savePic->toolTip(), QStringLiteral("保存为图片"));
    QCOMPARE(w.copy->toolTip(), QStringLiteral("复制题目到剪贴板"));
    QCOMPARE(w.pencil->text(), QStringLiteral("纸笔模式"));
    QCOMPARE(w.clearMarks->text(), QStringLiteral("清除标记"));
    QCOMPARE(w.helpItem->text(), QStringLiteral("Vexlo网站首页"));
    // Controls without a caption key keep their own text; no hint key clears the hint.
    QCOMPARE(w.digit->text(), QStringLiteral("1"));
    QCOMPARE(w.help->text(), QStringLiteral("?"));
    // The level label gets no hint from the table, so its tool tip is cleared.
    QCOMPARE(w.level->toolTip(), QString());
    QCOMPARE(w.unlisted->toolTip(), QStringLiteral("its own"));
  }

  void fontsAreUnifiedAfterThePasses() {
    Window w;
    ApplyLanguage(w.keys, BuiltInTable(Language::English), &w.window);
    // The window, a menu and the status bar all get the unified family at 9 pt, while the level
    // label keeps its own 14 pt bold.
    const QFont unified = UnifiedFont();
    QCOMPARE(w.window.font().family(), unified.family());
    QCOMPARE(w.window.font().pointSize(), 9);
    QCOMPARE(w.file->font().pointSize(), 9);
    QCOMPARE(w.window.statusBar()->font().pointSize(), 9);
    QCOMPARE(w.level->font().family(), unified.family());
    QCOMPARE(w.level->font().pointSize(), 14);
    QVERIFY(w.level->font().bold());
  }

  void japaneseTrimsMenusAndFillsEveryHint() {
    Window w;
    ApplyLanguage(w.keys, BuiltInTable(Language::English), &w.window);
    // Applied after English, so each Japanese text checked below must overwrite an English one,
    // hints included.
    ApplyLanguage(w.keys, BuiltInTable(Language::Japanese), &w.window);
    QCOMPARE(w.file->title(), QStringLiteral("ファイル(&F)"));
    QVERIFY(w.separator->isSeparator());
    QCOMPARE(w.savePic->toolTip(), QStringLiteral("画像として保存"));
    QCOMPARE(w.help->toolTip(), QStringLiteral("ヘルプ"));
    QCOMPARE(w.solve->toolTip(), QStringLiteral("解答を表示"));
  }

  void dialogsAndTheMainWindowFollowEveryChange() {
    ActiveLanguage active;  // Chinese, as at start
    QtTranslations qtTexts;
    Window w;
    // The main window's texts are reapplied from active's table whenever the language changes.
    FollowLanguage(&w.window, [&] { ApplyLanguage(w.keys, active.Table(), &w.window); });

    auto* dialog = new QDialog(&w.window);
    auto* ok = new QPushButton(dialog);
    auto* name = new QLabel(dialog);
    auto* levels = new QGroupBox(dialog);
    std::vector<QRadioButton*> items;
    for (int i = 0; i < 6; ++i) items.push_back(new QRadioButton(levels));
    // The first field names the dialog, whose title changes with the language; the pairs give
    // controls and their keys; the group listed again has its six radio items texted in order, as
    // items[0], items[4] and items[5] show; the last list is empty here.
    const DialogTexts texts{"frmsave",
                            {{ok, "Button1"}, {name, "Label1"}, {levels, "RadioGroup1"}},
                            {{levels, "RadioGroup1"}},
                            {}};
    // The title is already in Chinese on the next lines, before any switch, so FollowLanguage runs
    // the callback once when it is registered.
    FollowLanguage(dialog, [&] { ApplyDialogTexts(dialog, active.Table(), texts); });
    // The dialog was never shown, yet its texts are filled and then follow each switch.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("保存游戏"));
    QCOMPARE(items[5]->text(), QStringLiteral("未知"));

    // Switching reruns both followed callbacks and also sets the default locale, as the last check
    // shows.
    SwitchLanguage(active, qtTexts, Language::English);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Your Game"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(name->text(), QStringLiteral("Name of Your Game:"));
    QCOMPARE(levels->title(), QStringLiteral("Game Level"));
    QCOMPARE(items[0]->text(), QStringLiteral("Very Easy"));
    QCOMPARE(items[5]->text(), QStringLiteral("Unknown or N/A"));
    QCOMPARE(w.pencil->text(), QStringLiteral("Pencil and Paper"));
    QCOMPARE(QLocale().language(), QLocale::English);

    // A second switch reaches the same dialog and window again, so the followers stay registered
    // after running.
    SwitchLanguage(active, qtTexts, Language::Japanese);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("ゲームを保存"));
    QCOMPARE(items[4]->text(), QStringLiteral("超上級"));
    QCOMPARE(w.file->title(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(QLocale().language(), QLocale::Japanese);
  }

  void dialogTitleAndButtonsMayBeEmpty() {
    QDialog dialog;
    auto* close = new QPushButton(QStringLiteral("old"), &dialog);
    auto* next = new QPushButton(QStringLiteral("old"), &dialog);
    // The last list holds a control with its full key, here the next-hint button.
    const DialogTexts texts{"frmsolover", {{close, "button2"}}, {}, {{next, "frmsolover.nexthint"}}};
    ApplyDialogTexts(&dialog, BuiltInTable(Language::English), texts);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Show Hint"));
    QCOMPARE(next->text(), QStringLiteral("Next Hint"));
    // A table that lacks the keys or holds them empty empties the texts.
    ApplyDialogTexts(&dialog, vexlo::LanguageTable::FromText("frmsolover.caption=\n"), texts);
    QCOMPARE(dialog.windowTitle(), QString());
    QCOMPARE(close->text(), QString());
    QCOMPARE(next->text(), QString());
  }

  void standardButtonsSpeakTheActiveLanguage() {
    QtTranslations qtTexts;
    // A new message box for each call, so its Yes text reflects the translation installed at that
    // moment.
    auto yesText = [] {
      QMessageBox box;
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      return box.button(QMessageBox::Yes)->text();
    };
    const QString english = yesText();
    // The test skips rather than fails where Qt's Chinese translation is not installed.
    if (!qtTexts.Install(Language::Chinese)) QSKIP("Qt's Chinese translation is not installed");
    const QString chinese = yesText();
    QVERIFY(chinese != english);
    QVERIFY(chinese.contains(QStringLiteral("是")));
    QVERIFY(qtTexts.Install(Language::Japanese));
    QVERIFY(yesText().contains(QStringLiteral("はい")));
    QVERIFY(qtTexts.Install(Language::English));
    // Installing English restores the very text seen before any translation.
    QCOMPARE(yesText(), english);
  }

  void unifiedFaceIsACjkFont() {
    QLocale::setDefault(LocaleOf(Language::Chinese));
    const QString family = UnifiedFontFamily();
    QVERIFY(!family.isEmpty());
    // The exact family is compared only where that font is installed; elsewhere a non-empty name
    // is all that is checked.
    if (QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK SC"))) {
      QCOMPARE(family, QStringLiteral("Noto Sans CJK SC"));
    }
    QLocale::setDefault(LocaleOf(Language::Japanese));
    if (QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK JP"))) {
      QCOMPARE(UnifiedFontFamily(), QStringLiteral("Noto Sans CJK JP"));
    }
    // The default locale is put back to Chinese so later slots see it as at start.
    QLocale::setDefault(LocaleOf(Language::Chinese));
  }
};

VEXLO_QTEST(LanguageApplyTest)
#include "language_apply_test.moc"
