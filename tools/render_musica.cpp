// Turns one ABC score into the game's audio file:
//
//   render_musica SCORE.abc OUT.ogg [--mp3 OUT.mp3] --soundfont FONT.sf2 --temp DIR
//
// abc2midi writes the MIDI, FluidSynth plays it at 22050 Hz, and this tool does the rest on the
// samples: the optional low-pass, the loop join, the loudness and the encoders (oggenc, lame).
//
// A track is one loop of a whole number of bars. Its length comes from the MIDI (the last event,
// rounded up to the bar). Whatever sounds past the loop's end (the reverb and the release of the
// last notes) is added back onto its start, which is what a second pass through the loop would
// hear: the file then plays on into itself without a gap or a click. A score that says
// `%render sting` plays once and is trimmed where its sound has died away.
//
// Every file is brought to kObjetivoLufs integrated, a limiter holding the few peaks that would
// pass kTechoDb; a score that needs more than kRecorteMaximoDb of it is an error.

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sonoridad.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFrecuencia = 22050;
constexpr double kObjetivoLufs = -18.0;
constexpr double kRecorteMaximoDb = 6.0;   // a limiter working harder than this is heard
constexpr double kTechoDb = -1.5;          // true peak ceiling, before the encoder adds its own wobble
constexpr double kUmbralSilencio = -45.0;  // dB under its peak: where a sting's sound has ended

[[noreturn]] void Falla(const std::string& m) {
    std::cerr << "render_musica: " << m << "\n";
    std::exit(1);
}

std::string Comillas(const fs::path& p) {
    return "'" + p.string() + "'";
}

void Ejecuta(const std::string& orden) {
    if (std::system(orden.c_str()) != 0) Falla("failed: " + orden);
}

// The `%render KEY[=VALUE]` lines of a score.
std::map<std::string, std::string> Opciones(const fs::path& partitura) {
    std::ifstream in(partitura);
    if (!in) Falla("cannot read " + partitura.string());
    std::map<std::string, std::string> o;
    std::string linea;
    while (std::getline(in, linea)) {
        if (linea.rfind("%render ", 0) != 0) continue;
        std::istringstream s(linea.substr(8));
        std::string par;
        while (s >> par) {
            const auto igual = par.find('=');
            if (igual == std::string::npos)
                o[par] = "";
            else
                o[par.substr(0, igual)] = par.substr(igual + 1);
        }
    }
    return o;
}

// --- The MIDI file: how long the music is, in seconds, and how long one bar is. ---

struct Duracion {
    double segundos = 0;        // up to the last event
    double segundosCompas = 0;  // one bar at the tempo and metre of the piece
    long compases = 0;          // whole bars that hold the music
};

struct Lector {
    const std::vector<unsigned char>& d;
    std::size_t i;
    unsigned byte() {
        if (i >= d.size()) Falla("MIDI file cut short");
        return d[i++];
    }
    std::uint32_t be(int n) {
        std::uint32_t v = 0;
        for (int k = 0; k < n; ++k) v = (v << 8) | byte();
        return v;
    }
    std::uint32_t vlq() {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const unsigned b = byte();
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        Falla("bad MIDI length");
    }
};

