#pragma once
#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "ui/Application.h"
#include "ui/MessageService.h"

#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// What a benchmark of the program's windows needs: an offscreen application
// with settings of its own and scripted messages, and the program's
// connection on the file the command line names.
//   bench_x <base.mdb> [repeticiones]
class BancoVentanas {
public:
    BancoVentanas(int& argc, char** argv) : argc_(argc), argv_(argv), app_((offscreen(), argc), argv) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes_.path());
    }

    // Opens the file; false, with the usage or the reason written, when it cannot.
    bool abrir(const char* uso, bool soloLectura) {
        if (argc_ < 2) {
            std::fprintf(stderr, "uso: %s\n", uso);
            return false;
        }
        try {
            const QString fichero = QString::fromLocal8Bit(argv_[1]);
            modulo().sesion.Conexion = soloLectura ? db::Database::openReadOnly(fichero) : db::Database::open(fichero);
        } catch (const ErrorApp& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.descripcion()));
            return false;
        }
        return true;
    }
    int repeticiones(int porDefecto) const { return argc_ > 2 ? std::max(1, std::atoi(argv_[2])) : porDefecto; }

    ui::MensajesDePrueba mensajes;

private:
    static void offscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    int argc_;
    char** argv_;
    ui::Application app_;
    QTemporaryDir ajustes_;
};
