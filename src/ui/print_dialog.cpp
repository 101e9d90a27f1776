/*
 * Builds the Printable Board dialog and writes its page. The constructor creates widgets with
 * fixed object names, and a function handed to FollowLanguage fills their captions from the active
 * language table and restyles the fonts. OK calls PrintBoard, which builds the page lines for the
 * set board from the chosen style and paper size. It then writes them as a whole to a fixed file
 * in the temporary folder and passes the file's URL to the opener. OK never closes the dialog;
 * only Cancel rejects it.
 */
#include "ui/print_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QUrl>
#include <QVBoxLayout>

#include "board/game_board.h"
#include "game/prompt.h"
#include "storage/text_file.h"
#include "ui/help_opener.h"
#include "ui/language_apply.h"
#include "ui/language_fonts.h"
#include "ui/language_switch.h"

namespace vexlo::ui {

namespace {

// Used both as the dialog's object name and as the key of its texts in the table.
constexpr std::string_view kDialogName = "frmprintselect";

// These control names must match the object names set in the constructor.
const DialogTexts kTexts = {
    kDialogName,
    {"RadioGroup1", "RadioButton1", "RadioButton2", "pg2", "SpeedButton1", "SpeedButton2"},
    {"pg2"},
    {}};

QRadioButton* NamedRadio(const char* name, QWidget* parent) {
  auto* button = new QRadioButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// Writes the whole page or nothing: a page left over from an earlier print must never be
// opened as if it showed this board.
bool WritePage(const QString& path, const std::vector<std::string>& lines, QString& error) {
  QSaveFile file(path);
  const std::string bytes = JoinLinesCrLf(lines);
  // A short write also counts as a failure; commit is then skipped, so the previous page file is
  // left untouched.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

// A fixed name, so each print overwrites the page of the one before.
QString PrintPagePath() {
  const QString folder = QDir::tempPath();
  const QString name = QStringLiteral("print_temp.htm");
  // Without a temporary folder the bare name is relative to the current directory; PrintBoard
  // makes it absolute before opening it.
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

PrintDialog::PrintDialog(const ActiveLanguage& language, Prompt& prompt, UrlOpener* opener,
                         QWidget* parent)
    : QDialog(parent), language_(language), prompt_(prompt), opener_(opener) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));
  // Without a supplied opener the dialog owns a desktop one, kept in ownOpener_ so it is deleted
  // with the dialog.
  if (opener_ == nullptr) {
    ownOpener_ = std::make_unique<DesktopUrlOpener>();
    opener_ = ownOpener_.get();
  }

  styleGroup_ = new QGroupBox(this);
  styleGroup_->setObjectName(QStringLiteral("RadioGroup1"));
  normalStyleButton_ = NamedRadio("RadioButton1", styleGroup_);
  withCandidatesButton_ = NamedRadio("RadioButton2", styleGroup_);
  normalStyleButton_->setChecked(true);
  auto* styleLayout = new QVBoxLayout(styleGroup_);
  styleLayout->addWidget(normalStyleButton_);
  styleLayout->addWidget(withCandidatesButton_);

  paperSizeGroup_ = new QGroupBox(this);
  paperSizeGroup_->setObjectName(QStringLiteral("pg2"));
  auto* paperLayout = new QVBoxLayout(paperSizeGroup_);
  for (std::size_t item = 0; item < paperItems_.size(); ++item) {
    paperItems_[item] = new QRadioButton(paperSizeGroup_);
    paperLayout->addWidget(paperItems_[item]);
  }
  // A4 is the first item and the default, matching the fallback in Paper().
  paperItems_[0]->setChecked(true);

  okButton_ = new QPushButton(this);
  okButton_->setObjectName(QStringLiteral("SpeedButton1"));
  okButton_->setDefault(true);
  cancelButton_ = new QPushButton(this);
  cancelButton_->setObjectName(QStringLiteral("SpeedButton2"));
  // PrintBoard's result is dropped: a write failure has already been told through the prompt, and
  // the dialog stays open either way.
  connect(okButton_, &QPushButton::clicked, this, [this] { PrintBoard(); });
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* groups = new QHBoxLayout;
  groups->addWidget(styleGroup_);
  groups->addWidget(paperSizeGroup_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  // The dialog takes the size of its contents, so it grows or shrinks when the captions change
  // with the language.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  FollowLanguage(this, [this] {
    ApplyDialogTexts(this, language_.Table(), kTexts);
    UnifyFonts(this);
    // The style frame has a bold caption; its choices stay plain.
    QFont bold = styleGroup_->font();
    bold.setBold(true);
    styleGroup_->setFont(bold);
    // Copied from the bold font so that the choices keep the caption's family and size.
    QFont plain = bold;
    plain.setBold(false);
    normalStyleButton_->setFont(plain);
    withCandidatesButton_->setFont(plain);
    // The table has no title for this dialog: it carries the program's.
    setWindowTitle(QGuiApplication::applicationDisplayName());
  });
}

PrintDialog::~PrintDialog() = default;

PrintStyle PrintDialog::Style() const {
  return withCandidatesButton_->isChecked() ? PrintStyle::WithCandidates : PrintStyle::Normal;
}

PaperSize PrintDialog::Paper() const {
  // Index 0 is A4, 1 is A3 and 2 is A2; with no larger size checked the result is A4.
  if (paperItems_[2]->isChecked()) return PaperSize::A2;
  if (paperItems_[1]->isChecked()) return PaperSize::A3;
  return PaperSize::A4;
}

bool PrintDialog::PrintBoard() {
  // Without a board nothing is written and the player is not told.
  if (board_ == nullptr) return false;
  const std::vector<std::string> page =
      BuildPrintPage(*board_, PrintBuilderFor(Style(), Paper()), language_.Table());
  const QString path = PrintPagePath();
  QString error;
  if (!WritePage(path, page, error)) {
    // The failure message names the page path in the platform's separators, followed by
    // QSaveFile's error text.
    prompt_.Tell(QCoreApplication::translate("PrintDialog",
                                             "The printable page could not be written to "
                                             "%1: %2")
                     .arg(QDir::toNativeSeparators(path), error)
                     .toStdString());
    return false;
  }
  // Whether a program showed the page is the desktop's business; nothing is reported.
  opener_->OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  return true;
}

}  // namespace vexlo::ui
