// The health tabs of the bull window: the two yearly grids and the note.
#include "records/veterinarians_bulls/Sementales.h"

#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "shell/familias/EditorAnual.h"
#include "shell/familias/Eventos.h"
#include "shell/familias/Ficha.h"
#include "ui/HandlerTrap.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void Sementales::conectarSanidad() {
    for (EditorAnual* e : {GridPatologia, GridPatologiaR}) {
        e->Dueno = [this] { return db::Params{toroDeLasLineas()}; };
        // Deleting a line of a bull shown starts its modification.
        e->antesDeBorrar = [this] { ficha->pulsarModificar(); };
    }
    // Typing a vaccination line does too; a serology line does not.
    GridPatologiaR->alEscribir = [this] { ficha->pulsarModificar(); };

    alEvento(CT_Estandar21, [this](QEvent* e) {
        if (e->type() == QEvent::KeyPress) {
            B_GuardarPato->setEnabled(true);
            B_CancelarPato->setEnabled(true);
        }
        return false;
    });
    alPulsar(B_GuardarPato, [this] { GuardarObsPatologia(); });
    alPulsar(B_CancelarPato, [this] { CancelarObsPatologia(); });
}

bool Sementales::anadiendo() const { return ficha->ModoEdicion == 1 && B_Guardar->isEnabled(); }

std::optional<std::int64_t> Sementales::toroMostrado() const {
    if (anadiendo() || ficha->ClaveActual == 0) return std::nullopt;
    return static_cast<std::int64_t>(ficha->ClaveActual);
}

std::int64_t Sementales::toroDeLasLineas() {
    if (!anadiendo()) {
        if (const auto toro = toroMostrado()) return *toro;
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("No hay ningún toro al que pertenezcan las líneas"));
    }
    bool ok = false;
    const std::int64_t codigo = CT_Estandar[0]->text().trimmed().toLongLong(&ok);
    if (!ok) throw ErrorApp(errores::kErrorInterno, QStringLiteral("Debe indicar el Código del toro"));
    // The lines of another bull are not to be written over by a new one.
    if (Conexion().count(QStringLiteral("SELECT 1 FROM T_Sementales WHERE Id_Semental = ?"), {codigo}) > 0)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("Codigo no Valido, Cambielo por Otro"));
    lineasSinToro_.insert(codigo);
    return codigo;
}

void Sementales::borrarLineasSinToro() {
    semental::borrarLineasSinToro(lineasSinToro_);
    lineasSinToro_.clear();
}

// The note is written for the bull shown; a new bull stores it with its own save.
void Sementales::GuardarObsPatologia() {
    ui::atrapar([this] {
        if (const auto toro = toroMostrado()) semental::guardarNota(static_cast<double>(*toro), CT_Estandar21->toPlainText());
    });
    B_GuardarPato->setEnabled(false);
    B_CancelarPato->setEnabled(false);
}

void Sementales::CancelarObsPatologia() {
    B_GuardarPato->setEnabled(false);
    B_CancelarPato->setEnabled(false);
    const auto toro = toroMostrado();
    CT_Estandar21->setPlainText(toro ? semental::nota(static_cast<double>(*toro)) : QString());
}
