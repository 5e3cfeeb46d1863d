/*
 * A function-local static holds the fixed moment, so every caller of today() and now() sees the
 * same fix.
 */
#include "Clock.h"

std::optional<QDateTime>& Clock::fixed() {
    static std::optional<QDateTime> value;
    return value;
}

QDate Clock::today() { return now().date(); }

QDateTime Clock::now() { return fixed() ? *fixed() : QDateTime::currentDateTime(); }

void Clock::fix(const QDateTime& when) { fixed() = when; }

void Clock::release() { fixed().reset(); }
