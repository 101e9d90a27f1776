// Fish: n rows (the base) in which a digit stands only in n columns (the cover) hold the digit
// n times, one in each cover column, so the cover columns lose it everywhere else (and the
// same with rows and columns exchanged). X-Wing, Swordfish and Jellyfish for n = 2, 3, 4. A
// finned fish has extra cells (fins) of the digit in its base, all in one box: either a fin
// holds the digit or the fish stands, so only cover cells that see every fin lose it; a
// sashimi fish is a finned fish with a base line that holds one cover cell only.

#include <array>
#include <cstdint>
#include <string>

#include "hints/advanced_finding.h"
#include "hints/finders.h"
#include "hints/hint_text.h"
#include "hints/unit_tables.h"

namespace vexlo::hints {
namespace {

// "A, E" or "1, 7": the lines of a 9-bit set, rows by letter, columns by board column.
HintMessage LineNames(unsigned lines, bool rows) {
  std::string text;
  for (int shown = 0; shown < 9; ++shown) {
    const int line = rows ? shown : PosOfBoardCol(shown + 1);
    if (((lines >> line) & 1) == 0) continue;
    if (!text.empty()) text += ", ";
    text += rows ? RowName(line) : ColumnName(line);
  }
  return Say(rows ? Phrase::Rows : Phrase::Columns, {Lit(text)});
}

HintMessage FishName(int size) {
  return Say(size == 2   ? Phrase::XWingName
             : size == 3 ? Phrase::SwordfishName
                         : Phrase::JellyfishName);
}

// The sets of `size` lines out of nine, as 9-bit masks in ascending order.
struct LineSets {
  int count = 0;
  std::array<std::uint16_t, 126> sets{};
};

constexpr LineSets BuildLineSets(int size) {
  LineSets t;
  for (unsigned lines = 0; lines < 512; ++lines) {
    int n = 0;
    for (unsigned m = lines; m != 0; m &= m - 1) ++n;
    if (n == size) t.sets[t.count++] = static_cast<std::uint16_t>(lines);
  }
  return t;
}

constexpr std::array<LineSets, 5> kLineSets = {LineSets{}, LineSets{}, BuildLineSets(2),
                                               BuildLineSets(3), BuildLineSets(4)};

// The lines of each kind that lie in one box's band or stack, as 9-bit masks: rows by index,
// columns by position (positions p, p + 3, p + 6 share a stack).
constexpr unsigned kRowsOfBand[3] = {0x007, 0x038, 0x1C0};
constexpr unsigned kColumnsOfStack[3] = {0x049, 0x092, 0x124};

class FishSearch {
 public:
  FishSearch(FinderContext& context, int size)
      : context_(context), map_(context.candidates), size_(size) {}

  bool Run(bool finned) {
    for (int d = 1; d <= 9; ++d) {
      for (bool rows : {true, false}) {
        Prepare(d, rows);
        if (Search(d, rows, finned)) return true;
      }
    }
    return false;
  }

 private:
  // The digit's cells in every line of both kinds, and for each base line the cover lines it
  // meets the digit in.
  void Prepare(int d, bool rows) {
    for (int line = 0; line < 9; ++line) {
      baseLine_[line] = map_.InUnit(d, rows ? line : 9 + line);
      coverLine_[line] = map_.InUnit(d, rows ? 9 + line : line);
      coversOf_[line] = 0;
      baseLine_[line].ForEach(
          [&](int k) { coversOf_[line] |= 1u << (rows ? PosOf(k) : RowOf(k)); });
    }
  }

  CellSet CellsIn(const std::array<CellSet, 9>& lines, unsigned chosen) const {
    CellSet cells;
    for (int line = 0; line < 9; ++line) {
      if (((chosen >> line) & 1) != 0) cells |= lines[line];
    }
    return cells;
  }

