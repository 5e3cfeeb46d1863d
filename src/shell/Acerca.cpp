/*
 * About box: a sunken framed panel holding the toolbar image at index 5 scaled to 64 by 64, the
 * program name in large bold type, a horizontal rule, a one-line description and the version text
 * from arranque. The window is fixed at its natural size.
 */
#include "shell/Acerca.h"

#include "shell/Arranque.h"
#include "shell/Principal.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Acerca::Acerca() {
    setWindowTitle(QStringLiteral(" Acerca de ..."));
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    marco->setFrameShadow(QFrame::Sunken);
    auto* dentro = new QHBoxLayout(marco);
    auto* imagen = new QLabel(marco);
    imagen->setPixmap(Principal::imagenesBarra().imagen(5).scaled(64, 64));
    auto* textos = new QVBoxLayout;
    auto* nombre = new QLabel(QStringLiteral("VALDORA"), marco);
    nombre->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold;"));
    auto* linea = new QFrame(marco);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    textos->addWidget(nombre);
    textos->addWidget(linea);
    textos->addWidget(new QLabel(QStringLiteral("Control técnico y sanitario de explotaciones de vacuno de carne"), marco));
    textos->addWidget(new QLabel(arranque::kTituloVersion, marco));
    dentro->addWidget(imagen, 0, Qt::AlignTop);
    dentro->addLayout(textos);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(marco);
    // The size is fixed after every widget has been added, so sizeHint covers them all and the
    // window cannot be resized.
    setFixedSize(sizeHint());
}
