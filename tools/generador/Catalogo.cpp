/*
 * Holds the fixed values the generator draws from: weighted text options, concejos with a postal
 * code and three villages each, and lists of names. It also provides two helpers. elegir picks an
 * option with probability proportional to its weight, using a single uniform draw. nombreCompuesto
 * appends a shape code's letter to a name. The list functions build their vectors once, on first
 * call, as function-local statics and return references that stay valid afterwards. The weighted
 * tables are namespace-scope constants.
 */
#include "Catalogo.h"

using namespace Qt::StringLiterals;

namespace generador {

// Draws one number in [0, total) and walks the options, subtracting each weight. With weights 88,
// 8, 4 and x = 90, the first option is passed (90 − 88 = 2) and the second is returned. The loop
// never picks an option of weight zero.
QString elegir(Azar& azar, const std::vector<Opcion>& opciones) {
    double total = 0;
    for (const Opcion& o : opciones) total += o.peso;
    double x = azar.real() * total;
    for (const Opcion& o : opciones) {
        if (x < o.peso) return o.texto;
        x -= o.peso;
    }
    // Reached only if rounding leaves x at or above the last weight. Callers must pass at least
    // one option.
    return opciones.back().texto;
}

QString nombreCompuesto(const QString& nombre, const QString& cularidad, bool toroInseminacion) {
    // Only codes that start with G (in either case) and have at least three characters change the
    // name. Plain codes such as "Normal" return the name as it is.
    if (!cularidad.startsWith(QLatin1Char('G'), Qt::CaseInsensitive) || cularidad.size() < 3) return nombre;
    // Appends the code's third character. Name N with "G-Aculonado" gives "N-A", or "N(IA)-A" for
    // an insemination bull.
    return nombre + (toroInseminacion ? QStringLiteral("(IA)-") : QStringLiteral("-")) + cularidad.at(2);
}

namespace {

// The literals are read as UTF-8, so accented letters and ñ keep their form in the QStrings.
std::vector<QString> textos(std::initializer_list<const char*> l) {
    std::vector<QString> v;
    for (const char* t : l) v.push_back(QString::fromUtf8(t));
    return v;
}

}  // namespace

namespace catalogo {

// Built once on first call. escribirDireccion relies on each entry having exactly three villages,
// since it picks one by index 0 to 2.
const std::vector<Concejo>& concejos() {
    static const std::vector<Concejo> c{
        {"Cangas de Onís", "33550", {"Soto", "Corao", "Abamia"}},
        {"Onís", "33556", {"Benia", "Gamonedo", "Talavero"}},
        {"Cabrales", "33554", {"Arenas", "Poo", "Tielve"}},
        {"Amieva", "33557", {"Precendi", "Sames", "Argolibio"}},
        {"Ponga", "33557", {"San Juan de Beleño", "Sobrefoz", "Viego"}},
        {"Parres", "33540", {"Arriondas", "Llames", "Viabaño"}},
        {"Piloña", "33530", {"Infiesto", "Sevares", "Villamayor"}},
        {"Caso", "33990", {"Campo de Caso", "Tarna", "Bueres"}},
        {"Aller", "33670", {"Cabañaquinta", "Felechosa", "Pola del Pino"}},
        {"Lena", "33630", {"Campomanes", "Tuiza", "Zurea"}},
        {"Quirós", "33117", {"Bárzana", "Ricabo", "Casares"}},
        {"Teverga", "33110", {"San Martín", "Páramo", "Villanueva"}},
        {"Somiedo", "33840", {"Pola de Somiedo", "Valle de Lago", "Saliencia"}},
        {"Tineo", "33870", {"Navelgas", "El Crucero", "Troncedo"}},
        {"Cangas del Narcea", "33800", {"Corias", "Besullo", "Larón"}},
        {"Allande", "33880", {"Pola de Allande", "Berducedo", "Lago"}},
        {"Llanes", "33500", {"Posada", "Nueva", "Porrúa"}},
        {"Peñamellera Alta", "33576", {"Alles", "Rales", "Mier"}},
    };
    return c;
}

// Names drawn for the dam columns of a bull's row.
const std::vector<QString>& nombresVaca() {
    static const auto v = textos({"Estrella", "Paloma", "Morena", "Rubia", "Golondrina", "Careta", "Chata", "Gallarda",
                                  "Lucera", "Manchada", "Marquesa", "Mora", "Paja", "Parda", "Pinta", "Princesa", "Reina",
                                  "Rosa", "Salinera", "Serrana", "Tordilla", "Xata", "Bonita", "Cordera", "Duquesa",
                                  "Florida", "Gitana", "Jardinera", "Linda", "Madrileña", "Ñata", "Nieves", "Perla",
                                  "Risueña", "Sultana", "Urraca", "Zagala", "Castaña", "Colorada", "Corza", "Galana",
                                  "Gaviota", "Jacinta", "Lozana", "Luna", "Mariposa", "Navarra", "Oliva", "Pastora",
                                  "Primavera", "Canela", "Blanca", "Avellana", "Cereza", "Montañesa", "Asturiana",
                                  "Begoña", "Covadonga", "Ería", "Fátima"});
    return v;
}

// escribirTorosIA cycles through this list by index, so its length decides when names start to get
// a numeric suffix.
const std::vector<QString>& nombresToro() {
    static const auto v = textos({"Rubio", "Moro", "Capitán", "Sultán", "Bravo", "Campeón", "Lucero", "Navarro",
                                  "Tostado", "Gallardo", "Careto", "Colorado", "Jabato", "León", "Marqués", "Pinto",
                                  "Romero", "Tizón", "Toribio", "Xuanín", "Piñón", "Castaño", "Duque", "Faraón",
                                  "Garboso", "Hércules", "Lince", "Nilo", "Pícaro", "Quijote", "Sansón", "Trueno",
                                  "Vaquero", "Zar", "Ébano", "Ñu", "Albar", "Barón", "Cierzo", "Dólar"});
    return v;
}

// First names shared by farmers and veterinarians.
const std::vector<QString>& nombresPersona() {
    static const auto v = textos({"José", "Manuel", "María", "Ana", "Luis", "Carmen", "Jesús", "Rosa", "Francisco",
                                  "Pilar", "Ángel", "Begoña", "Alfonso", "Covadonga", "Ramón", "Marisa", "Ignacio",
                                  "Nuria", "Xuan", "Montserrat", "Jaime", "Lucía", "Ceferino", "Aurora", "Nicanor",
                                  "Ester", "Avelino", "Olga", "Benigno", "Inés"});
    return v;
}

// Drawn twice for each person, so both surnames may be the same.
const std::vector<QString>& apellidos() {
    static const auto v = textos({"Fernández", "García", "González", "Rodríguez", "Álvarez", "Menéndez", "Suárez",
                                  "López", "Martínez", "Díaz", "Pérez", "Sánchez", "Iglesias", "Alonso", "Muñiz",
                                  "Peláez", "Cuervo", "Llano", "Villa", "Castañón", "Nuño", "Ordóñez", "Piñera",
                                  "Cueto", "Tuñón", "Blanco", "Prieto", "Rivas", "Vallina", "Caldevilla"});
    return v;
}

// House names drawn for each farmer's row.
const std::vector<QString>& casas() {
    static const auto v = textos({"Casa Xuaco", "El Molín", "La Quintana", "Casa Pepín", "El Cuetu", "La Pumarada",
                                  "Casa Tinín", "El Llanón", "Casa Ñeri", "La Corrada", "Casa Colasa", "El Hórreo",
                                  "Casa Manolón", "La Braña", "Casa Fidela", "El Requexu", "La Vega", "Casa Nelo"});
    return v;
}

// Weights are relative, so they need not add up to 100. This table happens to total 100, so each
// weight reads as a percentage.
const std::vector<Opcion> razaVaca{{u"A.Valles"_s, 62}, {u"A.Montaña"_s, 22}, {u"AV*AM1"_s, 5}, {u"AV*AM2"_s, 3},
                                   {u"AV*Otra1"_s, 4}, {u"AV*Otra2"_s, 2}, {u"AM*Otra1"_s, 1}, {u"AM*Otra2"_s, 1}};
// Only the "G-" codes make nombreCompuesto change a bull's name. Plain codes leave it as it is.
const std::vector<Opcion> cularidadVaca{{u"Normal"_s, 42}, {u"Aculonado"_s, 24}, {u"Culón"_s, 6},
                                        {u"G-Normal"_s, 16}, {u"G-Aculonado"_s, 9}, {u"G-Culón"_s, 3}};
const std::vector<Opcion> cularidadTernero{{u"Normal"_s, 45}, {u"Aculonado"_s, 30}, {u"Culón"_s, 10},
                                           {u"G-Normal"_s, 8}, {u"G-Aculonado"_s, 5}, {u"G-Culón"_s, 2}};
// The weights add up to 70, so "VentaOport" has 16/70, about 23%. "Vieja" has weight zero, so only
// the fallback after elegir's loop can return it.
const std::vector<Opcion> causaDesecho{{u"BajaProducc"_s, 14}, {u"CuartosPerd"_s, 6}, {u"Enfermedad"_s, 10}, {u"Muerte"_s, 9},
                                       {u"Otra"_s, 4}, {u"Temperamen"_s, 5}, {u"Tipo"_s, 6}, {u"VentaOport"_s, 16}, {u"Vieja"_s, 0}};
const std::vector<Opcion> difParto{{u"Fácil"_s, 86}, {u"Difícil"_s, 9}, {u"MuyDif."_s, 3}, {u"Cesárea"_s, 2}};
const std::vector<Opcion> muerteTernero{{u"Perinatal"_s, 35}, {u"Antes30d"_s, 20}, {u"AntesD"_s, 20}, {u"NaceM"_s, 10},
                                        {u"DespuésD"_s, 15}};
const std::vector<Opcion> causaMuerteTernero{{u"Debilidad"_s, 20}, {u"EnfDigest"_s, 25}, {u"EnfRespirat"_s, 20},
                                             {u"PartoDist"_s, 15}, {u"PartoNoAten"_s, 5}, {u"Súbita"_s, 5}, {u"Otra"_s, 10}};
const std::vector<Opcion> cria{{u"Exterior"_s, 45}, {u"Estab2t"_s, 25}, {u"EstabVol"_s, 15}, {u"DPrecoz"_s, 8},
                               {u"OtraVaca"_s, 4}, {u"Mamona"_s, 3}};
// Each serology column draws from this table on its own, so one year's results are independent of
// each other.
const std::vector<Opcion> resultado{{u"Negativa"_s, 88}, {u"Positiva"_s, 8}, {u"Dudosa"_s, 4}};
const std::vector<Opcion> resultadoCiclo{{u"Negativa"_s, 85}, {u"Positiva"_s, 8}, {u"ConvSp"_s, 4}, {u"ConvBp"_s, 3}};
const std::vector<Opcion> movilizacion{{u"Nula"_s, 40}, {u"Moderada"_s, 35}, {u"Fuerte"_s, 15}, {u"Engrasada"_s, 10}};
const std::vector<Opcion> valoracion{{u"Bueno"_s, 60}, {u"Aceptable"_s, 30}, {u"Deficiente"_s, 10}};
const std::vector<Opcion> sistemaProduccion{{u"Cría"_s, 55}, {u"Cría y recría"_s, 25}, {u"Cría y cebo"_s, 20}};
// Drawn only for bulls that have an exit date.
const std::vector<Opcion> causaBajaToro{{u"Venta Oportunidad"_s, 35}, {u"Consanguinidad"_s, 25}, {u"Baja Fertilidad"_s, 10},
                                        {u"Temperamento"_s, 8}, {u"Muerte"_s, 10}, {u"Mala Descendencia"_s, 7}, {u"Otra"_s, 5}};
const std::vector<Opcion> causaMuerteCebo{{u"Enf.Digest"_s, 45}, {u"Enf.Resp."_s, 40}, {u"Otra"_s, 15}};

const std::vector<Opcion> difMamar{{u"No"_s, 94}, {u"Menos30d"_s, 4}, {u"Más30d"_s, 2}};
// Equal weights give each treatment a one-in-three chance.
const std::vector<Opcion> tratamiento{{u"PGF"_s, 1}, {u"Crestar"_s, 1}, {u"Prid"_s, 1}};

}  // namespace catalogo
}  // namespace generador
