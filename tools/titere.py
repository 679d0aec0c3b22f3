#!/usr/bin/env python3
"""Max's puppet: poses his drawn head and torso (assets/Personaje/Max) and his limbs, tapered
shapes placed from joint angles, into a sprite sheet or his portrait, as a drawing for tinta.py.

  titere.py SHEET OUT.svg      e.g. titere.py Derecha build/dibujos/Personaje/Derecha.svg

Walks are solved from the feet: a planted foot moves back by exactly the distance the game
carries him in one frame, so that it stays put on the floor while the sheet plays.
"""
import math
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
PARTES = os.path.join(AQUI, "..", "assets", "Personaje", "Max")
CABEZA = os.path.normpath(os.path.join(PARTES, "cabeza.svg"))
CUERPO = os.path.normpath(os.path.join(PARTES, "cuerpo.svg"))

# Proportions, in puppet units: the sole is at y = 0 and up is negative.
P = {
    "escala": 0.88,        # puppet units to sprite pixels
    "tobillo": -9,        # ankle above the sole
    "cadera": -101,       # hip joint at full stretch of the leg
    "muslo": 50, "espinilla": 46,
    "brazo": 40, "antebrazo": 36,
    "hombro": (1, -60),   # shoulder joint in torso coordinates
    "cuello": (4, -64), "nuca": (8, -76),  # the neck, from the torso to the head's origin
    "ancho_muslo": (16, 12), "ancho_espinilla": (12, 10),
    "ancho_brazo": (12, 10), "ancho_antebrazo": (10, 8.5),
}

# How far the game carries him per frame, in sprite pixels (scene speed 0.18 px/ms, 950 ms for
# eight frames, drawn at 202 px for a 128 px frame): the length a planted foot travels back.
PASO_LADO = 0.18 * 950 / 8 / (202.125 / 128)
# Diagonal and straight steps of the same grid move slower in x, and in y (52.5 x 60 spacing).
_diag = math.hypot(52.5, 60)
PASO_DIAGONAL_X = 0.18 * 52.5 / _diag * 950 / 8 / (202.125 / 128)
PASO_VERTICAL = 0.18 * 60 / _diag * 950 / 8 / (202.125 / 128)

PIEL, MANGA, MANGA_LEJOS = "#eab890", "#6c7c3c", "#556230"
PANTALON, PANTALON_LEJOS, CALCETIN = "#7a4a2a", "#603820", "#e8e0d0"
CODERA = "#8a5a34"
USE = '<use href="%s#%s" transform="%s"/>'


