#pragma once
#include "db/Cursor.h"
#include "ui/Formularios.h"

#include <QDialog>

class QTableWidget;

// The distribution list: which veterinarian looks after which farmer. The
// main window fills the grid and shows the window modally; Esc closes it.
class ControlEquipos : public QDialog, public ui::Ventana {
public:
    ControlEquipos();
    // The grid shows the rows of the reader, under its column names.
    void enlazar(db::Cursor& filas);
    void reject() override;  // Esc and the close box unload the window

    QTableWidget* GridSelector;
};
