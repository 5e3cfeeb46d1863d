#pragma once
#include "db/Database.h"
#include "shell/familias/VentanaModal.h"
#include <vector>

class QPushButton;
class QTableWidget;

// The journal of the exchanges and the backups of imported databases.
namespace historial {

// The journal shows at most this many rows; a longer one is emptied.
constexpr int kMaximoFilas = 100;

struct Fila {
    QString equipo, fecha, hora, operacion;  // "dd/mm/yyyy", "hh:mm:ss"
};
// The journal rows, newest first.
std::vector<Fila> filas(db::Database& base);
std::int64_t cuantas(db::Database& base);
void vaciar(db::Database& base);

// Deletes the program's own backups (DB_VacunoC_/DB_VacunoP_ dated files)
// from `carpeta`, with what a killed backup left half written beside them
// (scratch copies, journal files), and nothing else; returns how many
// backups went. Throws ErrorApp when one cannot be deleted (those not yet
// deleted stay).
int borrarCopias(const QString& carpeta);

}  // namespace historial

// The journal window ("Historial de Transacciones"): the journal newest
// first, emptying it, and deleting the backups of imported databases (the
// button is hidden when the setting Modo is "C").
class Historial : public VentanaModal {
public:
    Historial();
    void alCargar() override;

    QTableWidget* Grid;
    QPushButton* B_Historial;
    QPushButton* B_BorrarBackUp;
    QPushButton* B_Aceptar;

    void LlenarHistorial();
    void B_Historial_Click();
    void BorrarCopiasSeguridad();

private:
    void PrepararRejillaHistorial();
};
