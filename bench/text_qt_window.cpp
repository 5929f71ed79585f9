// A second yardstick of startup_bench: a Qt window of the main screen's size that shows a label
// and a text box, so that it pays for the fonts as every window with text does.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(652, 482);
  window.setWindowTitle("text");
  auto* label = new QLabel("Gross income", &window);
  label->move(10, 10);
  auto* box = new QLineEdit(&window);
  box->move(10, 40);
  window.show();
  return app.exec();
}
