/*
 * Builds the import dialog: a multi-line editor with a Select All/Copy/Paste/Clear popup, a format
 * line, four example buttons, and OK and Cancel. OK runs Import, which sends the editor's lines to
 * ImportPuzzleText for the board set by SetBoard or ShowFor. It accepts only when a format is
 * recognised; otherwise it tells the player through the prompt and stays open. An example button
 * loads its sample into the editor and records its index. ApplyTexts then swaps the format line
 * for that sample's description, and the same call runs again on every language switch.
 */
#include "ui/dialogs/import_dialog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <string>
#include <vector>

#include "board/game_board.h"
#include "game/prompt.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"
#include "ui/widgets/fixed_width_font.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmImport";
constexpr QSize kDialogSize(709, 324);

// Holds a sample's text and the language key of the sentence that describes its format.
struct ImportExample {
  const char* text;
  const char* descriptionKey;
};

// One sample of each format: 81 characters, nine rows with "*" blanks, a framed grid with
// "." blanks, and a framed grid of candidate groups as the copy dialog writes it.
// clang-format off
const std::array<ImportExample, ImportDialog::kExampleCount> kExamples = {{
    {"086009000003200000002004903004000000005000700697041230008050001001760000059000006",
     "msg_frmImport_81"},
    {"*8******7\n****96***\n**2**3***\n*******9*\n**9***56*\n***1****4\n4********\n"
     "****5**3*\n71*8*****",
     "msg_frmImport_99"},
    {
     "*--------------------------------------------------------------------------------------------*\n"
     "|         .         9         5|         .         .         3|         8         1         4|\n"
     "|         .         8         .|         .         .         2|         .         .         .|\n"
     "|         6         .         .|         .         8         .|         2         .         7|\n"
     "|------------------------------+------------------------------+------------------------------|\n"
     "|         .         .         .|         1         9         .|         6         .         .|\n"
     "|         3         .         .|         .         .         .|         .         .         .|\n"
     "|         .         .         .|         .         .         .|         5         .         .|\n"
     "|------------------------------+------------------------------+------------------------------|\n"
     "|         1         .         8|         3         .         .|         7         .         .|\n"
     "|         .         .         .|         .         .         4|         .         6         .|\n"
     "|         .         .         6|         .         .         7|         .         8         3|\n"
     "*--------------------------------------------------------------------------------------------*"
     , "msg_frmImport_992"},
    {
     "*--------------------------------------------------------------------------------------------*\n"
     "|         5     13789      2389|    123479       379         6|     23478     23479    234789|\n"
     "|     12379     13679      2369|   1234579      3579         8|    234567    234679   2345679|\n"
     "|      2379     36789         4|     23579      3579      2379|    235678     23679         1|\n"
     "|------------------------------+------------------------------+------------------------------|\n"
     "|      3479    345789         1|    346789         2      3479|     34567     34679    345679|\n"
     "|         6      3479       239|     13479       379         5|     12347         8     23479|\n"
     "|     23479    345789     23589|   1346789     36789     13479|   1234567   1234679   2345679|\n"
     "|------------------------------+------------------------------+------------------------------|\n"
     "|         8     13469         7|      2369       369       239|     12346         5      2346|\n"
     "|        13      1356       356|    235678         4       237|         9     12367     23678|\n"
     "|       349         2      3569|    356789         1       379|     34678      3467     34678|\n"
     "*--------------------------------------------------------------------------------------------*"
     , "msg_frmImport_cand"},
}};
// clang-format on