def rot(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def miembro(a, b, wa, wb, color, semilla, tinta=1.7, sombra=3):
    """A tapered limb from joint a to joint b, rounded at both ends, as an SVG path."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    ux, uy = dx / L, dy / L
    ha, hb = wa / 2, wb / 2
    # A slight belly on the outer side makes the limb read as flesh, not a pipe.
    m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    hm = (ha + hb) / 2 * 1.08
    d = ("M{:.2f} {:.2f} Q{:.2f} {:.2f} {:.2f} {:.2f} "
         "C{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} "
         "Q{:.2f} {:.2f} {:.2f} {:.2f} "
         "C{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} Z").format(
        a[0] + nx * ha, a[1] + ny * ha,
        m[0] + nx * hm * 1.1, m[1] + ny * hm * 1.1, b[0] + nx * hb, b[1] + ny * hb,
        b[0] + nx * hb + ux * hb * 1.3, b[1] + ny * hb + uy * hb * 1.3,
        b[0] - nx * hb + ux * hb * 1.3, b[1] - ny * hb + uy * hb * 1.3, b[0] - nx * hb, b[1] - ny * hb,
        m[0] - nx * hm, m[1] - ny * hm, a[0] - nx * ha, a[1] - ny * ha,
        a[0] - nx * ha - ux * ha * 1.3, a[1] - ny * ha - uy * ha * 1.3,
        a[0] + nx * ha - ux * ha * 1.3, a[1] + ny * ha - uy * ha * 1.3, a[0] + nx * ha, a[1] + ny * ha)
    return ('<path d="%s" fill="%s" t:tinta="%g" t:sombra="%g" t:semilla="%s"/>' % (d, color, tinta, sombra, semilla))


def ik(cadera, pie, l1, l2, adelante=1):
    """The knee (or elbow) of a two-bone limb from cadera to pie, bent toward +x when adelante."""
    dx, dy = pie[0] - cadera[0], pie[1] - cadera[1]
    d = min(math.hypot(dx, dy), l1 + l2 - 0.01)
    a = math.atan2(dy, dx)
    c = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    b = math.acos(max(-1, min(1, c)))
    ang = a - b * adelante
    return (cadera[0] + l1 * math.cos(ang), cadera[1] + l1 * math.sin(ang))


def pierna(cadera, tobillo, lejos, semilla, punta=0, frente=False):
    rodilla = ik(cadera, tobillo, P["muslo"], P["espinilla"], 1 if not frente else 0.15)
    col = PANTALON_LEJOS if lejos else PANTALON
    s = [miembro(cadera, rodilla, *P["ancho_muslo"], col, semilla + "m"),
         miembro(rodilla, add(tobillo, (0, -5)), *P["ancho_espinilla"], col, semilla + "e")]
    # The trousers are a little short: a sock shows above the trainer.
    s.append(miembro(add(tobillo, (0, -6)), tobillo, 6, 6, CALCETIN, semilla + "c", 1.1, 0))
    zap = "zapatilla_frente" if frente else "zapatilla"
    s.append(USE % (CUERPO, zap, "translate(%.2f %.2f) rotate(%.2f)" % (tobillo[0], tobillo[1], punta)))
    return s


def brazo(hombro, ang_brazo, ang_codo, lejos, semilla, codera=False):
    """Angles in degrees from straight down, positive forward (+x)."""
    codo = add(hombro, rot((0, P["brazo"]), -ang_brazo))
    muneca = add(codo, rot((0, P["antebrazo"]), -(ang_brazo + ang_codo)))
    col = MANGA_LEJOS if lejos else MANGA
    s = [miembro(hombro, codo, *P["ancho_brazo"], col, semilla + "b"),
         miembro(codo, muneca, *P["ancho_antebrazo"], col, semilla + "a")]
    if codera:
        s.append('<ellipse cx="%.2f" cy="%.2f" rx="4" ry="5.5" transform="rotate(%.1f %.2f %.2f)" fill="%s" '
                 't:tinta="1" t:semilla="%s"/>' % (codo[0], codo[1], -ang_brazo, codo[0], codo[1], CODERA,
                                                    semilla + "p"))
    giro = math.degrees(math.atan2(muneca[1] - codo[1], muneca[0] - codo[0]))
    s.append(USE % (CUERPO, "mano", "translate(%.2f %.2f) rotate(%.2f)" % (muneca[0], muneca[1], giro)))
    return s


def cara(vista, gesto):
    """The parts of a face. A gesture is a look of the eyes (serio, ceja, cansado, alarma) with a
    straight mouth, or sonrisa: the smile under calm eyes."""
    if vista == "lado":
        ojos = "serio" if gesto == "sonrisa" else gesto
        return ["cabeza_lado", "ojos_lado_" + ojos, "nariz_lado",
                "boca_lado_" + ("sonrisa" if gesto == "sonrisa" else "serio")]
    if vista == "frente":
        return ["cabeza_frente", "ojos_frente_serio", "nariz_frente", "boca_frente_serio"]
    return ["cabeza_espalda"]


def figura_lado(pose):
    """A side view facing right, in puppet units around the hips."""
    cad = pose["cadera"]
    incl = pose.get("inclinacion", 6)
    s = []
    hombro = add(cad, rot(P["hombro"], incl))
    cuello = add(cad, rot(P["cuello"], incl))
    nuca = add(cad, rot(P["nuca"], incl))
    s += brazo(add(hombro, (-3, 0)), *pose["brazo_lejos"], True, "bl")
    s += pierna(add(cad, (-2, 2)), pose["pie_lejos"], True, "pl", pose.get("punta_lejos", 0))
    if pose.get("atraco"):
        s.append(USE % (CUERPO, "capa_lado", "translate(%.2f %.2f) rotate(%.2f)" % (cad[0], cad[1], incl)))
    s += pierna(add(cad, (2, 2)), pose["pie_cerca"], False, "pc", pose.get("punta_cerca", 0))
    s.append(USE % (CUERPO, "torso_lado", "translate(%.2f %.2f) rotate(%.2f) scale(1.15 1)" % (cad[0], cad[1], incl)))
    s.append(miembro(cuello, nuca, 11, 9, PIEL, "cuello", 1.5, 2))
    cabeza = "translate(%.2f %.2f) rotate(%.2f)" % (nuca[0], nuca[1], incl + pose.get("cabeza", 0))
    partes = ["olla"] if pose.get("atraco") else cara("lado", pose.get("gesto", "serio"))
    s += [USE % (CABEZA if p != "olla" else CUERPO, p, cabeza) for p in partes]
    s += brazo(hombro, *pose["brazo_cerca"], False, "bc", codera=True)
    return s


def figura_frente(pose, vista):
    cad = pose["cadera"]
    s = []
    torso = "torso_frente" if vista == "frente" else "torso_espalda"
    hombros = [add(cad, (-21, -58)), add(cad, (21, -58))]
    piernas = [pierna(add(cad, (-8, 2)), pose["pies"][0], False, "pi", frente=True),
               pierna(add(cad, (8, 2)), pose["pies"][1], False, "pd", frente=True)]
    for p in piernas:
        s += p
    brazos = []
    for i, h in enumerate(hombros):
        lado = -1 if i == 0 else 1
        ang = pose["brazos"][i]
        codo = add(h, (lado * 3, P["brazo"] - abs(ang) * 0.1))
        muneca = add(codo, (lado * 2 + ang * 0.15, P["antebrazo"] - abs(ang) * 0.2))
        col = MANGA
        brazos += [miembro(h, codo, *P["ancho_brazo"], col, "b%d" % i), miembro(codo, muneca, *P["ancho_antebrazo"],
                                                                              col, "a%d" % i)]
        brazos.append(USE % (CUERPO, "mano", "translate(%.2f %.2f) rotate(90) scale(1 %d)" % (muneca[0], muneca[1],
                                                                                            -lado)))
    if vista == "espalda":
        s += brazos
    s.append(USE % (CUERPO, torso, "translate(%.2f %.2f)" % cad))
    nuca = add(cad, (0, -74))
    s.append(miembro(add(cad, (0, -62)), nuca, 12, 10, PIEL, "cuello", 1.5, 2))
    s += [USE % (CABEZA, p, "translate(%.2f %.2f)" % nuca) for p in cara(vista, "serio")]
    if vista == "frente":
        s += brazos
    return s


# ---------------------------------------------------------------- poses

def paso(p, zancada, alzada=9):
    """A foot's place in the cycle p (0..1): planted and sliding back for the first half."""
    p %= 1
    y = P["tobillo"]
    if p < 0.5:
        return (zancada * (1 - 4 * p), y), 0
    q = (p - 0.5) / 0.5
    x = -zancada + 2 * zancada * (1 - math.cos(math.pi * q)) / 2
    return (x, y - alzada * math.sin(math.pi * q)), -14 * math.sin(math.pi * q) + 8 * q * q


def andar_lado(i, n, desplaz, **extra):
    """Frame i of an n-frame side walk whose planted foot travels desplaz sprite px per frame."""
    p = i / n
    zancada = desplaz * (n / 4) / P["escala"]  # half the foot's travel while planted
    pc, punta_c = paso(p, zancada)
    pl, punta_l = paso(p + 0.5, zancada)
    sube = 2.5 * math.cos(4 * math.pi * p)
    # The hips rise where a straight leg passes under them.
    alto = math.sqrt((P["muslo"] + P["espinilla"]) ** 2 - zancada ** 2) * 0.985
    cad = (0, P["tobillo"] - alto + sube + 2.5)
    giro = 22 * math.cos(2 * math.pi * p)
    pose = dict(cadera=cad, pie_cerca=pc, pie_lejos=pl, punta_cerca=punta_c, punta_lejos=punta_l,
                brazo_cerca=(-giro, 18 + max(0, giro) * 0.6), brazo_lejos=(giro, 18 + max(0, -giro) * 0.6),
                inclinacion=7, cabeza=-2 + sube * 0.4)
    pose.update(extra)
    return pose


def parado(**extra):
    alto = P["muslo"] + P["espinilla"] - 1
    pose = dict(cadera=(0, P["tobillo"] - alto), pie_cerca=(7, P["tobillo"]), pie_lejos=(-6, P["tobillo"]),
                brazo_cerca=(4, 14), brazo_lejos=(-3, 12), inclinacion=6, cabeza=-3)
    pose.update(extra)
    return pose


def coger(i, agachado):
    """The three frames of reaching out to the right, standing or crouched."""
    t = [0.35, 1.0, 0.55][i]
    if not agachado:
        pose = parado(brazo_cerca=(4 + 80 * t, 14 - 10 * t), gesto="serio", cabeza=-3 + 4 * t)
        return pose
    baja = 38 * t
    alto = P["muslo"] + P["espinilla"] - 3
    cad = (-10 * t, P["tobillo"] - alto + baja)
    return dict(cadera=cad, pie_cerca=(12, P["tobillo"]), pie_lejos=(-10, P["tobillo"]),
                brazo_cerca=(4 + 42 * t, 10 - 6 * t), brazo_lejos=(-3 + 10 * t, 16), inclinacion=6 + 40 * t,
                cabeza=-3 - 18 * t)


def andar_vertical(i, n, hacia_abajo):
    """Walking into or out of the picture, seen from behind or in front."""
    p = i / n
    desplaz = PASO_VERTICAL * (1.2 if hacia_abajo else 1) / P["escala"]
    pies = []
    for k in (0, 1):
        q = (p + 0.5 * k) % 1
        if q < 0.5:
            # planted: the body moves over it, so it drifts against the walk on screen
            # (by half the distance: the rest is the foreshortening of the step in depth)
            recorrido = desplaz * (n / 2) * 0.5
            dy = -recorrido * 2 * q if hacia_abajo else -recorrido * (1 - 2 * q)
            pies.append(((-9 if k == 0 else 9), P["tobillo"] + dy))
        else:
            r = (q - 0.5) / 0.5
            pies.append(((-9 if k == 0 else 9), P["tobillo"] - 8 * math.sin(math.pi * r)))
    alto = P["muslo"] + P["espinilla"] - 4 + 2 * math.cos(4 * math.pi * p)
    cad = (0, P["tobillo"] - alto)
    brazos = (12 * math.sin(2 * math.pi * p), -12 * math.sin(2 * math.pi * p))
    return dict(cadera=cad, pies=pies, brazos=brazos)


# ---------------------------------------------------------------- sheets

def hoja(nombre):
    """The frames of a sheet: (frame width, [(view, pose, mirrored)])."""
    atraco = nombre.endswith("_atrc")
    base = nombre[:-5] if atraco else nombre
    ex = {"atraco": True} if atraco else {}
    if base in ("Derecha", "Izquierda"):
        return 128, [("lado", andar_lado(i, 8, PASO_LADO, **ex), base == "Izquierda") for i in range(8)]
    if base in ("pDerecha", "pIzquierda"):
        return 128, [("lado", parado(**ex), base == "pIzquierda")]
    if base in ("ArDer", "ArIzq"):
        return 128, [("lado", andar_lado(i, 6, PASO_DIAGONAL_X, cabeza=-8, gesto="cansado"), base == "ArIzq")
                     for i in range(6)]
    if base in ("AbDer", "AbIzq"):
        return 128, [("lado", andar_lado(i, 6, PASO_DIAGONAL_X, cabeza=6), base == "AbIzq") for i in range(6)]
    if base == "arriba":
        return 128, [("espalda", andar_vertical(i, 6, False), False) for i in range(6)]
    if base == "abajo":
        return 128, [("frente", andar_vertical(i, 4, True), False) for i in range(4)]
    if base.startswith("coger_"):
        izq = "_izq" in base
        return 256, [("lado", coger(i, base.endswith("_abajo")), izq) for i in range(3)]
    raise SystemExit("no sheet called " + nombre)


def cabecera(w, h):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:t="urn:tinta" width="%d" height="%d">\n' % (w, h))


def dibuja_hoja(nombre):
    ancho, cuadros = hoja(nombre)
    out = [cabecera(ancho * len(cuadros), 256)]
    k = P["escala"]
    for i, (vista, pose, espejo) in enumerate(cuadros):
        partes = figura_lado(pose) if vista == "lado" else figura_frente(pose, vista)
        cx = ancho * i + ancho / 2
        out.append('<g id="cuadro%d" transform="translate(%.2f 253) scale(%g %g)">' % (i + 1, cx, -k if espejo else k, k))
        out += partes
        out.append("</g>")
    out.append("</svg>\n")
    return "\n".join(out)


def dibuja_retrato():
    """The portrait: his head and shoulders fill the frame over a teal disc that glows behind his
    head. The side head sits on the front torso, widened, so that he is turned three quarters to
    us. Portraits look left, as the game mirrors the one shown on the left, so the right-facing
    parts are turned; t:aumento widens the ink and shades for the enlargement."""
    out = [cabecera(512, 512),
           '<rect width="512" height="512" fill="#1f3e40"/>',
           '<circle cx="262" cy="236" r="214" fill="#3a746c"/>',
           '<t:halo cx="270" cy="200" r="230" color="#9ae0c0" opacidad="0.55"/>',
           '<circle cx="262" cy="236" r="207" fill="none" stroke="#24504c" stroke-width="14"/>',
           '<circle cx="262" cy="236" r="198" fill="none" stroke="#5c9a8a" stroke-width="3" opacity="0.6"/>',
           '<g transform="translate(285 372) scale(-3.5 3.5)" t:aumento="3.4">']
    for lado in (-1, 1):
        hombro = (-6 + lado * 28, 5)
        out.append(miembro(hombro, (-6 + lado * 36, 55), 21, 18, MANGA if lado > 0 else MANGA_LEJOS,
                           "manga%d" % lado, 1.8, 4))
    out.append(USE % (CUERPO, "torso_frente", "translate(-6 73) scale(1.75 1.15)"))
    out.append(miembro((-3, 8), (0, -2), 14, 12, PIEL, "cuello", 1.5, 3))
    # the shade his jaw throws on his neck
    out.append('<path d="M-9 2 C-4 8 4 8 7 1 L6 9 C0 12 -6 11 -9 8 Z" fill="#3a1648" opacity="0.35"/>')
    out += [USE % (CABEZA, p, "rotate(-2)") for p in cara("lado", "serio")]
    out.append("</g>")
    out.append('<t:vineta fuerza="0.5"/>')
    out.append("</svg>\n")
    return "\n".join(out)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    nombre, salida = sys.argv[1], sys.argv[2]
    texto = dibuja_retrato() if nombre == "Avatares/X_normal" else dibuja_hoja(nombre)
    os.makedirs(os.path.dirname(os.path.abspath(salida)), exist_ok=True)
    with open(salida, "w") as f:
        f.write(texto)


if __name__ == "__main__":
    main()
