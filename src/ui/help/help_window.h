#pragma once
// The help pages in a window of the game: a text browser over the pages compiled into the
// program (":/help/<language>/"), so help works offline and on any desktop, with or without
// a web browser. Links between the pages and to their sections are followed inside; links to
// the web go to the desktop's browser; "Open in Browser" shows the current topic there too.

#include <QUrl>
#include <QWidget>

#include "settings/language_active.h"
#include "ui/platform/help_opener.h"

class QPushButton;
class QTextBrowser;

namespace vexlo::ui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // `opener` serves "Open in Browser" and stays owned by the caller.
  explicit HelpWindow(HelpOpener& opener, QWidget* parent = nullptr);

  // Shows the topic's page in the language, and the window in front.
  void ShowTopic(HelpTopic topic, Language language);

  // The resource address of a topic's page: "qrc:/help/en/index.htm#start".
  static QUrl PageUrl(HelpTopic topic, Language language);

  QTextBrowser* browser() const { return browser_; }
  QPushButton* openInBrowserButton() const { return inBrowser_; }

 private:
  void SetButtonTexts();

  HelpOpener& opener_;
  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* contents_;
  QPushButton* inBrowser_;
  HelpTopic topic_ = HelpTopic::Contents;
  Language language_ = Language::Chinese;
};

}  // namespace vexlo::ui
