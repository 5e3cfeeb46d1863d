#include "shell/ListaImagenes.h"

#include <QDir>

int ListaImagenes::cuenta() const { return static_cast<int>(QDir(carpeta_).entryList(QDir::Files).size()); }

QPixmap ListaImagenes::imagen(int indice) const {
    return QPixmap(QDir(carpeta_).filePath(QStringLiteral("%1.xpm").arg(indice, 2, 10, QLatin1Char('0'))));
}

QCursor ListaImagenes::cursor(int indice) const {
    const QPixmap p = imagen(indice);
    const QImage img = p.toImage();
    // The first painted pixel from the top: the tip of a pointing finger.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) return QCursor(p, x, y);
    return QCursor(p, 0, 0);
}
