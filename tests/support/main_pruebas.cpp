// Every test program runs with an offscreen application object on a screen
// of 1280 x 1024, its own settings folder and a fixed Spanish locale.
#include "CarpetaPrueba.h"
#include "ui/Application.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir pantalla;
    QFile config(pantalla.filePath(QStringLiteral("pantalla.json")));
    if (config.open(QIODevice::WriteOnly)) {
        config.write(R"({"screens": [{"name": "Pruebas", "x": 0, "y": 0, "width": 1280, "height": 1024,
                                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    ui::Application app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QTemporaryDir ajustes;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    return RUN_ALL_TESTS();
}
