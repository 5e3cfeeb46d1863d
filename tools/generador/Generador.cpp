#include "Generador.h"

#include "Asociacion.h"
#include "ErrorApp.h"
#include "Rebano.h"
#include "db/Database.h"

#include <QTemporaryDir>
#include <exception>
#include <thread>

namespace generador {

std::optional<Perfil> perfil(const QString& nombre) {
    if (nombre == QLatin1String("small")) return Perfil{5, 25, 6};
    if (nombre == QLatin1String("association")) return Perfil{300, 60, 15};
    if (nombre == QLatin1String("large")) return Perfil{1500, 80, 20};
    return std::nullopt;
}

namespace {

// The work is split by table: every part runs the whole simulation, which
// is cheap and the same for the same seed, and writes only its own tables
// into a scratch file. The wide tables and the services get a part each.
const std::vector<QStringList> kPartes{
    {QStringLiteral("T_Cubriciones")},
    {QStringLiteral("T_Partos")},
    {QStringLiteral("T_Servicios"), QStringLiteral("T_Vacas")},
    {},  // every other table
};

bool escribeParte(size_t parte, const QString& tabla) {
    for (size_t p = 0; p < kPartes.size(); ++p)
        if (kPartes[p].contains(tabla)) return p == parte;
    return parte == kPartes.size() - 1;
}

void simular(Salida& salida, const Opciones& o) {
    Contexto ctx(salida, o.ultimoAnio - o.perfil.anios + 1, o.ultimoAnio);
    Azar azar(Azar::derivar(o.semilla, 0));
    escribirTorosIA(ctx, azar, 40);
    const auto veterinarios = escribirVeterinarios(ctx, azar, std::max(2, (o.perfil.granjas + 24) / 25));
    for (int i = 0; i < o.perfil.granjas; ++i) {
        Azar azarGranja(Azar::derivar(o.semilla, static_cast<std::uint64_t>(i) + 1));
        const Granja g = escribirGranja(ctx, azarGranja, i, veterinarios[static_cast<size_t>(i) % veterinarios.size()],
                                        o.perfil.vacasPorGranja);
        simularRebano(ctx, azarGranja, g);
    }
    escribirHistorial(ctx, azar, veterinarios);
}

// Writes part `parte` into a new scratch file; returns its rows.
Recuento escribirParte(const QString& ruta, size_t parte, const Esquema& esquema, const Opciones& o) {
    db::Database base = db::Database::create(ruta);
    // A scratch file: nothing to roll back to, nothing to keep after a crash.
    base.execScript(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -131072;"));
    auto tx = base.transaction();
    Salida salida(base, esquema, [parte](const QString& t) { return escribeParte(parte, t); });
    simular(salida, o);
    salida.crearIndices(base);
    tx.commit();
    return salida.recuento();
}

// Copies each finished table into the target, an empty table declared the
// same way: SQLite then moves the records and index entries without
// decoding them.
void copiarPartes(db::Database& base, const QStringList& rutas, const std::vector<Recuento>& recuentos) {
    QStringList adjuntas;
    auto soltar = [&] {
        for (const QString& a : adjuntas) try {
                base.exec(QStringLiteral("DETACH DATABASE ") + a);
            } catch (const ErrorApp&) {
            }
    };
    try {
        for (int i = 0; i < rutas.size(); ++i) {
            adjuntas << QStringLiteral("parte%1").arg(i);
            base.exec(QStringLiteral("ATTACH DATABASE ? AS ") + adjuntas.back(), {rutas[i]});
        }
        auto tx = base.transaction();
        for (size_t i = 0; i < recuentos.size(); ++i)
            for (const auto& [tabla, filas] : recuentos[i])
                base.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(tabla, adjuntas[static_cast<int>(i)]));
        tx.commit();
    } catch (...) {
        soltar();
        throw;
    }
    soltar();
}

}  // namespace

Recuento generar(db::Database& base, const Opciones& o) {
    if (o.perfil.granjas < 1 || o.perfil.vacasPorGranja < 1 || o.perfil.anios < 1 || o.perfil.granjas > 9000)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("Tamaño de asociación no válido"));
    if (base.count(QStringLiteral("SELECT * FROM T_Ganaderos WHERE Id_Ganadero <> 1")) > 0 ||
        base.count(QStringLiteral("SELECT * FROM T_Vacas")) > 0)
        throw ErrorApp(errores::kErrorInterno, QStringLiteral("La base de datos ya tiene ganaderos: %1").arg(base.path()));
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) throw ErrorApp(errores::kErrorInterno, QStringLiteral("No se puede crear una carpeta temporal"));

    const Esquema esquema = leerEsquema(base);
    QStringList rutas;
    std::vector<Recuento> recuentos(kPartes.size());
    std::vector<std::exception_ptr> errores(kPartes.size());
    {
        std::vector<std::jthread> hilos;
        for (size_t p = 0; p < kPartes.size(); ++p) {
            rutas << carpeta.filePath(QStringLiteral("parte%1.mdb").arg(p));
            hilos.emplace_back([&, p, ruta = rutas.back()] {
                try {
                    recuentos[p] = escribirParte(ruta, p, esquema, o);
                } catch (...) {
                    errores[p] = std::current_exception();
                }
            });
        }
    }
    for (const auto& e : errores)
        if (e) std::rethrow_exception(e);

    // A large page cache while copying; the connection gets its own back afterwards.
    const auto cache = base.scalar(QStringLiteral("PRAGMA cache_size")).toInt();
    base.exec(QStringLiteral("PRAGMA cache_size = -262144"));
    try {
        copiarPartes(base, rutas, recuentos);
    } catch (...) {
        base.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cache));
        throw;
    }
    base.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cache));
    Recuento total;
    for (const Recuento& r : recuentos) total.insert(r.begin(), r.end());
    return total;
}

}  // namespace generador
