/*
 * Holds the fixed table of calf fields that the calving window lays out and stores, and the item
 * lists of its drop-down fields. Each entry ties a T_Partos column to the control that shows it,
 * with separate indexes and lengths for calf 1 and calf 2. Callers get the table through
 * camposTernero(). They get the items of each Lista entry through elementosLista(), which chooses
 * them by the entry's column name.
 */
#include "records/breeding/CamposTernero.h"

namespace {

using C = CampoTernero::Control;
using V = ValorCelda;
using F = ui::FiltroTexto;

// Builds a drop-down entry: stored as text, no length limit ({0, 0}), a stored 0 shown as it is,
// and no key filter. Only the caption, the column and the two Cd_T1 indexes differ from one list
// to another.
CampoTernero lista(const char* titulo, const char* columna, std::array<int, 2> indice) {
    return {titulo, columna, C::Lista, indice, V::Texto, {0, 0}, false, std::nullopt};
}

// camposTernero() hands out the entries in this order. In indice and largo, the first value is for
// calf 1 and the second for calf 2. For example, Peso Nac. is Ct_T1 box 1 for calf 1 and box 25
// for calf 2, the same pair kCajasIndices gives pesoNacimiento. The FVentaAD entry's indices refer
// to the Venta control, not to Ct_T1.
const CampoTernero kCampos[] = {
    {"Nº Saneamiento", "RegSaneam", C::Caja, {20, 21}, V::Texto, {20, 20}, false, std::nullopt},
    lista("Sexo", "Sexo", {0, 13}),
    {"Peso Nac.", "PesoNac", C::Caja, {1, 25}, V::Numero, {3, 3}, true, F::Decimal},
    lista("Muere", "Muere", {1, 12}),
    {"Fecha Muerte", "FechaMuerte", C::Caja, {2, 23}, V::Fecha, {10, 10}, false, F::Fecha},
    lista("Causa Muerte", "CausaMuerte", {2, 11}),
    {"", "OtraCausaMuerte", C::Caja, {3, 24}, V::Texto, {0, 0}, false, std::nullopt},
    lista("Cría", "Cria", {3, 21}),
    lista("DifMamar", "DifMamar", {7, 20}),
    lista("Suplem +3m", "Suplem3m", {4, 19}),
    lista("CausaDMamar", "CausaDmamar", {8, 15}),
    lista("Origen del Tern", "OrigenTernero", {5, 18}),
    {"Fecha Pesada", "FechaPeso", C::Caja, {14, 16}, V::Fecha, {10, 10}, false, F::Fecha},
    {"Peso (Kg.)", "Peso", C::Caja, {15, 17}, V::Numero, {8, 0}, true, F::Decimal},
    lista("Destino", "DESTINOTERNERO", {6, 17}),
    {"F. VentaAD", "FVentaAD", C::Venta, {0, 1}, V::Fecha, {10, 10}, false, F::Fecha},
    {"Fecha Destete", "FechaDestete", C::Caja, {9, 41}, V::Fecha, {10, 10}, false, F::Fecha},
    {"Peso DesteteE (Kg.)", "PesoDestete", C::Caja, {10, 40}, V::Numero, {0, 0}, true, std::nullopt},
    {"Fecha Secado", "FechaSecado", C::Caja, {11, 4}, V::Fecha, {10, 10}, false, F::Fecha},
    lista("Amamanta otro", "AmamantaOtro", {10, 14}),
    lista("Cularidad", "Cularidad", {9, 16}),
    {"Edad Destete (días)", "EdadDestete", C::Caja, {6, 27}, V::Numero, {10, 10}, false, F::DecimalConSigno},
    {"Gan. Destete (g/día)", "GDestete", C::Caja, {7, 28}, V::Numero, {10, 10}, false, F::DecimalConSigno},
    {"Observaciones Ternero", "ObsTernero", C::Notas, {5, 30}, V::Texto, {0, 0}, false, std::nullopt},
};

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const CampoTernero> camposTernero() { return kCampos; }

// Chooses the items by the column name alone. Any entry whose column is not tested below, which
// includes every Caja, Notas and Venta entry, gets an empty list.
QStringList elementosLista(const CampoTernero& campo, int ternero) {
    const QString c = QString::fromUtf8(campo.columna);
    const auto l = [](std::initializer_list<const char*> textos) {
        QStringList r;
        for (const char* t : textos) r << QString::fromUtf8(t);
        return r;
    };
    if (c == "Sexo") return l({"Macho", "Hembra"});
    if (c == "Muere") return l({"No", "Perinatal", "Antes30d", "AntesD", "DespuésD", "NaceM"});
    if (c == "CausaMuerte") return l({"Debilidad", "EnfDigest", "EnfRespirat", "PartoDist", "PartoNoAten", "Súbita", "Otra"});
    if (c == "Cria") return l({"DPrecoz", "Exterior", "Estab2t", "EstabVol", "OtraVaca", "Mamona"});
    if (c == "DifMamar") return l({"No", "Menos30d", "Más30d"});
    if (c == "Suplem3m") return l({"No", "Sí"});
    if (c == "CausaDmamar") return l({"HipertLengua", "Deglución"});
    if (c == "OrigenTernero") return l({"Propio", "Comprado"});
    if (c == "DESTINOTERNERO") return l({"VentaD", "VentaV", "VentaAD", "Recría", "Cebo", "Testaje"});
    if (c == "AmamantaOtro") return l({"Sí", "No"});
    // Calf 0 gets the G- items first and any other calf gets the plain ones first. Both calves
    // have the same six items, but the position of an item differs between them.
    if (c == "Cularidad")
        return ternero == 0 ? l({"G-Normal", "G-Aculonado", "G-Culón", "Normal", "Aculonado", "Culón"})
                            : l({"Normal", "Aculonado", "Culón", "G-Normal", "G-Aculonado", "G-Culón"});
    return {};
}
