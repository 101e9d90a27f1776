/*
 * Keeps the fixed table of technique rows and answers lookups on it: by id, by index, by place in
 * one of the two orders, and by name in a language. Catalogue() hands out the table in the order
 * its rows are declared. InOrder() builds, once per process, for each order a list of pointers to
 * the rows with a nonzero place, sorted by that place. Every span and pointer returned points into
 * static storage, so it stays valid for the life of the program and can be compared by address.
 */
#include "hints/technique_catalogue.h"

#include <algorithm>
#include <array>
#include <vector>

#include "hints/finders.h"

namespace vexlo::hints {
namespace {

using F = TechniqueFamily;
using L = Level;

// In the learning order. Points, places and rate fields are the engine's: the classic ones are
// those of the original texts' scores and must not change.
constexpr std::array kCatalogue = {
    // id, family, zh, en, ja, points, band, classic place, learning place, rate field, finder
    Technique{"hidden-single", F::Singles, "隐性唯一数", "Hidden Single", "ヒドゥンシングル", 1,
              L::VeryEasy, 1, 1, 0, FindHiddenSingles},
    Technique{"naked-single", F::Singles, "显性唯一数", "Naked Single", "ネイキッドシングル", 10,
              L::VeryEasy, 2, 2, 1, FindNakedSingles},
    Technique{"locked-candidates", F::Intersections, "区块排除", "Locked Candidates",
              "ロックドキャンディデート", 5, L::Moderate, 3, 3, 2, FindLockedCandidates},
    Technique{"naked-pair", F::Subsets, "显性数对", "Naked Pair", "ネイキッドペア", 20, L::Moderate,
              4, 4, 3, FindPairs},
    Technique{"hidden-pair", F::Subsets, "隐性数对", "Hidden Pair", "ヒドゥンペア", 40, L::Moderate,
              4, 4, 4, FindPairs},
    Technique{"naked-triple", F::Subsets, "显性三数组", "Naked Triple", "ネイキッドトリプル", 20,
              L::Moderate, 5, 5, 3, FindTriples},
    Technique{"hidden-triple", F::Subsets, "隐性三数组", "Hidden Triple", "ヒドゥントリプル", 40,
              L::Moderate, 5, 5, 4, FindTriples},
    Technique{"naked-quad", F::Subsets, "显性四数组", "Naked Quad", "ネイキッドクアッド", 20,
              L::Moderate, 6, 6, 3, FindQuads},
    Technique{"hidden-quad", F::Subsets, "隐性四数组", "Hidden Quad", "ヒドゥンクアッド", 40,
              L::Moderate, 6, 6, 4, FindQuads},
    Technique{"unique-rectangle-1", F::UniqueRectangles, "唯一矩形类型1", "Unique Rectangle type 1",
              "ユニークレクタングル タイプ1", 30, L::Tough, 7, 7, 5, FindClassicRectangles},
    Technique{"unique-rectangle-box", F::UniqueRectangles, "唯一矩形(顶在一宫)",
              "Unique Rectangle, roof in one box", "ユニークレクタングル(屋根が一つのブロック)", 50,
              L::Tough, 7, 7, 6, FindClassicRectangles},
    Technique{"unique-rectangle-line", F::UniqueRectangles, "唯一矩形(顶跨两宫)",
              "Unique Rectangle, roof across two boxes",
              "ユニークレクタングル(屋根が二つのブロック)", 50, L::Tough, 7, 7, 7,
              FindClassicRectangles},
    Technique{"single-digit-chain", F::Chains, "单数链", "Single-digit Chain", "数字チェーン", 50,
              L::Tough, 8, 8, 9, FindShortChains},
    Technique{"bivalue-chain", F::Chains, "双数链", "Bivalue Chain", "二択チェーン", 100, L::Tough,
              8, 8, 10, FindShortChains},
    Technique{"general-chain", F::Chains, "链", "General Chain", "チェーン", 250, L::Tough, 9, 9, 8,
              FindGeneralChains},
    Technique{"x-wing", F::Fish, "X翼", "X-Wing", "X-Wing", 60, L::Tough, 0, 10, 12, FindXWings},
    Technique{"skyscraper", F::SingleDigitPatterns, "摩天楼", "Skyscraper", "スカイスクレイパー",
              70, L::Tough, 0, 11, 13, FindSkyscrapers},
    Technique{"2-string-kite", F::SingleDigitPatterns, "双线风筝", "2-String Kite",
              "2ストリングカイト", 70, L::Tough, 0, 12, 14, FindTwoStringKites},
    Technique{"xy-wing", F::Wings, "XY翼", "XY-Wing", "XY-Wing", 80, L::Tough, 0, 13, 15,
              FindXYWings},
    Technique{"swordfish", F::Fish, "剑鱼", "Swordfish", "ソードフィッシュ", 90, L::Tough, 0, 14,
              16, FindSwordfish},
    Technique{"turbot-fish", F::SingleDigitPatterns, "多宝鱼", "Turbot Fish",
              "ターボットフィッシュ", 90, L::Tough, 0, 15, 17, FindTurbotFish},
    Technique{"empty-rectangle", F::SingleDigitPatterns, "空矩形", "Empty Rectangle",
              "エンプティレクタングル", 90, L::Tough, 0, 16, 18, FindEmptyRectangles},
    Technique{"xyz-wing", F::Wings, "XYZ翼", "XYZ-Wing", "XYZ-Wing", 100, L::Tough, 0, 17, 19,
              FindXYZWings},
    Technique{"w-wing", F::Wings, "W翼", "W-Wing", "W-Wing", 100, L::Tough, 0, 18, 20, FindWWings},
    Technique{"unique-rectangle-2", F::UniqueRectangles, "唯一矩形类型2", "Unique Rectangle type 2",
              "ユニークレクタングル タイプ2", 80, L::Tough, 0, 19, 21, FindRectangleType2},
    Technique{"unique-rectangle-4", F::UniqueRectangles, "唯一矩形类型4", "Unique Rectangle type 4",
              "ユニークレクタングル タイプ4", 90, L::Tough, 0, 20, 22, FindRectangleType4},
    Technique{"unique-rectangle-3", F::UniqueRectangles, "唯一矩形类型3", "Unique Rectangle type 3",
              "ユニークレクタングル タイプ3", 100, L::Tough, 0, 21, 23, FindRectangleType3},
    Technique{"hidden-rectangle", F::UniqueRectangles, "隐性唯一矩形", "Hidden Rectangle",
              "ヒドゥンレクタングル", 110, L::Tough, 0, 22, 24, FindHiddenRectangles},
    Technique{"bug-plus-1", F::UniqueRectangles, "BUG+1", "BUG+1", "BUG+1", 100, L::Tough, 0, 23,
              25, FindBugPlusOne},
    Technique{"jellyfish", F::Fish, "水母", "Jellyfish", "ジェリーフィッシュ", 130, L::Tough, 0, 24,
              26, FindJellyfish},
    Technique{"finned-x-wing", F::Fish, "带鳍X翼", "Finned X-Wing", "フィン付きX-Wing", 140,
              L::Tough, 0, 25, 27, FindFinnedXWings},
    Technique{"finned-swordfish", F::Fish, "带鳍剑鱼", "Finned Swordfish",
              "フィン付きソードフィッシュ", 140, L::Tough, 0, 26, 27, FindFinnedSwordfish},
    Technique{"finned-jellyfish", F::Fish, "带鳍水母", "Finned Jellyfish",
              "フィン付きジェリーフィッシュ", 140, L::Tough, 0, 27, 27, FindFinnedJellyfish},
    Technique{"aic", F::Chains, "交替推理链", "AIC", "AIC", 160, L::Diabolical, 0, 28, 28,
              FindAlternatingChains},
    Technique{"grouped-aic", F::Chains, "分组交替推理链", "Grouped AIC", "グループAIC", 200,
              L::Diabolical, 0, 29, 29, FindGroupedAlternatingChains},
    Technique{"sue-de-coq", F::AlmostLockedSets, "Sue de Coq", "Sue de Coq", "Sue de Coq", 220,
              L::Diabolical, 0, 30, 30, FindSueDeCoq},
    Technique{"als-xz", F::AlmostLockedSets, "ALS-XZ", "ALS-XZ", "ALS-XZ", 250, L::Diabolical, 0,
              31, 31, FindAlsChains},
    Technique{"als-xy-wing", F::AlmostLockedSets, "ALS-XY-Wing", "ALS-XY-Wing", "ALS-XY-Wing", 300,
              L::Diabolical, 0, 31, 32, FindAlsChains},
    Technique{"forcing-chain", F::Forcing, "强制链", "Forcing Chain", "フォーシングチェーン", 450,
              L::Diabolical, 0, 32, 33, FindForcingChains},
    Technique{"forcing-net", F::Forcing, "强制网", "Forcing Net", "フォーシングネット", 650,
              L::Diabolical, 0, 33, 34, FindForcingNets},
    Technique{"nested-forcing-net", F::Forcing, "嵌套强制网", "Nested Forcing Net",
              "ネストしたフォーシングネット", 900, L::Diabolical, 0, 34, 35, FindNestedForcingNets},
};

}  // namespace

// The span views the constexpr array directly, so its row addresses are the same ones IndexOf and
// InOrder work with.
std::span<const Technique> Catalogue() { return kCatalogue; }

// A linear scan with exact comparison of ids; the first row whose id matches is returned, and an
// id matching no row gives nullptr, so callers must check before use.
const Technique* TechniqueById(std::string_view id) {
  for (const Technique& t : kCatalogue) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

// Pointer difference from the start of the table. It holds only for a reference into kCatalogue,
// such as one from Catalogue(), TechniqueById or InOrder; a copied Technique would give a
// meaningless index. Example: the locked-candidates row, third in the table, gives 2.
int IndexOf(const Technique& technique) { return static_cast<int>(&technique - kCatalogue.data()); }

// Any order other than Classic reads learningPlace. A classicPlace of 0 keeps the row out of the
// classic list built by InOrder.
int PlaceIn(const Technique& technique, TechniqueOrder order) {
  return order == TechniqueOrder::Classic ? technique.classicPlace : technique.learningPlace;
}

std::span<const Technique* const> InOrder(TechniqueOrder order) {
  // A function-local static runs this lambda once, on the first call, with thread-safe
  // initialisation by the language rules. Later calls return spans into the same two vectors,
  // which are never changed afterwards.
  static const auto kOrders = [] {
    std::array<std::vector<const Technique*>, 2> orders;
    for (TechniqueOrder o : {TechniqueOrder::Classic, TechniqueOrder::Learning}) {
      // The lists are indexed by the enum's underlying value, Classic 0 and Learning 1, and the
      // final lookup indexes them the same way.
      std::vector<const Technique*>& rows = orders[static_cast<int>(o)];
      for (const Technique& t : kCatalogue) {
        // Rows with place 0 are dropped. In the classic order this leaves only the rows with
        // places 1 to 9, everything from x-wing on being skipped.
        if (PlaceIn(t, o) > 0) rows.push_back(&t);
      }
      // The stable sort keeps table order among rows of equal place. Rows sharing a finder
      // therefore stay adjacent and in declared order. Example: in the classic order, places 1, 2
      // and 3 hold the two singles and locked candidates; then naked-pair and hidden-pair, both at
      // 4, follow in that order. In the learning order, als-xz and als-xy-wing share place 31.
      std::stable_sort(rows.begin(), rows.end(), [o](const Technique* a, const Technique* b) {
        return PlaceIn(*a, o) < PlaceIn(*b, o);
      });
    }
    return orders;
  }();
  // The conversion from order to index must match the one used while building the lists.
  return kOrders[static_cast<int>(order)];
}

std::string_view NameOf(const Technique& technique, Language language) {
  // Chinese breaks out of the switch to the shared return below. A Language value outside the
  // three listed cases also ends there and gets the Chinese name.
  switch (language) {
    case Language::English:
      return technique.nameEn;
    case Language::Japanese:
      return technique.nameJa;
    case Language::Chinese:
      break;
  }
  return technique.nameZh;
}

}  // namespace vexlo::hints
