// Measures the game's audio files, one line each:
//
//   medir_audio [--scores DIR] FILE...
//
// integrated loudness (LUFS), sample and true peak (dBFS), length, the jump from the last sample
// back to the first (a click when the file loops), set beside the file's own usual step from one
// sample to the next, and the length in bars of the score's tempo and metre (NAME.abc in the
// scores folder, by default the game's). A score marked `%render sting` is a one-shot: no bars.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "sonoridad.h"

namespace fs = std::filesystem;

namespace {

struct Partitura {
    double segundosCompas = 0;
    bool sting = false;
};

// "3/8" as a fraction of a whole note.
std::optional<double> Fraccion(const std::string& s) {
    const auto barra = s.find('/');
    if (barra == std::string::npos) return std::nullopt;
    try {
        return std::stod(s.substr(0, barra)) / std::stod(s.substr(barra + 1));
    } catch (...) {
        return std::nullopt;
    }
}

// The bar length from the header's M: and Q: (Q:1/4=100, or a bare Q:100 in L: units).
std::optional<Partitura> LeePartitura(const fs::path& abc) {
    std::ifstream in(abc);
    if (!in) return std::nullopt;
    std::optional<double> metro, unidad, pulso;
    double bpm = 0;
    bool sting = false;
    std::string l;
    while (std::getline(in, l)) {
        if (l.rfind("%render", 0) == 0 && l.find("sting") != std::string::npos) sting = true;
        if (l.size() < 2 || l[1] != ':') continue;
        const std::string v = l.substr(2);
        if (l[0] == 'M' && !metro) metro = v == "C" ? 1.0 : Fraccion(v).value_or(0);
        if (l[0] == 'L' && !unidad) unidad = Fraccion(v);
        if (l[0] == 'Q' && !pulso) {
            const auto igual = v.find('=');
            if (igual == std::string::npos) {
                bpm = std::stod(v);
                pulso = unidad.value_or(0.125);
            } else {
                pulso = Fraccion(v.substr(0, igual));
                bpm = std::stod(v.substr(igual + 1));
            }
        }
        if (l[0] == 'K') break;  // the header ends at the key
    }
    if (!metro || !pulso || bpm <= 0) return std::nullopt;
    return Partitura{.segundosCompas = *metro / *pulso * 60.0 / bpm, .sting = sting};
}

}  // namespace

int main(int argc, char** argv) {
    fs::path partituras = fs::path(AVENTURA_SOURCE_DIR) / "assets" / "Musica";
    std::vector<fs::path> archivos;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--scores" && i + 1 < argc)
            partituras = argv[++i];
        else
            archivos.emplace_back(a);
    }
    if (archivos.empty()) {
        std::cerr << "usage: medir_audio [--scores DIR] FILE...\n";
        return 2;
    }
    std::printf("%-24s %6s %8s %8s %7s %7s %8s  %s\n", "file", "Hz", "LUFS", "peak", "true pk", "seconds",
                "jump/step", "bars");
    int fallos = 0;
    for (const fs::path& p : archivos) {
        SF_INFO info{};
        SNDFILE* f = sf_open(p.c_str(), SFM_READ, &info);
        if (!f) {
            std::printf("%-24s cannot be read: %s\n", p.filename().c_str(), sf_strerror(nullptr));
            ++fallos;
            continue;
        }
        std::vector<float> x(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
        const sf_count_t leidos = sf_readf_float(f, x.data(), info.frames);
        sf_close(f);
        x.resize(static_cast<std::size_t>(leidos) * static_cast<std::size_t>(info.channels));
        const int ch = info.channels;
        const std::size_t n = x.size() / static_cast<std::size_t>(ch);
        if (n < 2) {
            std::printf("%-24s empty\n", p.filename().c_str());
            ++fallos;
            continue;
        }

        // Jump at the loop point against the 99th percentile of ordinary sample-to-sample steps.
        double salto = 0;
        for (int c = 0; c < ch; ++c)
            salto = std::max(
                salto, static_cast<double>(
                           std::fabs(x[(n - 1) * static_cast<std::size_t>(ch) + static_cast<std::size_t>(c)] -
                                     x[static_cast<std::size_t>(c)])));
        std::vector<float> pasos;
        pasos.reserve(x.size());
        for (std::size_t i = static_cast<std::size_t>(ch); i < x.size(); ++i)
            pasos.push_back(std::fabs(x[i] - x[i - static_cast<std::size_t>(ch)]));
        auto p99 = pasos.begin() + static_cast<long>(pasos.size() * 99 / 100);
        std::nth_element(pasos.begin(), p99, pasos.end());

        std::string base = p.stem().string();
        for (const char* sufijo : {"_ogg", "_mp3"})
            if (base.size() > 4 && base.ends_with(sufijo)) base.resize(base.size() - 4);
        const auto partitura = LeePartitura(partituras / (base + ".abc"));
        const double segundos = static_cast<double>(n) / info.samplerate;
        std::string compases = "no score";
        if (partitura && partitura->sting) {
            compases = "sting";
        } else if (partitura) {
            const double b = segundos / partitura->segundosCompas;
            // The MIDI file keeps the tempo in whole microseconds per beat, so a render may be a
            // sample or two away from the score's exact figure; within a millisecond is on the beat.
            const double resto = (b - std::round(b)) * partitura->segundosCompas * info.samplerate;
            char t[96];
            std::snprintf(t, sizeof t, "%.0f %s (%+.1f samples)", std::round(b),
                          std::fabs(resto) <= info.samplerate / 1000.0 ? "whole" : "NOT WHOLE", resto);
            compases = t;
        }
        std::printf("%-24s %6d %8.2f %8.2f %7.2f %7.2f %4.3f/%.3f  %s\n", p.filename().c_str(),
                    info.samplerate, sonoridad::Integrada(x, ch, info.samplerate),
                    sonoridad::Decibelios(sonoridad::PicoMuestra(x)),
                    sonoridad::Decibelios(sonoridad::PicoVerdadero(x, ch, partitura && !partitura->sting)),
                    segundos, salto, static_cast<double>(*p99), compases.c_str());
    }
    return fallos ? 1 : 0;
}
