/*
 * Shows a progress window for file exchanges: an animated label, a 0–100 bar and its "N %" text.
 * The constructor builds the three widgets in a column at a fixed size. alCargar places the
 * window, and reproducirAnimacion opens and starts the clip. After that, each ponerPorcentaje call
 * moves the bar and redraws the window at once. Animacion holds at most one QMovie, and a new clip
 * replaces the old one only once it has proved readable.
 */
#include "shell/Volando.h"

#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "ui/Twips.h"
#include "ui/VentanaProgreso.h"

#include <QDir>
#include <QFileInfo>
#include <QMovie>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr long kArchivoNoEncontrado = 53;
constexpr long kFormatoNoValido = 321;
// Twips of the window's place on the screen, 15 to a pixel.
constexpr int kIzquierda = ui::twips(1500);
// With 15 twips to a pixel, 1500 and 2000 twips come to 100 and about 133 pixels from the screen's
// top left corner.
constexpr int kArriba = ui::twips(2000);
}  // namespace

Animacion::Animacion(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(272, 60);
}

void Animacion::Open(const QString& fichero) {
    // The file is checked before the movie is built, so a missing file reports its own error
    // rather than an invalid-format one.
    if (!QFileInfo(fichero).isFile())
        throw ErrorApp(kArchivoNoEncontrado, QStringLiteral("No se ha encontrado el archivo: %1").arg(QDir::toNativeSeparators(fichero)));
    // The movie is parented to the label, and the clip shown so far stays in place until the new
    // one is known to be valid.
    auto* clip = new QMovie(fichero, QByteArray(), this);
    if (!clip->isValid()) {
        delete clip;
        throw ErrorApp(kFormatoNoValido, QStringLiteral("Formato de archivo no válido: %1").arg(QDir::toNativeSeparators(fichero)));
    }
    // Only now is the previous clip released, so a failed Open leaves the label showing and
    // playing what it had before.
    delete clip_;
    clip_ = clip;
    setMovie(clip_);
}

void Animacion::Play() {
    // Before a successful Open there is no clip, and Play and Stop do nothing.
    if (clip_) clip_->start();
}

void Animacion::Stop() {
    if (clip_) clip_->stop();
}

// Only a running movie counts: a stopped, paused or never opened clip gives false.
bool Animacion::reproduciendo() const { return clip_ && clip_->state() == QMovie::Running; }

Volando::Volando() {
    setWindowTitle(QStringLiteral("Importar / Exportar"));
    auto* layout = new QVBoxLayout(this);
    Animation1 = new Animacion(this);
    Pbar1 = new QProgressBar(this);
    // The range matches the clamp in ponerPorcentaje, so the percentage is used as the bar value
    // directly.
    Pbar1->setRange(0, 100);
    Pbar1->setValue(0);
    Pbar1->setTextVisible(false);
    Porcentaje = new QLabel(QStringLiteral("0 %"), this);
    Porcentaje->setAlignment(Qt::AlignCenter);
    layout->addWidget(Animation1);
    layout->addWidget(Pbar1);
    layout->addWidget(Porcentaje);
    setFixedSize(320, 150);
}

void Volando::alCargar() {
    // The position is absolute on the screen, not relative to the main window, and repaint draws
    // the window before the caller's work begins.
    move(kIzquierda, kArriba);
    repaint();
}

QString Volando::ficheroAnimacion() { return rutaAplicacion(QStringLiteral("Filemove.gif")); }

void Volando::reproducirAnimacion() {
    Animation1->Open(ficheroAnimacion());
    Animation1->Play();
}

void Volando::ponerPorcentaje(int porcentaje) {
    // Out-of-range values are pinned: 130 shows as 100 and "100 %", and -5 shows as 0 and "0 %".
    const int p = std::clamp(porcentaje, 0, 100);
    const QString texto = QString::number(p) + QStringLiteral(" %");
    if (p == Pbar1->value() && Porcentaje->text() == texto) return;  // nothing new to draw
    Pbar1->setValue(p);
    Porcentaje->setText(texto);
    ui::pintarAhora(this);
}
