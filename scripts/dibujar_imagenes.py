#!/usr/bin/env python3
"""Draws the program's small pictures: the main window's image lists (XPM,
text, compiled into the program as resources) and the moving-file animation
of the exchange progress window (an animated GIF in the application folder).

    python3 scripts/dibujar_imagenes.py

Writes src/shell/imagenes/iconos/NN.xpm, src/shell/imagenes/barra/NN.xpm and
recursos/Filemove.gif. Only the standard library is needed."""
import math
import os
import struct

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

COLORES = {
    '.': None,  # transparent
    'k': (0, 0, 0), 'g': (128, 128, 128), 'l': (200, 200, 200), 'w': (255, 255, 255),
    'r': (200, 30, 30), 'v': (40, 150, 50), 'b': (40, 90, 190), 'c': (120, 180, 230),
    'y': (240, 200, 60), 'm': (140, 90, 40), 'p': (240, 190, 150), 'o': (230, 130, 40),
}


class Lienzo:
    def __init__(self, n):
        self.n = n
        self.p = [['.'] * n for _ in range(n)]

    def punto(self, x, y, c):
        x, y = round(x), round(y)
        if 0 <= x < self.n and 0 <= y < self.n:
            self.p[y][x] = c

    def rect(self, x0, y0, x1, y1, relleno, borde=None):
        x0, y0, x1, y1 = round(x0), round(y0), round(x1), round(y1)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                en_borde = x in (x0, x1) or y in (y0, y1)
                self.punto(x, y, borde if (borde and en_borde) else relleno)

    def linea(self, x0, y0, x1, y1, c, grueso=1):
        x0, y0, x1, y1 = round(x0), round(y0), round(x1), round(y1)
        grueso = max(1, round(grueso))
        pasos = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(pasos + 1):
            x = round(x0 + (x1 - x0) * i / pasos)
            y = round(y0 + (y1 - y0) * i / pasos)
            for dx in range(grueso):
                for dy in range(grueso):
                    self.punto(x + dx, y + dy, c)

    def circulo(self, cx, cy, r, relleno, borde=None):
        for y in range(self.n):
            for x in range(self.n):
                d = math.hypot(x - cx, y - cy)
                if d <= r + 0.3:
                    self.punto(x, y, borde if (borde and d > r - 0.8) else relleno)

    def xpm(self, nombre):
        usados = sorted({c for fila in self.p for c in fila})
        lineas = ['/* XPM */', 'static const char* %s[] = {' % nombre,
                  '"%d %d %d 1",' % (self.n, self.n, len(usados))]
        for c in usados:
            rgb = COLORES[c]
            lineas.append('"%s c %s",' % (c, 'None' if rgb is None else '#%02X%02X%02X' % rgb))
        lineas += ['"%s",' % ''.join(f) for f in self.p]
        lineas[-1] = lineas[-1].rstrip(',')
        lineas.append('};')
        return '\n'.join(lineas) + '\n'


def documento(l, s, lineas='g'):
    e = s / 16
    l.rect(3 * e, 1 * e, 12 * e, 14 * e, 'w', 'k')
    for y in range(4, 13, 2):
        l.linea(5 * e, y * e, 10 * e, y * e, lineas)


def carpeta(l, s):
    e = s / 16
    l.rect(1 * e, 3 * e, 7 * e, 5 * e, 'y', 'm')
    l.rect(1 * e, 5 * e, 14 * e, 13 * e, 'y', 'm')


def casa(l, s):
    e = s / 16
    for i in range(round(7 * e)):
        l.linea(8 * e - i, 1 * e + i, 8 * e + i, 1 * e + i, 'r')
    l.rect(3 * e, 8 * e, 13 * e, 14 * e, 'w', 'k')
    l.rect(7 * e, 10 * e, 9 * e, 14 * e, 'm')


def calendario(l, s):
    e = s / 16
    l.rect(2 * e, 2 * e, 13 * e, 14 * e, 'w', 'k')
    l.rect(2 * e, 2 * e, 13 * e, 5 * e, 'r', 'k')
    for y in (7, 9, 11):
        for x in (4, 7, 10):
            l.rect(x * e, y * e, x * e + e, y * e + e - 1, "g")


