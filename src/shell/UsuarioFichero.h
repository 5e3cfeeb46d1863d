#pragma once
#include <QString>

// A veterinarian's login name also names his exchange file (<Usuario>.mdb).
// Why a name cannot do that, or "" when it can: it may not hold path
// separators, "..", control characters or characters a file name cannot
// hold on any of the systems the files travel to.
QString problemaUsuario(const QString& usuario);
