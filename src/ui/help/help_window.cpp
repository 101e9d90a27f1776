/*
 * Builds a top-level help window around a text browser that loads compiled-in pages chosen by
 * topic and language, with back, forward, contents and open-in-browser buttons above it. ShowTopic
 * records the topic and language, clears the history when the language changes, renews the
 * captions, loads the page through PageUrl and brings the window to the front. The back and
 * forward buttons follow the browser's own history signals, so they keep no state of their own.
 * The open-in-browser button hands the last shown topic and language to the caller's opener and
 * shows the opener's error string in a warning when it fails.
 */
#include "ui/help/help_window.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vexlo::ui {
namespace {

// The window's own few words, in the language of the pages it shows.
struct ButtonTexts {
  const char* title;
  const char* back;
  const char* forward;
  const char* contents;
  const char* inBrowser;
};

// Chinese, and any value the switch does not list, breaks out to the Chinese texts after the
// switch, which are also the texts for the window's starting language_.
ButtonTexts TextsIn(Language language) {
  switch (language) {
    case Language::English:
      return {"Vexlo Help", "Back", "Forward", "Contents", "Open in Browser"};
    case Language::Japanese:
      return {"Vexlo ヘルプ", "戻る", "進む", "目次", "ブラウザーで開く"};
    case Language::Chinese:
      break;
  }
  return {"Vexlo 帮助", "后退", "前进", "目录", "在浏览器中打开"};
}

}  // namespace

HelpWindow::HelpWindow(HelpOpener& opener, QWidget* parent)
    : QWidget(parent, Qt::Window),
      opener_(opener),
      browser_(new QTextBrowser(this)),
      back_(new QPushButton(this)),
      forward_(new QPushButton(this)),
      contents_(new QPushButton(this)),
      inBrowser_(new QPushButton(this)) {
  browser_->setOpenExternalLinks(true);  // the web goes to the desktop's browser
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {back_, forward_, contents_}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(inBrowser_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(760, 620);

  // Both start off because the browser reports backwardAvailable and forwardAvailable only when
  // its history changes, and a new browser has no history yet.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents_, &QPushButton::clicked, this,
          [this] { browser_->setSource(PageUrl(HelpTopic::Contents, language_)); });
  connect(inBrowser_, &QPushButton::clicked, this, [this] {
    if (!opener_.Open(topic_, language_)) {
      QMessageBox::warning(this, windowTitle(), opener_.errorString());
    }
  });
  SetButtonTexts();
}

// The file and anchor are length-delimited views, so their sizes are passed to fromUtf8
// explicitly. An empty anchor leaves the address without a fragment, so the page opens at its top.
QUrl HelpWindow::PageUrl(HelpTopic topic, Language language) {
  const HelpPage page = PageOf(topic);
  QUrl url(QStringLiteral("qrc:/help/") + QString::fromUtf8(LanguageCode(language)) + '/' +
           QString::fromUtf8(page.file.data(), static_cast<qsizetype>(page.file.size())));
  if (!page.anchor.empty()) {
    url.setFragment(
        QString::fromUtf8(page.anchor.data(), static_cast<qsizetype>(page.anchor.size())));
  }
  return url;
}

void HelpWindow::ShowTopic(HelpTopic topic, Language language) {
  topic_ = topic;
  if (language != language_) {
    language_ = language;
    browser_->clearHistory();  // the pages of the other language are not the way back
  }
  SetButtonTexts();
  browser_->setSource(PageUrl(topic, language));
  show();
  raise();
  activateWindow();
}

void HelpWindow::SetButtonTexts() {
  const ButtonTexts texts = TextsIn(language_);
  setWindowTitle(QString::fromUtf8(texts.title));
  back_->setText(QString::fromUtf8(texts.back));
  forward_->setText(QString::fromUtf8(texts.forward));
  contents_->setText(QString::fromUtf8(texts.contents));
  inBrowser_->setText(QString::fromUtf8(texts.inBrowser));
}

}  // namespace vexlo::ui
