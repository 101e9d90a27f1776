// The settings file replaced by a pipe, a socket, a folder, a 4 GiB sparse file or (for
// reading only) a link to /dev/zero: the store neither reads nor replaces it, and the main
// window still starts and says why the player's choices are gone.
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "qtest_registry.h"
#include "scripted_prompt_fixture.h"
#include "storage/special_files_fixture.h"
#include "test_settings_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/qsettings_store.h"

namespace {

namespace fs = std::filesystem;
using vexlo::testing::FileFault;

class SettingsFileFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vexlo::testing::UseFreshTestSettings("VexloFaultTest"); }

  void theProgramsOwnFileIsTheOneQSettingsUses() {
    QCOMPARE(vexlo::ui::QSettingsStore().FilePath(), QSettings().fileName());
  }

  void everyFaultIsLeftAndTheWindowSaysWhy_data() {
    QTest::addColumn<int>("fault");
    for (FileFault fault : vexlo::testing::kEveryFileFault) {
      QTest::newRow(vexlo::testing::FaultName(fault)) << static_cast<int>(fault);
    }
  }

  void everyFaultIsLeftAndTheWindowSaysWhy() {
    QFETCH(int, fault);
    const auto kind = static_cast<FileFault>(fault);
    const fs::path path = vexlo::ui::QSettingsStore().FilePath().toStdString();
    fs::create_directories(path.parent_path());
    QVERIFY(vexlo::testing::PutFault(path, kind));
    const vexlo::testing::FileIdentity before = vexlo::testing::IdentityOf(path);
    const vexlo::testing::HangGuard guard(60);

    vexlo::ui::QSettingsStore store;
    const vexlo::FileResult problem = store.Problem();
    QVERIFY(!problem);
    // The English text of the engine, not the language table's reason for a folder.
    const char* reason = kind == FileFault::Folder           ? "Is a directory"
                         : kind == FileFault::HugeSparseFile ? "larger than 1 MiB"
                                                             : "not a regular file";
    QVERIFY2(problem.error.find(reason) != std::string::npos, problem.error.c_str());
    QVERIFY(!store.Exists());
    QVERIFY(!store.Read("Language"));
    if (!vexlo::testing::ReadOnlyFault(kind)) {
      QVERIFY(!store.Write({{"Language", "en"}}));
      QTemporaryDir dataRoot;
      vexlo::testing::ScriptedQtPrompt prompt;
      {
        vexlo::ui::MainWindow window(&prompt, dataRoot.path().toStdString());
        window.show();
      }
      const QString told = prompt.told.join('\n');
      QVERIFY2(told.contains(QString::fromStdString(path.filename().string())), qPrintable(told));
    }
    QVERIFY(vexlo::testing::IdentityOf(path) == before);
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

VEXLO_QTEST(SettingsFileFaultsTest)
#include "settings_file_faults_test.moc"
