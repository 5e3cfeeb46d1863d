#include "shell/selector/MostrarSelector.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "shell/selector/Consulta.h"
#include "shell/selector/ListaPadres.h"
#include "shell/selector/Selector.h"
#include "ui/HandlerTrap.h"

#include <QApplication>

namespace {

QPointer<QWidget>& origenDado() {
    static QPointer<QWidget> origen;
    return origen;
}

// The focus back to the control that opened a search that closed without a
// pick, so that what the user types next goes where it went before.
void devolverFoco(QWidget* origen) {
    if (!origen || !origen->isVisible() || !origen->isEnabled()) return;
    origen->window()->activateWindow();
    origen->setFocus(Qt::OtherFocusReason);
}

// The farm of a sire search: the one given, else the text as a whole number.
std::int64_t granjaDeListaPadres(const QString& texto, std::optional<std::int64_t> granja) {
    if (granja) return *granja;
    const auto n = conv::aNumero(texto.trimmed());
    const auto codigo = n ? conv::enteroExacto(*n) : std::nullopt;
    if (!codigo)
        throw ErrorApp(errores::kBusquedaNoValida,
                       QStringLiteral("El código de ganadero \"%1\" no es válido para buscar sementales").arg(texto));
    return *codigo;
}

}  // namespace

std::optional<Eleccion> MostrarSelector(int tipo, const QString& sql, std::optional<std::int64_t> granja) {
    const QString texto = sql;  // the caller may hand over CadenaSQL itself
    const QPointer<QWidget> origen = origenDado() ? origenDado().data() : QApplication::focusWidget();
    EnlaceFormularios& enlace = modulo().enlace;
    AreaTrabajo& area = modulo().area;
    std::optional<Eleccion> eleccion;
    const bool bien = ui::atrapar([&] {
        area.RsSelector.close();
        const DescriptorSelector* d = descriptorSelector(tipo);
        if (!d) throw ErrorApp(errores::kBusquedaNoValida, QStringLiteral("No hay búsqueda de registros del tipo %1").arg(tipo));
        enlace.TipoSelectorActual = static_cast<std::uint8_t>(tipo);
        if (d->esListaPadres()) {
            granja = granjaDeListaPadres(texto, granja);
            rellenarListaPadres(Conexion(), *granja);
        }
        const Sentencia s = sentenciaApertura(*d, texto, granja);
        area.CadenaSQL = s.sql;
        area.RsSelector.open(Conexion(), s.sql, s.params);
        Selector& ventana = ui::formulario<Selector>();
        ventana.EstablecerBusqueda(*d, granja, &eleccion);
        ui::ejecutarModal(ventana);
    });
    ui::descargar<Selector>();
    area.RsSelector.close();  // the grid is gone: the reader lets go of the database
    if (!bien) {
        enlace.ResultadoDialogo = 27;
        eleccion.reset();
    }
    if (!eleccion) devolverFoco(origen);
    return eleccion;
}

OrigenSelector::OrigenSelector(QWidget* control) : anterior_(origenDado()) { origenDado() = control; }

OrigenSelector::~OrigenSelector() { origenDado() = anterior_; }
