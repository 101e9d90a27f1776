// The line commands answer a pipe line by line: each answer can be read before the next line
// is written, with any number of jobs; and the line reader puts lines together the same way
// whichever way the bytes are cut into writes.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_runner_fixture.h"
#include "cli/line_reader.h"
#include "shared/known_puzzles_fixture.h"

namespace vexlo {
namespace {

using testing::RunCli;
using namespace std::string_literals;

const std::vector<std::string> kPuzzles = {
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000",
    testing::kStuckPuzzle,
    "..9.7...5..21..9..1...28....7...5..1..851.....5....3.......3..68........21.....87"};

// A running vexlo-cli with a pipe to its standard input and one from its standard output.
class CliSession {
 public:
  explicit CliSession(const std::vector<std::string>& args) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      for (int fd : {in[0], in[1], out[0], out[1], null}) ::close(fd);
      std::vector<char*> argv = {const_cast<char*>(VEXLO_CLI_PATH)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(VEXLO_CLI_PATH, argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toCli_ = in[1];
    fromCli_ = out[0];
  }
  ~CliSession() {
    Close();
    if (fromCli_ >= 0) ::close(fromCli_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }

  void Write(const std::string& text) {
    ASSERT_EQ(::write(toCli_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void Close() {
    if (toCli_ >= 0) ::close(toCli_);
    toCli_ = -1;
  }
  // What the program writes until the output ends with `end`; what came so far when a
  // minute passes without it (a generous bound for a slow machine, not a timing).
  std::string ReadUntil(const std::string& end) {
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!got.ends_with(end) && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{fromCli_, POLLIN, 0};
      if (::poll(&ready, 1, 1000) <= 0) continue;
      char chunk[4096];
      const ssize_t n = ::read(fromCli_, chunk, sizeof chunk);
      if (n <= 0) break;
      got.append(chunk, static_cast<std::size_t>(n));
    }
    return got;
  }

 private:
  pid_t pid_ = -1;
  int toCli_ = -1;
  int fromCli_ = -1;
};

TEST(CliStreaming, EachAnswerArrivesBeforeTheNextLineIsWritten) {
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::vector<std::string>> commands = {{"solve"},
                                                          {"check", "--jobs", "1"},
                                                          {"check", "--jobs", "3"},
                                                          {"rate", "--jobs", "2"},
                                                          {"hints", "--jobs", "2", "--lang", "en"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.front() + " " + (command.size() > 1 ? command[2] : ""));
    const std::string end = command.front() == "hints" ? "--\n" : "\n";
    CliSession session(command);
    for (const std::string& puzzle : kPuzzles) {
      std::vector<std::string> alone = command;
      alone.push_back("-");
      const std::string expected = RunCli(alone, puzzle + "\n").out;
      // A line can come in pieces; an empty line gets no answer and holds nothing up.
      session.Write(puzzle.substr(0, 40));
      session.Write(puzzle.substr(40) + "\r\n\n");
      EXPECT_EQ(session.ReadUntil(end), expected);
    }
    session.Close();
    EXPECT_EQ(session.ReadUntil("never"), "");
  }
}

// Lines read from a pipe that gets `text` in pieces of `cut` bytes, each written only when
// the one before has been read.
std::vector<std::string> LinesCutEvery(const std::string& text, std::size_t cut) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const int savedStdin = ::dup(0);
  ::dup2(fds[0], 0);
  std::thread writer([&] {
    for (std::size_t at = 0; at < text.size(); at += cut) {
      const std::string piece = text.substr(at, cut);
      EXPECT_EQ(::write(fds[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
      int unread = 1;
      while (::ioctl(fds[0], FIONREAD, &unread) == 0 && unread > 0) std::this_thread::yield();
    }
    ::close(fds[1]);
  });
  std::vector<std::string> lines;
  {
    cli::LineReader reader("-");
    while (const auto line = reader.Next()) lines.push_back(*line);
    EXPECT_FALSE(reader.Failed());
  }
  writer.join();
  ::dup2(savedStdin, 0);
  ::close(savedStdin);
  ::close(fds[0]);
  return lines;
}

TEST(LineReader, LinesDoNotDependOnHowTheBytesArrive) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\nb\rc\n\nd", {"a", "b", "c", "", "d"}},
      {"a\r\r\n", {"a", ""}},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx\n", {"x"}},
      {"\xFF\xFE"
       "a\0\r\0\n\0b\0"s,
       {"a", "b"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    for (std::size_t cut : {1, 2, 3, 1000}) {
      EXPECT_EQ(LinesCutEvery(c.text, cut), c.lines) << "cut every " << cut;
    }
  }
}

}  // namespace
}  // namespace vexlo
