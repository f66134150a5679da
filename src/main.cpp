#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarnwright 1.9");
    QMainWindow window;
    window.setWindowTitle("Tarnwright");
    window.show();
    return app.exec();
}
