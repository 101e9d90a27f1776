#pragma once
// The front-end tests are one program: each test file registers its QtTest class under the
// file's name, and the program runs the class its first argument names, so that ctest still
// lists and runs every file on its own while the build links one program instead of one per
// file.

#include <QObject>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo::testing {

enum class QtTestApplication { Widgets, Guiless };

struct QtTestEntry {
  std::unique_ptr<QObject> (*make)();
  QtTestApplication application;
  const char* sourceFile;
};

// Registers `entry` under its source file's base name without the extension ("play_test").
bool RegisterQtTest(const QtTestEntry& entry);
// nullptr when no test file of that name registered.
const QtTestEntry* FindQtTest(std::string_view name);
std::vector<std::string> QtTestNames();

}  // namespace vexlo::testing

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN at the end of a test file.
#define VEXLO_QTEST_IN(TestClass, app)                                                  \
  namespace {                                                                           \
  [[maybe_unused]] const bool registered##TestClass = ::vexlo::testing::RegisterQtTest( \
      {[]() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); },      \
       ::vexlo::testing::QtTestApplication::app, __FILE__});                            \
  }
#define VEXLO_QTEST(TestClass) VEXLO_QTEST_IN(TestClass, Widgets)
#define VEXLO_QTEST_GUILESS(TestClass) VEXLO_QTEST_IN(TestClass, Guiless)
