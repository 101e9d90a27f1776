/*
 * Opens the help page for a topic. The pages compiled in under ":/help" are copied to a folder on
 * disk, and the page in the chosen language, or else its English copy, goes to a URL opener.
 * HelpTopicForCommand maps a control or menu name to a topic, and PageOf maps a topic to a file
 * and an anchor. Each PrepareUrl call copies the pages again. A failure leaves its reason in
 * error_, using the text lookup with an English fallback.
 */
#include "ui/platform/help_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>
#include <utility>

#include "settings/language_table.h"

namespace vexlo::ui {

namespace {

const QString kResourceRoot = QStringLiteral(":/help");

// Names are stored in lower case and compared with FoldKeyCase's output.
struct CommandTopic {
  std::string_view name;
  HelpTopic topic;
};

// The Help menu's web-link entries are named after the sites they once led to; each now opens
// the page of our own help that serves the same need. Names are folded to lower case.
constexpr std::array<CommandTopic, 13> kCommandTopics = {{
    {"mncontent", HelpTopic::Contents},
    {"bthelp1", HelpTopic::OperationModes},
    {"bthelp2", HelpTopic::Marking},
    {"mne1", HelpTopic::Contents},    // help home
    {"mne2", HelpTopic::Strategies},  // solving strategies
    {"mne3", HelpTopic::Printing},    // printable puzzles
    {"mne4", HelpTopic::Playing},     // play online
    {"mnc1", HelpTopic::Contents},    // home page
    {"mnc2", HelpTopic::Contents},    // forum
    {"mnc3", HelpTopic::Strategies},  // techniques
    {"mnc4", HelpTopic::Playing},     // play online
    {"mnj1", HelpTopic::Playing},     // guide
    {"lbl1", HelpTopic::Contents},    // link label under the board
}};

// The cache location plus "/help", or the temporary folder plus "/vexlo/help" when Qt reports no
// cache location.
QString DefaultFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (base.isEmpty()) {
    base = QDir::tempPath() + QStringLiteral("/vexlo");
  }
  return base + QStringLiteral("/help");
}

QString FromView(std::string_view text) {
  // Passes the length explicitly, because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes a copied page only when it differs, so that a browser showing it is not disturbed,
// and through a temporary file, so that a page is never seen half-written.
bool CopyFile(const QString& source, const QString& target, QString& error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    error = source + QStringLiteral("\n\n") + in.errorString();
    return false;
  }
  const QByteArray content = in.readAll();
  QFile existing(target);
  // If the target cannot be opened, the comparison is skipped and the page is written.
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) {
    return true;
  }
  // The read handle is closed before QSaveFile replaces the file.
  existing.close();
  QSaveFile out(target);
  // The missing parent folders are made first. The chain stops at its first failure, and the error
  // names the target file.
  if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !out.open(QIODevice::WriteOnly) ||
      out.write(content) != content.size() || !out.commit()) {
    error = QDir::toNativeSeparators(target) + QStringLiteral("\n\n") + out.errorString();
    return false;
  }
  return true;
}

}  // namespace

bool DesktopUrlOpener::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

// Playing and Printing share index.htm and differ only by anchor. The return after the switch
// covers any value outside the listed cases.
HelpPage PageOf(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::Contents:
      return {"index.htm", ""};
    case HelpTopic::OperationModes:
      return {"Candidates.htm", ""};
    case HelpTopic::Marking:
      return {"Color.htm", ""};
    case HelpTopic::Strategies:
      return {"Strategies.htm", ""};
    case HelpTopic::Playing:
      return {"index.htm", "start"};
    case HelpTopic::Printing:
      return {"index.htm", "export"};
  }
  return {"index.htm", ""};
}

// A linear, case-insensitive search: "MNE2" folds to "mne2" and gives Strategies. An unknown name
// gives std::nullopt.
std::optional<HelpTopic> HelpTopicForCommand(std::string_view controlName) {
  const std::string folded = FoldKeyCase(controlName);
  for (const auto& entry : kCommandTopics) {
    if (entry.name == folded) {
      return entry.topic;
    }
  }
  return std::nullopt;
}

// An empty folder means DefaultFolder. A null opener is replaced by an owned DesktopUrlOpener, so
// opener_ is never null after construction.
HelpOpener::HelpOpener(QString folder, UrlOpener* opener, TextLookup texts)
    : folder_(folder.isEmpty() ? DefaultFolder() : std::move(folder)),
      texts_(std::move(texts)),
      opener_(opener) {
  if (opener_ == nullptr) {
    ownOpener_ = std::make_unique<DesktopUrlOpener>();
    opener_ = ownOpener_.get();
  }
}

HelpOpener::~HelpOpener() = default;

// Uses the looked-up text when a lookup is set and returns a non-empty string; otherwise the
// English text.
QString HelpOpener::Message(std::string_view key, const char* english) const {
  const std::string text = texts_ ? texts_(key) : std::string();
  return text.empty() ? QString::fromLatin1(english) : QString::fromStdString(text);
}

// Walks every resource file, subfolders included. It stops with error_ set at the first failed
// copy, and also fails when the resources hold no files.
bool HelpOpener::CopyPages() {
  bool any = false;
  QDirIterator it(kResourceRoot, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    // Keeps the leading slash: ":/help/en/index.htm" becomes "/en/index.htm".
    const QString relative = source.mid(kResourceRoot.size());
    if (!CopyFile(source, folder_ + relative, error_)) {
      return false;
    }
    any = true;
  }
  if (!any) {
    error_ = Message("msg_help_missing", "The help pages are missing from this build.");
  }
  return any;
}

// Returns an empty QUrl when the copy fails, with error_ already set.
QUrl HelpOpener::PrepareUrl(HelpTopic topic, Language language) {
  error_.clear();
  if (!CopyPages()) {
    return {};
  }
  const HelpPage page = PageOf(topic);
  // For example, the folder plus "/en/Color.htm". When the language's copy is missing, the English
  // path is used without a further check.
  QString path = folder_ + QLatin1Char('/') + FromView(LanguageCode(language)) + QLatin1Char('/') +
                 FromView(page.file);
  if (!QFileInfo::exists(path)) {
    path = folder_ + QStringLiteral("/en/") + FromView(page.file);
  }
  QUrl url = QUrl::fromLocalFile(path);
  if (!page.anchor.empty()) {
    url.setFragment(FromView(page.anchor));
  }
  return url;
}

bool HelpOpener::Open(HelpTopic topic, Language language) {
  const QUrl url = PrepareUrl(topic, language);
  if (url.isEmpty()) {
    return false;
  }
  // A false result from the opener becomes an error naming the local page, for the caller to show.
  if (!opener_->OpenUrl(url)) {
    error_ = Message("msg_help_no_program", "No program was found to show the help page.") +
             QStringLiteral("\n\n") + QDir::toNativeSeparators(url.toLocalFile());
    return false;
  }
  return true;
}

}  // namespace vexlo::ui
