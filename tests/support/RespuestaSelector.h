#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Answers the record selector while the object lives: picks the row whose
// column `columna` shows `valor`, or leaves with Esc when `valor` is empty.
// Before that it keeps the title and the values of that column in every row
// the list holds.
class RespuestaSelector {
public:
    RespuestaSelector(int columna, QString valor);
    ~RespuestaSelector();

    // One showing of the selector `w` answered as above (for a test that
    // answers every modal window itself); the values of the column go to
    // `valores` when given.
    static void responder(QWidget& w, int columna, const QString& valor, QStringList* valores = nullptr);

    int veces = 0;       // how many times the selector was shown
    QString titulo;
    QStringList valores;
};
