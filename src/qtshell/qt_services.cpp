#include "qtshell/qt_services.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

#include "qtshell/form_window.h"

namespace qtshell {

namespace {

QWidget* parentWindow() { return QApplication::activeWindow(); }

// A short message's box is made as wide as its title needs, so that the desktop shows it whole.
void keepTitleWhole(QMessageBox& box) {
  const int room = titleRoom(box, box.windowTitle());
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A message's lines that part their texts with tabs show them as a table: the n-th text after
// tabs starts at one column for every line, the columns as wide as the widest text a tab follows
// and two average characters. The tabs were counted for the stops of the desktop the messages
// were written for (a shorter label takes two), which Qt's stops of 80 pixels and this font do
// not keep; so each run of tabs is one. Only a label that lays its text out as a document takes
// other stops, so such a text is selectable with the mouse.
void keepTabColumns(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (!label || !label->text().contains('\t')) return;
  const QFontMetrics metrics(label->font());
  QStringList lines = label->text().split('\n');
  int widest = 0;
  for (QString& line : lines) {
    QStringList cells = line.split(QRegularExpression("\t+"));
    for (qsizetype k = 0; k + 1 < cells.size(); ++k)
      widest = std::max(widest, metrics.horizontalAdvance(cells[k]));
    line = cells.join('\t');
  }
  label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
  auto* document = label->findChild<QTextDocument*>();
  if (!document) return;
  QTextOption option = document->defaultTextOption();
  option.setTabStopDistance(widest + 2 * metrics.averageCharWidth());
  document->setDefaultTextOption(option);
  label->setText(lines.join('\n'));
}

}  // namespace

platform::Answer QtDialogs::message(const platform::Message& m) {
  if (beforeModal) beforeModal();
  QString text = shownLines(m.prompt);
  QMessageBox box(parentWindow());
  box.setWindowTitle(q(m.title));
  box.setText(text);
  using B = QMessageBox::StandardButton;
  std::vector<B> buttons;
  switch (m.buttons) {
    case platform::Buttons::OK:
      buttons = {B::Ok};
      break;
    case platform::Buttons::OKCancel:
      buttons = {B::Ok, B::Cancel};
      break;
    case platform::Buttons::YesNo:
      buttons = {B::Yes, B::No};
      break;
    case platform::Buttons::YesNoCancel:
      buttons = {B::Yes, B::No, B::Cancel};
      break;
  }
  for (B b : buttons) box.addButton(b);
  box.setDefaultButton(buttons[std::min<size_t>(m.defaultButton, buttons.size() - 1)]);
  switch (m.icon) {
    case platform::Icon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case platform::Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case platform::Icon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case platform::Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case platform::Icon::None:
      break;
  }
  keepTitleWhole(box);
  keepTabColumns(box);
  int result = box.exec();
  switch (result) {
    case B::Yes:
      return platform::Answer::Yes;
    case B::No:
      return platform::Answer::No;
    case B::Cancel:
      return platform::Answer::Cancel;
    default:
      // Closing the box counts as its escape button.
      if (result != B::Ok && m.buttons != platform::Buttons::OK)
        return m.buttons == platform::Buttons::YesNo ? platform::Answer::No
                                                     : platform::Answer::Cancel;
      return platform::Answer::OK;
  }
}

namespace {

// An input box. A prompt with a line too wide for the screen is wrapped, so that the box and
// its buttons stay on the screen.
std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText, QLineEdit::EchoMode echo) {
  QInputDialog box(parentWindow());
  box.setWindowTitle(q(title));
  box.setLabelText(shownLines(prompt));
  box.setTextEchoMode(echo);
  box.setTextValue(q(defaultText));
  if (QScreen* screen = box.screen()) {
    const int room = screen->availableGeometry().width() - 100;
    for (QLabel* label : box.findChildren<QLabel*>()) {
      QFontMetrics metrics(label->font());
      int widest = 0;
      for (const QString& line : label->text().split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
      if (widest > room) label->setWordWrap(true);
    }
    box.setMaximumWidth(screen->availableGeometry().width());
  }
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue().toStdString();
}

}  // namespace

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
  if (beforeModal) beforeModal();
  return askText(prompt, title, defaultText, QLineEdit::Normal);
}

std::optional<std::string> QtDialogs::password(const std::string& prompt,
                                               const std::string& title) {
  if (beforeModal) beforeModal();
  return askText(prompt, title, "", QLineEdit::Password);
}

QString qtFilter(const std::string& filter) {
  QStringList parts = q(filter).split('|');
  QStringList out;
  for (int k = 0; k + 1 < parts.size(); k += 2) {
    QString name = parts[k];
    QString patterns = parts[k + 1];
    patterns.replace(';', ' ');
    out << (name.contains('(') ? name : name + " (" + patterns + ")");
  }
  return out.join(";;");
}

static std::optional<std::string> runFileDialog(const platform::FileRequest& r, bool save,
                                                const std::function<void()>& beforeModal) {
  if (beforeModal) beforeModal();
  QFileDialog dialog(parentWindow(), q(r.title), q(r.initialFolder));
  dialog.setNameFilter(qtFilter(r.filter));
  QStringList filters = qtFilter(r.filter).split(";;");
  if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[r.filterIndex - 1]);
  if (!r.fileName.empty()) dialog.selectFile(q(r.fileName));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile
                          : (r.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  if (save && !r.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtDialogs::openFile(const platform::FileRequest& r) {
  return runFileDialog(r, false, beforeModal);
}

std::optional<std::string> QtDialogs::saveFile(const platform::FileRequest& r) {
  return runFileDialog(r, true, beforeModal);
}

std::optional<std::string> QtDialogs::chooseFolder(const std::string& title,
                                                   const std::string& initialFolder) {
  if (beforeModal) beforeModal();
  QString dir = QFileDialog::getExistingDirectory(parentWindow(), q(title), q(initialFolder));
  if (dir.isEmpty()) return std::nullopt;
  return dir.toStdString();
}

void QtClipboard::setRtf(const std::string& rtf, const std::string& plain) {
  auto* data = new QMimeData;
  data->setData("text/rtf", QByteArray::fromStdString(rtf));
  data->setData("application/rtf", QByteArray::fromStdString(rtf));
  data->setText(q(plain));
  QGuiApplication::clipboard()->setMimeData(data);
}

void QtClipboard::setText(const std::string& text) {
  QGuiApplication::clipboard()->setText(q(text));
}

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

std::vector<std::string> QtPrinters::installed() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(name.toStdString());
  return names;
}

std::string QtPrinters::systemDefault() { return QPrinterInfo::defaultPrinterName().toStdString(); }

bool QtLauncher::start(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList args;
  for (const auto& a : arguments) args << q(a);
  return QProcess::startDetached(q(program), args);
}

namespace {

// The program on the search path for `name`, "" when there is none.
QString onPath(const QString& name) {
  return QFileInfo(name).isAbsolute() && QFileInfo(name).isExecutable()
             ? name
             : QStandardPaths::findExecutable(name);
}

// Whether the desktop's opener knows a program for addresses of `scheme`: the opener itself
// starts, whatever it then finds, so asking it is no answer.
bool openerKnowsBrowser(const QString& scheme) {
  QString query = onPath("xdg-mime");
  if (query.isEmpty()) return false;
  QProcess ask;
  ask.start(query, {"query", "default", "x-scheme-handler/" + scheme});
  if (!ask.waitForFinished(3000)) {
    ask.kill();
    ask.waitForFinished(1000);
    return false;
  }
  return ask.exitCode() == 0 && !ask.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool QtLauncher::openUrl(const std::string& url) {
  QUrl address(q(url));
  QString scheme = address.scheme().toLower();
  if (scheme != "http" && scheme != "https") return QDesktopServices::openUrl(address);
  // A web page: the user's own browsers (BROWSER, parted by ':') first, then the desktop's
  // opener when it knows a browser, then the system's browser. Only a browser that starts
  // counts as the page opened, so that the caller can say when none does.
  QStringList browsers = qEnvironmentVariable("BROWSER").split(':', Qt::SkipEmptyParts);
  for (const QString& browser : browsers) {
    QString exe = onPath(browser);
    if (!exe.isEmpty() && QProcess::startDetached(exe, {address.toString()})) return true;
  }
  QString opener = onPath("xdg-open");
  if (!opener.isEmpty() && openerKnowsBrowser(scheme) &&
      QProcess::startDetached(opener, {address.toString()}))
    return true;
  for (const char* browser : {"x-www-browser", "firefox", "firefox-esr", "chromium",
                              "chromium-browser", "google-chrome", "epiphany", "konqueror"}) {
    QString exe = onPath(browser);
    if (!exe.isEmpty() && QProcess::startDetached(exe, {address.toString()})) return true;
  }
  return false;
}

bool QtLauncher::startCalculator() {
  // A configured command first (BRM_CALCULATOR, a program path), then the usual calculators;
  // only programs found on PATH, never in the current or the program folder.
  QStringList candidates;
  if (const char* configured = std::getenv("BRM_CALCULATOR")) candidates << configured;
  candidates << "gnome-calculator"
             << "kcalc"
             << "galculator"
             << "mate-calc"
             << "qalculate-gtk"
             << "xcalc";
  for (const QString& name : candidates) {
    QString path = QFileInfo(name).isAbsolute() ? name : QStandardPaths::findExecutable(name);
    if (!path.isEmpty() && QProcess::startDetached(path, {})) return true;
  }
  return false;
}

bool QtLauncher::openTextEditor(const std::string& path) {
  QStringList candidates;
  if (const char* configured = std::getenv("BRM_TEXT_EDITOR")) candidates << configured;
  candidates << "gnome-text-editor"
             << "gedit"
             << "kate"
             << "kwrite"
             << "mousepad"
             << "xed"
             << "pluma";
  for (const QString& name : candidates) {
    QString exe = QFileInfo(name).isAbsolute() ? name : QStandardPaths::findExecutable(name);
    if (!exe.isEmpty() && QProcess::startDetached(exe, {q(path)})) return true;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(q(path)));
}

std::optional<std::string> QtSystem::homeFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home || !QDir(home).exists()) return std::nullopt;
  return std::string(home);
}

std::string QtSystem::programFolder() {
  return QCoreApplication::applicationDirPath().toStdString() + "/";
}

bool QtSystem::acquireSingleInstance() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  // A lock the kernel holds for the open file and drops when the process ends, however it
  // ends: nothing is written, so nothing waits for the disk, and no stale lock is left.
  const QByteArray path = QFile::encodeName(dir + "/brindlemark-2009.lock");
  if (lock < 0) lock = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  return lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0;
}

void QtSystem::endProgram() { std::exit(0); }

QtSystem::~QtSystem() {
  if (lock >= 0) ::close(lock);
}

}  // namespace qtshell

namespace qtshell {

std::optional<std::string> QtSystem::findProgram(const std::string& name) {
  QString path = QStandardPaths::findExecutable(q(name));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtSystem::environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace qtshell

namespace qtshell {

int QtScreen::width() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? twips(screen, screen->geometry().width()) : 0;
}

int QtScreen::height() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? twips(screen, screen->geometry().height()) : 0;
}

bool chooseFont(std::string& font, double& points) {
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, QFont(QString::fromStdString(font), qRound(points)),
                                      nullptr, "Font For Viewing");
  if (!ok) return false;
  font = chosen.family().toStdString();
  points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : points;
  return true;
}

}  // namespace qtshell
