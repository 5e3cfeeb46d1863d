#pragma once
#include "report/DatosInforme.h"
#include "report/Documento.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

namespace db { class Database; }

namespace informe {

class VisorInforme;

// What a run of the control produced: the rows of each block of the template
// after the selection formula, and the laid-out pages.
struct InformeGenerado {
    std::vector<DatosBloque> bloques;
    Documento documento;

    const std::vector<db::Row>& filas(size_t bloque = 0) const { return bloques.at(bloque).filas; }
    int paginas() const { return static_cast<int>(documento.paginas.size()); }
    QString textoPagina(int pagina) const { return informe::textoPagina(documento, pagina); }  // 0-based
};

// The report control: it keeps its settings from one run to the next until
// reiniciar() clears them. A window owns one as a plain member.
class ControlInforme {
public:
    ControlInforme() = default;
    ControlInforme(const ControlInforme&) = delete;
    ControlInforme& operator=(const ControlInforme&) = delete;

    // The reset: no file, title, formula, parameter field or display setting
    // of an earlier run applies any more. The database stays.
    void reiniciar();

    void setArchivoInforme(const QString& ruta) { archivo_ = ruta; }
    const QString& archivoInforme() const { return archivo_; }
    void setTituloVentana(const QString& titulo) { titulo_ = titulo; }
    const QString& tituloVentana() const { return titulo_; }
    // "" selects every row.
    void setFormulaSeleccion(const QString& formula) { formula_ = formula; }
    const QString& formulaSeleccion() const { return formula_; }
    // Field i (from 0): "Nombre;valor;TRUE"; "" clears it.
    void setCampoParametro(int indice, const QString& texto);
    QString campoParametro(int indice) const;
    // Display settings by number (67, 115, 125, 24...): kept, read back, and
    // of no further effect on the report.
    void setAjuste(int numero, const QVariant& valor) { ajustes_[numero] = valor; }
    QVariant ajuste(int numero) const;

    // The open database the templates read.
    void setBaseDatos(db::Database& base) { base_ = &base; }

    // The start: runs the template and shows it in a window of its own
    // titled as set. Throws ErrorApp when the template, the formula or a
    // parameter field is wrong; then no window is shown.
    void iniciar();
    // The same run without a window.
    InformeGenerado generar() const;

    // What the last start showed, and its window while it is open.
    const InformeGenerado* ultimoInforme() const { return ultimo_.get(); }
    VisorInforme* visor() const;

private:
    Parametros parametros() const;

    QString archivo_, titulo_, formula_;
    std::map<int, QString> campos_;
    std::map<int, QVariant> ajustes_;
    db::Database* base_ = nullptr;
    std::shared_ptr<const InformeGenerado> ultimo_;
    QPointer<VisorInforme> visor_;
};

}  // namespace informe
