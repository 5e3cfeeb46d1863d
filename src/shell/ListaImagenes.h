#pragma once
#include <QCursor>
#include <QPixmap>
#include <QString>

// A numbered list of pictures kept as program resources, taken by position
// (1, 2, ...), as the windows take the main window's pictures.
class ListaImagenes {
public:
    explicit ListaImagenes(QString carpeta) : carpeta_(std::move(carpeta)) {}
    int cuenta() const;
    QPixmap imagen(int indice) const;  // a null pixmap beyond the list
    // The picture as a mouse pointer, its hot spot at the top left corner
    // of what it shows.
    QCursor cursor(int indice) const;

private:
    QString carpeta_;
};