QAction* NamedAction(const char* name, QObject* parent) {
  auto* action = new QAction(parent);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// Same as NamedAction, for a push button.
QPushButton* NamedButton(const char* name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The lines as the editor holds them.
std::vector<std::string> LinesOf(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace

ImportDialog::ImportDialog(const ActiveLanguage& language, Prompt& prompt, QWidget* parent)
    : QDialog(parent), language_(language), prompt_(prompt) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));

  puzzleText_ = new QPlainTextEdit(this);
  puzzleText_->setObjectName(QStringLiteral("memo2"));
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  selectAllAction_ = NamedAction("e1", popup_);
  copyAction_ = NamedAction("e2", popup_);
  pasteAction_ = NamedAction("e3", popup_);
  clearAction_ = NamedAction("e4", popup_);
  popup_->addActions({selectAllAction_, copyAction_, pasteAction_, clearAction_});
  connect(selectAllAction_, &QAction::triggered, puzzleText_, &QPlainTextEdit::selectAll);
  connect(copyAction_, &QAction::triggered, puzzleText_, &QPlainTextEdit::copy);
  connect(pasteAction_, &QAction::triggered, puzzleText_, &QPlainTextEdit::paste);
  connect(clearAction_, &QAction::triggered, puzzleText_, &QPlainTextEdit::clear);
  puzzleText_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(puzzleText_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // Copy is enabled only while text is selected. Its state is checked each time the menu opens.
    copyAction_->setEnabled(puzzleText_->textCursor().hasSelection());
    // The request position is in viewport coordinates, so it is mapped from the viewport to place
    // the menu at the pointer.
    popup_->exec(puzzleText_->viewport()->mapToGlobal(at));
  });

  formatLabel_ = new QLabel(this);
  formatLabel_->setObjectName(QStringLiteral("Label1"));
  exampleLabel_ = new QLabel(this);
  exampleLabel_->setObjectName(QStringLiteral("Label2"));

  auto* examples = new QHBoxLayout;
  examples->addWidget(exampleLabel_);
  for (int index = 0; index < kExampleCount; ++index) {
    // The buttons are named Button3 to Button6 (index + 3). ApplyTexts looks up the same names in
    // kExampleNames.
    const std::string name = "Button" + std::to_string(index + 3);
    exampleButtons_[index] = NamedButton(name.c_str(), this);
    exampleButtons_[index]->setAutoDefault(false);
    examples->addWidget(exampleButtons_[index]);
    connect(exampleButtons_[index], &QPushButton::clicked, this,
            [this, index] { ShowExample(index); });
  }
  examples->addStretch();

  okButton_ = NamedButton("Button1", this);
  cancelButton_ = NamedButton("Button2", this);
  // Return belongs to the editor: a puzzle is typed over several lines.
  okButton_->setAutoDefault(false);
  cancelButton_->setAutoDefault(false);
  connect(okButton_, &QPushButton::clicked, this, [this] { Import(); });
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  examples->addWidget(okButton_);
  examples->addWidget(cancelButton_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(puzzleText_, 1);
  layout->addWidget(formatLabel_);
  layout->addLayout(examples);

  FollowLanguage(this, [this] { ApplyTexts(); });
  resize(kDialogSize);
}

int ImportDialog::ShowFor(GameBoard& board) {
  SetBoard(&board);
  return exec();
}

ImportFormat ImportDialog::Import() {
  // If no board has been set, nothing is parsed and lastFormat_ is left as it was.
  if (board_ == nullptr) return ImportFormat::Invalid;
  const QString text = puzzleText_->toPlainText();
  // The size limit is checked on UTF-8 bytes before any parsing. Text over kMaxImportTextBytes
  // counts as Invalid and never reaches ImportPuzzleText.
  lastFormat_ = text.toUtf8().size() > static_cast<qsizetype>(kMaxImportTextBytes)
                    ? ImportFormat::Invalid
                    : ImportPuzzleText(*board_, LinesOf(text));
  if (lastFormat_ == ImportFormat::Invalid) {
    // The dialog stays open so that the player can mend the text.
    prompt_.Tell(language_.LangText("msg_frm_new_invalid_format"));
  } else {
    // Only a recognised format closes the dialog, and that close is Accepted.
    accept();
  }
  return lastFormat_;
}

void ImportDialog::ShowExample(int index) {
  // An out-of-range index changes neither the editor nor the format line.
  if (index < 0 || index >= kExampleCount) return;
  puzzleText_->setPlainText(QString::fromUtf8(kExamples[static_cast<std::size_t>(index)].text));
  shownExample_ = index;
  // ApplyTexts is what puts this sample's description in the format line.
  ApplyTexts();
}

QString ImportDialog::Text() const { return puzzleText_->toPlainText(); }

void ImportDialog::SetText(const QString& text) { puzzleText_->setPlainText(text); }

void ImportDialog::ApplyTexts() {
  // The table is rebuilt on every call. The buttons' captions and the actions' menu texts come
  // from the dialog's language table.
  DialogTexts texts{kDialogName,
                    {{formatLabel_, "Label1"},
                     {exampleLabel_, "Label2"},
                     {okButton_, "Button1"},
                     {cancelButton_, "Button2"},
                     {selectAllAction_, "e1"},
                     {copyAction_, "e2"},
                     {pasteAction_, "e3"},
                     {clearAction_, "e4"}},
                    {},
                    {}};
  constexpr std::string_view kExampleNames[] = {"Button3", "Button4", "Button5", "Button6"};
  for (int index = 0; index < kExampleCount; ++index) {
    texts.captions.push_back({exampleButtons_[index], kExampleNames[index]});
  }
  // This sets Label1's caption from the table. The example description below must come after it,
  // or the table text would overwrite it.
  ApplyDialogTexts(this, language_.Table(), texts);
  UnifyFonts(this);
  SetUpPuzzleTextEditor(puzzleText_);
  // With no example shown (-1), the format line keeps the Label1 text just applied.
  if (shownExample_ >= 0) {
    const char* key = kExamples[static_cast<std::size_t>(shownExample_)].descriptionKey;
    formatLabel_->setText(QString::fromStdString(language_.LangText(key)));
  }
}

}  // namespace vexlo::ui
