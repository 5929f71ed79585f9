// The yardstick of startup_bench: a bare Qt window of the main screen's size, shown at once.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  // 9780 by 7230 twips at 15 twips a pixel, as the main screen.
  window.resize(652, 482);
  window.setWindowTitle("bare");
  window.show();
  return app.exec();
}
