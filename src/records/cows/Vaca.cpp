/*
 * Moves the cow record between the program's connection and the window's texts. Reading turns
 * every T_Vacas column into display text, fills the quarters from T_Mamitis and, for a culled cow,
 * looks up her latest reference year. Saving turns the texts back into stored values through
 * valorColumna, the counterpart of textoColumna, and writes the cow row, her quarter rows and the
 * calvings' dry-off data inside one transaction. The other functions are lookups for the window:
 * quarter captions, vaccination dates, the proposed code and the ear-tag searches.
 */
#include "records/cows/Vaca.h"

#include "Convert.h"
#include "ErrorApp.h"
#include "shell/Modulo.h"
#include "shell/UtilidadesDatos.h"
#include "shell/familias/EditorAnual.h"

namespace vaca {

namespace {

// Date columns are formatted as dates and all other columns as plain text, so the window gets each
// value in the form valorColumna reads back.
QString textoColumna(const QString& columna, const db::Value& v) {
    return textoCelda(esColumnaFecha(columna) ? ValorCelda::Fecha : ValorCelda::Texto, v);
}

}  // namespace

bool esColumnaFecha(const QString& columna) {
    static const QStringList fechas{QStringLiteral("FechaNac"), QStringLiteral("FechaCompra"),
                                    QStringLiteral("FechaBaja"), QStringLiteral("FechaDesecho")};
    return fechas.contains(columna, Qt::CaseInsensitive);
}

std::optional<Registro> leer(double idVaca) {
    db::Database& base = Conexion();
    const auto fila = base.queryRow(QStringLiteral("SELECT * FROM T_Vacas WHERE Id_Vaca = ?"), {idVaca});
    if (!fila) return std::nullopt;
    Registro r;
    for (int i = 0; i < fila->columnCount(); ++i)
        r.campos[fila->columnName(i)] = textoColumna(fila->columnName(i), fila->value(i));
    for (const auto& c : base.query(
             QStringLiteral("SELECT Id_Teto, Fecha, DescMamitis, marcado FROM T_Mamitis WHERE Id_Vaca = ?"), {idVaca})) {
        const std::int64_t teto = c.integer(0);
        // A teto outside 1 to 4 is ignored, so slot 0 and any quarter without a row keep the
        // default empty Cuarto.
        if (teto < 1 || teto > 4) continue;
        Cuarto& cuarto = r.cuartos[static_cast<size_t>(teto)];
        cuarto.fecha = textoCelda(ValorCelda::Fecha, c.value(1));
        cuarto.descripcion = c.text(2);
        // Only a stored 1 counts as lost; Null, 0 and any other number read as not lost.
        cuarto.marcado = !c.isNull(3) && c.integer(3) == 1;
    }
    // The year is looked up only when FechaBaja reads as a date. The query sorts Año_Ref downward,
    // so its first value is the cow's highest reference year.
    if (conv::leerFecha(r.campos.value(QStringLiteral("FechaBaja"))))
        r.anioRefBaja = DameValor(
            QStringLiteral("SELECT Año_Ref FROM T_Cubriciones WHERE Id_Vaca = ? ORDER BY Año_Ref DESC"), 0, {idVaca});
    return r;
}

QStringList titulosCuartos() {
    QStringList titulos;
    for (const auto& f : Conexion().query(QStringLiteral("SELECT DescTeto FROM T_Tetos ORDER BY Id_Teto")))
        titulos << f.text(0);
    return titulos;
}

FechasVacunas fechasVacunas(const QString& ganadero) {
    FechasVacunas f;
    for (const auto& fila : Conexion().query(
             QStringLiteral("SELECT IBR, BVD, NEOSPORA FROM T_FechasVacu WHERE Id_Ganadero = ? ORDER BY Ln"),
             {ganadero})) {
        // Column k of the row feeds list k: 0 is IBR, 1 is BVD and 2 is NEOSPORA.
        QStringList* listas[] = {&f.ibr, &f.bvd, &f.neospora};
        for (int k = 0; k < 3; ++k) {
            const QString texto = textoCelda(ValorCelda::Fecha, fila.value(k));
            // An empty cell adds nothing, so the three lists can differ in length, and a position
            // in one list does not identify the line it came from.
            if (!texto.isEmpty()) listas[k]->append(texto);
        }
    }
    return f;
}

QString componerNombreC(const QString& nombre, const QString& cularidad) {
    if (!cularidad.startsWith(QLatin1Char('G'), Qt::CaseInsensitive)) return nombre;
    // For a value of two characters or fewer, such as "G", mid returns an empty string and the
    // result ends in a bare hyphen.
    return nombre + QLatin1Char('-') + cularidad.mid(2, 1);
}

std::optional<QString> formarCodigo(double siguiente, const QString& ganadero) {
    const QString granja = ganadero.trimmed();
    // A farm code that does not read as a number counts as 0. With siguiente 31 and farm "25", 25
    // is not above 31, so the code is "31". With siguiente 1 the farm is above it and becomes "25"
    // + "0000" + "1".
    if (conv::aNumero(granja).value_or(0) > siguiente) {
        if (granja.size() > kCifrasCodigo - 1) return std::nullopt;
        return granja + QString(kCifrasCodigo - 1 - granja.size(), QLatin1Char('0')) + QLatin1Char('1');
    }
    const QString codigo = conv::textoClave(siguiente);
    // Otherwise the next code itself is used, refused when its key text runs past seven
    // characters, as 10000000 does.
    if (codigo.size() > kCifrasCodigo) return std::nullopt;
    return codigo;
}

std::optional<QString> codigoPropuesto(const QString& ganadero) {
    const double siguiente = DameSiguienteId(
        QStringLiteral("SELECT Id_Vaca FROM T_Vacas WHERE Id_Ganadero = ? ORDER BY Id_Vaca"), 0, {ganadero.trimmed()});
    return formarCodigo(siguiente, ganadero);
}

std::optional<double> buscarCrotal(const QString& crotal) {
    const auto fila = Conexion().queryRow(
        QStringLiteral("SELECT Id_Vaca FROM T_Vacas WHERE Crotal = ? ORDER BY Id_Vaca LIMIT 1"), {crotal});
    if (!fila) return std::nullopt;
    return fila->real(0);
}

std::optional<double> crotalVecino(const QString& crotal, bool anterior) {
    // A tag shorter than four characters gets no neighbour and runs no query.
    if (crotal.size() < kCrotalUnico) return std::nullopt;
    std::vector<std::pair<double, QString>> grupo;
    // The group is every cow whose ear tag has the same last four characters, compared without
    // regard to case. It is sorted by ear tag and then by code, so equal tags keep code order.
    for (const auto& f : Conexion().query(QStringLiteral("SELECT Id_Vaca, Crotal FROM T_Vacas"
                                                         " WHERE substr(Crotal, -4) = ? COLLATE NOCASE"
                                                         " ORDER BY Crotal, Id_Vaca"),
                                          {crotal.right(kCrotalUnico)}))
        grupo.emplace_back(f.real(0), f.text(1));
    for (size_t i = 0; i < grupo.size(); ++i) {
        // The first tag equal to crotal, ignoring case, is the reference. With tags A1234, B1234
        // and C1234 and crotal B1234, anterior gives A1234's cow; otherwise the result is C1234's
        // cow.
        if (grupo[i].second.compare(crotal, Qt::CaseInsensitive) != 0) continue;
        if (anterior) return i > 0 ? std::optional(grupo[i - 1].first) : std::nullopt;
        return i + 1 < grupo.size() ? std::optional(grupo[i + 1].first) : std::nullopt;
    }
    return std::nullopt;
}

QStringList crotalesRepetidos(const QString& crotal, double vaca) {
    QStringList repetidos;
    for (const auto& f : Conexion().query(
             QStringLiteral("SELECT Crotal FROM T_Vacas WHERE Crotal = ? AND Id_Vaca <> ? ORDER BY Id_Vaca"),
             {crotal, vaca}))
        repetidos << f.text(0);
    return repetidos;
}

namespace {

db::Value valorColumna(const QString& columna, const QString& texto) {
    if (texto.isEmpty()) return db::null;
    if (esColumnaFecha(columna)) return valorGuardado(ValorCelda::Fecha, texto);
    // The farm code is trimmed and stored as an integer; every other column keeps the typed text.
    if (columna.compare(QLatin1String("Id_Ganadero"), Qt::CaseInsensitive) == 0)
        return valorGuardado(ValorCelda::Entero, texto.trimmed());
    return texto;
}

void guardarCuartos(db::Database& base, double codigo, const Cuartos& cuartos) {
    // The old rows are deleted first and all four are rebuilt. After a save the cow therefore has
    // exactly one row for each quarter 1 to 4, empty quarters included.
    base.exec(QStringLiteral("DELETE FROM T_Mamitis WHERE Id_Vaca = ?"), {codigo});
    for (int teto = 1; teto <= 4; ++teto) {
        const Cuarto& c = cuartos[static_cast<size_t>(teto)];
        base.insert(QStringLiteral("T_Mamitis"),
                    {{QStringLiteral("Id_Vaca"), codigo},
                     {QStringLiteral("Id_Teto"), teto},
                     {QStringLiteral("Fecha"), valorGuardado(ValorCelda::Fecha, c.fecha)},
                     {QStringLiteral("DescMamitis"), valorGuardado(ValorCelda::Texto, c.descripcion)},
                     {QStringLiteral("marcado"), c.marcado ? 1 : 0}});
    }
}

void guardarSecados(db::Database& base, double codigo, const std::vector<Secado>& secados) {
    for (const Secado& s : secados) {
        // A line missing its year or its number is skipped, because the WHERE needs both to find
        // the calving.
        if (s.anioRef.isEmpty() || s.nParto.isEmpty()) continue;
        // The lost quarters are parsed after trimming. Text that does not read as a number becomes
        // Null, while " 2 " is stored as the integer 2.
        const auto perdidos = conv::aNumero(s.cuartosPerdidos.trimmed());
        // The update matches every T_Partos row of that calving, so each calf of it receives the
        // same values.
        base.exec(QStringLiteral("UPDATE T_Partos SET TratSecado = ?, CuartosPerdidos = ?"
                                 " WHERE Id_Vaca = ? AND Año_Ref = ? AND N_Parto = ?"),
                  {valorGuardado(ValorCelda::Texto, s.tratamiento),
                   perdidos ? valorGuardado(ValorCelda::Entero, conv::textoClave(*perdidos)) : db::Value(db::null),
                   codigo, valorGuardado(ValorCelda::Entero, s.anioRef.trimmed()),
                   valorGuardado(ValorCelda::Entero, s.nParto.trimmed())});
    }
}

}  // namespace

Guardado guardar(double codigo, const Datos& d, bool nueva) {
    db::Database& base = Conexion();
    auto tx = base.transaction();
    // The existence check runs inside the transaction and before any write, so a refused new code
    // returns with nothing written.
    const bool existe = base.count(QStringLiteral("SELECT 1 FROM T_Vacas WHERE Id_Vaca = ?"), {codigo}) > 0;
    if (nueva && existe) return Guardado::CodigoExistente;
    db::Fields campos;
    for (auto it = d.campos.begin(); it != d.campos.end(); ++it) campos.emplace_back(it.key(), valorColumna(it.key(), it.value()));
    if (nueva) {
        // Id_Vaca is added only for the insert; the update uses it as its key instead.
        campos.insert(campos.begin(), {QStringLiteral("Id_Vaca"), codigo});
        base.insert(QStringLiteral("T_Vacas"), campos);
    } else if (base.update(QStringLiteral("T_Vacas"), campos, {{QStringLiteral("Id_Vaca"), codigo}}) == 0) {
        // Thrown before the quarters are touched and before the commit is reached.
        throw ErrorApp(kVacaNoEncontrada,
                       QStringLiteral("La vaca %1 ya no está en la base de datos: no se ha guardado nada")
                           .arg(conv::textoClave(codigo)));
    }
    // The quarter and dry-off writes follow the cow row in the same transaction and share its
    // single commit.
    guardarCuartos(base, codigo, d.cuartos);
    guardarSecados(base, codigo, d.secados);
    tx.commit();
    return Guardado::Hecho;
}

std::optional<NotaControl> leerNotaControl(double vaca) {
    const auto f = Conexion().queryRow(
        QStringLiteral("SELECT ObsControlRebaño, Chekeo FROM T_Vacas WHERE Id_Vaca = ?"), {vaca});
    if (!f) return std::nullopt;
    return NotaControl{f->text(0), f->text(1)};
}

void guardarNotaControl(double vaca, const NotaControl& n) {
    const QString nota = n.nota.isEmpty() ? QStringLiteral(" ") : n.nota;
    // A count of 0 updated rows means no cow has the code, and that is reported as
    // kVacaNoEncontrada.
    if (Conexion().update(QStringLiteral("T_Vacas"),
                          {{QStringLiteral("ObsControlRebaño"), nota},
                           {QStringLiteral("Chekeo"), valorGuardado(ValorCelda::Texto, n.chequeo)}},
                          {{QStringLiteral("Id_Vaca"), vaca}}) == 0)
        throw ErrorApp(kVacaNoEncontrada, QStringLiteral("La vaca %1 no está en la base de datos: no se ha guardado "
                                                         "la nota")
                                              .arg(conv::textoClave(vaca)));
}

}  // namespace vaca