def mano(l, s):
    e = s / 16
    l.rect(5 * e, 1 * e, 6 * e, 8 * e, 'p', 'k')  # index finger
    l.rect(7 * e, 6 * e, 12 * e, 14 * e, 'p', 'k')
    l.rect(4 * e, 8 * e, 7 * e, 14 * e, 'p', 'k')
    for x in (8, 10):
        l.linea(x * e, 6 * e, x * e, 9 * e, 'k')


def lupa(l, s):
    e = s / 16
    l.circulo(6 * e, 6 * e, 4.5 * e, 'c', 'k')
    l.linea(9 * e, 9 * e, 14 * e, 14 * e, 'm', 2 * e)


def impresora(l, s):
    e = s / 16
    l.rect(4 * e, 1 * e, 11 * e, 6 * e, 'w', 'k')
    l.rect(1 * e, 6 * e, 14 * e, 11 * e, 'l', 'k')
    l.rect(4 * e, 10 * e, 11 * e, 14 * e, 'w', 'k')


def cruz(l, s):
    e = s / 16
    l.linea(2 * e, 2 * e, 12 * e, 12 * e, 'r', 2 * e)
    l.linea(12 * e, 2 * e, 2 * e, 12 * e, 'r', 2 * e)


def marca(l, s):
    e = s / 16
    l.linea(2 * e, 8 * e, 6 * e, 12 * e, 'v', 2 * e)
    l.linea(6 * e, 12 * e, 13 * e, 3 * e, 'v', 2 * e)


def disco(l, s):
    e = s / 16
    l.rect(1 * e, 1 * e, 14 * e, 14 * e, 'b', 'k')
    l.rect(4 * e, 1 * e, 11 * e, 6 * e, 'w', 'k')
    l.rect(3 * e, 9 * e, 12 * e, 14 * e, 'l', 'k')


def res(l, s, cuernos=False):
    e = s / 16
    l.circulo(8 * e, 9 * e, 4.5 * e, 'm', 'k')
    l.rect(5 * e, 11 * e, 10 * e, 13 * e, 'p', 'k')
    l.punto(6 * e, 8 * e, 'k')
    l.punto(10 * e, 8 * e, 'k')
    if cuernos:
        l.linea(4 * e, 5 * e, 1 * e, 2 * e, 'w', e)
        l.linea(12 * e, 5 * e, 15 * e, 2 * e, 'w', e)
    else:
        l.rect(1 * e, 6 * e, 3 * e, 8 * e, 'm', 'k')
        l.rect(13 * e, 6 * e, 15 * e, 8 * e, 'm', 'k')


def jeringa(l, s):
    e = s / 16
    l.linea(3 * e, 12 * e, 11 * e, 4 * e, 'c', 3 * e)
    l.linea(11 * e, 4 * e, 14 * e, 1 * e, 'g', e)
    l.linea(1 * e, 14 * e, 3 * e, 12 * e, 'k', e)


def grafico(l, s):
    e = s / 16
    l.linea(1 * e, 14 * e, 14 * e, 14 * e, 'k')
    l.linea(1 * e, 1 * e, 1 * e, 14 * e, 'k')
    for x, h, c in ((3, 6, 'b'), (7, 10, 'v'), (11, 4, 'o')):
        l.rect(x * e, (14 - h) * e, x * e + 2 * e, 13 * e, c, 'k')


def notas(l, s):
    documento(l, s, 'b')
    e = s / 16
    l.linea(9 * e, 12 * e, 14 * e, 4 * e, 'o', e)


def puerta(l, s):
    e = s / 16
    l.rect(3 * e, 1 * e, 11 * e, 14 * e, 'm', 'k')
    l.punto(9 * e, 8 * e, 'y')
    l.linea(8 * e, 8 * e, 15 * e, 8 * e, 'r', e)
    l.linea(15 * e, 8 * e, 12 * e, 5 * e, 'r', e)
    l.linea(15 * e, 8 * e, 12 * e, 11 * e, 'r', e)


def persona(l, s, color):
    e = s / 16
    l.circulo(8 * e, 4 * e, 3 * e, 'p', 'k')
    l.rect(3 * e, 8 * e, 13 * e, 15 * e, color, 'k')


def veterinario(l, s):
    persona(l, s, 'w')
    e = s / 16
    l.rect(7 * e, 10 * e, 8 * e, 13 * e, 'r')
    l.rect(6 * e, 11 * e, 9 * e, 12 * e, 'r')


