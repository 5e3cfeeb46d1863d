#pragma once
#include <QDateTime>
#include <optional>

// "Today" and "now" for the whole program; tests fix them.
class Clock {
public:
    static QDate today();
    static QDateTime now();
    static void fix(const QDateTime& when);  // from now on, time stands still
    static void release();                   // back to the system clock

private:
    static std::optional<QDateTime>& fixed();
};
