#include "shell/AbrirSesion.h"

#include <QLabel>
#include <QVBoxLayout>

// Only the window and its caption for now: user, password and the choice of
// database are not built yet.
AbrirSesion::AbrirSesion() {
    setWindowTitle(QStringLiteral(" Inicio de Sesión"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Inicio de sesión"), this));
    resize(360, 180);
}