  bool Search(int d, bool rows, bool finned) {
    // A base line meets the cover in at most `size` lines, plus up to three fin lines.
    unsigned eligible = 0;
    const int most = size_ + (finned ? 3 : 0);
    for (int line = 0; line < 9; ++line) {
      const int count = BitCount(static_cast<Mask>(coversOf_[line]));
      if (count > 0 && count <= most) eligible |= 1u << line;
    }
    if (BitCount(static_cast<Mask>(eligible)) < size_) return false;
    const LineSets& choices = kLineSets[size_];
    for (int i = 0; i < choices.count; ++i) {
      const unsigned bases = choices.sets[i];
      if ((bases & ~eligible) != 0) continue;
      unsigned used = 0;
      for (int line = 0; line < 9; ++line) {
        if (((bases >> line) & 1) != 0) used |= coversOf_[line];
      }
      const int spread = BitCount(static_cast<Mask>(used));
      if (!finned) {
        if (spread == size_ && Try(d, rows, bases, used)) return true;
        continue;
      }
      if (spread <= size_ || spread > size_ + 3) continue;
      // The fins' cover lines: a non-empty part of `used` inside one box's stack (or band).
      for (int box = 0; box < 3; ++box) {
        const unsigned finLines = used & (rows ? kColumnsOfStack[box] : kRowsOfBand[box]);
        for (unsigned fins = finLines; fins != 0; fins = (fins - 1) & finLines) {
          const unsigned covers = used & ~fins;
          if (BitCount(static_cast<Mask>(covers)) == size_ && EveryBaseCovered(bases, covers) &&
              Try(d, rows, bases, covers)) {
            return true;
          }
        }
      }
    }
    return false;
  }

  // Every base line keeps a cell in the cover: a base line of fins alone proves nothing.
  bool EveryBaseCovered(unsigned bases, unsigned covers) const {
    for (int line = 0; line < 9; ++line) {
      if (((bases >> line) & 1) != 0 && (coversOf_[line] & covers) == 0) return false;
    }
    return true;
  }

  bool Try(int d, bool rows, unsigned bases, unsigned covers) {
    const CellSet baseCells = CellsIn(baseLine_, bases);
    const CellSet coverCells = CellsIn(coverLine_, covers);
    const CellSet fins = baseCells - coverCells;
    const CellSet targets = (coverCells - baseCells) & SeenByAll(fins);
    if (targets.Empty()) return false;
    AdvancedFinding finding(context_);
    finding.Base(baseCells - fins);
    finding.Key(fins);
    finding.Remove(targets, d);
    HintMessage baseNames = LineNames(bases, rows);
    HintMessage coverNames = LineNames(covers, !rows);
    if (fins.Empty()) {
      static constexpr std::string_view kIds[] = {"x-wing", "swordfish", "jellyfish"};
      return finding.Report(
          context_, kIds[size_ - 2], Phrase::Fish,
          {FishName(size_), Lit(DigitText(d)), std::move(baseNames), std::move(coverNames)});
    }
    // Sashimi: some base line holds a single cover cell.
    bool sashimi = false;
    for (int line = 0; line < 9; ++line) {
      if (((bases >> line) & 1) != 0) {
        sashimi = sashimi || (map_.InUnit(d, rows ? line : 9 + line) & coverCells).Count() == 1;
      }
    }
    static constexpr std::string_view kFinnedIds[] = {"finned-x-wing", "finned-swordfish",
                                                      "finned-jellyfish"};
    return finding.Report(
        context_, kFinnedIds[size_ - 2], Phrase::FinnedFish,
        {Say(sashimi ? Phrase::SashimiName : Phrase::FinnedName, {FishName(size_)}),
         Lit(DigitText(d)), std::move(baseNames), std::move(coverNames), Lit(CellNames(fins))});
  }

  FinderContext& context_;
  DigitMap map_;
  int size_;
  std::array<CellSet, 9> baseLine_{};
  std::array<CellSet, 9> coverLine_{};
  std::array<unsigned, 9> coversOf_{};
};

}  // namespace

void FindXWings(FinderContext& context) { FishSearch(context, 2).Run(false); }
void FindSwordfish(FinderContext& context) { FishSearch(context, 3).Run(false); }
void FindJellyfish(FinderContext& context) { FishSearch(context, 4).Run(false); }
void FindFinnedXWings(FinderContext& context) { FishSearch(context, 2).Run(true); }
void FindFinnedSwordfish(FinderContext& context) { FishSearch(context, 3).Run(true); }
void FindFinnedJellyfish(FinderContext& context) { FishSearch(context, 4).Run(true); }

}  // namespace vexlo::hints
