#pragma once
// A fresh folder of its own for each test that reads and writes files, removed afterwards
// even when a test left a read-only file in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace vexlo::testing {

class FileFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    dir_ = std::filesystem::temp_directory_path() /
           ("vexlo_files_" + std::to_string(unit.random_seed()) + "_" +
            unit.current_test_info()->test_suite_name() + "_" + unit.current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ignored)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(dir_, ignored);
  }
  std::filesystem::path dir_;
};

}  // namespace vexlo::testing
