#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace generador {

// Random draws that depend on the seed alone: the standard library's
// distributions may differ between implementations, so every draw is made
// here from the raw 64-bit numbers of std::mt19937_64. Callers draw one
// value per statement, or inside a braced list (worked out left to right),
// never twice among the arguments of one call or the operands of one
// operator, whose order the language leaves open.
class Azar {
public:
    explicit Azar(std::uint64_t semilla) : g_(semilla) {}

    // A seed for an independent stream, numbered `n` (splitmix64).
    static std::uint64_t derivar(std::uint64_t semilla, std::uint64_t n) {
        std::uint64_t z = semilla + 0x9E3779B97F4A7C15ULL * (n + 1);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    double real() { return static_cast<double>(g_() >> 11) * 0x1.0p-53; }  // [0, 1)
    double real(double a, double b) { return a + (b - a) * real(); }
    // A whole number from a to b, both included.
    int entero(int a, int b) {
        const auto n = static_cast<std::uint64_t>(b - a + 1);
        return a + static_cast<int>(((g_() >> 32) * n) >> 32);
    }
    bool prob(double p) { return real() < p; }
    double normal(double media, double desviacion) {
        const double u = 1.0 - real();  // (0, 1]
        const double v = real();
        return media + desviacion * std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
    }
    int normalEntre(double media, double desviacion, int minimo, int maximo) {
        const long r = std::lround(normal(media, desviacion));
        return static_cast<int>(std::clamp<long>(r, minimo, maximo));
    }
    template <class T>
    const T& elegir(const std::vector<T>& v) {
        return v[static_cast<size_t>(entero(0, static_cast<int>(v.size()) - 1))];
    }
    // An index drawn with the given weights.
    int ponderado(const std::vector<double>& pesos) {
        double total = 0;
        for (double p : pesos) total += p;
        double x = real() * total;
        for (size_t i = 0; i < pesos.size(); ++i) {
            if (x < pesos[i]) return static_cast<int>(i);
            x -= pesos[i];
        }
        return static_cast<int>(pesos.size()) - 1;
    }

private:
    std::mt19937_64 g_;
};

}  // namespace generador
