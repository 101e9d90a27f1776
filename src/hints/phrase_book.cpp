#include "hints/phrase_book.h"

#include <array>

namespace vexlo::hints {
namespace {

struct Patterns {
  std::string_view zh, en, ja;
};

// By Phrase, in the enum's order. Line breaks inside a hint are CR LF.
constexpr std::array<Patterns, static_cast<int>(Phrase::Count)> kBook = {{
    {"%1", "%1", "%1"},  // Literal
    {"", "", ""},        // BoxName
    {"", "", ""},        // Joined
    {"在行%1", "In row %1", "行%1では"},
    {"在列%1", "In column %1", "列%1では"},
    {"在%1九宫格", "In the %1 box", "%1のブロックでは"},
    // HiddenSingle: unit, cell, digit
    {"%1, %2 一定是 %3", "%1, %2 must be %3", "%1、%2は%3"},
    // NakedSingle: cell, digit
    {"%1只能是 %2", "%1 can only be %2", "%1に入るのは%2だけ"},
    // LockedCandidates: unit, cells, digit
    {"%1, 单元格 %2 中一定包含 %3", "%1, %3 must be in %2", "%1、%3が入るのは%2だけ"},
    // NakedSubset: size, unit, cells, digits
    {"%1 个格子内只能包含 %1 个数字。\r\n%2, 单元格 %3\r\n一定包含且只包含 %4.",
     "%1 cells hold only %1 digits.\r\n%2, cells %3\r\nhold just %4.",
     "%1つのマスに%1つの数字だけ。\r\n%2、マス%3\r\nには%4だけが入る。"},
    // HiddenSubset: size, unit, cells, digits
    {"%1 个数字只能存在于 %1 个格子内。\r\n%2, 单元格 %3\r\n一定包含且只包含 %4.",
     "%1 digits fit in only %1 cells.\r\n%2, cells %3\r\nhold just %4.",
     "%1つの数字が%1つのマスにだけ入る。\r\n%2、マス%3\r\nには%4だけが入る。"},
    // RectangleOneCorner: cell, digits
    {"找到唯一矩阵,%1不能包含候选数 %2", "Unique rectangle: %1 cannot hold %2",
     "ユニークレクタングル: %1に%2は入らない"},
    // RectangleOneBox: cell, cell, digit
    {"找到唯一矩阵,(%1,%2) 一定能包含候选数 %3", "Unique rectangle: %1 or %2 must be %3",
     "ユニークレクタングル: %1か%2が%3"},
    // RectangleTwoBoxes: cell, cell, digit
    {"找到唯一矩阵,（%1,%2）一定有一个是数字%3", "Unique rectangle: %1 or %2 must be %3",
     "ユニークレクタングル: %1か%2が%3"},
    // SingleDigitChain: digit, cells, end cell, start cell
    {"在数字 %1 的链 (%2) 中,\r\n在 %3, %4 中必有一个是 %1",
     "In the chain of %1s (%2),\r\n%3 or %4 must be %1",
     "数字%1のチェーン (%2) より、\r\n%3か%4のどちらかが%1"},
    // BivalueChain: cells, end cell, start cell, digit
    {"在双数链 (%1) 中,\r\n在 %2, %3 中必有一个是 %4",
     "In the bivalue chain (%1),\r\n%2 or %3 must be %4",
     "二択チェーン (%1) より、\r\n%2か%3のどちらかが%4"},
    // GeneralChain: cells, end cell, start cell, digit
    {"在链 (%1) 中,\r\n在 %2, %3 中必有一个是 %4", "In the chain (%1),\r\n%2 or %3 must be %4",
     "チェーン (%1) より、\r\n%2か%3のどちらかが%4"},
    {"已全部解答完成!", "All solved!", "すべて解けました!"},
    {"难住我了，到Vexlo 玩家论坛求助吧!!!", "Stumped! Ask the Vexlo players' forum for help!!!",
     "お手上げです。Vexlo プレイヤーフォーラムで聞いてみてください!!!"},
    {"无解!", "No solution!", "解がありません!"},
    {"%1 不能是 %2", "%1 cannot be %2", "%1は%2ではない"},
    {"%1 一定是 %2", "%1 must be %2", "%1は%2"},
    {"行 %1", "rows %1", "行%1"},
    {"列 %1", "columns %1", "列%1"},
    {"X翼", "X-Wing", "X-Wing"},
    {"剑鱼", "Swordfish", "ソードフィッシュ"},
    {"水母", "Jellyfish", "ジェリーフィッシュ"},
    {"带鳍%1", "Finned %1", "フィン付き%1"},
    {"退化%1", "Sashimi %1", "サシミ%1"},
    {"%1: 数字 %2 在%3 只出现在%4,\r\n所以 %5", "%1: the %2s of %3 lie in %4,\r\nso %5",
     "%1: %3の%2は%4にだけある。\r\nよって%5"},
    {"%1: 数字 %2 在%3 除鳍 %5 外只出现在%4,\r\n所以 %6",
     "%1: the %2s of %3 lie in %4 but for %5,\r\nso %6",
     "%1: %3の%2はヒレ%5を除き%4にだけある。\r\nよって%6"},
    {"%1 (%2): %3 中必有一个是 %4,\r\n所以 %5", "%1 (%2): one of %3 is %4,\r\nso %5",
     "%1 (%2): %3のどれかが%4。\r\nよって%5"},
    {"XY翼", "XY-Wing", "XY-Wing"},
    {"XYZ翼", "XYZ-Wing", "XYZ-Wing"},
    {"W翼", "W-Wing", "W-Wing"},
    {"摩天楼", "Skyscraper", "スカイスクレイパー"},
    {"双线风筝", "2-String Kite", "2ストリングカイト"},
    {"多宝鱼", "Turbot Fish", "ターボットフィッシュ"},
    {"数字 %1 在%2九宫格的空矩形与强链 %3,\r\n所以 %4",
     "Empty rectangle of %1s in the %2 box with the strong link %3,\r\nso %4",
     "%2のブロックの%1のエンプティレクタングルと強リンク%3。\r\nよって%4"},
    {"唯一矩阵类型%1", "Unique rectangle type %1", "ユニークレクタングル タイプ%1"},
    {"%1 (%2): %4 中必有一个是 %3,\r\n所以 %5", "%1 (%2): %3 must be in %4,\r\nso %5",
     "%1 (%2): %3は%4のどちらかに入る。\r\nよって%5"},
    {"%1 (%2): %3 的额外数字与 %4 组成数组 %5,\r\n所以 %6",
     "%1 (%2): the extra digits of %3 form the subset %5 with %4,\r\nso %6",
     "%1 (%2): %3の余分な数字と%4で%5の組になる。\r\nよって%6"},
    {"隐性唯一矩阵 (%1): %2 所在的行和列中数字 %3 只在矩形内,\r\n所以 %4",
     "Hidden rectangle (%1): in the row and column of %2 the %3s lie only in the rectangle,\r\nso "
     "%4",
     "隠れたユニークレクタングル (%1): %2の行と列で%3は長方形の中にだけある。\r\nよって%4"},
    {"BUG+1: 除 %1 外每格只剩两个候选数,\r\n所以 %2",
     "BUG+1: every cell but %1 has two candidates left,\r\nso %2",
     "BUG+1: %1以外のマスはすべて候補が2つ。\r\nよって%2"},
    {"%1: %2,\r\n所以 %3", "%1: %2,\r\nso %3", "%1: %2。\r\nよって%3"},
    {"X链", "X-Chain", "Xチェーン"},
    {"XY链", "XY-Chain", "XYチェーン"},
    {"交替推理链", "AIC", "AIC"},
    {"环", "Nice loop", "ナイスループ"},
    {"分组%1", "Grouped %1", "グループ%1"},
    {"ALS-XZ: %1 (%2) 与 %3 (%4), 受限公共数 %5,\r\n所以 %6",
     "ALS-XZ: %1 (%2) and %3 (%4), restricted common %5,\r\nso %6",
     "ALS-XZ: %1 (%2)と%3 (%4)、制限共通数字%5。\r\nよって%6"},
    {"ALS-XZ: %1 (%2) 与 %3 (%4), 受限公共数 %5 (双重连接),\r\n所以 %6",
     "ALS-XZ: %1 (%2) and %3 (%4), doubly linked by %5,\r\nso %6",
     "ALS-XZ: %1 (%2)と%3 (%4)、制限共通数字%5で二重リンク。\r\nよって%6"},
    {"ALS-XY-Wing: %1 (%2), %3 (%4) 与 %5 (%6), 受限公共数 %7,\r\n所以 %8",
     "ALS-XY-Wing: %1 (%2), %3 (%4) and %5 (%6), restricted commons %7,\r\nso %8",
     "ALS-XY-Wing: %1 (%2)、%3 (%4)と%5 (%6)、制限共通数字%7。\r\nよって%8"},
    {"Sue de Coq: %1 (%2) 与 %3 (%4), %5 (%6),\r\n所以 %7",
     "Sue de Coq: %1 (%2) with %3 (%4) and %5 (%6),\r\nso %7",
     "Sue de Coq: %1 (%2)と%3 (%4)、%5 (%6)。\r\nよって%7"},
    {"强制链", "Forcing chain", "強制チェーン"},
    {"强制网", "Forcing net", "強制ネット"},
    {"嵌套强制网", "Nested forcing net", "入れ子の強制ネット"},
    {"%1: 如果 %2 是 %3, 那么 %4,\r\n所以 %5", "%1: if %2 were %3, %4,\r\nso %5",
     "%1: %2が%3だとすると、%4。\r\nよって%5"},
    {"%1: 如果 %2 是 %3, 在此情况下再用强制网推理可知 %4,\r\n所以 %5",
     "%1: if %2 were %3, nets inside that case would show that %4,\r\nso %5",
     "%1: %2が%3だとすると、その中の強制ネットから%4。\r\nよって%5"},
    {"%1: %2 无论是 %3 中哪一个,\r\n都有 %4", "%1: whatever %2 is (%3),\r\n%4",
     "%1: %2が%3のどれであっても、\r\n%4"},
    {"%1: 数字 %3 无论在 %2 中哪一格,\r\n都有 %4", "%1: wherever the %3 goes in %2,\r\n%4",
     "%1: %3が%2のどこに入っても、\r\n%4"},
    {"%1 将没有候选数", "%1 would have no candidate left", "%1に入る数字がなくなる"},
    {"%1 中数字 %2 将无处可放", "%1 would have no place for %2", "%1に%2を入れる場所がなくなる"},
    {"行%1", "row %1", "行%1"},
    {"列%1", "column %1", "列%1"},
    {"%1九宫格", "the %1 box", "%1のブロック"},
    {"从 %2 删去 %1", "removes %1 from %2", "%2から%1を消す"},
    {"在 %2 填入 %1", "places %1 in %2", "%2に%1を入れる"},
    {"%1 不是 %2", "%1 is not %2", "%1は%2ではない"},
    {"%1 不能有候选数 %2: %3 已是 %2", "%1 cannot hold the candidate %2: %3 is %2",
     "%3が%2なので、%1に候補%2は入らない"},
    {"%1 需要候选数 %2", "the %2 belongs in %1", "%1には候補%2が必要"},
    {"从 %2 拿掉 %1", "takes %1 out of %2", "%2から%1を外す"},
    {"把候选数 %1 放回 %2", "puts the %1 back in %2", "%2に候補%1を戻す"},
    {"无解! %1 没有候选数", "No solution! %1 has no candidate left",
     "解がありません! %1に入る数字がない"},
    {"无解! %1 中数字 %2 无处可放", "No solution! %1 has no place for %2",
     "解がありません! %1に%2を入れる場所がない"},
    {"你的铅笔标记缺少候选数: %1", "Your pencil marks lack candidates: %1",
     "鉛筆の候補が足りません: %1"},
    {"补全 %1 的候选数", "fills in the candidates of %1", "%1の候補を補う"},
}};

constexpr std::array<std::array<std::string_view, 9>, 3> kBoxNames = {{
    {"top-left", "top-middle", "top-right", "middle-left", "centre", "middle-right", "bottom-left",
     "bottom-middle", "bottom-right"},
    {"左上", "中上", "右上", "左中", "中间", "右中", "左下", "中下", "右下"},
    {"左上", "中央上", "右上", "左中央", "中央", "右中央", "左下", "中央下", "右下"},
}};

}  // namespace

std::string_view PhrasePattern(Phrase phrase, Language language) {
  const Patterns& p = kBook[static_cast<int>(phrase)];
  switch (language) {
    case Language::English:
      return p.en;
    case Language::Japanese:
      return p.ja;
    case Language::Chinese:
      break;
  }
  return p.zh;
}

std::string_view BoxNameText(int box, Language language) {
  return kBoxNames[static_cast<int>(language)][box];
}

std::string_view ListSeparator(Language language) {
  return language == Language::Japanese ? "、" : "; ";
}

}  // namespace vexlo::hints
