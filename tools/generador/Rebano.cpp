/*
 * Simulates one farm's herd, reference year by reference year, and writes its rows: cows, calvings
 * with their calves, breeding cycles with services, fattening batches, mastitis and herd tests.
 * Rebano keeps every cow in a deque; simular plans each year's leavings, tops the herd up with
 * bought heifers, then lets avanzar run each cow's events (leaving, calving, start of breeding) in
 * date order. parir closes the cycle, writes the calves and opens the next cycle, and cubrir draws
 * the services and the outcome. The farm-wide running numbers live in Contexto, and every part of
 * the generation reruns this same simulation, so the order and number of Azar draws must not
 * depend on what is being written.
 */
#include "Rebano.h"

#include "Catalogo.h"
#include "records/breeding/IntervalosReproductivos.h"
#include "shell/Utilidades.h"

#include <array>
#include <cmath>
#include <deque>

namespace generador {

using namespace Qt::StringLiterals;

namespace {

using db::Value;
using reproduccion::DatosCiclo;
using reproduccion::EstadoCiclo;

// One service of a cycle. toro is null when toroPara finds no active bull that day. inseminaciones
// is cumulative over the cycle: "1 Insem" then "2 Insem" gives 1, then 3.
struct Servicio {
    QDate fecha;
    const Toro* toro = nullptr;
    QString tipo;
    int inseminaciones = 0;  // running count; 0 for natural service
};

// A breeding cycle as it is being built. id comes from the file-wide Contexto counter. fechaParto
// stays empty for a heifer's first cycle. concibe is set only when the pregnancy goes to term, and
// aborto when it was conceived and then lost.
struct Ciclo {
    std::int64_t id = 0;
    int anioRef = 0;
    int nParto = 0;
    std::optional<QDate> fechaParto, fechaIPR, inicioPastoreo;
    std::vector<Servicio> servicios;
    bool concibe = false;
    bool aborto = false;
    bool anestro = false;
};

// id is the farm id times 1000 plus the farm's sequence number, so ids stay distinct only while
// the sequence stays below 1000; comprarNovillas and the replacement heifers check that limit.
struct Vaca {
    std::int64_t id = 0;
    QString nombre, nombreC, crotal, regSaneam, regGenealogico, raza, cularidad;
    QDate nacimiento, entrada;
    std::optional<QDate> compra;
    QString padre, regGenPadre, regSanPadre, madre, regGenMadre, regSanMadre;
    int partos = 0;
    // Once set, planificarBaja leaves it alone; planificarBajaReproductiva only moves it earlier.
    std::optional<QDate> salida;  // planned leaving date
    QString causa;                // and its culling cause
    bool fuera = false;           // left and written
    // The cow's next pending events, the ones avanzar dispatches.
    std::optional<QDate> proximoParto, inicioCubricion;
    std::optional<Ciclo> ciclo;   // the open cycle
};

// Principal causes of a delayed pregnancy that have no detail box: the
// check-box index, its caption and the flag column it ticks (by position
// in the cycle's list of flags).
struct Causa {
    int indice;
    const char* titulo;
    int bandera;
};
// Indices into escribirCiclo's flag array, with kNumBanderas as its size. The row picks each flag
// by name, so adding one means adding its b() call as well.
enum Bandera { kAborto, kBVD, kControlRepNo, kDesechoPrevi, kEfectoMamado, kEnfermendad, kEnfReprod, kIBR, kIndNeg,
               kMetritis, kMobReservas, kMortEmb, kRepetidora, kTBF, kTA2MIPR, kTA_2MIPR, kOtra_Causa, kNeospirosis,
               kDemoraServ, kDemoraServIPR, kNumBanderas };
// One entry is drawn uniformly when a cycle's calving-to-IPR interval shows a delay.
const Causa kCausas[] = {{13, "ReactOvárNo", kIndNeg}, {14, "Metritis", kMetritis}, {17, "Repetidora", kRepetidora},
                         {18, "ToroBajaF", kTBF},       {19, "ToroAus2m", kTA2MIPR}, {21, "DemoraServIPR", kDemoraServIPR},
                         {25, "DemoraServ", kDemoraServ}};

// A normal draw around 3 rounded to the nearest half and clamped to 1–5. For example 3.3 → 6.6 → 7
// → 3.5 gives "3,5", and 2.9 → 5.8 → 6 → 3 gives "3".
QString puntuacion(Azar& azar) {
    const double p = std::clamp(std::round(azar.normal(3, 0.5) * 2) / 2, 1.0, 5.0);
    return p == std::floor(p) ? QString::number(static_cast<int>(p)) : conComa(p, 1);
}

// Borrows the context, its output, the farm's random stream and the farm itself, and lives only
// for one simularRebano call.
class Rebano {
public:
    Rebano(Contexto& ctx, Azar& azar, const Granja& g) : ctx_(ctx), s_(ctx.salida), azar_(azar), g_(g) {}
    void simular();

private:
    void rebanoInicial();
    Vaca& nuevaVaca(const QDate& nacimiento, const QDate& entrada);
    void comprarNovillas(int cuantas, const QDate& desde, const QDate& hasta);
    void planificarBaja(Vaca& v, const QDate& desde, const QDate& hasta);
    void planificarBajaReproductiva(Vaca& v, const QDate& fecha);
    void avanzar(Vaca& v, const QDate& limite);
    void parir(Vaca& v, const QDate& fecha);
    void abrirCiclo(Vaca& v, const QDate& fecha, bool novilla);
    void cubrir(Vaca& v, Ciclo& c, QDate primera);
    const Toro* toroPara(const QDate& fecha, bool inseminacion);
    void darDeBaja(Vaca& v, const QDate& fecha, bool sale);
    void escribirCiclo(const Vaca& v, const Ciclo& c, std::optional<QDate> partoReal, const QDate& hoy, bool desechada);
    void escribirTernero(Vaca& madre, const QDate& fecha, const Toro* padre, const QString& sexo, const QString& gemelar,
                         const QString& dificultad, bool primero);
    std::int64_t escribirCeboPropio(const Vaca& madre, std::int64_t idParto, int anioRef, const QString& sexo,
                                    const QString& saneamiento, const QDate& nacimiento, const QDate& destete);
    void escribirVaca(const Vaca& v, bool sale, const QDate& fecha);
    void pruebasDelAnio(int anio, const QDate& limite);
    void cebosComprados(int anio, const QDate& limite);

