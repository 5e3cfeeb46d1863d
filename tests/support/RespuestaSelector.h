#pragma once
#include <QString>
#include <QStringList>

class Selector;

// Answers the record selector while the object lives: picks the row whose
// column `columna` shows `valor`, or leaves with Esc when `valor` is empty.
// Before that it keeps the title and the values of that column in every row
// the list holds.
class RespuestaSelector {
public:
    RespuestaSelector(int columna, QString valor);
    ~RespuestaSelector();

    int veces = 0;       // how many times the selector was shown
    QString titulo;
    QStringList valores;
};
