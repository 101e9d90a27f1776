// The help window: every topic's page shows inside the game in each language, links between
// the pages are followed inside it, and "Open in Browser" hands the same page to the browser.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "qtest_registry.h"
#include "ui/help/help_window.h"
#include "ui/platform/help_opener.h"

namespace {

using vexlo::Language;
using vexlo::ui::HelpTopic;

// Stores each URL and always reports success, so the windows under test never see a failure from
// opening a page.
class RecordingOpener : public vexlo::ui::UrlOpener {
 public:
  bool OpenUrl(const QUrl& url) override {
    opened.append(url);
    return true;
  }
  QList<QUrl> opened;
};

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTopicShowsInEveryLanguage();
  void linksAreFollowedInsideTheWindow();
  void openInBrowserOpensTheShownTopic();
};

void HelpWindowTest::everyTopicShowsInEveryLanguage() {
  QTemporaryDir dir;
  RecordingOpener recorder;
  // The opener copies pages into the temporary folder, while the window itself shows them from qrc
  // resources, as the URLs checked below show.
  vexlo::ui::HelpOpener opener(dir.path(), &recorder);
  vexlo::ui::HelpWindow window(opener);
  for (const Language language : {Language::Chinese, Language::English, Language::Japanese}) {
    for (const HelpTopic topic : {HelpTopic::Contents, HelpTopic::OperationModes,
                                  HelpTopic::Marking, HelpTopic::Strategies, HelpTopic::Playing,
                                  HelpTopic::Printing}) {
      window.ShowTopic(topic, language);
      QVERIFY(window.isVisible());
      QCOMPARE(window.browser()->source(), vexlo::ui::HelpWindow::PageUrl(topic, language));
      // More than 200 characters of text tells a loaded page apart from a blank or failed one.
      QVERIFY2(window.browser()->toPlainText().size() > 200,
               qPrintable(window.browser()->source().toString()));
    }
  }
  window.ShowTopic(HelpTopic::Contents, Language::English);
  QCOMPARE(window.openInBrowserButton()->text(), QStringLiteral("Open in Browser"));
}

void HelpWindowTest::linksAreFollowedInsideTheWindow() {
  QTemporaryDir dir;
  RecordingOpener recorder;
  vexlo::ui::HelpOpener opener(dir.path(), &recorder);
  vexlo::ui::HelpWindow window(opener);
  window.ShowTopic(HelpTopic::Contents, Language::English);
  QTextBrowser* browser = window.browser();
  // The contents page links to the colour-marking page by a relative address.
  browser->setSource(browser->source().resolved(QUrl(QStringLiteral("Color.htm"))));
  QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/en/Color.htm")));
  QVERIFY(browser->toPlainText().size() > 200);
  QVERIFY(browser->isBackwardAvailable());
  // Going back must return to the contents page that the link was followed from.
  browser->backward();
  QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/en/index.htm")));
}

void HelpWindowTest::openInBrowserOpensTheShownTopic() {
  QTemporaryDir dir;
  RecordingOpener recorder;
  vexlo::ui::HelpOpener opener(dir.path(), &recorder);
  vexlo::ui::HelpWindow window(opener);
  window.ShowTopic(HelpTopic::Marking, Language::Japanese);
  // The button must pass on the topic and language currently shown, here the Japanese marking
  // page, as a local copy under ja/.
  window.openInBrowserButton()->click();
  QCOMPARE(recorder.opened.size(), 1);
  QVERIFY(recorder.opened.front().toLocalFile().endsWith(QStringLiteral("/ja/Color.htm")));
}

}  // namespace

VEXLO_QTEST(HelpWindowTest)
#include "help_window_test.moc"