def grupo(l, s):
    e = s / 16
    for cx, color in ((5, 'b'), (11, 'v')):
        l.circulo(cx * e, 5 * e, 2.5 * e, 'p', 'k')
        l.rect((cx - 3) * e, 9 * e, (cx + 3) * e, 14 * e, color, 'k')


ICONOS = [documento, carpeta, casa, calendario, mano, lupa, impresora, cruz, marca, disco,
          res, lambda l, s: res(l, s, True), jeringa, grafico, notas]
BARRA = [puerta, veterinario, grupo, casa, res, lambda l, s: res(l, s, True)]


def escribir_lista(carpeta_destino, dibujos, tam):
    os.makedirs(carpeta_destino, exist_ok=True)
    for i, dibujo in enumerate(dibujos, 1):
        l = Lienzo(tam)
        dibujo(l, tam)
        with open(os.path.join(carpeta_destino, '%02d.xpm' % i), 'w') as f:
            f.write(l.xpm('imagen_%02d' % i))


# --- animated GIF: a sheet of paper flying from one folder to the other ---

def lzw_gif(indices, bits_color):
    """LZW data of a GIF image, clearing the table before it grows, so every
    code has the same width (valid, if not the smallest)."""
    clear = 1 << bits_color
    fin = clear + 1
    ancho = bits_color + 1
    codigos = []
    limite = (1 << ancho) - clear - 3
    for i, v in enumerate(indices):
        if i % limite == 0:
            codigos.append(clear)
        codigos.append(v)
    codigos.append(fin)
    acum, nbits, salida = 0, 0, bytearray()
    for c in codigos:
        acum |= c << nbits
        nbits += ancho
        while nbits >= 8:
            salida.append(acum & 0xFF)
            acum >>= 8
            nbits -= 8
    if nbits:
        salida.append(acum & 0xFF)
    bloques = bytearray([bits_color])
    for i in range(0, len(salida), 255):
        trozo = salida[i:i + 255]
        bloques += bytes([len(trozo)]) + trozo
    return bytes(bloques + b'\x00')


def animacion(ruta):
    ancho, alto, cuadros = 272, 60, 12
    paleta = [(236, 233, 216), (0, 0, 0), (240, 200, 60), (140, 90, 40), (255, 255, 255), (128, 128, 128)]
    paleta += [(0, 0, 0)] * (8 - len(paleta))

    def cuadro(k):
        p = [[0] * ancho for _ in range(alto)]

        def rect(x0, y0, x1, y1, c, borde=None):
            for y in range(max(y0, 0), min(y1, alto - 1) + 1):
                for x in range(max(x0, 0), min(x1, ancho - 1) + 1):
                    p[y][x] = borde if borde is not None and (x in (x0, x1) or y in (y0, y1)) else c

        for x0 in (10, 210):  # the two folders
            rect(x0, 22, x0 + 20, 28, 2, 3)
            rect(x0, 28, x0 + 50, 56, 2, 3)
        t = k / (cuadros - 1)
        x = round(40 + t * 190)
        y = round(30 - math.sin(t * math.pi) * 26)
        rect(x - 8, y - 10, x + 8, y + 10, 4, 1)
        for ly in range(y - 6, y + 8, 3):
            rect(x - 5, ly, x + 5, ly, 5)
        return [v for fila in p for v in fila]

    datos = bytearray(b'GIF89a')
    datos += struct.pack('<HHBBB', ancho, alto, 0xF2, 0, 0)  # global table of 8 colours
    for c in paleta:
        datos += bytes(c)
    datos += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'  # loop for ever
    for k in range(cuadros):
        datos += b'\x21\xF9\x04\x00' + struct.pack('<H', 10) + b'\x00\x00'  # 0.1 s a frame
        datos += b'\x2C' + struct.pack('<HHHHB', 0, 0, ancho, alto, 0)
        datos += lzw_gif(cuadro(k), 3)
    datos += b'\x3B'
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, 'wb') as f:
        f.write(datos)


if __name__ == '__main__':
    imagenes = os.path.join(RAIZ, 'src', 'shell', 'imagenes')
    escribir_lista(os.path.join(imagenes, 'iconos'), ICONOS, 16)
    escribir_lista(os.path.join(imagenes, 'barra'), BARRA, 24)
    animacion(os.path.join(RAIZ, 'recursos', 'Filemove.gif'))
