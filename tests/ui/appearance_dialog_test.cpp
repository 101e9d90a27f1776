// The Appearance dialog: the main board takes the stored colours when the dialog is created,
// colours are picked into the preview, and Default, OK and Cancel keep or discard them.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <deque>

#include "qtest_registry.h"
#include "settings/appearance_store.h"
#include "settings/memory_key_value_store.h"
#include "ui/dialogs/appearance_color_panel.h"
#include "ui/dialogs/appearance_dialog.h"
#include "ui/widgets/color_picker.h"

namespace {

using vexlo::Color;
using vexlo::GameBoard;
using vexlo::Rgb;
using vexlo::ui::AppearanceColorPanel;
using vexlo::ui::AppearanceDialog;

// Rgb packs red into the low byte, so green 128 gives 128 << 8 = 32768, the same decimal string
// that CustomValues stores for the highlight.
constexpr Color kGreen = Rgb(0, 128, 0);  // 32768
// The highlight colour the board uses while the highlight default is on.
constexpr Color kBuiltinYellow = 65535;

// Stands in for the colour dialog. Each PickColor call records the colour it was offered and
// returns the next queued answer, where nullopt means the player cancelled.
class ScriptedPicker : public vexlo::ui::ColorPicker {
 public:
  std::deque<std::optional<Color>> answers;
  std::vector<Color> offered;
  std::optional<Color> PickColor(Color initial) override {
    offered.push_back(initial);
    // With no queued answer the picker behaves as if cancelled, which the cancelled-picker test
    // relies on.
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Loading into an empty backend writes every default key, so the backend afterwards is the full
// default set.
std::map<std::string, std::string> DefaultValues() {
  vexlo::MemoryKeyValueStore backend;
  vexlo::AppearanceStore store;
  vexlo::LoadAppearanceStore(store, backend);
  return backend.values;
}

// A player who chose a red and green chequer, dark digits and a green highlight.
std::map<std::string, std::string> CustomValues() {
  auto values = DefaultValues();
  // A use_default value of "0" makes the custom colour stored next to it take effect.
  values["reg_board_background_use_default"] = "0";
  values["reg_Board_color1"] = "255";
  values["reg_Board_color2"] = "65280";
  values["reg_HighLight_use_default"] = "0";
  values["reg_HighLight_color"] = "32768";
  return values;
}

// QtTest runs each private slot as a test. The members are shared by all of them and are reset in
// init before each one.
class AppearanceDialogTest : public QObject {
  Q_OBJECT

  vexlo::MemoryKeyValueStore backend;
  vexlo::AppearanceStore store;
  GameBoard mainBoard{vexlo::BoardPreset::MainWindow};
  vexlo::ActiveLanguage language;
  ScriptedPicker picker;
  // Created in Create and destroyed in cleanup, so each test gets a new dialog.
  std::unique_ptr<AppearanceDialog> dialog;

  void Create() {
    // The store must be loaded before the dialog is built, because creating the dialog is what
    // gives the main board the stored colours.
    vexlo::LoadAppearanceStore(store, backend);  // as the main window's creation does
    dialog =
        std::make_unique<AppearanceDialog>(store, mainBoard, language, nullptr, &backend, &picker);
  }
  template <typename T>
  T* Control(const char* name) {
    // Controls are found by object name; qFatal stops the run if a name no longer exists, rather
    // than failing on a null pointer later.
    T* control = dialog->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  void ClickPanel(const char* name) {
    // A left click on a panel opens the picker with the panel's current colour.
    QTest::mouseClick(Control<AppearanceColorPanel>(name), Qt::LeftButton);
  }
  GameBoard& Preview() { return dialog->previewBoard(); }

 private slots:
  void init() {
    backend = {};
    store = {};
    mainBoard = GameBoard(vexlo::BoardPreset::MainWindow);
    language.SelectLanguage(vexlo::Language::English);
    picker = {};
  }
  // Destroying the dialog here keeps it from outliving the members that init resets for the next
  // test.
  void cleanup() { dialog.reset(); }

  void firstRunWritesDefaultsAndGivesTheMainBoardTheBuiltInColours() {
    Create();
    // On a first run the dialog's creation writes the defaults to the backend.
    QCOMPARE(backend.values, DefaultValues());
    QCOMPARE(mainBoard.boxColorOdd, Color{16777215});
    QCOMPARE(mainBoard.boxColorEven, Color{14284791});
    QCOMPARE(mainBoard.candidateFontColor, Color{0});
    QCOMPARE(mainBoard.highlightColor, kBuiltinYellow);
    // Each "use default" box starts checked when no custom value is stored.
    QVERIFY(Control<QCheckBox>("CheckBox1")->isChecked());
    // The swatches show what the board uses, not the stored custom colours.
    QCOMPARE(Control<AppearanceColorPanel>("Panel1")->color(), Color{16777215});
    QCOMPARE(Control<AppearanceColorPanel>("Panel2")->color(), Color{14284791});
    QCOMPARE(Control<AppearanceColorPanel>("highpanle")->color(), kBuiltinYellow);
  }

  void creationGivesMainBoardAndPreviewTheStoredColours() {
    backend.values = CustomValues();
    Create();
    for (GameBoard* board : {&mainBoard, &Preview()}) {
      QCOMPARE(board->boxColorOdd, Color{255});
      QCOMPARE(board->boxColorEven, Color{65280});
      // The custom colours reach both the main board and the preview at creation.
      QCOMPARE(board->highlightColor, kGreen);
      QCOMPARE(board->bigNumberFontColor, Color{16711680});
    }
    QCOMPARE(Preview().cell(1, 3).background, kGreen);  // a "5" of the sample
    QVERIFY(!Control<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(Control<QCheckBox>("CheckBox2")->isChecked());
  }

  void damagedColourResetsEverythingAtCreation() {
    backend.values = CustomValues();
    // One unreadable value resets every stored key to its default, not only the damaged one.
    backend.values["reg_HighLight_color"] = "abc";
    Create();
    QCOMPARE(backend.values, DefaultValues());
    QCOMPARE(mainBoard.boxColorOdd, Color{16777215});
    QCOMPARE(mainBoard.highlightColor, kBuiltinYellow);
  }

  void textsComeFromTheActiveTable() {
    Create();
    QCOMPARE(dialog->windowTitle(), QString("Appearance"));
    QCOMPARE(Control<QGroupBox>("GroupBox2")->title(), QString("Font Color"));
    QCOMPARE(Control<QCheckBox>("CheckBox3")->text(), QString("Default Color"));
    QCOMPARE(Control<QLabel>("Label4")->text(), QString("Big Number"));
    QCOMPARE(Control<QPushButton>("Button1")->text(), QString("OK"));
    QCOMPARE(Control<QPushButton>("Button3")->text(), QString("Default"));
  }

  void pickedColourReachesPreviewAndStoreButNotBackendOrMainBoard() {
    Create();
    dialog->show();
    // Unchecking the highlight default lets the picked colour be used.
    Control<QCheckBox>("CheckBox3")->click();  // own highlight colour
    picker.answers = {kGreen};
    ClickPanel("highpanle");
    // The picker is offered the colour the panel shows, which is the built-in yellow.
    QCOMPARE(picker.offered, std::vector<Color>{kBuiltinYellow});
    QCOMPARE(Control<AppearanceColorPanel>("highpanle")->color(), kGreen);
    QCOMPARE(Preview().highlightColor, kGreen);
    QCOMPARE(Preview().cell(1, 3).background, kGreen);
    // The choice lands in the in-memory store as decimal strings, but the backend and the main
    // board wait for OK.
    QCOMPARE(store[vexlo::AppearanceValue::HighlightUseDefault], std::string("0"));
    QCOMPARE(store[vexlo::AppearanceValue::HighlightColor], std::string("32768"));
    QCOMPARE(backend.values, DefaultValues());
    QCOMPARE(mainBoard.highlightColor, kBuiltinYellow);
  }

  void cancelledPickerKeepsThePanelColour() {
    Create();
    dialog->show();
    ClickPanel("fpanel2");
    QCOMPARE(picker.offered.size(), std::size_t{1});
    // With no queued answer the picker cancels, and the panel keeps its colour.
    QCOMPARE(Control<AppearanceColorPanel>("fpanel2")->color(), Color{16711680});
  }

  void okStoresAndRecoloursTheMainBoard() {
    Create();
    QSignalSpy recoloured(dialog.get(), &AppearanceDialog::mainBoardColoursChanged);
    dialog->show();
    Control<QCheckBox>("CheckBox2")->click();
    picker.answers = {Rgb(0, 0, 128)};
    ClickPanel("fpanel3");
    Control<QPushButton>("Button1")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(backend.values.at("reg_Font_use_default"), std::string("0"));
    // Rgb(0, 0, 128) is stored as 128 << 16 = 8388608.
    QCOMPARE(backend.values.at("reg_Font_color_Candidate"), std::string("8388608"));
    QCOMPARE(mainBoard.candidateFontColor, Rgb(0, 0, 128));
    // OK emits mainBoardColoursChanged once so the main window can repaint.
    QCOMPARE(recoloured.count(), 1);
  }

  void uncheckingDefaultChangesNothingUntilAColourIsPicked() {
    Create();
    dialog->show();
    Control<QCheckBox>("CheckBox1")->click();
    // Unchecking alone changes no colour, because the panels already show the built-in colours.
    QCOMPARE(Preview().boxColorOdd, Color{16777215});
    QCOMPARE(Preview().boxColorEven, Color{14284791});
    Control<QPushButton>("Button1")->click();
    QCOMPARE(mainBoard.boxColorOdd, Color{16777215});
    QCOMPARE(mainBoard.boxColorEven, Color{14284791});
    // OK still stores the unchecked flag, while the colours stay as they were.
    QCOMPARE(backend.values.at("reg_board_background_use_default"), std::string("0"));

    // Picking a colour while the default is on makes it the group's own colour.
    dialog->show();
    Control<QCheckBox>("CheckBox1")->click();
    QVERIFY(Control<QCheckBox>("CheckBox1")->isChecked());
    picker.answers = {Rgb(1, 2, 3)};
    ClickPanel("Panel1");
    // Picking a colour for a group turns its default box off by itself.
    QVERIFY(!Control<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(Preview().boxColorOdd, Rgb(1, 2, 3));
    // Only the picked panel's colour changes; the other box colour keeps its value.
    QCOMPARE(Preview().boxColorEven, Color{14284791});
  }

  void cancelLeavesBackendAndMainBoardAndTheNextOpeningShowsTheStoredValues() {
    backend.values = CustomValues();
    Create();
    dialog->show();
    Control<QCheckBox>("CheckBox1")->click();  // back to built-in background
    picker.answers = {Rgb(1, 2, 3)};
    ClickPanel("Panel2");
    Control<QPushButton>("Button2")->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // Cancel discards the unchecked box and the picked colour: the backend and the main board keep
    // the custom values.
    QCOMPARE(backend.values, CustomValues());
    QCOMPARE(mainBoard.boxColorOdd, Color{255});

    dialog->show();
    QVERIFY(!Control<QCheckBox>("CheckBox1")->isChecked());
    // Reopening shows the stored values again instead of the cancelled edits.
    QCOMPARE(Control<AppearanceColorPanel>("Panel2")->color(), Color{65280});
    QCOMPARE(Preview().boxColorEven, Color{65280});
  }

  void defaultThenCancelStoresDefaultsButKeepsTheMainBoard() {
    backend.values = CustomValues();
    Create();
    QSignalSpy recoloured(dialog.get(), &AppearanceDialog::mainBoardColoursChanged);
    dialog->show();
    Control<QPushButton>("Button3")->click();
    // Default writes the default values to the backend at once, not only when OK is pressed.
    QCOMPARE(backend.values, DefaultValues());
    QVERIFY(Control<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(Preview().boxColorOdd, Color{16777215});
    Control<QPushButton>("Button2")->click();
    QCOMPARE(backend.values, DefaultValues());
    QCOMPARE(mainBoard.boxColorOdd, Color{255});
    QCOMPARE(mainBoard.highlightColor, kGreen);
    // Cancel after Default leaves the main board with its old colours and sends no recolour
    // signal, even though the backend already holds the defaults.
    QCOMPARE(recoloured.count(), 0);
  }

  void choiceReachesTheMainBoardEvenWhenItCannotBeStored() {
    backend.values = CustomValues();
    Create();
    // Read-only is set after Create, so the initial load works and only the later writes fail.
    backend.readOnly = true;
    dialog->show();
    Control<QPushButton>("Button3")->click();
    QVERIFY(Control<QCheckBox>("CheckBox1")->isChecked());  // shows what was asked for
    Control<QPushButton>("Button1")->click();
    QCOMPARE(backend.values, CustomValues());
    // The main board is recoloured even though the backend could not be written.
    QCOMPARE(mainBoard.boxColorOdd, Color{16777215});
    QCOMPARE(mainBoard.highlightColor, kBuiltinYellow);
  }

  void screenshot() {
    const QByteArray dir = qgetenv("VEXLO_SCREENSHOT_DIR");
    // Skipped unless the variable names a folder to save the pictures in.
    if (dir.isEmpty()) QSKIP("set VEXLO_SCREENSHOT_DIR to save a picture of the dialog");
    for (auto lang : {vexlo::Language::English, vexlo::Language::Chinese}) {
      language.SelectLanguage(lang);
      // English is shown with the defaults and Chinese with the custom colours, so both looks are
      // captured.
      backend.values = lang == vexlo::Language::English ? DefaultValues() : CustomValues();
      Create();
      dialog->show();
      QVERIFY(
          dialog->grab().save(QDir(QString::fromUtf8(dir))
                                  .filePath(QStringLiteral("appearance_%1.png").arg(int(lang)))));
      // The dialog is destroyed so the next language gets a newly created one.
      dialog.reset();
    }
  }
};

}  // namespace

VEXLO_QTEST(AppearanceDialogTest)
#include "appearance_dialog_test.moc"