Duracion MideMidi(const fs::path& midi) {
    std::ifstream in(midi, std::ios::binary);
    const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), {});
    Lector r{d, 0};
    if (r.be(4) != 0x4d546864) Falla("not a MIDI file: " + midi.string());
    const auto largoCabecera = r.be(4);
    r.be(2);  // format
    const auto pistas = r.be(2);
    const auto division = r.be(2);
    if (division & 0x8000) Falla("MIDI with SMPTE time is not supported");
    r.i = 8 + largoCabecera;

    std::map<std::uint64_t, std::uint32_t> tempos;  // tick -> microseconds per quarter note
    std::optional<std::pair<int, int>> metro;
    std::uint64_t ultimo = 0;
    for (std::uint32_t p = 0; p < pistas; ++p) {
        if (r.be(4) != 0x4d54726b) Falla("bad MIDI track");
        const std::size_t fin = r.i + 4 + r.be(4);
        std::uint64_t tick = 0;
        unsigned estado = 0;
        while (r.i < fin) {
            tick += r.vlq();
            unsigned b = r.byte();
            if (b == 0xff) {
                const unsigned tipo = r.byte();
                const auto largo = r.vlq();
                const std::size_t datos = r.i;
                if (tipo == 0x51 && largo == 3) tempos[tick] = r.be(3);
                if (tipo == 0x58 && largo >= 2 && !metro)
                    metro = std::pair<int, int>(d[datos], 1 << d[datos + 1]);
                r.i = datos + largo;
            } else if (b == 0xf0 || b == 0xf7) {
                r.i += r.vlq();
            } else {
                if (b & 0x80)
                    estado = b;
                else
                    --r.i;  // running status
                r.byte();
                const unsigned kind = estado & 0xf0;
                if (kind != 0xc0 && kind != 0xd0) r.byte();
            }
            ultimo = std::max(ultimo, tick);
        }
        r.i = fin;
    }
    if (!metro) Falla("the score has no metre (M:)");
    if (tempos.empty()) tempos[0] = 500000;
    if (tempos.size() > 1) Falla("the score changes tempo; a loop needs one tempo (Q:) throughout");
    const double segundosNegra = tempos.begin()->second / 1e6;
    const double negrasCompas = metro->first * 4.0 / metro->second;
    const double ticksCompas = negrasCompas * division;
    Duracion r2;
    r2.segundos = static_cast<double>(ultimo) / division * segundosNegra;
    r2.segundosCompas = negrasCompas * segundosNegra;
    // A few ticks past a bar line are the last note-offs of abc2midi, not a new bar.
    r2.compases = static_cast<long>(std::ceil((static_cast<double>(ultimo) - division / 8.0) / ticksCompas));
    return r2;
}

// --- Samples. ---

struct Audio {
    std::vector<float> x;  // interleaved
    int canales = 2;
    std::size_t marcos() const { return x.size() / static_cast<std::size_t>(canales); }
};

Audio Lee(const fs::path& wav) {
    SF_INFO info{};
    SNDFILE* f = sf_open(wav.c_str(), SFM_READ, &info);
    if (!f) Falla("cannot read " + wav.string() + ": " + sf_strerror(nullptr));
    if (info.samplerate != kFrecuencia) Falla("the synthesiser did not render at 22050 Hz");
    Audio a;
    a.canales = info.channels;
    a.x.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    sf_readf_float(f, a.x.data(), info.frames);
    sf_close(f);
    return a;
}

void Escribe(const fs::path& wav, const Audio& a) {
    SF_INFO info{};
    info.samplerate = kFrecuencia;
    info.channels = a.canales;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    SNDFILE* f = sf_open(wav.c_str(), SFM_WRITE, &info);
    if (!f) Falla("cannot write " + wav.string());
    sf_writef_float(f, a.x.data(), static_cast<sf_count_t>(a.marcos()));
    sf_close(f);
}

// Fourth-order low-pass (two Butterworth stages), each channel on its own.
void PasoBajo(Audio& a, double corte) {
    for (int c = 0; c < a.canales; ++c) {
        sonoridad::Biquad f1 = sonoridad::PasoBajo(kFrecuencia, corte), f2 = f1;
        for (std::size_t i = 0; i < a.marcos(); ++i) {
            float& v = a.x[i * static_cast<std::size_t>(a.canales) + static_cast<std::size_t>(c)];
            v = static_cast<float>(f2.paso(f1.paso(v)));
        }
    }
}

// Keeps exactly `marcos` frames, adding everything after them back onto the start, lap by lap.
void CierraBucle(Audio& a, std::size_t marcos) {
    const std::size_t n = marcos * static_cast<std::size_t>(a.canales);
    std::vector<float> bucle(n, 0.0f);
    for (std::size_t i = 0; i < a.x.size(); ++i) bucle[i % n] += a.x[i];
    a.x = std::move(bucle);
}

