// Loudness and peak of interleaved float audio, shared by the music render and the audio meter.
// Integrated loudness follows EBU R128: K-weighting, 400 ms blocks with 75 % overlap, an
// absolute gate at -70 LUFS and a relative gate 10 LU under the ungated mean. The true peak is
// read from a four-times oversampled copy.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

namespace sonoridad {

inline constexpr double kSinSonido = -std::numeric_limits<double>::infinity();

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double paso(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting filter at any sample rate: a high shelf of about +4 dB
// above 1.5 kHz, then a high-pass near 38 Hz.
inline Biquad EstanteAlto(double fs) {
    const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / fs);
    const double vh = std::pow(10.0, g / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = (vh + vb * k / q + k * k) / a0;
    f.b1 = 2.0 * (k * k - vh) / a0;
    f.b2 = (vh - vb * k / q + k * k) / a0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

inline Biquad PasoAlto(double fs) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / fs);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = 1.0;
    f.b1 = -2.0;
    f.b2 = 1.0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

// A second-order Butterworth low-pass.
inline Biquad PasoBajo(double fs, double corte) {
    const double k = std::tan(std::numbers::pi * corte / fs);
    const double q = std::numbers::sqrt2 / 2.0;
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = k * k / a0;
    f.b1 = 2.0 * f.b0;
    f.b2 = f.b0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

// Integrated loudness in LUFS; minus infinity when nothing passes the gates (silence, or less
// than one 400 ms block).
inline double Integrada(const std::vector<float>& x, int canales, double fs) {
    const std::size_t n = x.size() / static_cast<std::size_t>(canales);
    // Per-sample K-weighted power summed over the channels.
    std::vector<double> potencia(n, 0.0);
    for (int c = 0; c < canales; ++c) {
        Biquad a = EstanteAlto(fs), b = PasoAlto(fs);
        for (std::size_t i = 0; i < n; ++i) {
            const double y =
                b.paso(a.paso(x[i * static_cast<std::size_t>(canales) + static_cast<std::size_t>(c)]));
            potencia[i] += y * y;
        }
    }
    const auto bloque = static_cast<std::size_t>(std::lround(0.4 * fs));
    const std::size_t salto = bloque / 4;
    if (n < bloque) return kSinSonido;
    std::vector<double> acumulada(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) acumulada[i + 1] = acumulada[i] + potencia[i];
    std::vector<double> bloques;
    for (std::size_t i = 0; i + bloque <= n; i += salto)
        bloques.push_back((acumulada[i + bloque] - acumulada[i]) / static_cast<double>(bloque));

    auto lufs = [](double ms) { return -0.691 + 10.0 * std::log10(ms); };
    auto media = [&](double umbral) {
        double suma = 0;
        std::size_t cuantos = 0;
        for (double z : bloques)
            if (z > 0 && lufs(z) > umbral) {
                suma += z;
                ++cuantos;
            }
        return cuantos ? suma / static_cast<double>(cuantos) : 0.0;
    };
    const double absoluta = media(-70.0);
    if (absoluta <= 0) return kSinSonido;
    const double relativa = media(lufs(absoluta) - 10.0);
    return relativa > 0 ? lufs(relativa) : kSinSonido;
}

inline double Decibelios(double amplitud) {
    return amplitud > 0 ? 20.0 * std::log10(amplitud) : kSinSonido;
}

// Highest absolute sample value.
inline double PicoMuestra(const std::vector<float>& x) {
    double p = 0;
    for (float v : x) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

// Highest absolute value of the signal between samples, from a four-times oversampled copy made
// with a windowed-sinc interpolator. When `circular` is set the signal is taken to repeat, so the
// join from the last sample back to the first counts too.
inline double PicoVerdadero(const std::vector<float>& x, int canales, bool circular) {
    constexpr int kFactor = 4, kLado = 12;  // 12 input samples on each side of each point
    const auto n = static_cast<long>(x.size() / static_cast<std::size_t>(canales));
    if (n == 0) return 0;
    // Coefficients for the three in-between phases.
    std::vector<std::vector<double>> fase(kFactor);
    for (int f = 1; f < kFactor; ++f) {
        const double d = static_cast<double>(f) / kFactor;
        for (int k = -kLado + 1; k <= kLado; ++k) {
            const double t = d - k;  // distance from input sample i + k to the point i + d
            const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
            const double ventana = 0.5 + 0.5 * std::cos(std::numbers::pi * t / kLado);
            fase[static_cast<std::size_t>(f)].push_back(sinc * ventana);
        }
    }
    double pico = PicoMuestra(x);
    auto muestra = [&](long i, int c) -> double {
        if (circular)
            i = ((i % n) + n) % n;
        else if (i < 0 || i >= n)
            return 0.0;
        return x[static_cast<std::size_t>(i) * static_cast<std::size_t>(canales) +
                 static_cast<std::size_t>(c)];
    };
    for (int c = 0; c < canales; ++c)
        for (long i = 0; i < n; ++i)
            for (int f = 1; f < kFactor; ++f) {
                double y = 0;
                const auto& h = fase[static_cast<std::size_t>(f)];
                for (int k = -kLado + 1; k <= kLado; ++k)
                    y += h[static_cast<std::size_t>(k + kLado - 1)] * muestra(i + k, c);
                pico = std::max(pico, std::fabs(y));
            }
    return pico;
}

}  // namespace sonoridad
