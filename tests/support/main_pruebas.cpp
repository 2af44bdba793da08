// One main for every test program: window tests need a QApplication, and
// gtest_discover_tests runs the binary at build time, where there is no
// display, so the offscreen platform is the default.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("veltramix-pruebas"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
