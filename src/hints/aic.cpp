// Alternating inference chains: from "x is false" strong and weak links alternate until a
// statement "y is true"; so x or y is true, and every candidate that can be true with neither
// (weakly linked to both) goes. The chain may come back to x itself: then x is true (a nice
// loop whose two strong links meet at x); a discontinuous loop whose weak links meet at a
// candidate is the case of a candidate weakly linked to both ends. The shortest chain of the
// grid is shown; chains through groups of cells are searched only when there is none without.

#include <string>
#include <vector>

#include "hints/advanced_finding.h"
#include "hints/chain_graph.h"
#include "hints/finders.h"
#include "hints/hint_text.h"

namespace vexlo::hints {
namespace {

struct Conclusion {
  int length = 1 << 30;  // nodes in the chain
  int start = -1;
  int end = -1;
  std::vector<int> path;  // nodes from start to end
};

class AicSearch {
 public:
  AicSearch(FinderContext& context, bool grouped)
      : context_(context), graph_(context.candidates, grouped), grouped_(grouped) {
    const std::size_t literals = 2 * static_cast<std::size_t>(graph_.Size());
    mark_.assign(literals, 0);
    parent_.assign(literals, -1);
    depth_.assign(literals, 0);
  }

  bool Run() {
    for (int x = 0; x < graph_.Size(); ++x) Search(x);
    return best_.start >= 0 && Report();
  }

 private:
  // Breadth first from OFF(x): literal 2n is OFF(n), 2n + 1 is ON(n).
  void Search(int x) {
    ++stamp_;
    queue_.clear();
    Visit(2 * x, -1, 1);
    for (std::size_t head = 0; head < queue_.size(); ++head) {
      const int literal = queue_[head];
      const int n = literal / 2;
      const int depth = depth_[literal];
      if (depth >= best_.length) return;  // nothing shorter beyond
      if (literal % 2 == 1) {
        if (Concludes(x, n)) {
          best_ = {depth, x, n, Path(literal)};
          return;
        }
        for (int m : graph_.Weak(n)) Visit(2 * m, literal, depth + 1);
      } else {
        for (int m : graph_.Strong(n)) Visit(2 * m + 1, literal, depth + 1);
      }
    }
  }

  void Visit(int literal, int from, int depth) {
    if (mark_[literal] == stamp_) return;
    mark_[literal] = stamp_;
    parent_[literal] = from;
    depth_[literal] = depth;
    queue_.push_back(literal);
  }

  std::vector<int> Path(int literal) const {
    std::vector<int> nodes;
    for (int l = literal; l >= 0; l = parent_[l]) nodes.insert(nodes.begin(), l / 2);
    return nodes;
  }

  // Whether "x or y" removes or places something.
  bool Concludes(int x, int y) {
    if (x == y) return graph_.Node(x).cell >= 0;
    bool any = false;
    ForEachRemoval(x, y, [&](int, int) { any = true; });
    return any;
  }

  // The candidates weakly linked to both ends: x's digit where a cell sees all of x, or
  // another digit of x's own cell; either must be weakly linked to y as well.
  template <typename Visit>
  void ForEachRemoval(int x, int y, Visit visit) const {
    const ChainNode& a = graph_.Node(x);
    const auto& cand = context_.candidates;
    graph_.SeenSameDigit(x).ForEach([&](int k) {
      if (graph_.WeakTo(y, k, a.digit)) visit(k, a.digit);
    });
    if (a.cell >= 0) {
      for (int d = 1; d <= 9; ++d) {
        if (d != a.digit && Holds(cand[a.cell], d) && graph_.WeakTo(y, a.cell, d)) visit(a.cell, d);
      }
    }
  }

  bool Report() {
    const std::vector<int>& path = best_.path;
    AdvancedFinding finding(context_);
    const int x = best_.start;
    const int y = best_.end;
    if (x == y) {
      finding.Place(graph_.Node(x).cell, graph_.Node(x).digit);
    } else {
      ForEachRemoval(x, y, [&](int k, int d) { finding.Remove(k, d); });
    }
    bool usesGroup = false;
    std::vector<ChainLink> links;
    for (std::size_t i = 0; i < path.size(); ++i) {
      const ChainNode& node = graph_.Node(path[i]);
      usesGroup = usesGroup || node.cell < 0;
      finding.Base(node.cells);
      if (i + 1 < path.size())
        links.push_back({Candidates(path[i]), Candidates(path[i + 1]), i % 2 == 0});
    }
    finding.Key(graph_.Node(x).cells | graph_.Node(y).cells);
    finding.Chain(std::move(links));
    HintMessage name = Say(x == y ? Phrase::NiceLoopName : NameOf(path));
    if (usesGroup) name = Say(Phrase::GroupedName, {std::move(name)});
    return finding.Report(context_, grouped_ ? "grouped-aic" : "aic", Phrase::Chain,
                          {std::move(name), Lit(ChainText(path))});
  }

  std::vector<CandidateRef> Candidates(int n) const {
    std::vector<CandidateRef> refs;
    const ChainNode& node = graph_.Node(n);
    node.cells.ForEach([&](int k) { refs.push_back({k, node.digit}); });
    return refs;
  }

  // X-Chain when every node has the same digit, XY-Chain when every strong link joins the two
  // digits of one cell, else AIC.
  Phrase NameOf(const std::vector<int>& path) const {
    bool oneDigit = true;
    bool cellLinks = true;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const ChainNode& a = graph_.Node(path[i]);
      const ChainNode& b = graph_.Node(path[i + 1]);
      oneDigit = oneDigit && a.digit == b.digit;
      if (i % 2 == 0) cellLinks = cellLinks && a.cell >= 0 && a.cell == b.cell;
    }
    return oneDigit ? Phrase::XChainName : cellLinks ? Phrase::XYChainName : Phrase::AicName;
  }

  // The chain in Eureka notation: "(6=8)B1 - (8)B4 = (8)C4"; nodes of one cell written together.
  std::string ChainText(const std::vector<int>& path) const {
    std::string text;
    std::size_t i = 0;
    while (i < path.size()) {
      if (i > 0) text += i % 2 == 1 ? " = " : " - ";
      std::string digits = DigitText(graph_.Node(path[i]).digit);
      std::size_t j = i;
      while (j + 1 < path.size() && graph_.Node(path[j]).cell >= 0 &&
             graph_.Node(path[j + 1]).cell == graph_.Node(path[j]).cell) {
        digits += (j % 2 == 0 ? "=" : "-") + DigitText(graph_.Node(path[j + 1]).digit);
        ++j;
      }
      text += "(" + digits + ")" + graph_.NodeCells(path[i]);
      i = j + 1;
    }
    return text;
  }

  FinderContext& context_;
  ChainGraph graph_;
  bool grouped_;
  std::vector<std::uint32_t> mark_;
  std::vector<int> parent_;
  std::vector<int> depth_;
  std::vector<int> queue_;
  std::uint32_t stamp_ = 0;
  Conclusion best_;
};

}  // namespace

void FindAlternatingChains(FinderContext& context) { AicSearch(context, false).Run(); }

void FindGroupedAlternatingChains(FinderContext& context) { AicSearch(context, true).Run(); }

}  // namespace vexlo::hints
