// tolvane: the window. "tolvane SAVE" opens the window on that save.
// "tolvane --screenshots DIR [SAVE [EARLIER]]" loads SAVE into the window
// without showing it to anyone, compares EARLIER with it on the Compare page
// when given, and writes a picture of every page into DIR.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "gui/MainWindow.h"
#include "gui/Screenshots.h"

namespace {

// Loads SAVE, compares EARLIER with it when given, then takes the pictures;
// the program ends with the status of the run.
int WritePictures(const QString& dir, const QString& save, const QString& earlier, const QSize& size) {
  // The pictures do not depend on the user's settings, nor change them.
  const QTemporaryDir settings;
  tolvane::gui::MainWindow window(settings.filePath(QStringLiteral("settings.ini")));
  window.SetMessageBox([](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
  if (size.isValid()) window.resize(size);
  window.show();
  using tolvane::gui::MainWindow;
  tolvane::gui::Screenshots pictures(window, dir);
  QObject::connect(&pictures, &tolvane::gui::Screenshots::Finished, &window,
                   [](const QStringList& written, const QString& error) {
                     for (const QString& path : written) std::printf("%s\n", qPrintable(path));
                     if (!error.isEmpty()) std::fprintf(stderr, "tolvane: %s\n", qPrintable(error));
                     QCoreApplication::exit(error.isEmpty() ? 0 : 1);
                   });
  QObject::connect(&window, &MainWindow::ComparisonFinished, &window, [&pictures](bool compared) {
    if (compared)
      pictures.Start();
    else
      QCoreApplication::exit(1);
  });
  QObject::connect(&window, &MainWindow::LoadFinished, &window, [&](bool loaded) {
    if (!loaded)
      QCoreApplication::exit(1);
    else if (!earlier.isEmpty())
      window.Form().Compare(earlier.toStdString(), save.toStdString());
    else
      pictures.Start();
  });
  QTimer::singleShot(0, &window, [&] {
    if (save.isEmpty())
      pictures.Start();
    else
      window.StartLoad(save);
  });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tolvane"));
  QApplication::setOrganizationName(QStringLiteral("Tolvane"));
  // The launcher's name: the desktop shows the installed icon for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral("tolvane"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tolvane.svg")));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Shows what a saved game holds."));
  parser.addHelpOption();
  const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                       QStringLiteral("Write a picture of every page into DIR, then exit."),
                                       QStringLiteral("DIR"));
  parser.addOption(screenshots);
  const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The window's size for the pictures."),
                                QStringLiteral("WIDTHxHEIGHT"));
  parser.addOption(size);
  parser.addPositionalArgument(QStringLiteral("save"), QStringLiteral("The save to open."), QStringLiteral("[SAVE]"));
  parser.process(app);
  if (parser.isSet(screenshots)) {
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    const QSize pictureSize = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    return WritePictures(parser.value(screenshots), parser.positionalArguments().value(0),
                         parser.positionalArguments().value(1), pictureSize);
  }

  tolvane::gui::MainWindow window;
  window.show();
  window.OpenAtStart(parser.positionalArguments());
  return QApplication::exec();
}
