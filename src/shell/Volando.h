#pragma once
#include "ui/Formularios.h"

#include <QDialog>
#include <QLabel>

class QMovie;
class QProgressBar;

// A looping animation read from a file (an animated GIF), shown in a label.
class Animacion : public QLabel {
public:
    explicit Animacion(QWidget* parent = nullptr);
    // Opens the clip; throws ErrorApp 53 when the file is missing and 321
    // when it is no animation.
    void Open(const QString& fichero);
    void Play();  // continuous play
    void Stop();
    bool reproduciendo() const;

private:
    QMovie* clip_ = nullptr;
};

// The progress window of the whole-file exchanges: an animation of a moving
// file, a bar and its percentage. The caller sets the caption, opens and
// plays the clip, advances the bar and unloads the window.
class Volando : public QDialog, public ui::Ventana {
public:
    Volando();
    void alCargar() override;

    // The clip the exchanges play, in the application folder.
    static QString ficheroAnimacion();
    // Opens ficheroAnimacion() in Animation1 and plays it (throws as Open).
    void reproducirAnimacion();
    // Bar and "N %" text set to a percentage (0 to 100) and drawn at once.
    void ponerPorcentaje(int porcentaje);

    Animacion* Animation1;
    QProgressBar* Pbar1;
    QLabel* Porcentaje;
};
