#pragma once
#include <QString>
#include <ostream>

// Qt texts in test failure messages, readable.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