    Contexto& ctx_;
    Salida& s_;
    Azar& azar_;
    const Granja& g_;
    // A deque, because nuevaVaca appends heifers while avanzar and escribirTernero still hold
    // references to their mothers. Cows are never erased, and leavers are only marked fuera.
    std::deque<Vaca> vacas_;  // every cow the farm ever had (references stay valid)
    int secuencia_ = 0;       // cows numbered within the farm
    // Numbers both home-bred and bought fattening batches, from 1 within the farm.
    int idCebo_ = 0;
    int presentes_ = 0;       // cows and heifers in the herd now
    // Recomputed every year in simular. It is reduced by the bought heifers and then by each
    // female calf kept as a replacement.
    int cupoRecria_ = 0;      // heifers still to keep this year
    QDate limiteDatos_;       // the last day anything is recorded
};

// Each reference year runs from 1 December to 30 November. Years before the farm starts are
// skipped, and the loop stops after the farm is removed.
void Rebano::simular() {
    // The earliest of the farm's removal and the end of the simulated period. Nothing is dated
    // after it.
    limiteDatos_ = g_.baja ? std::min(*g_.baja, ctx_.fin) : ctx_.fin;
    for (int y = ctx_.primerAnio; y <= ctx_.ultimoAnio; ++y) {
        const QDate inicioAnio(y - 1, 12, 1), finAnio(y, 11, 30);
        if (g_.inicio > finAnio) continue;
        if (g_.baja && *g_.baja < inicioAnio) break;
        // The herd is only empty before the farm's first active year, because cows are never
        // removed from the deque.
        if (vacas_.empty()) rebanoInicial();
        const QDate limite = std::min(finAnio, limiteDatos_);

        // Leavings are planned first so the quota counts the cows that will go this year.
        int salidas = 0;
        for (Vaca& v : vacas_) {
            if (v.fuera) continue;
            planificarBaja(v, std::max(inicioAnio, v.entrada), limite);
            if (v.salida && *v.salida <= limite) ++salidas;
        }
        // For example, with tamano 60, 58 present and 5 leaving, the quota is 7.
        cupoRecria_ = g_.tamano - (presentes_ - salidas);
        // Heifers are bought only when the gap exceeds max(2, tamano/4), and then for half of it.
        // With tamano 60 the threshold is 15, so a quota of 20 buys 10 and keeps 10 from the
        // farm's own calves.
        if (cupoRecria_ > std::max(2, g_.tamano / 4)) {
            const int compra = cupoRecria_ / 2;
            // Purchases fall in the first 150 days of the year and never before the farm starts.
            // If the window is inverted, diaEntre returns its first day.
            comprarNovillas(compra, std::max(inicioAnio, g_.inicio), std::min(limite, inicioAnio.addDays(150)));
            cupoRecria_ -= compra;
        }
        // Indexed rather than range-based, so heifers born during this pass are advanced in the
        // same year.
        for (size_t i = 0; i < vacas_.size(); ++i)
            if (!vacas_[i].fuera) avanzar(vacas_[i], limite);
        pruebasDelAnio(y, limite);
        cebosComprados(y, limite);
    }
    // Cows still present at the end are written out. They get a leaving date only when the farm
    // itself was removed.
    for (Vaca& v : vacas_)
        if (!v.fuera) darDeBaja(v, limiteDatos_, g_.baja.has_value());
}

// For example, farm 12's 34th cow gets id 12034. One identification number supplies both the ear
// tag and the sanitary number.
Vaca& Rebano::nuevaVaca(const QDate& nacimiento, const QDate& entrada) {
    Vaca& v = vacas_.emplace_back();
    v.id = g_.id * 1000 + ++secuencia_;
    const std::int64_t n = ctx_.nuevaIdentificacion();
    v.crotal = Contexto::crotal(n);
    v.regSaneam = Contexto::regSaneam(n);
    v.nombre = azar_.elegir(catalogo::nombresVaca());
    v.cularidad = elegir(azar_, catalogo::cularidadVaca);
    v.nombreC = nombreCompuesto(v.nombre, v.cularidad);
    v.raza = elegir(azar_, catalogo::razaVaca);
    v.nacimiento = nacimiento;
    v.entrada = entrada;
    ++presentes_;
    return v;
}

// About 15% of the starting herd are heifers aged 200–600 days, bred from 420–600 days of age but
// not before the start. The rest are 900–4200 days old, with calvings estimated as (edad − 820) /
// 390 and at least 1, so 2000 days gives 3, and a next calving within 330 days.
void Rebano::rebanoInicial() {
    const QDate s = g_.inicio;
    for (int i = 0; i < g_.tamano; ++i) {
        if (azar_.prob(0.15)) {
            Vaca& v = nuevaVaca(s.addDays(-azar_.entero(200, 600)), s);
            v.inicioCubricion = std::max(s, v.nacimiento.addDays(azar_.entero(420, 600)));
            continue;
        }
        const int edad = azar_.entero(900, 4200);
        Vaca& v = nuevaVaca(s.addDays(-edad), s);
        v.partos = std::max(1, (edad - 820) / 390);
        v.proximoParto = s.addDays(azar_.entero(0, 330));
        // max(101, edad − 300) keeps the range valid for young cows. At 900 days the purchase
        // falls 100–600 days before the start.
        if (azar_.prob(0.15)) v.compra = s.addDays(-azar_.entero(100, std::max(101, edad - 300)));
        if (azar_.prob(0.5)) v.padre = azar_.elegir(catalogo::nombresToro());
        if (azar_.prob(0.6)) v.regGenealogico = QStringLiteral("LG-%1").arg(v.id);
    }
}

// Bought heifers are 450–720 days old and are not bred until 30 days after purchase. Buying stops
// at sequence 999.
void Rebano::comprarNovillas(int cuantas, const QDate& desde, const QDate& hasta) {
    for (int i = 0; i < cuantas && secuencia_ < 999; ++i) {
        const QDate compra = diaEntre(azar_, desde, hasta);
        Vaca& v = nuevaVaca(compra.addDays(-azar_.entero(450, 720)), compra);
        v.compra = compra;
        v.inicioCubricion = std::max(compra.addDays(30), v.nacimiento.addDays(azar_.entero(420, 600)));
        if (azar_.prob(0.4)) v.regGenealogico = QStringLiteral("LG-%1").arg(v.id);
    }
}

// The yearly chance of leaving is 3% for heifers and 6% for cows, plus 3% per calving beyond 7, so
// 10 calvings gives 15%. Past 15 years of age it is 60%.
void Rebano::planificarBaja(Vaca& v, const QDate& desde, const QDate& hasta) {
    if (v.salida || desde > hasta) return;
    const double edad = v.nacimiento.daysTo(desde) / 365.25;
    double riesgo = v.partos == 0 ? 0.03 : 0.06 + 0.03 * std::max(0, v.partos - 7);
    if (edad > 15) riesgo = 0.6;
    if (!azar_.prob(riesgo)) return;
    QDate fecha = diaEntre(azar_, desde, hasta);
    // A pregnant cow is usually kept until her calf is weaned.
    if (v.proximoParto && *v.proximoParto >= fecha && azar_.prob(0.7))
        fecha = v.proximoParto->addDays(azar_.entero(150, 240));
    v.salida = fecha;
    // Cows with 9 or more calvings are called "Vieja" half the time; otherwise the cause comes
    // from the culling catalogue.
    v.causa = v.partos >= 9 && azar_.prob(0.5) ? QStringLiteral("Vieja") : elegir(azar_, catalogo::causaDesecho);
}

// Only a missing plan or a later one is replaced, so an earlier planned leaving keeps its own
// cause.
void Rebano::planificarBajaReproductiva(Vaca& v, const QDate& fecha) {
    if (v.salida && *v.salida <= fecha) return;
    v.salida = fecha;
    v.causa = QStringLiteral("Reproducc");
}

// Runs the cow's events in date order until none falls on or before limite. A leaving wins only
// when it is strictly earlier than both other events, and calving wins a tie with the start of
// breeding. Each branch uses up its event, so the loop ends, although a calving may schedule
// another one within the same limit.
void Rebano::avanzar(Vaca& v, const QDate& limite) {
    while (!v.fuera) {
        const bool pare = v.proximoParto && *v.proximoParto <= limite;
        const bool sale = v.salida && *v.salida <= limite;
        const bool cubre = v.inicioCubricion && *v.inicioCubricion <= limite;
        if (sale && (!pare || *v.salida < *v.proximoParto) && (!cubre || *v.salida < *v.inicioCubricion)) {
            darDeBaja(v, *v.salida, true);
        } else if (pare && (!cubre || *v.proximoParto <= *v.inicioCubricion)) {
            parir(v, *v.proximoParto);
        } else if (cubre) {
            const QDate d = *v.inicioCubricion;
            v.inicioCubricion.reset();
            abrirCiclo(v, d, true);
        } else {
            return;
        }
    }
}

// Looks first in the requested set (common insemination bulls or the farm's own), then in the
// other set, and picks uniformly among the bulls active that day. It returns null when neither set
// has one.
const Toro* Rebano::toroPara(const QDate& fecha, bool inseminacion) {
    std::vector<const Toro*> candidatos;
    auto buscar = [&](const std::vector<Toro>& toros) {
        for (const Toro& t : toros)
            if (t.activoEn(fecha)) candidatos.push_back(&t);
    };
    buscar(inseminacion ? ctx_.torosIA : g_.toros);
    if (candidatos.empty()) buscar(inseminacion ? g_.toros : ctx_.torosIA);
    if (candidatos.empty()) return nullptr;
    return candidatos[static_cast<size_t>(azar_.entero(0, static_cast<int>(candidatos.size()) - 1))];
}

void Rebano::cubrir(Vaca& v, Ciclo& c, QDate fecha) {
    const bool ia = azar_.prob(g_.usoIA);
    int inseminaciones = 0;
    bool concibe = false;
    for (int n = 0; n < 4 && !concibe; ++n) {
        if (n > 0) fecha = fecha.addDays(azar_.entero(19, 24));
        Servicio s{fecha, toroPara(fecha, ia), QStringLiteral("Cubrición"), 0};
        if (ia) {
            const bool doble = azar_.prob(0.3);
            inseminaciones += doble ? 2 : 1;
            s.tipo = doble ? QStringLiteral("2 Insem") : QStringLiteral("1 Insem");
            s.inseminaciones = inseminaciones;
        }
        c.servicios.push_back(s);
        concibe = azar_.prob(ia ? 0.55 : 0.65);
    }
    // 3% of conceptions abort and mark the cow for culling 90–180 days later. A pregnancy lasts
    // 285 ± 4 days, kept within 272–298. Four failed services mark her for culling 40–150 days
    // after the last one.
    if (concibe && azar_.prob(0.03)) {
        c.aborto = true;
        planificarBajaReproductiva(v, fecha.addDays(azar_.entero(90, 180)));
    } else if (concibe) {
        c.concibe = true;
        v.proximoParto = fecha.addDays(azar_.normalEntre(285, 4, 272, 298));
    } else {
        planificarBajaReproductiva(v, fecha.addDays(azar_.entero(40, 150)));
    }
}

// A heifer's cycle has no calving date. 70% of them get an IPR start from the farm's year: the
// winter date when the cycle opens before the spring date, otherwise the spring date. The cycle is
// stored in v.ciclo before cubrir so that the services land in it.
void Rebano::abrirCiclo(Vaca& v, const QDate& fecha, bool novilla) {
    Ciclo c;
    c.id = ctx_.siguienteCubricion++;
    c.anioRef = anioReferencia(fecha);
    c.nParto = v.partos;
    if (novilla) {
        auto it = g_.anios.find(c.anioRef);
        if (it != g_.anios.end() && azar_.prob(0.7))
            c.fechaIPR = fecha < it->second.iprPrimavera ? it->second.iprInvierno : it->second.iprPrimavera;
        v.ciclo = c;
        cubrir(v, *v.ciclo, fecha);
        return;
    }
    c.fechaParto = fecha;
    // After a calving, 75% of cycles get an IPR date a fixed number of days after calving, and 40%
    // a pasture start 20–120 days after it.
    if (azar_.prob(0.75)) c.fechaIPR = fecha.addDays(reproduccion::kDiasPrimerCandidatoIPR);
    if (azar_.prob(0.4)) c.inicioPastoreo = fecha.addDays(azar_.entero(20, 120));
    // Heat returns some 80 days after calving; a cow in anoestrus waits much longer.
    c.anestro = azar_.prob(0.08);
    // For example, a normal draw around 80 days (sd 20, clamped to 40–150), plus 60–150 more days
    // for the 8% in anoestrus.
    const int espera = azar_.normalEntre(80, 20, 40, 150) + (c.anestro ? azar_.entero(60, 150) : 0);
    v.ciclo = c;
    cubrir(v, *v.ciclo, fecha.addDays(espera));
}

// Writes the closing cycle with its real calving date and takes the sire from its last service.
// partos is raised before the calves are written, so their rows carry the new calving number. 2%
// are twins, then the next cycle opens from the calving date.
void Rebano::parir(Vaca& v, const QDate& fecha) {
    const Toro* padre = nullptr;
    if (v.ciclo) {
        if (!v.ciclo->servicios.empty()) padre = v.ciclo->servicios.back().toro;
        escribirCiclo(v, *v.ciclo, fecha, fecha, false);
        v.ciclo.reset();
    } else {
        padre = toroPara(fecha.addDays(-285), azar_.prob(g_.usoIA));  // conceived before the records begin
    }
    v.proximoParto.reset();
    ++v.partos;
    const QString dificultad = elegir(azar_, catalogo::difParto);
    auto sexo = [&] { return azar_.prob(0.5) ? QStringLiteral("Macho") : QStringLiteral("Hembra"); };
    if (azar_.prob(0.02)) {
        const QString a = sexo(), b = sexo();
        const QString gemelar = a != b ? QStringLiteral("Macho y Hembra")
                                       : a == QLatin1String("Macho") ? QStringLiteral("2 Machos") : QStringLiteral("2 Hembras");
        escribirTernero(v, fecha, padre, a, gemelar, dificultad, true);
        escribirTernero(v, fecha, padre, b, gemelar, dificultad, false);
    } else {
        escribirTernero(v, fecha, padre, sexo(), QStringLiteral("No"), dificultad, true);
    }
    abrirCiclo(v, fecha, false);
}

void Rebano::escribirTernero(Vaca& madre, const QDate& fecha, const Toro* padre, const QString& sexo,
                             const QString& gemelar, const QString& dificultad, bool primero) {
    // Each calf takes its own calving id, so twins make two rows. Only the first of them fills the
    // column that takes the weaning date a second time.
    const std::int64_t idParto = ctx_.siguienteParto++;
    const int anioRef = anioReferencia(fecha);
    const bool macho = sexo == QLatin1String("Macho");
    const bool gemelo = gemelar != QLatin1String("No");
    // The mean birth weight is 42 kg for males and 39 kg for females, 6 kg less for twins, with sd
    // 5 and kept within 20–65.
    const int pesoNac = azar_.normalEntre((macho ? 42 : 39) - (gemelo ? 6 : 0), 5, 20, 65);
    const std::int64_t identificacion = ctx_.nuevaIdentificacion();
    const QString saneamiento = Contexto::regSaneam(identificacion);

    QString muere = QStringLiteral("No");
    std::optional<QDate> fechaMuerte;
    // 10% die. "Antes30d" dies 1–29 days after birth and "AntesD" 30–140 days after; "DespuésD" is
    // dated after weaning; any other value dies on the day of birth.
    if (azar_.prob(0.1)) {
        muere = elegir(azar_, catalogo::muerteTernero);
        if (muere == QLatin1String("Antes30d")) fechaMuerte = fecha.addDays(azar_.entero(1, 29));
        else if (muere == QLatin1String("AntesD")) fechaMuerte = fecha.addDays(azar_.entero(30, 140));
        else if (muere != QLatin1String("DespuésD")) fechaMuerte = fecha;
    }
    // Weaning, with the weighing it is estimated from.
    std::optional<QDate> destete, fechaPeso, ventaAD;
    std::optional<int> peso, edadDestete, pesoDestete, gDestete;
    QString destino;
    std::int64_t idCebo = 0;
    const bool vivoAlDestete = muere == QLatin1String("No") || muere == QLatin1String("DespuésD");
    // Weaning is recorded only when its latest possible day (240 days) fits before limiteDatos_.
    // Weaning is 150 days or more after birth and the weighing at most 25 days earlier, so
    // diasPeso is at least 125 and never zero.
    if (vivoAlDestete && fecha.addDays(240) <= limiteDatos_) {
        destete = fecha.addDays(azar_.entero(150, 240));
        fechaPeso = destete->addDays(-azar_.entero(0, 25));
        const int diasPeso = static_cast<int>(fecha.daysTo(*fechaPeso));
        const int ganancia = azar_.normalEntre(1000, 150, 550, 1500);
        // For example, 40 kg at birth, 1000 g a day and a weighing at 180 days gives 220 kg.
        peso = pesoNac + static_cast<int>(std::lround(ganancia * diasPeso / 1000.0));
        edadDestete = static_cast<int>(fecha.daysTo(*destete));
        // The weight on the line from birth to the weighing, and the daily gain, as the calving window works them out.
        pesoDestete = static_cast<int>(cocienteRedondeadoPar(std::int64_t{pesoNac} * diasPeso + std::int64_t{*peso - pesoNac} * *edadDestete, diasPeso));
        gDestete = static_cast<int>(cocienteRedondeadoPar(std::int64_t{*pesoDestete - pesoNac} * 1000, *edadDestete));
        if (muere == QLatin1String("DespuésD")) {
            fechaMuerte = destete->addDays(azar_.entero(10, 200));
            // A death after weaning that falls past the data limit is recorded as no death.
            if (*fechaMuerte > limiteDatos_) {
                muere = QStringLiteral("No");
                fechaMuerte.reset();
            }
        }
        // A live female is kept while the quota and the sequence allow. The new cow is born and
        // entered on the calving date, takes the calf's identification, keeps the mother's breed
        // 90% of the time, and is registered only when both parents are.
        if (!macho && muere == QLatin1String("No") && cupoRecria_ > 0 && secuencia_ < 999) {
            --cupoRecria_;
            destino = QStringLiteral("Recría");
            Vaca& h = nuevaVaca(fecha, fecha);
            h.crotal = Contexto::crotal(identificacion);
            h.regSaneam = saneamiento;
            h.raza = azar_.prob(0.9) ? madre.raza : h.raza;
            h.madre = madre.nombreC;
            h.regGenMadre = madre.regGenealogico;
            h.regSanMadre = madre.regSaneam;
            if (padre) {
                h.padre = padre->nombreC;
                h.regGenPadre = padre->regGenealogico;
                h.regSanPadre = padre->regSaneam;
                if (!madre.regGenealogico.isEmpty() && !padre->regGenealogico.isEmpty())
                    h.regGenealogico = QStringLiteral("LG-%1").arg(h.id);
            }
            h.inicioCubricion = fecha.addDays(azar_.entero(420, 600));
        } else {
            // With r uniform: males go to fattening below 0.45, weaned sale below 0.8, sale after
            // weaning below 0.9, "VentaV" below 0.96, otherwise "Testaje". Females go to fattening
            // only below 0.25 and never to "Testaje".
            const double r = azar_.real();
            if (r < (macho ? 0.45 : 0.25)) destino = QStringLiteral("Cebo");
            else if (r < 0.8) destino = QStringLiteral("VentaD");
            else if (r < 0.9) destino = QStringLiteral("VentaAD");
            else if (r < 0.96 || !macho) destino = QStringLiteral("VentaV");
            else destino = QStringLiteral("Testaje");
            if (destino == QLatin1String("VentaAD")) {
                ventaAD = destete->addDays(azar_.entero(10, 90));
                if (*ventaAD > limiteDatos_) ventaAD.reset();
            }
            // The fattening row is written first so its id can go into the calf's row.
            if (destino == QLatin1String("Cebo"))
                idCebo = escribirCeboPropio(madre, idParto, anioRef, sexo, saneamiento, fecha, *destete);
        }
    }
    auto opt = [](const std::optional<int>& v) { return v ? Value(*v) : Value(); };
    const bool muerto = fechaMuerte.has_value();
    // The draws inside this braced list run left to right, as the language requires for braced
    // initializer lists, so the stream of numbers stays reproducible.
    s_.partos.fila({idParto, madre.id, anioRef, madre.partos, s_.fecha(fecha), azar_.prob(0.85) ? 1 : 0, dificultad,
                    azar_.prob(0.95) ? u"No"_s : u"Sí"_s, gemelar, padre ? Value(padre->nombreC) : Value(),
                    padre ? Value(padre->id) : Value(), sexo, pesoNac, muere, s_.fecha(fechaMuerte),
                    muerto ? Value(elegir(azar_, catalogo::causaMuerteTernero)) : Value(), elegir(azar_, catalogo::cria),
                    azar_.prob(0.7) ? u"No"_s : u"Sí"_s, u"Propio"_s, idCebo ? Value(idCebo) : Value(),
                    destino.isEmpty() ? Value() : Value(destino),
                    elegir(azar_, catalogo::difMamar), s_.fecha(ventaAD), s_.fecha(destete),
                    opt(pesoDestete), s_.fecha(fechaPeso), opt(peso), elegir(azar_, catalogo::cularidadTernero),
                    primero ? s_.fecha(destete) : Value(), u"No"_s, saneamiento, opt(edadDestete), opt(gDestete)});
}

// 2% die 10–150 days after weaning; the rest are slaughtered 150–330 days after. A date past the
// data limit is dropped, which leaves the batch open and without slaughter data.
std::int64_t Rebano::escribirCeboPropio(const Vaca& madre, std::int64_t idParto, int anioRef, const QString& sexo,
                                        const QString& saneamiento, const QDate& nacimiento, const QDate& destete) {
    const std::int64_t id = ++idCebo_;
    const bool macho = sexo == QLatin1String("Macho");
    std::optional<QDate> sacrificio, muerte;
    if (azar_.prob(0.02)) {
        muerte = destete.addDays(azar_.entero(10, 150));
        if (*muerte > limiteDatos_) muerte.reset();
    } else {
        sacrificio = destete.addDays(azar_.entero(150, 330));
        if (*sacrificio > limiteDatos_) sacrificio.reset();
    }
    const bool intensivo = azar_.prob(0.85);
    Value edad, tiempo, categoria, engrasamiento, kg, precio;
    if (sacrificio) {
        const qint64 dias = nacimiento.daysTo(*sacrificio);
        edad = dias;
        tiempo = destete.daysTo(*sacrificio);
        // The category uses 365 days of age as the boundary between calf and yearling.
        categoria = macho ? (dias > 365 ? u"Añojo"_s : u"Ternero"_s) : (dias > 365 ? u"Novilla"_s : u"Ternera"_s);
        engrasamiento = QString::number(azar_.entero(2, 4));
        kg = std::round(azar_.normal(macho ? 330 : 240, macho ? 35 : 30) * 10) / 10;
        precio = std::round(azar_.normal(4.3, 0.3) * 100) / 100;
    }
    s_.cebo.fila({id, g_.id, anioRef, u"Propio"_s, idParto, madre.id, madre.partos, saneamiento, sexo, s_.fecha(nacimiento),
                  s_.fecha(destete), intensivo ? u"Intensivo"_s : u"Otro"_s, intensivo ? Value() : Value("Semiextensivo"),
                  s_.fecha(sacrificio), edad, tiempo, categoria,
                  engrasamiento, kg, precio, s_.fecha(muerte),
                  muerte ? Value(elegir(azar_, catalogo::causaMuerteCebo)) : Value(), 0});
    return id;
}

// 30% of years buy 1–4 animals aged 180–260 days, entering between 1 December and the limit. These
// rows have no mother, calving number or calving id.
void Rebano::cebosComprados(int anio, const QDate& limite) {
    if (!azar_.prob(0.3)) return;
    const int n = azar_.entero(1, 4);
    for (int i = 0; i < n; ++i) {
        const QDate entrada = diaEntre(azar_, QDate(anio - 1, 12, 1), limite);
        const QDate nacimiento = entrada.addDays(-azar_.entero(180, 260));
        std::optional<QDate> sacrificio = entrada.addDays(azar_.entero(150, 300));
        if (*sacrificio > limiteDatos_) sacrificio.reset();
        const QString sexo = azar_.prob(0.6) ? QStringLiteral("Macho") : QStringLiteral("Hembra");
        s_.cebo.fila({++idCebo_, g_.id, anio, u"Comprado PostD"_s, Value(), Value(), Value(),
                      Contexto::regSaneam(ctx_.nuevaIdentificacion()), sexo, s_.fecha(nacimiento), s_.fecha(entrada),
                      u"Intensivo"_s, Value(), s_.fecha(sacrificio),
                      sacrificio ? Value(nacimiento.daysTo(*sacrificio)) : Value(),
                      sacrificio ? Value(entrada.daysTo(*sacrificio)) : Value(), Value(), Value(),
                      sacrificio ? Value(std::round(azar_.normal(300, 40) * 10) / 10) : Value(),
                      sacrificio ? Value(std::round(azar_.normal(4.2, 0.3) * 100) / 100) : Value(), Value(), Value(),
                      Value()});
    }
}

// Called when a cycle closes at calving or when the cow leaves. Only services on or before hoy are
// written. The state stays empty until the diagnosis delay after the last such service has passed;
// it is pregnant only when every planned service was done and she conceived, and empty when a
// later service was still planned.
void Rebano::escribirCiclo(const Vaca& v, const Ciclo& c, std::optional<QDate> partoReal, const QDate& hoy, bool desechada) {
    std::vector<const Servicio*> hechos;
    for (const Servicio& s : c.servicios)
        if (s.fecha <= hoy) hechos.push_back(&s);
    DatosCiclo d;
    d.fechaParto = c.fechaParto;
    d.fechaIPR = c.fechaIPR;
    d.anioRef = c.anioRef;
    d.fechaRealParto = partoReal;
    if (!hechos.empty()) d.ultimoServicio = hechos.back()->fecha;
    // The state is known once the pregnancy is diagnosed after the last service.
    const bool diagnosticado = d.ultimoServicio && d.ultimoServicio->addDays(reproduccion::kDiasDiagnostico) <= hoy;
    const bool todos = hechos.size() == c.servicios.size();
    if (diagnosticado && todos) d.estado = c.concibe ? EstadoCiclo::Prenada : EstadoCiclo::Vacia;
    else if (diagnosticado) d.estado = EstadoCiclo::Vacia;
    if (desechada) {
        d.fechaDesecho = hoy;
        d.anioUltimoCiclo = c.anioRef;
    }
    // The intervals and derived dates come from the program's own reproduccion routines applied to
    // the same DatosCiclo.
    const auto iprCP = reproduccion::DameIPRCP(d, hoy);
    const auto iep = reproduccion::intervaloEntrePartos(d);
    const int iepc = reproduccion::intervaloIEPc(d, hoy).value_or(0);

    std::array<int, kNumBanderas> banderas{};
    Value causa, nombreCausa, descCausa, abortos;
    // An abortion counts only once the cycle is diagnosed empty. Otherwise a delayed IPR-CP
    // interval draws one of kCausas 60% of the time.
    if (c.aborto && d.estado == EstadoCiclo::Vacia) {
        banderas[kAborto] = 1;
        abortos = 1;
        causa = 6;
        nombreCausa = u"Aborto"_s;
        descCausa = u"Aborto 1"_s;
    } else if (iprCP.dias && *iprCP.dias >= reproduccion::kIPRCPRetraso && azar_.prob(0.6)) {
        const Causa& k = kCausas[azar_.entero(0, static_cast<int>(std::size(kCausas)) - 1)];
        banderas[static_cast<size_t>(k.bandera)] = 1;
        causa = k.indice;
        nombreCausa = QString::fromUtf8(k.titulo);
        descCausa = nombreCausa;
    }
    const QString reaccion = azar_.prob(0.85) ? QStringLiteral("Sí") : QStringLiteral("No");
    // A "No" ovarian reaction also ticks the flag of the "ReactOvárNo" cause.
    banderas[kIndNeg] = banderas[kIndNeg] || reaccion == QLatin1String("No");

    std::optional<QDate> rectal;
    // A pregnant cycle exists only after a diagnosis, so ultimoServicio is set. Half of them get a
    // rectal check 30–60 days after it, dropped when it falls after hoy.
    if (d.estado == EstadoCiclo::Prenada && azar_.prob(0.5)) {
        rectal = d.ultimoServicio->addDays(azar_.entero(30, 60));
        if (*rectal > hoy) rectal.reset();
    }
    const QString estado = d.estado == EstadoCiclo::Prenada ? QStringLiteral("Preñada")
                           : d.estado == EstadoCiclo::Vacia ? QStringLiteral("Vacía") : QString();
    // Marked complete 90% of the time after a calving, 60% after a culling, otherwise never.
    const bool completo = partoReal ? azar_.prob(0.9) : desechada && azar_.prob(0.6);
    const int insem = hechos.empty() ? 0 : hechos.back()->inseminaciones;
    auto b = [&](Bandera x) { return banderas[static_cast<size_t>(x)]; };
    s_.cubriciones.fila({c.id, v.id, c.anioRef, c.nParto, s_.fecha(c.fechaParto), s_.fecha(c.inicioPastoreo),
                         s_.fecha(reproduccion::fecha40PostParto(d)), s_.fecha(c.fechaIPR),
                         c.anestro ? u"Sí"_s : u"No"_s, u"No"_s, u"No"_s, reaccion, s_.fecha(rectal),
                         s_.fecha(reproduccion::fechaDiagnostico22(d)), estado.isEmpty() ? Value() : Value(estado),
                         s_.fecha(partoReal), s_.fecha(reproduccion::fechaEsperadaParto(d)), b(kAborto), abortos,
                         b(kBVD), b(kControlRepNo), b(kDesechoPrevi), b(kEfectoMamado), b(kEnfermendad), b(kEnfReprod),
                         b(kIBR), b(kIndNeg), b(kMetritis), b(kMobReservas), b(kMortEmb), b(kRepetidora), b(kTBF),
                         b(kTA2MIPR), b(kTA_2MIPR), b(kOtra_Causa), b(kNeospirosis), b(kDemoraServ), completo ? 1 : 0,
                         causa.isNull() ? Value(0) : causa, iprCP.dias ? Value(*iprCP.dias) : Value(),
                         iep ? Value(*iep) : Value(), iepc, nombreCausa, descCausa,
                         static_cast<int>(hechos.size()), insem, b(kDemoraServIPR)});
    // Service rows are numbered from 1 in date order.
    for (size_t i = 0; i < hechos.size(); ++i) {
        const Servicio& s = *hechos[i];
        s_.servicios.fila({v.id, c.anioRef, c.nParto, static_cast<int>(i + 1), s_.fecha(s.fecha),
                           s.toro ? Value(s.toro->nombreC) : Value(),
                           azar_.prob(0.9) ? QStringLiteral("No") : elegir(azar_, catalogo::tratamiento),
                           s.tipo, s.inseminaciones ? Value(s.inseminaciones) : Value(),
                           s.toro ? Value(s.toro->id) : Value()});
    }
    // Optional extras per cycle: body condition 30% of the time, IBR/BVD results 10%, neospora 5%.
    if (azar_.prob(0.3))
        s_.ccVacas.fila({g_.id, v.id, c.anioRef, c.nParto, puntuacion(azar_), puntuacion(azar_),
                         elegir(azar_, catalogo::movilizacion), puntuacion(azar_), puntuacion(azar_), puntuacion(azar_)});
    if (azar_.prob(0.1))
        s_.rIbrBvd.fila({g_.id, v.id, c.anioRef, c.nParto, elegir(azar_, catalogo::resultadoCiclo),
                         elegir(azar_, catalogo::resultadoCiclo)});
    if (azar_.prob(0.05))
        s_.rNeospirosis.fila({g_.id, v.id, c.anioRef, c.nParto, elegir(azar_, catalogo::resultadoCiclo)});
}

// An open cycle is closed and marked as culled only when the cow leaves. A leaving with no planned
// cause is written as "VentaOport".
void Rebano::darDeBaja(Vaca& v, const QDate& fecha, bool sale) {
    if (v.ciclo) escribirCiclo(v, *v.ciclo, std::nullopt, fecha, sale);
    if (sale && v.causa.isEmpty()) v.causa = QStringLiteral("VentaOport");
    escribirVaca(v, sale, fecha);
    v.fuera = true;
    v.ciclo.reset();
    --presentes_;
}

void Rebano::escribirVaca(const Vaca& v, bool sale, const QDate& fecha) {
    int perdidos = 0;
    // 12% of cows have one quarter (1–4) with clinical mastitis on a day between entry and exit.
    // All four quarter rows are written, and the affected quarter is lost 40% of the time; the
    // number lost goes into the cow's row.
    if (azar_.prob(0.12)) {
        const int teto = azar_.entero(1, 4);
        const QDate cuando = diaEntre(azar_, v.entrada, fecha);
        for (int t = 1; t <= 4; ++t) {
            const bool afectado = t == teto;
            const bool perdido = afectado && azar_.prob(0.4);
            perdidos += perdido;
            s_.mamitis.fila({v.id, t, afectado ? s_.fecha(cuando) : Value(),
                             afectado ? Value("Mamitis clínica") : Value(), perdido ? 1 : 0});
        }
    }
    auto texto = [](const QString& t) { return t.isEmpty() ? Value() : Value(t); };
    const Value baja = sale ? s_.fecha(fecha) : Value();
    s_.vacas.fila({v.id, g_.id, v.nombre, v.nombreC, v.crotal, v.raza, v.cularidad, texto(v.regGenealogico), v.regSaneam,
                   s_.fecha(v.nacimiento), texto(v.padre), texto(v.regGenPadre), texto(v.regSanPadre), texto(v.madre),
                   texto(v.regGenMadre), texto(v.regSanMadre),
                   v.regGenealogico.isEmpty() ? Value() : Value(QString::number(azar_.entero(65, 90))),
                   s_.fecha(v.compra), baja, baja, sale ? texto(v.causa) : Value(),
                   sale && v.causa == QLatin1String("Otra") ? Value("Cojera") : Value(),
                   perdidos ? Value(QString::number(perdidos)) : Value()});
}

// Herd tests and body condition of the cows present on a day of the calendar year.
void Rebano::pruebasDelAnio(int anio, const QDate& limite) {
    // The test day falls between 15 January and 15 November. If the limit is earlier than 15
    // January, diaEntre returns 15 January, which is after limite, and nothing is written.
    const QDate dia = diaEntre(azar_, QDate(anio, 1, 15), std::min(limite, QDate(anio, 11, 15)));
    if (dia > limite || dia < g_.inicio) return;
    const auto it = g_.anios.find(anio);
    const AnioGranja* a = it == g_.anios.end() ? nullptr : &it->second;
    auto corta = [&](const std::optional<QDate>& f) {
        // IBR and BVD vaccination dates go out as short dd/MM/yy text, while the others go through
        // s_.fecha.
        return a && f ? Value(f->toString(QStringLiteral("dd/MM/yy"))) : Value();
    };
    // Each test type happens in a year independently: 35%, 20%, 25% and 10%.
    const bool ibr = azar_.prob(0.35), neospora = azar_.prob(0.2), condicion = azar_.prob(0.25), mamitis = azar_.prob(0.1);
    if (!ibr && !neospora && !condicion && !mamitis) return;
    for (const Vaca& v : vacas_) {
        // Only cows present on the test day and at least 365 days old are tested.
        if (v.entrada > dia || (v.salida && *v.salida <= dia) || v.nacimiento.daysTo(dia) < 365) continue;
        if (v.fuera && !v.salida) continue;
        auto res = [&] { return elegir(azar_, catalogo::resultado); };
        if (ibr)
            s_.ibrBvd.fila({g_.id, v.id, anio, corta(a ? a->vacunaIBR : std::nullopt), res(), res(),
                            corta(a ? a->vacunaBVD : std::nullopt), res(), res()});
        if (neospora)
            s_.neospirosis.fila({g_.id, v.id, anio, a ? s_.fecha(a->vacunaNeospora) : Value(), res(), res()});
        if (condicion) s_.ccNat.fila({g_.id, v.id, anio, puntuacion(azar_), puntuacion(azar_)});
        if (mamitis)
            s_.mamivacu.fila({g_.id, v.id, anio, u"Startvac"_s, a ? s_.fecha(a->vacunaMamitis) : Value()});
    }
}

}  // namespace

// One Rebano per farm, discarded afterwards; the running numbers carry over in ctx to the next
// farm.
void simularRebano(Contexto& ctx, Azar& azar, const Granja& granja) { Rebano(ctx, azar, granja).simular(); }

}  // namespace generador
