// The settings backend over QSettings: the nine appearance values under their own names, and
// files written by hand or by other tools read without harm.
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "qtest_registry.h"
#include "settings/appearance_settings.h"
#include "settings/appearance_store.h"
#include "test_settings_fixture.h"
#include "ui/platform/qsettings_store.h"

namespace {

using vexlo::AppearanceStore;
using vexlo::AppearanceValue;
using vexlo::ui::QSettingsStore;

// A store filled by SetDefaultAppearance, which every test compares against.
AppearanceStore Defaults() {
  AppearanceStore store;
  vexlo::SetDefaultAppearance(store);
  return store;
}

class QSettingsStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vexlo::testing::UseFreshTestSettings("VexloSettingsTest");
    QSettings().sync();
  }

  // Loading with nothing stored creates the settings and gives the defaults, saved as decimal
  // strings under the names checked below. A changed highlight is then saved and read back
  // unchanged.
  void firstRunCreatesTheProgramSettingsWithTheNineDefaults() {
    QSettingsStore backend;
    QVERIFY(!backend.Exists());
    AppearanceStore store;
    vexlo::LoadAppearanceStore(store, backend);
    QVERIFY(backend.Exists());
    QCOMPARE(store.values, Defaults().values);

    QSettings settings;
    QCOMPARE(settings.value("reg_board_background_use_default").toString(), QString("1"));
    QCOMPARE(settings.value("reg_Board_color1").toString(), QString("13891060"));
    QCOMPARE(settings.value("reg_Font_color_Big").toString(), QString("16711680"));
    QCOMPARE(settings.value("reg_HighLight_color").toString(), QString("65535"));

    AppearanceStore changed = Defaults();
    changed[AppearanceValue::HighlightUseDefault] = "0";
    changed[AppearanceValue::HighlightColor] = "255";
    QVERIFY(vexlo::SaveAppearanceStore(changed, backend));
    AppearanceStore again;
    vexlo::LoadAppearanceStore(again, backend);
    QCOMPARE(again.values, changed.values);
  }

  // The file holds a list, a broken binary value and a word where numbers are expected. Read
  // returns an empty string for the list rather than no value, since "?" would show through. After
  // the reload, the whole store equals the defaults, even the valid background value 0, and the
  // defaults are written back into the file.
  void handEditedFileIsReadWithoutHarmAndHealed() {
    QTemporaryDir dir;
    const QString path = dir.filePath("appearance.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[General]\n"
        "reg_board_background_use_default=0\n"
        "reg_Board_color1=255, 0, 0\n"                 // a list, not a number
        "reg_Board_color2=@Variant(\\0\\0\\0\\x7f)\n"  // a broken binary value
        "reg_Font_use_default=1\n"
        "reg_HighLight_color=yellow\n");
    file.close();

    QSettingsStore backend(path);
    // value_or("?") tells an absent value apart from an empty string.
    QCOMPARE(backend.Read("reg_Board_color1").value_or("?"), std::string());
    AppearanceStore store;
    const vexlo::AppearanceSettings settings = vexlo::ReloadAppearance(store, backend);
    QVERIFY(settings.backgroundDefault);
    QCOMPARE(store.values, Defaults().values);
    QSettings healed(path, QSettings::IniFormat);
    QCOMPARE(healed.value("reg_Board_color1").toString(), QString("13891060"));
    QCOMPARE(healed.value("reg_HighLight_color").toString(), QString("65535"));
  }

  // The path under /proc cannot be created. Loading still gives the defaults, Exists stays false
  // and saving reports failure.
  void unwritableLocationKeepsTheDefaultsForThisRun() {
    QSettingsStore backend(QStringLiteral("/proc/vexlo-none/appearance.ini"));
    AppearanceStore store;
    vexlo::LoadAppearanceStore(store, backend);
    QVERIFY(!backend.Exists());
    QCOMPARE(store.values, Defaults().values);
    QVERIFY(!vexlo::SaveAppearanceStore(store, backend));
  }
};

}  // namespace

// This registration runs the test without a GUI application, since only settings files are used.
VEXLO_QTEST_GUILESS(QSettingsStoreTest)
#include "qsettings_store_test.moc"
