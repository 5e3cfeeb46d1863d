#pragma once
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The note of a tab of year grids: "Observaciones" over the note box and, at
// its right, the tab's Guardar and Cancelar buttons (1575 x 375 twips),
// which only a changed note enables. The controls carry the names given.
class NotaAnual : public QWidget {
public:
    NotaAnual(const QString& caja, const QString& guardar, const QString& cancelar, QWidget* padre);

    QPlainTextEdit* Nota;
    QPushButton* B_Guardar;
    QPushButton* B_Cancelar;

    void botones(bool activos);
};
