#include "ui/GuiReporter.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarnwright 1.9");
    QMainWindow window;
    window.setWindowTitle("Tarnwright");
    tnw::CreateReportingForms();
    window.show();
    int status = app.exec();
    tnw::DestroyReportingForms();
    return status;
}
