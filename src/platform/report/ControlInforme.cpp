/*
 * Holds a report control's settings between runs and turns them into a report. generar checks that
 * a file and an open database are set, then parses the parameter fields, reads the template and
 * parses the selection formula. It reads each block's rows in template order and checks that a
 * formula applied somewhere, then lays out the pages. iniciar runs generar, keeps the result and
 * shows it in a new viewer window.
 */
#include "report/ControlInforme.h"

#include "Clock.h"
#include "report/ErroresInforme.h"
#include "report/Maquetador.h"
#include "report/VisorInforme.h"

#include <QApplication>
#include <QFileInfo>

namespace informe {

void ControlInforme::reiniciar() {
    archivo_.clear();
    titulo_.clear();
    formula_.clear();
    campos_.clear();
    ajustes_.clear();
}

void ControlInforme::setCampoParametro(int indice, const QString& texto) {
    // Only fields with text are kept, and parametros() walks them in ascending index order because
    // campos_ is a std::map.
    if (texto.isEmpty()) campos_.erase(indice);
    else campos_[indice] = texto;
}

QString ControlInforme::campoParametro(int indice) const {
    auto it = campos_.find(indice);
    return it == campos_.end() ? QString() : it->second;
}

QVariant ControlInforme::ajuste(int numero) const {
    auto it = ajustes_.find(numero);
    return it == ajustes_.end() ? QVariant() : it->second;
}

// "Nombre;valor;TRUE": the name up to the first ";", the value up to a final
// ";TRUE" (or ";FALSE"), which may itself hold ";" or line breaks.
Parametros ControlInforme::parametros() const {
    Parametros r;
    for (const auto& [indice, texto] : campos_) {
        // For "Titulo;Vacas; de alta;TRUE": primero is 6, ultimo is 21, marca is "TRUE", the value
        // is "Vacas; de alta" and the key is "titulo".
        const int primero = texto.indexOf(QLatin1Char(';'));
        const int ultimo = texto.lastIndexOf(QLatin1Char(';'));
        const QString marca = texto.mid(ultimo + 1).trimmed();
        // primero <= 0 rejects a field with no ";" (-1) or with an empty name (0), and ultimo ==
        // primero rejects a field with a single ";".
        if (primero <= 0 || ultimo == primero ||
            (marca.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) != 0 &&
             marca.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0))
            throw ErrorApp(errores::kParametroNoValido,
                           QStringLiteral("Campo de parámetro %1 no válido: %2").arg(indice).arg(texto));
        QString valor = texto.mid(primero + 1, ultimo - primero - 1);
        // CRLF line breaks become plain "\n", so the value has the same form whichever way it was
        // typed.
        valor.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Names are case-folded, so "Titulo" and "TITULO" give the same key.
        r.insert(texto.left(primero).trimmed().toCaseFolded(), valor);
    }
    return r;
}

InformeGenerado ControlInforme::generar() const {
    if (archivo_.isEmpty())
        throw ErrorApp(errores::kPlantillaNoEncontrada, QStringLiteral("No se ha indicado el fichero del informe"));
    if (!base_ || !base_->isOpen()) throw ErrorApp(errores::kSinBaseDatos, QStringLiteral("No hay una base de datos abierta"));
    // The parameters are parsed before the template is read, so a bad field fails before any file
    // is opened.
    const Parametros valores = parametros();
    const Plantilla plantilla = leerPlantilla(archivo_);
    const FormulaSeleccion formula = FormulaSeleccion::analizar(formula_);

    InformeGenerado r;
    bool aplicada = false;
    for (const Bloque& b : plantilla.cuerpo) {
        const FuenteDatos& f = std::holds_alternative<Seccion>(b) ? std::get<Seccion>(b).fuente : std::get<Grafico>(b).fuente;
        // Each block's data is read with the blocks already read passed in, and it is appended in
        // template order.
        r.bloques.push_back(leerDatos(*base_, f, formula, r.bloques));
        aplicada = aplicada || r.bloques.back().formulaAplicada;
    }
    // A non-empty formula has to apply to at least one block; otherwise the run fails instead of
    // showing unfiltered rows.
    if (!formula.vacia() && !aplicada)
        throw ErrorApp(errores::kFormulaNoValida,
                       QStringLiteral("La fórmula de selección no se refiere a ninguna tabla del informe: %1").arg(formula_));
    // A set title wins, then the template's own title, then the file's base name:
    // "/informes/Vacas.rpt" gives "Vacas".
    const QString titulo = titulo_.isEmpty() ? (plantilla.titulo.isEmpty() ? QFileInfo(archivo_).baseName() : plantilla.titulo)
                                             : titulo_;
    r.documento = maquetar(plantilla, r.bloques, valores, Clock::today(), titulo);
    return r;
}

// visor_ is a QPointer, so this returns null once the window has been destroyed.
VisorInforme* ControlInforme::visor() const { return visor_.data(); }

void ControlInforme::iniciar() {
    // generar runs first; if it throws, ultimo_ keeps the earlier report and no window is created.
    auto informe = std::make_shared<const InformeGenerado>(generar());
    ultimo_ = informe;
    auto* v = new VisorInforme(informe);
    // Started from a modal dialog (the cow and bull lists), the viewer would
    // be blocked by that dialog: it goes above it, modal in its turn.
    if (QApplication::activeModalWidget()) v->setWindowModality(Qt::ApplicationModal);
    v->show();
    visor_ = v;
}

}  // namespace informe
