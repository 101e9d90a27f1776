/*
 * Holds the table of vexlo-cli commands, finds a command by name and writes the usage texts. Each
 * entry pairs a name with its synopsis, its help text and the function that runs it; the table's
 * order is the order of the usage lines. A command's own help is its synopsis and help text.
 * Further notes are added when the synopsis mentions them: the jobs note for "--jobs" and the FILE
 * note for "FILE". A new command's synopsis should mention those words only where the notes apply.
 */
#include <iostream>

#include "cli/commands.h"

namespace vexlo::cli {

namespace {

// Shared by the general help and by every command help whose synopsis mentions FILE.
constexpr std::string_view kFileNote =
    "FILE is read line by line; \"-\" or no FILE reads standard input.\n";

// Appended after the help of each command whose synopsis mentions "--jobs", so those commands need
// not repeat it.
constexpr std::string_view kJobsHelp =
    "  --jobs N   use N threads (default: the number of cores); the output is the same\n"
    "             and in the same order for every N\n";

// A static array, so the span from Commands() and the pointers from FindCommand stay valid for the
// whole run. Each help string ends with a line break, so the notes added after it start on their
// own line. Names must be unique, because FindCommand returns the first match.
constexpr Command kCommands[] = {
    {"solve", "solve [FILE]",
     "Solves each puzzle line: 81 characters, \"1\"..\"9\" givens, any other character an\n"
     "empty cell. Prints the result (0 solved, 1 not solved) and 81 digits: the smallest\n"
     "solution, or else the givens with \"0\" for empty cells.\n",
     RunSolve},
    {"check", "check [--create] [--jobs N] [FILE]",
     "Checks whether each puzzle line has exactly one solution. Prints \"1\" when it has none,\n"
     "otherwise the result (0 one solution, 2 several) and two solutions, \"-\" for one\n"
     "the check leaves unset.\n"
     "  --create   a board without any empty cell counts as its own solution\n",
     RunCheck},
    {"rate", "rate [--advanced] [--format F] [--jobs N] [FILE]",
     "Rates each puzzle line with the hint engine, from its givens until it is solved or\n"
     "the engine is stuck. Prints the puzzle (\"0\" for empty cells), the difficulty score\n"
     "and the number of findings of each of the twelve kinds, separated by TAB.\n"
     "  --advanced   the advanced techniques go on where the classic ones are stuck; their\n"
     "               counts follow in further fields\n"
     "  --format F   print F for each puzzle instead, with {FIELD} replaced by a field:\n"
     "               puzzle, score, counts, count_N (kind N, 0..35), end, steps;\n"
     "               \\t, \\n and \\\\ stand for TAB, line break and backslash, {{ and }} for\n"
     "               braces\n"
     "Each of FILE's lines holds a puzzle of 81 characters or a candidate grid of 729\n"
     "(the 81 cells row by row, 9 characters each: the digit d in place d when d is a\n"
     "candidate, else \".\"; a cell with one candidate is placed, the other candidates are\n"
     "taken as given). Text after a TAB that follows them is ignored; a line that starts\n"
     "with \"#\" and is neither is a comment.\n",
     RunRate},
    {"hints", "hints [--advanced] [--lang en|zh|ja] [--ids] [--jobs N] [FILE]",
     "Walks each puzzle line through the hint engine as rate does and prints every step:\n"
     "the hint text on one line (line breaks written as \\n), TAB, the score so far; a\n"
     "line \"--\" ends each puzzle. It reads the lines that rate reads.\n"
     "  --advanced   the advanced techniques go on where the classic ones are stuck\n"
     "  --lang L     the language of the hint texts (default zh)\n"
     "  --ids        append TAB and the technique's id (vexlo-cli techniques) to every\n"
     "               step; the last line of a puzzle says solved, stuck or no-solution\n",
     RunHints},
    {"techniques", "techniques [--lang en|zh|ja]",
     "Lists the hint engine's techniques in the order the advanced stage tries them, one a\n"
     "line: id, name, family, points, level, separated by TAB.\n"
     "  --lang L     the language of the names (default zh)\n",
     RunTechniques},
    {"import", "import [FILE]",
     "Reads the whole input as the text of the Import dialog. Prints the format recognised\n"
     "(0..4) and the board state afterwards.\n",
     RunImport},
    {"copy", "copy --layout nocand|cand|9x9|1x81 [--blank C] [FILE]",
     "Reads a board state from the first non-empty line and prints it in one of the Copy\n"
     "command's layouts.\n"
     "  --layout L   nocand, cand (with candidates), 9x9 or 1x81\n"
     "  --blank C    the character for an empty cell (default \".\")\n",
     RunCopy},
    {"print", "print --style normal|cand --paper a4|a3|a2 [--lang en|zh|ja] [FILE]",
     "Reads a board state from the first non-empty line and writes the printable page\n"
     "(HTML) for that style and paper size.\n"
     "  --lang L   the page's language (default zh)\n",
     RunPrint},
    {"bank", "bank LEVEL",
     "Prints the built-in puzzles of LEVEL (0 Very Easy .. 4 Diabolical), one per line.\n",
     RunBank},
};

// Judged by the synopsis text alone: check, rate and hints mention "--jobs" and get kJobsHelp.
bool TakesJobs(const Command& command) {
  return command.synopsis.find("--jobs") != std::string_view::npos;
}

// One line per table entry, in table order.
void WriteSynopses(std::ostream& out) {
  out << "usage:\n";
  for (const Command& command : kCommands) out << "  vexlo-cli " << command.synopsis << "\n";
}

}  // namespace

std::span<const Command> Commands() { return kCommands; }

// An exact, case-sensitive linear search; an unknown or empty name gives nullptr.
const Command* FindCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

// Returns 0 so that a caller can return its result directly as the exit status.
int Help() {
  WriteSynopses(std::cout);
  std::cout << "  vexlo-cli COMMAND --help\n  vexlo-cli --version\n"
            << kFileNote
            << "Options take their value as \"--name VALUE\" or \"--name=VALUE\"; \"--\" ends the\n"
               "options, so that a FILE may start with \"-\".\n"
            << "Exit status: 0 done, 1 a malformed line or an unreadable file, 2 a usage error.\n";
  return 0;
}

int CommandHelp(const Command& command) {
  std::cout << "usage: vexlo-cli " << command.synopsis << "\n" << command.help;
  if (TakesJobs(command)) std::cout << kJobsHelp;
  // solve, check, rate, hints, import, copy and print take FILE; bank and techniques do not, and
  // get no FILE note.
  if (command.synopsis.find("FILE") != std::string_view::npos) std::cout << kFileNote;
  return 0;
}

}  // namespace vexlo::cli
