// The front-end test program: `ui_tests <test file> [QtTest options]` runs the tests of one
// file, as in `ui_tests play_test -v2`; without a known file name it lists the names.
#include <QApplication>
#include <QtTest>
#include <iostream>
#include <memory>
#include <vector>

#include "qtest_registry.h"

using vexlo::testing::QtTestApplication;
using vexlo::testing::QtTestEntry;

int main(int argc, char** argv) {
  const QtTestEntry* test = argc > 1 ? vexlo::testing::FindQtTest(argv[1]) : nullptr;
  if (test == nullptr) {
    std::cerr << "usage: " << argv[0] << " <test file> [QtTest options]\ntest files:";
    for (const std::string& name : vexlo::testing::QtTestNames()) std::cerr << ' ' << name;
    std::cerr << '\n';
    return 2;
  }
  // The application and QtTest see the program's name and the options after the file name.
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  // As QTEST_MAIN and QTEST_GUILESS_MAIN set up a test program.
  std::unique_ptr<QCoreApplication> app;
  if (test->application == QtTestApplication::Widgets) {
    app = std::make_unique<QApplication>(count, args.data());
  } else {
    app = std::make_unique<QCoreApplication>(count, args.data());
  }
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
  const std::unique_ptr<QObject> tests = test->make();
  QTest::setMainSourcePath(test->sourceFile);
  return QTest::qExec(tests.get(), count, args.data());
}
