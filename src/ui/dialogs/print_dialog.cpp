/*
 * Runs the "Printable Board" dialog. Two groups of radio buttons pick the style and the paper, and
 * three buttons send the board given to SetBoard to one of three outputs. Print preview and PDF
 * both paint through RenderPage, which draws one portrait sheet with PaintPrintedBoard. The
 * browser output instead writes the HTML lines from BuildPrintPage to PrintPagePath. Each output
 * returns at once without a board, and file writes go through QSaveFile, so a failed write leaves
 * any earlier file as it was. The prompt reports failures, and the dialog stays open for another
 * try.
 */
#include "ui/dialogs/print_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include "board/game_board.h"
#include "game/prompt.h"
#include "storage/text_file.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"
#include "ui/platform/help_opener.h"
#include "ui/platform/printed_board.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmprintselect";

// The object name matches the widget's key in the language table; the parent owns and deletes the
// button.
QRadioButton* NamedRadio(const char* name, QWidget* parent) {
  auto* button = new QRadioButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// Writes the whole page or nothing: a page left over from an earlier print must never be
// opened as if it showed this board.
bool WritePage(const QString& path, const std::vector<std::string>& lines, QString& error) {
  // QSaveFile writes to a temporary file beside `path` and replaces the target only on commit();
  // returning without commit() discards that temporary file.
  QSaveFile file(path);
  const std::string bytes = JoinLinesCrLf(lines);
  // A short write counts as a failure too, so a full disk cannot leave a cut-off page behind.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

// Maps the paper choice to a Qt page size; A4, and any value not listed, falls through to A4.
QPageSize::PageSizeId PageSizeOf(PaperSize paper) {
  switch (paper) {
    case PaperSize::A3:
      return QPageSize::A3;
    case PaperSize::A2:
      return QPageSize::A2;
    case PaperSize::A4:
      break;
  }
  return QPageSize::A4;
}

// Adds ".pdf" only when the chosen name has no suffix: "board" becomes "board.pdf", while
// "board.PDF" or "old.board" stay as typed.
QString WithPdfExtension(const QString& chosen) {
  return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".pdf") : chosen;
}

QPushButton* NamedButton(const char* name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// With a temporary folder "/tmp" the result is "/tmp/print_temp.htm"; the name never changes, so
// each browser print overwrites the previous page.
QString PrintPagePath() {
  const QString folder = QDir::tempPath();
  const QString name = QStringLiteral("print_temp.htm");
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

PrintDialog::PrintDialog(const ActiveLanguage& language, Prompt& prompt, UrlOpener* opener,
                         QWidget* parent)
    : QDialog(parent), language_(language), prompt_(prompt), opener_(opener) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));
  // Without an injected opener the dialog makes and owns a desktop one; opener_ then points into
  // ownOpener_, which lives as long as the dialog.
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
  // The buttons are created in the order A4, A3, A2, and Paper() reads them by these indexes.
  for (std::size_t item = 0; item < paperItems_.size(); ++item) {
    paperItems_[item] = new QRadioButton(paperSizeGroup_);
    paperLayout->addWidget(paperItems_[item]);
  }
  // A4 is checked at first; because the dialog is kept for the run, a later choice stays checked
  // between openings.
  paperItems_[0]->setChecked(true);

  previewButton_ = NamedButton("printPreviewButton", this);
  previewButton_->setDefault(true);
  pdfButton_ = NamedButton("savePdfButton", this);
  browserButton_ = NamedButton("SpeedButton1", this);
  cancelButton_ = NamedButton("SpeedButton2", this);
  connect(previewButton_, &QPushButton::clicked, this, [this] { PreviewAndPrint(); });
  connect(pdfButton_, &QPushButton::clicked, this, [this] { SaveAsPdf(); });
  connect(browserButton_, &QPushButton::clicked, this, [this] { OpenInBrowser(); });
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* groups = new QHBoxLayout;
  groups->addWidget(styleGroup_);
  groups->addWidget(paperSizeGroup_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(previewButton_);
  buttons->addWidget(pdfButton_);
  buttons->addWidget(browserButton_);
  buttons->addStretch();
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Every language-dependent text and font is set in this lambda. The three output buttons are not
  // in the widget list, so they take their captions from their own keys through Text().
  FollowLanguage(this, [this] {
    ApplyDialogTexts(this, language_.Table(),
                     {kDialogName,
                      {{styleGroup_, "RadioGroup1"},
                       {normalStyleButton_, "RadioButton1"},
                       {withCandidatesButton_, "RadioButton2"},
                       {paperSizeGroup_, "pg2"},
                       {cancelButton_, "SpeedButton2"}},
                      {{paperSizeGroup_, "pg2"}},
                      {}});
    previewButton_->setText(QString::fromStdString(Text("frmprintselect.preview")));
    pdfButton_->setText(QString::fromStdString(Text("frmprintselect.pdf")));
    browserButton_->setText(QString::fromStdString(Text("frmprintselect.browser")));
    UnifyFonts(this);
    // The style frame has a bold caption; its choices stay plain.
    QFont bold = styleGroup_->font();
    // This runs after UnifyFonts so that it is not overwritten by it; the radio buttons get plain
    // copies because child widgets otherwise inherit the group box's bold font.
    bold.setBold(true);
    styleGroup_->setFont(bold);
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

// Checked from the last index down; when neither A2 nor A3 is checked, the answer is A4.
PaperSize PrintDialog::Paper() const {
  if (paperItems_[2]->isChecked()) return PaperSize::A2;
  if (paperItems_[1]->isChecked()) return PaperSize::A3;
  return PaperSize::A4;
}

void PrintDialog::RenderPage(QPagedPaintDevice& device) const {
  if (board_ == nullptr) return;
  // Size, orientation and 15 mm margins are set before the painter opens the device, and
  // device.width() and height() are read after them, so the drawing rectangle follows the chosen
  // sheet.
  device.setPageSize(QPageSize(PageSizeOf(Paper())));
  device.setPageOrientation(QPageLayout::Portrait);
  device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  // The table's texts carry markup for the browser page; paper takes their words.
  auto plain = [this](std::string_view key) {
    // Example: a table text "<b>Sudoku</b>" prints as "Sudoku", with surrounding spaces trimmed.
    return QTextDocumentFragment::fromHtml(QString::fromStdString(Text(key)))
        .toPlainText()
        .trimmed();
  };
  QPainter painter(&device);
  PaintPrintedBoard(painter, QRectF(0, 0, device.width(), device.height()), *board_, Style(),
                    {plain("frmprintselect.sudoku"), plain("frmprintselect.sudokuby")});
}

void PrintDialog::PreviewAndPrint() {
  if (board_ == nullptr) return;
  QPrinter printer(QPrinter::HighResolution);
  // The chosen size is set on the printer so the preview opens on that sheet; RenderPage sets it
  // again on each paint.
  printer.setPageSize(QPageSize(PageSizeOf(Paper())));
  QPrintPreviewDialog preview(&printer, this);
  // The title is the button caption without its '&' mnemonic mark: "&Print Preview..." gives
  // "Print Preview...".
  preview.setWindowTitle(previewButton_->text().remove(QLatin1Char('&')));
  // The preview asks for the page whenever it needs it again, including when its print button
  // sends it to the printer, so every copy goes through RenderPage.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { RenderPage(*target); });
  preview.exec();
}

bool PrintDialog::SaveAsPdf() {
  if (board_ == nullptr) return false;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const std::string picked = prompt_.ChooseSaveFile(folder.toStdString(), {"PDF", "pdf"});
  if (picked.empty()) return false;
  const QString path = WithPdfExtension(QString::fromStdString(picked));
  // The check runs on the name with ".pdf" already added, so the question covers the file that
  // would really be replaced; "No" returns false without writing.
  if (QFileInfo::exists(path) && !prompt_.AskYesNo(Text("msg_frmstep_queryexits"))) return false;

  // Written beside the target and renamed at the end: an old PDF is never left half-replaced.
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly);
  if (written) {
    // The writer lives only inside this block, so its page is finished before commit() moves the
    // file into place; a failed open skips painting and leaves written false.
    QPdfWriter pdf(&file);
    pdf.setCreator(QGuiApplication::applicationDisplayName());
    RenderPage(pdf);
  }
  written = written && file.commit();
  if (!written) {
    // The message shows the path with the system's separators, followed by the reason QSaveFile
    // gives.
    prompt_.Tell(Text("msg_pdf_not_written") + "\n\n" +
                 QDir::toNativeSeparators(path).toStdString() + "\n" +
                 file.errorString().toStdString());
  }
  return written;
}

bool PrintDialog::OpenInBrowser() {
  if (board_ == nullptr) return false;
  const std::vector<std::string> page =
      BuildPrintPage(*board_, PrintBuilderFor(Style(), Paper()), language_.Table());
  const QString path = PrintPagePath();
  QString error;
  if (!WritePage(path, page, error)) {
    prompt_.Tell(Text("msg_print_page_not_written") + "\n\n" +
                 QDir::toNativeSeparators(path).toStdString() + "\n" + error.toStdString());
    return false;
  }
  // A bare file name from PrintPagePath is made absolute against the working folder here, so the
  // URL always names a full path.
  if (!opener_->OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))) {
    prompt_.Tell(Text("msg_no_browser") + "\n\n" + QDir::toNativeSeparators(path).toStdString());
    return false;
  }
  return true;
}

}  // namespace vexlo::ui
