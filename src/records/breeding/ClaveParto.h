#pragma once

// A calving of a cow, or the breeding cycle that calving opens: the cow,
// the reference year and the calving number.
struct ClaveParto {
    double vaca = 0;
    int anioRef = 0;
    int nParto = 0;
};
