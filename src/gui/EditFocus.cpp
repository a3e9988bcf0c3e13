#include "gui/EditFocus.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tolvane::gui {

namespace {

// Watches the focus of one edit; it lives as long as the edit.
class FocusExitFilter : public QObject {
 public:
  FocusExitFilter(QWidget* edit, std::function<void()> exit) : QObject(edit), exit_(std::move(exit)) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) exit_();
    }
    return false;
  }

 private:
  std::function<void()> exit_;
};

// Sees every key and focus of the program; acts on the edits of its window.
class TabSelectionFilter : public QObject {
 public:
  explicit TabSelectionFilter(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        tabbed_ = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        break;
      }
      case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (byTab && !tabbed_ && edit && edit->window() == window_) {
          // The edit selects its text once this event reaches it: undone
          // right after.
          QPointer<QLineEdit> guarded(edit);
          QTimer::singleShot(0, edit, [guarded] {
            if (guarded) guarded->deselect();
          });
        }
        tabbed_ = false;
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  QWidget* window_;
  bool tabbed_ = false;  // the last key pressed was Tab, and no focus has moved since
};

}  // namespace

void SelectOnlyWhenTabbedInto(QWidget* window) { qApp->installEventFilter(new TabSelectionFilter(window)); }

void OnFocusExit(QWidget* edit, std::function<void()> exit) {
  edit->installEventFilter(new FocusExitFilter(edit, std::move(exit)));
}

}  // namespace tolvane::gui
