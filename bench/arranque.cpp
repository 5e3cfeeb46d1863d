// Start-up time: from process start to the login window on screen, without
// the splash window's five seconds. Runs offscreen on a temporary folder.
//   bench_arranque [repeticiones]
#include "EscritorBases.h"
#include "shell/AbrirSesion.h"
#include "shell/Arranque.h"
#include "shell/Modulo.h"
#include "shell/Presentacion.h"
#include "ui/Application.h"
#include "ui/MessageService.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    // The clock starts before the application exists, so the first round's figure also covers
    // creating the application, the settings folder and the application's database files below.
    const auto inicioProceso = std::chrono::steady_clock::now();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    const int repeticiones = argc > 1 ? std::atoi(argv[1]) : 5;

    QTemporaryDir carpeta, ajustes;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    escritor::crearBasesAplicacion(QStringLiteral(VALDORA_DIR_ESQUEMA), carpeta.filePath("Base de Datos"));
    ui::MensajesDePrueba mensajes;

    double primera = 0, total = 0;
    for (int i = 0; i < repeticiones; ++i) {
        QElapsedTimer t;
        t.start();
        // Each round resets the module state and points it at the same folder, so every round runs
        // the whole start-up again rather than reusing what an earlier round left.
        reiniciarModulo();
        modulo().CarpetaAplicacion = carpeta.path();
        if (!arranque::Main()) {
            std::fprintf(stderr, "el arranque falló: %s\n", qPrintable(mensajes.ultimo().texto));
            return 1;
        }
        // Firing the splash window's timer by hand moves on to the login window at once instead of
        // after its wait, and processEvents lets that window become visible before the check.
        ui::mostrarNoModal<Presentacion>().Reloj_Timer();
        app.processEvents();
        if (!ui::formulario<AbrirSesion>().isVisible()) return 1;
        const double ms = t.nsecsElapsed() / 1e6;
        if (i == 0)
            primera = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicioProceso).count();
        total += ms;
        // Closing every window between rounds makes the next round open them all anew.
        ui::descargarTodos();
        app.processEvents();
    }
    std::printf("desde el inicio del proceso hasta el inicio de sesión: %.1f ms\n", primera);
    std::printf("arranque repetido (media de %d): %.2f ms\n", repeticiones, total / repeticiones);
    return 0;
}
