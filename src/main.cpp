#include "ui/Main.h"
#include "ui/Forms.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tnw::NameApplication();
    tnw::CreateForms();
    tnw::MainForm->show();
    app.exec();
    tnw::DestroyForms();
    return 0;
}