// Cuts a sting where its sound has died away, with a 100 ms fade so that the cut is not heard.
void RecortaFinal(Audio& a) {
    const double umbral = sonoridad::PicoMuestra(a.x) * std::pow(10.0, kUmbralSilencio / 20.0);
    std::size_t fin = a.marcos();
    while (fin > 0) {
        bool callado = true;
        for (int c = 0; c < a.canales; ++c)
            if (std::fabs(
                    a.x[(fin - 1) * static_cast<std::size_t>(a.canales) + static_cast<std::size_t>(c)]) >
                umbral)
                callado = false;
        if (!callado) break;
        --fin;
    }
    a.x.resize(fin * static_cast<std::size_t>(a.canales));
    const std::size_t fundido = std::min<std::size_t>(fin, kFrecuencia / 10);
    for (std::size_t k = 0; k < fundido; ++k) {
        const float g = static_cast<float>(k) / static_cast<float>(fundido);
        for (int c = 0; c < a.canales; ++c)
            a.x[(fin - 1 - k) * static_cast<std::size_t>(a.canales) + static_cast<std::size_t>(c)] *= g;
    }
}

// A look-ahead peak limiter. The gain each sample needs to stay under the ceiling (with half a
// decibel kept back for the peaks between samples) is spread over 5 ms on each side, so the gain
// is already down when the peak comes and no edge is heard, then recovers over 100 ms. A loop is
// limited as a circle, so its end and its start get the same gain. Returns the deepest cut in dB.
double Limita(Audio& a, bool circular) {
    const std::size_t n = a.marcos();
    const auto ch = static_cast<std::size_t>(a.canales);
    if (n == 0) return 0;
    const double techo = std::pow(10.0, (kTechoDb - 0.5) / 20.0);
    std::vector<double> necesita(n, 1.0);
    bool hace_falta = false;
    for (std::size_t i = 0; i < n; ++i) {
        double p = 0;
        for (std::size_t c = 0; c < ch; ++c) p = std::max(p, static_cast<double>(std::fabs(a.x[i * ch + c])));
        if (p > techo) {
            necesita[i] = techo / p;
            hace_falta = true;
        }
    }
    if (!hace_falta) return 0;
    const long w = kFrecuencia / 200;  // 5 ms
    const auto ln = static_cast<long>(n);
    auto en = [&](const std::vector<double>& v, long i) {
        if (circular) return v[static_cast<std::size_t>(((i % ln) + ln) % ln)];
        return (i < 0 || i >= ln) ? 1.0 : v[static_cast<std::size_t>(i)];
    };
    // The lowest need within w on each side, then its mean over the same span: at a peak the
    // mean is made only of values at or under that peak's need.
    std::vector<double> minimo(n), media(n);
    for (long i = 0; i < ln; ++i) {
        double m = 1.0;
        for (long k = -w; k <= w; ++k) m = std::min(m, en(necesita, i + k));
        minimo[static_cast<std::size_t>(i)] = m;
    }
    for (long i = 0; i < ln; ++i) {
        double s = 0;
        for (long k = -w; k <= w; ++k) s += en(minimo, i + k);
        media[static_cast<std::size_t>(i)] = s / static_cast<double>(2 * w + 1);
    }
    // Recovery: the gain never rises faster than a 100 ms glide, and never above what is needed.
    const double paso = 1.0 - std::exp(-1.0 / (0.1 * kFrecuencia));
    std::vector<double> g(n);
    double e = 1.0;
    for (int pasada = 0; pasada < (circular ? 2 : 1); ++pasada)
        for (std::size_t i = 0; i < n; ++i) {
            e = std::min(media[i], e + (1.0 - e) * paso);
            g[i] = e;
        }
    double menor = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        menor = std::min(menor, g[i]);
        for (std::size_t c = 0; c < ch; ++c) a.x[i * ch + c] = static_cast<float>(a.x[i * ch + c] * g[i]);
    }
    return -sonoridad::Decibelios(menor);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<fs::path> partitura, ogg, mp3, fuente, temporal;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto siguiente = [&]() -> fs::path {
            if (i + 1 >= argc) Falla(a + " needs a value");
            return argv[++i];
        };
        if (a == "--mp3")
            mp3 = siguiente();
        else if (a == "--soundfont")
            fuente = siguiente();
        else if (a == "--temp")
            temporal = siguiente();
        else if (!partitura)
            partitura = a;
        else if (!ogg)
            ogg = a;
        else
            Falla("unexpected argument " + a);
    }
    if (!partitura || !ogg || !fuente || !temporal)
        Falla("usage: render_musica SCORE.abc OUT.ogg [--mp3 OUT.mp3] --soundfont FONT.sf2 --temp DIR");

    const std::string nombre = partitura->stem().string();
    const auto opciones = Opciones(*partitura);
    const bool sting = opciones.contains("sting");
    fs::create_directories(*temporal);
    const fs::path midi = *temporal / (nombre + ".mid");
    const fs::path crudo = *temporal / (nombre + "_crudo.wav");
    const fs::path final = *temporal / (nombre + ".wav");

    // abc2midi reports its warnings on standard output; keep them for when something goes wrong.
    const fs::path avisos = *temporal / (nombre + "_abc2midi.txt");
    Ejecuta("abc2midi " + Comillas(*partitura) + " -o " + Comillas(midi) + " > " + Comillas(avisos));
    {
        std::ifstream in(avisos);
        std::string linea;
        while (std::getline(in, linea))
            if (linea.find("Error") != std::string::npos || linea.find("Warning") != std::string::npos)
                std::cerr << nombre << ".abc: " << linea << "\n";
    }
    const Duracion dur = MideMidi(midi);

    Ejecuta("fluidsynth -q -n -i -r " + std::to_string(kFrecuencia) + " -g 0.5 -O float -F " +
            Comillas(crudo) + " " + Comillas(*fuente) + " " + Comillas(midi) + " > /dev/null");
    Audio a = Lee(crudo);

    if (opciones.contains("lowpass")) PasoBajo(a, std::stod(opciones.at("lowpass")));

    if (sting) {
        RecortaFinal(a);
        const double s = static_cast<double>(a.marcos()) / kFrecuencia;
        if (s < 1.0 || s > 4.0)
            Falla(nombre + ": a sting lasts 1 to 4 s, this one " + std::to_string(s) + " s");
    } else {
        const auto marcos =
            static_cast<std::size_t>(std::lround(dur.compases * dur.segundosCompas * kFrecuencia));
        CierraBucle(a, marcos);
    }

    const double medida = sonoridad::Integrada(a.x, a.canales, kFrecuencia);
    if (!std::isfinite(medida)) Falla(nombre + ": the render is silent");
    // Gain to the target, then the limiter for the few peaks that would pass the ceiling; the
    // limiter takes a little loudness away, so the gain is raised again by what it lost.
    double ganancia = kObjetivoLufs - medida;
    double recorte = 0;
    Audio salida;
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        salida = a;
        const auto g = static_cast<float>(std::pow(10.0, ganancia / 20.0));
        for (float& v : salida.x) v *= g;
        recorte = Limita(salida, !sting);
        const double ahora = sonoridad::Integrada(salida.x, salida.canales, kFrecuencia);
        if (std::fabs(ahora - kObjetivoLufs) < 0.05) break;
        ganancia += kObjetivoLufs - ahora;
    }
    if (recorte > kRecorteMaximoDb) {
        std::ostringstream m;
        m << nombre << ": its peaks stand " << recorte << " dB above what " << kObjetivoLufs
          << " LUFS allows (at most " << kRecorteMaximoDb << "); soften the loudest hits";
        Falla(m.str());
    }
    const double final_pico =
        sonoridad::Decibelios(sonoridad::PicoVerdadero(salida.x, salida.canales, !sting));
    if (final_pico > kTechoDb) {
        const auto g = static_cast<float>(std::pow(10.0, (kTechoDb - final_pico) / 20.0));
        for (float& v : salida.x) v *= g;
    }
    a = std::move(salida);
    Escribe(final, a);

    fs::create_directories(ogg->parent_path());
    Ejecuta("oggenc -Q -q 5 -o " + Comillas(*ogg) + " " + Comillas(final));
    if (mp3) Ejecuta("lame --quiet --noreplaygain -V 5 " + Comillas(final) + " " + Comillas(*mp3));

    std::printf("%s: %.1f s, %s, %+.1f dB, peaks held down by up to %.1f dB, %.1f LUFS\n", nombre.c_str(),
                static_cast<double>(a.marcos()) / kFrecuencia,
                sting ? "sting" : (std::to_string(dur.compases) + " bars").c_str(), ganancia, recorte,
                sonoridad::Integrada(a.x, a.canales, kFrecuencia));
    return 0;
}
