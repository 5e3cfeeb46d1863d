#pragma once
#include "shell/selector/Eleccion.h"
#include "shell/selector/TiposSelector.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

// One record search. tipo is the kind (SEL_...); sql is what the search
// image hands over:
//  - farmer, veterinarian and relation lists: "" (their own list) or a
//    whole statement with the list's columns;
//  - cow, bull and catalogue lists: a whole statement with the list's
//    columns in the list's order, or "" for the list's own statement;
//  - sire lists: the farm code, unless granja gives it.
// granja is the farm the caller shows: the cow and bull lists keep to it,
// also when the user filters, and the sire list is built for it.
//
// Shows the selector modally and returns the chosen row with the values for
// the caller's controls (ValorDialogo is written here), or nothing after
// Esc (ResultadoDialogo 27), the close box (ResultadoDialogo 0) or an error,
// which is shown here and leaves ResultadoDialogo at 27. Sets
// TipoSelectorActual and CadenaSQL; the reader RsSelector is closed again
// when the window goes. Without a pick the focus goes back to the control
// that opened the search (OrigenSelector), in the window it belongs to.
std::optional<Eleccion> MostrarSelector(int tipo, const QString& sql = {}, std::optional<std::int64_t> granja = {});

// The control that opens the searches made while this object lives (the box
// a search image serves). Without one, a search was opened by the control
// that had the focus when it opened (a button, a box).
class OrigenSelector {
public:
    explicit OrigenSelector(QWidget* control);
    ~OrigenSelector();
    OrigenSelector(const OrigenSelector&) = delete;
    OrigenSelector& operator=(const OrigenSelector&) = delete;

private:
    QPointer<QWidget> anterior_;
};
