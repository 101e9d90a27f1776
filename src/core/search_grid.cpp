#include "core/search_grid.h"

#include <bit>

#if VEXLO_SEARCH_VECTOR_BITS >= 128
#include <immintrin.h>
#endif

namespace vexlo::search {
inline namespace VEXLO_SEARCH_LEVEL {
namespace {

// Within a band a cell is its position 0..26: 9 * (row in band) + column.
constexpr std::uint32_t kBandCells = (1u << 27) - 1;
constexpr std::uint32_t kRowBits = 0x1FF;
// A digit's meetings of rows with boxes in each band, then of columns with boxes in each
// stack: six fields of 9 bits, 10 bits apart.
constexpr int kFieldBits = 10;
constexpr std::uint64_t kAllFields = 0x1FFull | (0x1FFull << 10) | (0x1FFull << 20) |
                                     (0x1FFull << 30) | (0x1FFull << 40) | (0x1FFull << 50);

struct Tables {
  // A row of a band (9 bits) -> the boxes of the band it touches (3 bits).
  std::uint8_t boxesOfRow[512];
  // Which row/box meetings of a band (bit 3 * row + box) still hold a digit -> the cells of
  // the meetings that take part in some way of giving each row and each box exactly one
  // cell of the digit. Each such way pairs the three rows with the three boxes one to one.
  std::uint32_t keep[512];
  std::uint32_t rowAndBoxPeers[27];  // same row or same box, the cell itself excluded
  std::uint16_t lone[512];           // a row with exactly one cell -> the row, else 0
  std::uint8_t pairings[512];        // which of the six pairings the meetings allow
  // A set of pairings of a band (field 0..2) or a stack (3..5) -> the meetings some of them
  // use, and those all of them use, placed in the field's bits of a digit's meeting set.
  std::uint64_t someMeets[6][64];
  std::uint64_t allMeets[6][64];
  std::uint32_t pairingCells[6];  // the cells of a pairing's three meetings
  // Meeting 3 * row + box of a band -> the cells kept when the digit must sit there: its
  // row outside the box and its box outside the row lose the digit.
  std::uint32_t forceMeet[9];
  // A stack's meetings of columns with bands (bit 3 * column + band) -> the columns each
  // band keeps (bit 9 * band + column) under some pairing of columns with bands.
  std::uint32_t keepColumns[512];
  std::uint32_t wayColumns[6];       // as keepColumns, for one pairing of a stack
  std::uint32_t spreadByThree[512];  // bit i -> bit 3 * i
};

constexpr Tables MakeTables() {
  Tables t{};
  for (int row = 0; row < 512; ++row) {
    for (int box = 0; box < 3; ++box) {
      if (row & (7 << (3 * box))) t.boxesOfRow[row] |= static_cast<std::uint8_t>(1 << box);
    }
  }
  // The meetings (bit 3 * row + box) of each of the six pairings of rows with boxes.
  constexpr int kBoxOf[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  std::uint32_t pairingMeets[6] = {};
  for (int p = 0; p < 6; ++p) {
    for (int row = 0; row < 3; ++row) pairingMeets[p] |= 1u << (3 * row + kBoxOf[p][row]);
  }
  for (int meets = 0; meets < 512; ++meets) {
    for (int p = 0; p < 6; ++p) {
      if ((meets & pairingMeets[p]) == pairingMeets[p])
        t.pairings[meets] |= static_cast<std::uint8_t>(1 << p);
    }
  }
  for (int ways = 0; ways < 64; ++ways) {
    std::uint32_t some = 0, all = 0x1FF;
    for (int p = 0; p < 6; ++p) {
      if (!((ways >> p) & 1)) continue;
      some |= pairingMeets[p];
      all &= pairingMeets[p];
    }
    if (!ways) all = 0;
    for (int field = 0; field < 6; ++field) {
      t.someMeets[field][ways] = static_cast<std::uint64_t>(some) << (kFieldBits * field);
      t.allMeets[field][ways] = static_cast<std::uint64_t>(all) << (kFieldBits * field);
    }
  }
  for (int meets = 0; meets < 512; ++meets) {
    const auto kept = static_cast<std::uint32_t>(t.someMeets[0][t.pairings[meets]]);
    for (int bit = 0; bit < 9; ++bit) {
      if (!(kept & (1u << bit))) continue;
      t.keep[meets] |= 7u << (9 * (bit / 3) + 3 * (bit % 3));
      // Read as a stack: bit 3 * column + band.
      t.keepColumns[meets] |= 1u << (9 * (bit % 3) + bit / 3);
    }
  }
  for (int p = 0; p < 6; ++p) t.wayColumns[p] = t.keepColumns[pairingMeets[p]];
  for (int p = 0; p < 6; ++p) {
    for (int meet = 0; meet < 9; ++meet) {
      if (pairingMeets[p] & (1u << meet))
        t.pairingCells[p] |= 7u << (9 * (meet / 3) + 3 * (meet % 3));
    }
  }
  for (int meet = 0; meet < 9; ++meet) {
    const std::uint32_t row = kRowBits << (9 * (meet / 3));
    const std::uint32_t box = (7u | (7u << 9) | (7u << 18)) << (3 * (meet % 3));
    t.forceMeet[meet] = kBandCells & ~((row | box) & ~(row & box));
  }
  for (int a = 0; a < 27; ++a) {
    for (int b = 0; b < 27; ++b) {
      if (a != b && (a / 9 == b / 9 || (a % 9) / 3 == (b % 9) / 3)) t.rowAndBoxPeers[a] |= 1u << b;
    }
  }
  for (int m = 0; m < 512; ++m) {
    for (int d = 0; d < 9; ++d) t.spreadByThree[m] |= ((m >> d) & 1u) << (3 * d);
  }
  for (int row = 1; row < 512; ++row)
    t.lone[row] = (row & (row - 1)) == 0 ? static_cast<std::uint16_t>(row) : 0;
  return t;
}

constexpr Tables kTables = MakeTables();

constexpr std::array<std::uint8_t, 512> MakeDigitCounts() {
  std::array<std::uint8_t, 512> n{};
  for (int m = 1; m < 512; ++m) n[m] = static_cast<std::uint8_t>(n[m >> 1] + (m & 1));
  return n;
}

// Portable builds have no popcount instruction; a table is faster than the library call.
[[maybe_unused]] constexpr std::array<std::uint8_t, 512> kDigitCount = MakeDigitCounts();

int DigitCount(unsigned digits) {
#if VEXLO_SEARCH_VECTOR_BITS >= 128
  return std::popcount(digits);
#else
  return kDigitCount[digits];
#endif
}

// The columns (9 bits) that a band's cells touch.
constexpr std::uint32_t ColumnsOf(std::uint32_t cells) {
  return (cells | (cells >> 9) | (cells >> 18)) & kRowBits;
}
// The cells of a band in the given columns, in all three rows.
constexpr std::uint32_t InEveryRow(std::uint32_t columns) {
  return columns | (columns << 9) | (columns << 18);
}

// Counts, for every meeting at once (one bit each), how many digits can or must sit
// there, up to four.
struct MeetingCount {
  std::uint64_t one = 0, two = 0, four = 0;
  void Add(std::uint64_t meets) {
    const std::uint64_t carry = one & meets;
    one ^= meets;
    four |= two & carry;
    two ^= carry;
  }
  std::uint64_t Three() const { return one & two & ~four; }
  std::uint64_t BelowThree() const { return ~(one & two) & ~four; }
};

// The lanes of band 0 in a word of all 27 masks (index 3 * digit + band): one per digit.
[[maybe_unused]] constexpr std::uint32_t kDigitLanes = 0x1249249;

// The three cells where column `column` (0..8) crosses a band.
constexpr std::uint32_t ColumnCells(int column) { return InEveryRow(1u << column); }

}  // namespace

int DigitOfBit(Mask bit) { return std::countr_zero(static_cast<unsigned>(bit)) + 1; }

void SearchGrid::Reset() {
  cells_.fill(kBandCells);
  for (int slot = 27; slot < kMaskSlots; ++slot) cells_[slot] = 0;
  unsolved_.fill(kBandCells);
  ways_.fill(0x3F);
  stackWays_.fill(0x3F);
  dirty_ = 0;
  columnDirty_ = 0;
  remaining_ = 81;
}

// All givens are laid down at once: each digit keeps only the cells that none of its
// givens sees and that no other given fills; then one propagation.
bool SearchGrid::Load(std::string_view givens) {
  Reset();
  std::uint32_t given[27] = {};  // as cells_
  for (int i = 0; i < 81 && i < static_cast<int>(givens.size()); ++i) {
    const char ch = givens[i];
    if (ch >= '1' && ch <= '9') given[3 * (ch - '1') + i / 27] |= 1u << (i % 27);
  }
  for (int band = 0; band < 3; ++band) {
    for (int d = 0; d < 9; ++d) unsolved_[band] &= ~given[3 * d + band];
    remaining_ -= std::popcount(kBandCells & ~unsolved_[band]);
  }
  for (int d = 0; d < 9; ++d) {
    const std::uint32_t* const own = &given[3 * d];
    const std::uint32_t columns = ColumnsOf(own[0] | own[1] | own[2]);
    for (int band = 0; band < 3; ++band) {
      std::uint32_t peers = 0;
      for (std::uint32_t rest = own[band]; rest; rest &= rest - 1) {
        peers |= kTables.rowAndBoxPeers[std::countr_zero(rest)];
      }
      // Two givens of the digit that see each other, in a band or in a column.
      if ((own[band] & peers) ||
          (ColumnsOf(own[band]) & ColumnsOf(own[(band + 1) % 3] | own[(band + 2) % 3]))) {
        return false;
      }
      cells_[3 * d + band] = (unsolved_[band] & ~peers & ~InEveryRow(columns)) | own[band];
    }
  }
  dirty_ = kBandCells;
  columnDirty_ = kAllDigits;
  return Propagate();
}

Mask SearchGrid::Candidates(int cell) const {
  const int band = cell / 27, pos = cell % 27;
  unsigned mask = 0;
  for (int d = 0; d < 9; ++d) mask |= ((cells_[3 * d + band] >> pos) & 1u) << d;
  return static_cast<Mask>(mask);
}

bool SearchGrid::Place(int cell, Mask bit) {
  const int band = cell / 27, pos = cell % 27;
  const int d = DigitOfBit(bit) - 1;
  if (!IsOpen(cell)) return ((cells_[3 * d + band] >> pos) & 1) != 0;
  return PlaceDigit(d, band, pos);
}

bool SearchGrid::PlaceDigit(int d, int band, int pos) { return PlaceCells(d, band, 1u << pos); }

bool SearchGrid::PlaceCells(int d, int band, std::uint32_t placed) {
  const int index = 3 * d + band;
  const std::uint32_t own = cells_[index];
  std::uint32_t peers = kTables.rowAndBoxPeers[std::countr_zero(placed)];
  int count = 1;
  for (std::uint32_t rest = placed & (placed - 1); rest; rest &= rest - 1, ++count) {
    peers |= kTables.rowAndBoxPeers[std::countr_zero(rest)];
  }
  // Each cell must still allow the digit, be open, and not see another of the cells.
  if ((own & unsolved_[band] & placed) != placed || (placed & peers)) return false;
  unsolved_[band] &= ~placed;
  remaining_ -= count;
#if VEXLO_SEARCH_VECTOR_BITS >= 512
  const std::uint32_t columns = InEveryRow(ColumnsOf(placed));
  // All 27 masks at once, as two 16-lane words (see cells_; no empty lane is cleared): the
  // other digits lose the placed cells, the digit its peers in the band and its columns in
  // the other bands. Only the masks that lose a cell need another look.
  const std::uint32_t bandLanes = kDigitLanes << band, ownLane = 1u << index;
  const std::uint32_t digitLanes = 7u << (3 * d);
  std::uint32_t changed = 0;
  for (int half = 0; half < 2; ++half) {
    const int shift = 16 * half;
    __m512i clear = _mm512_maskz_set1_epi32(
        static_cast<__mmask16>((bandLanes & ~digitLanes) >> shift), static_cast<int>(placed));
    clear = _mm512_mask_set1_epi32(clear, static_cast<__mmask16>(ownLane >> shift),
                                   static_cast<int>(peers));
    clear = _mm512_mask_set1_epi32(clear, static_cast<__mmask16>((digitLanes & ~ownLane) >> shift),
                                   static_cast<int>(columns));
    // Whole words, so that the scalar reads that follow take the stored values at once.
    const __m512i m = _mm512_loadu_si512(cells_.data() + shift);
    changed |= static_cast<std::uint32_t>(_mm512_test_epi32_mask(m, clear)) << shift;
    _mm512_storeu_si512(cells_.data() + shift, _mm512_xor_si512(m, _mm512_and_si512(m, clear)));
  }
  dirty_ |= changed;
  columnDirty_ |= _pext_u32(changed, bandLanes) | (1u << d);
#else
  // Only the masks that lose a cell need another look.
  std::uint32_t losers = 0;
  for (int e = 0; e < 9; ++e) {
    const std::uint32_t m = cells_[3 * e + band];
    losers |= static_cast<std::uint32_t>((m & placed) != 0) << e;
    cells_[3 * e + band] = m & ~placed;
  }
  std::uint32_t changed = kTables.spreadByThree[losers & ~(1u << d)] << band;
  const std::uint32_t keepOwn = own & ~peers;
  cells_[index] = keepOwn;
  changed |= static_cast<std::uint32_t>(keepOwn != own) << index;
  const std::uint32_t columns = InEveryRow(ColumnsOf(placed));
  for (int other = 0; other < 3; ++other) {
    if (other == band) continue;
    std::uint32_t& m = cells_[3 * d + other];
    changed |= static_cast<std::uint32_t>((m & columns) != 0) << (3 * d + other);
    m &= ~columns;
  }
  dirty_ |= changed;
  columnDirty_ |= losers | (1u << d);
#endif
  return true;
}

bool SearchGrid::Restrict(int cell, Mask mask) {
  const int band = cell / 27, pos = cell % 27;
  const std::uint32_t bit = 1u << pos;
  if ((Candidates(cell) & mask) == 0) return false;
  for (int d = 0; d < 9; ++d) {
    if ((mask >> d) & 1) continue;
    std::uint32_t& m = cells_[3 * d + band];
    if (m & bit) {
      m &= ~bit;
      dirty_ |= 1u << (3 * d + band);
      columnDirty_ |= 1u << d;
    }
  }
  return true;
}

// The band filter of one digit: keeps the cells that some one-to-one pairing of the band's
// rows and boxes can use, then places the digit in rows left with a single cell.
bool SearchGrid::FilterBand(int index) {
  const int band = index % 3;
  const std::uint32_t m = cells_[index];
  const std::uint32_t meets = kTables.boxesOfRow[m & kRowBits] |
                              (kTables.boxesOfRow[(m >> 9) & kRowBits] << 3) |
                              (kTables.boxesOfRow[m >> 18] << 6);
  const std::uint32_t kept = m & kTables.keep[meets];
  if (kept == 0) return false;
  ways_[index] = kTables.pairings[meets];
  if (kept != m) {
    cells_[index] = kept;
    columnDirty_ |= 1u << (index / 3);
  }
  const std::uint32_t singleRows = kTables.lone[kept & kRowBits] |
                                   (kTables.lone[(kept >> 9) & kRowBits] << 9) |
                                   (kTables.lone[kept >> 18] << 18);
  const std::uint32_t hits = kept & singleRows & unsolved_[band];
  return !hits || PlaceCells(index / 3, band, hits);
}

bool SearchGrid::NakedSingles(bool& placed) {
  for (int band = 0; band < 3; ++band) {
    const std::uint32_t open = unsolved_[band];
    if (!open) continue;
    std::uint32_t once = 0, twice = 0;
    for (int d = 0; d < 9; ++d) {
      const std::uint32_t m = cells_[3 * d + band];
      twice |= once & m;
      once |= m;
    }
    if (open & ~once) return false;
    std::uint32_t singles = open & ~twice;
    while (singles) {
      const int pos = std::countr_zero(singles);
      singles &= singles - 1;
      int digit = 0;
      while (digit < 9 && !((cells_[3 * digit + band] >> pos) & 1)) ++digit;
      // An earlier placement in this loop may have taken the cell's last candidate.
      if (digit == 9 || !PlaceDigit(digit, band, pos)) return false;
      placed = true;
    }
  }
  return true;
}

// The column side of a digit: the same one-to-one pairing, now of a stack's three columns
// with its three boxes, then the columns left with a single cell.
bool SearchGrid::ColumnFilter(bool& placed) {
  while (columnDirty_) {
    const int d = std::countr_zero(columnDirty_);
    columnDirty_ &= columnDirty_ - 1;
    std::uint32_t* const m = &cells_[3 * d];
    // Bit 9 * stack + 3 * column + band: the digit can still use that column in that band.
    const std::uint32_t meets = kTables.spreadByThree[ColumnsOf(m[0])] |
                                (kTables.spreadByThree[ColumnsOf(m[1])] << 1) |
                                (kTables.spreadByThree[ColumnsOf(m[2])] << 2);
    std::uint32_t allowed = 0;  // bit 9 * band + column
    for (int stack = 0; stack < 3; ++stack) {
      const std::uint32_t stackMeets = (meets >> (9 * stack)) & 0x1FF;
      const std::uint8_t ways = kTables.pairings[stackMeets];
      if (!ways) return false;
      stackWays_[3 * d + stack] = ways;
      allowed |= kTables.keepColumns[stackMeets] << (3 * stack);
    }
    std::uint32_t once = 0, twice = 0;
    for (int band = 0; band < 3; ++band) {
      const std::uint32_t kept = m[band] & InEveryRow((allowed >> (9 * band)) & kRowBits);
      if (kept != m[band]) {
        m[band] = kept;
        dirty_ |= 1u << (3 * d + band);
      }
      for (int row = 0; row < 3; ++row) {
        const std::uint32_t line = (kept >> (9 * row)) & kRowBits;
        twice |= once & line;
        once |= line;
      }
    }
    const std::uint32_t single = once & ~twice;
    if (!single) continue;
    const std::uint32_t spread = InEveryRow(single);
    for (int band = 0; band < 3; ++band) {
      const std::uint32_t hits = m[band] & unsolved_[band] & spread;
      if (!hits) continue;
      if (!PlaceCells(d, band, hits)) return false;
      placed = true;
    }
  }
  return true;
}

// The three cells where a row meets a box hold exactly three digits, and so do the three
// where a column meets a box. Where only three digits can go, each of them must go there;
// where three digits must go, no other can. The filters leave each digit's meetings (which
// can and which must hold it) follow from its ways through each band and stack, which the
// filters leave in ways_ and stackWays_, current once nothing is left to filter.
bool SearchGrid::Triads() {
  MeetingCount canCount, mustCount;
  std::uint64_t can[9], must[9];
  for (int d = 0; d < 9; ++d) {
    std::uint64_t some = 0, all = 0;
    for (int f = 0; f < 3; ++f) {
      some |=
          kTables.someMeets[f][ways_[3 * d + f]] | kTables.someMeets[f + 3][stackWays_[3 * d + f]];
      all |= kTables.allMeets[f][ways_[3 * d + f]] | kTables.allMeets[f + 3][stackWays_[3 * d + f]];
    }
    can[d] = some;
    must[d] = all;
    canCount.Add(some);
    mustCount.Add(all);
  }
  if ((canCount.BelowThree() & kAllFields) || mustCount.four) return false;
  const std::uint64_t fill = canCount.Three(), full = mustCount.Three();
  if (!(fill ^ full)) return true;
  for (int d = 0; d < 9; ++d) {
    const std::uint64_t open = can[d] & ~must[d];
    std::uint64_t force = open & fill, clear = open & full;
    if (!(force | clear)) continue;
    std::uint32_t* const m = &cells_[3 * d];
    for (; force; force &= force - 1) {
      const int bit = std::countr_zero(force), field = bit / kFieldBits, meet = bit % kFieldBits;
      if (field < 3) {
        m[field] &= kTables.forceMeet[meet];
      } else {
        // Meeting 3 * column + band of a stack: the column's three cells in that band.
        const int stack = field - 3, band = meet % 3;
        const std::uint32_t column = ColumnCells(3 * stack + meet / 3);
        const std::uint32_t stackCells =
            ColumnCells(3 * stack) | ColumnCells(3 * stack + 1) | ColumnCells(3 * stack + 2);
        for (int other = 0; other < 3; ++other)
          m[other] &= other == band ? ~stackCells | column : ~column;
      }
    }
    for (; clear; clear &= clear - 1) {
      const int bit = std::countr_zero(clear), field = bit / kFieldBits, meet = bit % kFieldBits;
      if (field < 3) {
        m[field] &= ~(7u << (9 * (meet / 3) + 3 * (meet % 3)));
      } else {
        m[meet % 3] &= ~ColumnCells(3 * (field - 3) + meet / 3);
      }
    }
    dirty_ |= 7u << (3 * d);
    columnDirty_ |= 1u << d;
  }
  return true;
}

bool SearchGrid::Propagate(bool triads) {
  for (;;) {
    while (dirty_) {
      const int index = std::countr_zero(dirty_);
      dirty_ &= dirty_ - 1;
      if (!FilterBand(index)) return false;
    }
    bool placed = false;
    if (!NakedSingles(placed)) return false;
    if (placed) continue;
    if (!ColumnFilter(placed)) return false;
    if (placed || dirty_) continue;
    if (!triads) return true;
    if (!Triads()) return false;
    if (!dirty_) return true;
  }
}

int SearchGrid::BranchCell(bool backwards) const {
  int best = -1, bestCount = 10;
  for (int step = 0; step < 3; ++step) {
    const int band = backwards ? 2 - step : step;
    const std::uint32_t open = unsolved_[band];
    if (!open) continue;
    std::uint32_t once = 0, twice = 0, thrice = 0;
    for (int d = 0; d < 9; ++d) {
      const std::uint32_t m = cells_[3 * d + band];
      thrice |= twice & m;
      twice |= once & m;
      once |= m;
    }
    const std::uint32_t pairs = open & twice & ~thrice;
    if (pairs)
      return 27 * band + (backwards ? 31 - std::countl_zero(pairs) : std::countr_zero(pairs));
    if (bestCount <= 3) continue;
    std::uint32_t rest = open;
    while (rest) {
      const int pos = backwards ? 31 - std::countl_zero(rest) : std::countr_zero(rest);
      rest &= ~(1u << pos);
      const int n = DigitCount(Candidates(27 * band + pos));
      if (n < bestCount) {
        best = 27 * band + pos;
        bestCount = n;
      }
    }
  }
  return best;
}

SearchGrid::WayChoice SearchGrid::FewestWays(bool backwards) const {
  // Bands 0..2 are rows of boxes, 3..5 columns of boxes (stacks).
  int bestBand = -1, bestTotal = 55;
  for (int step = 0; step < 6; ++step) {
    const int band = backwards ? 5 - step : step;
    const std::uint8_t* const ways = band < 3 ? &ways_[band] : &stackWays_[band - 3];
    int total = 0;
    for (int d = 0; d < 9; ++d) {
      const int n = DigitCount(ways[3 * d]);
      if (n > 1) total += n;
    }
    if (total && total < bestTotal) {
      bestTotal = total;
      bestBand = band;
    }
  }
  if (bestBand < 0) return {-1, 0};
  const std::uint8_t* const ways = bestBand < 3 ? &ways_[bestBand] : &stackWays_[bestBand - 3];
  int best = -1, bestCount = 7;
  for (int step = 0; step < 9; ++step) {
    const int d = backwards ? 8 - step : step;
    const int n = DigitCount(ways[3 * d]);
    if (n > 1 && n < bestCount) {
      best = d;
      bestCount = n;
    }
  }
  return {27 * (bestBand / 3) + 3 * best + bestBand % 3, ways[3 * best]};
}

void SearchGrid::KeepWay(int index, int way) {
  if (index < 27) {
    cells_[index] &= kTables.pairingCells[way];
    dirty_ |= 1u << index;
    columnDirty_ |= 1u << (index / 3);
    return;
  }
  const int d = (index - 27) / 3, stack = (index - 27) % 3;
  const std::uint32_t keep = kTables.wayColumns[way] << (3 * stack);  // bit 9 * band + column
  for (int band = 0; band < 3; ++band) {
    const std::uint32_t dropped = (7u << (3 * stack)) & ~(keep >> (9 * band));
    cells_[3 * d + band] &= ~InEveryRow(dropped);
  }
  dirty_ |= 7u << (3 * d);
  columnDirty_ |= 1u << d;
}

int SearchGrid::FirstOpenCell(bool fromEnd) const {
  for (int step = 0; step < 3; ++step) {
    const int band = fromEnd ? 2 - step : step;
    const std::uint32_t open = unsolved_[band];
    if (open) return 27 * band + (fromEnd ? 31 - std::countl_zero(open) : std::countr_zero(open));
  }
  return -1;
}

void SearchGrid::WriteText(char* out) const {
  for (int cell = 0; cell < 81; ++cell) out[cell] = '0';
  for (int index = 0; index < 27; ++index) {
    const int band = index % 3;
    for (std::uint32_t placed = cells_[index] & ~unsolved_[band]; placed; placed &= placed - 1) {
      out[27 * band + std::countr_zero(placed)] = static_cast<char>('1' + index / 3);
    }
  }
}

}  // namespace VEXLO_SEARCH_LEVEL
}  // namespace vexlo::search
