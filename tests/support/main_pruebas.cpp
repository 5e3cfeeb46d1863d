// Every test program runs with an offscreen application object, its own
// settings folder and a fixed Spanish locale.
#include "CarpetaPrueba.h"
#include "ui/Application.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    ui::Application app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QTemporaryDir ajustes;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    return RUN_ALL_TESTS();
}
