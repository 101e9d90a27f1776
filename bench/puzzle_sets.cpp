/*
 * Supplies the named puzzle sets: public sets read from files under VEXLO_PUZZLE_DIR, and two sets
 * made from a fixed seed. Puzzles builds a set on its first request and keeps it in a static map
 * for later calls.
 */
#include "puzzle_sets.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

namespace vexlo::bench {
namespace {

const char* const kSets[] = {"17_clue.txt",
                             "magictour_top1465.txt",
                             "forum_hardest_1905_11plus.txt",
                             "forum_hardest_1106.txt",
                             "serg_benchmark.txt",
                             "pathological_nosolution.txt"};

// Hand-made inputs that the public sets lack: the hardest puzzles with 1 to 12 givens
// taken away (from one to many thousands of solutions), and near-empty boards of random
// givens (mostly contradictory, some with a vast number of solutions).
const char* const kMadeSets[] = {"hardest_with_givens_removed", "near_empty_random"};

std::vector<std::string> ReadSet(const std::string& name) {
  std::vector<std::string> list;
  std::ifstream in(std::string(VEXLO_PUZZLE_DIR) + "/" + name);
  for (std::string line; std::getline(in, line);) {
    // Lines shorter than 81 characters are dropped and longer ones are cut to 81; the characters
    // are kept as they are.
    if (line.size() >= 81) list.push_back(line.substr(0, 81));
  }
  return list;
}

std::vector<std::string> MakeSet(const std::string& name) {
  // A fresh generator with the same seed on every call makes the same boards each run.
  std::mt19937 random(2026);
  std::vector<std::string> list;
  if (name == kMadeSets[0]) {
    for (const std::string& puzzle : ReadSet("forum_hardest_1106.txt")) {
      for (int removed = 1; removed <= 12; ++removed) {
        std::string board = puzzle;
        // Positions can repeat, so at most `removed` givens go.
        for (int k = 0; k < removed; ++k) board[random() % 81] = '.';
        list.push_back(board);
      }
    }
  } else {
    for (int n = 0; n < 5000; ++n) {
      std::string board(81, '.');
      // Zero to 29 givens; a cell may be drawn twice, and digits can conflict.
      const int givens = static_cast<int>(random() % 30);
      for (int k = 0; k < givens; ++k) board[random() % 81] = static_cast<char>('1' + random() % 9);
      list.push_back(board);
    }
  }
  return list;
}

}  // namespace

std::vector<std::string> PuzzleSetNames() {
  std::vector<std::string> names(std::begin(kSets), std::end(kSets));
  names.insert(names.end(), std::begin(kMadeSets), std::end(kMadeSets));
  return names;
}

const std::vector<std::string>& Puzzles(const std::string& name) {
  static std::map<std::string, std::vector<std::string>> cache;
  std::vector<std::string>& list = cache[name];
  // An empty list counts as not yet built, so a missing or empty file is read again on every call.
  if (list.empty()) {
    const bool made =
        std::find(std::begin(kMadeSets), std::end(kMadeSets), name) != std::end(kMadeSets);
    list = made ? MakeSet(name) : ReadSet(name);
  }
  return list;
}

}  // namespace vexlo::bench
