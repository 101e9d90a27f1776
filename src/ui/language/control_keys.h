#pragma once
// The controls of a window with the table keys of their texts: the one place that ties a
// control to its words. A window registers each control as it makes it; applying a language
// walks this list, so a control is never found by its name and a key stays data.

#include <QPointer>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QObject;

namespace vexlo::ui {

class ControlKeys {
 public:
  struct Entry {
    QPointer<QObject> control;
    std::string key;  // the control's name in the language tables: "btsolve", "rb_none"
  };

  // Registers `control` under `key`; a control without an object name takes the key as its
  // name (which tests and debuggers show). Returns the control, for chaining at its creation.
  template <typename Control>
  Control* Add(Control* control, std::string_view key) {
    Register(control, key);
    return control;
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  void Register(QObject* control, std::string_view key);

  std::vector<Entry> entries_;
};

}  // namespace vexlo::ui
