#include "gui/UserGuide.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/Binder.h"

namespace tolvane::gui {

namespace {

// Where the README and docs/ are built in (gui/CMakeLists.txt): the README's
// links to docs/ and its screenshots resolve against it.
const QString kGuideRoot = QStringLiteral("qrc:/guide/");

}  // namespace

QString UserGuideText(const QString& readme) {
  const qsizetype developers = readme.indexOf(QStringLiteral("\n## Development"));
  return developers < 0 ? readme : readme.left(developers + 1);
}

void ShowUserGuide(QWidget* parent) {
  static QPointer<QDialog> open;
  if (open) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* window = new QDialog(parent);
  window->setObjectName(QStringLiteral("UserGuideWindow"));
  window->setWindowTitle(QStringLiteral("Tolvane User Guide"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  auto* browser = new QTextBrowser;
  browser->setObjectName(QStringLiteral("UserGuideBrowser"));
  // Links to the web open in the system's browser; the guide's own
  // documents open here.
  browser->setOpenExternalLinks(true);
  QFile readme(QStringLiteral(":/guide/README.md"));
  const QString text =
      readme.open(QIODevice::ReadOnly) ? QString::fromUtf8(readme.readAll()) : QStringLiteral("(no guide)");
  browser->document()->setBaseUrl(QUrl(kGuideRoot));
  browser->setSearchPaths({QStringLiteral(":/guide")});
  browser->setMarkdown(UserGuideText(text));
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  window->resize(Binder::Scaled(820), Binder::Scaled(640));
  open = window;
  window->show();
}

}  // namespace tolvane::gui
