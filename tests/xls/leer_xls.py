#!/usr/bin/env python3
"""Reads a workbook back with xlrd and prints what the tests check, one fact
per line, fields separated by tabs:

  hoja     <n> <name> [<shown first 0/1>]
  celda    <sheet n> <A1> <texto|numero|vacia> <value> <format> <font> <height twips>
           <bold 0/1> <font colour #RRGGBB|auto> <fill #RRGGBB|-> <horizontal> <vertical> <wrap 0/1>
           <shrink to fit 0/1>
  combinada <sheet n> <A1:B2>
  ancho    <sheet n> <column letter> <width in 1/256 characters>
  alto     <sheet n> <row> <height twips> <set by hand 0/1>

With --gnumeric <file.gnumeric> (a workbook that ssconvert saved in its own
format), how each sheet prints, as gnumeric understood the file:

  pagina   <sheet n> <name> <orientation> <scale type> <fit cols> <fit rows>
           <zoom %> <margins top bottom left right header footer, points>
           <hcenter 0/1> <repeated rows ("Hoja!$A$11:$IV$12") or -> <paper>

With --valores only "hoja" lines and "valor <sheet n> <A1> <type> <value>"
lines (no formatting, for large files). With --cfb, the streams of a compound
file: "stream <name> <size> <checksum>".
"""
import sys

import gzip
import xml.etree.ElementTree as ET

import xlrd
from xlrd import compdoc


def escapar(texto):
    return texto.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def columna(c):
    letras = ''
    c += 1
    while c:
        c, r = divmod(c - 1, 26)
        letras = chr(65 + r) + letras
    return letras


def celda(r, c):
    return '%s%d' % (columna(c), r + 1)


def valor(cell):
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return 'texto', escapar(cell.value)
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return 'numero', repr(float(cell.value))
    if cell.ctype in (xlrd.XL_CELL_BLANK, xlrd.XL_CELL_EMPTY):
        return 'vacia', ''
    return 'otro', escapar(str(cell.value))


def rgb(book, indice):
    color = book.colour_map.get(indice)
    if color is None:
        return 'auto'
    return '#%02X%02X%02X' % color


def volcar(ruta, salida):
    book = xlrd.open_workbook(ruta, formatting_info=True)
    for n, sh in enumerate(book.sheets(), 1):
        salida.append('hoja\t%d\t%s\t%d' % (n, escapar(sh.name), int(bool(sh.sheet_selected and sh.sheet_visible))))
    for n, sh in enumerate(book.sheets(), 1):
        for r in range(sh.nrows):
            for c in range(sh.ncols):
                cell = sh.cell(r, c)
                xf = book.xf_list[cell.xf_index]
                if cell.ctype == xlrd.XL_CELL_EMPTY and cell.xf_index == 15:
                    continue
                tipo, texto = valor(cell)
                fuente = book.font_list[xf.font_index]
                formato = book.format_map[xf.format_key].format_str
                fondo = xf.background
                relleno = rgb(book, fondo.pattern_colour_index) if fondo.fill_pattern == 1 else '-'
                al = xf.alignment
                salida.append('\t'.join(str(x) for x in (
                    'celda', n, celda(r, c), tipo, texto, escapar(formato), escapar(fuente.name),
                    fuente.height, int(bool(fuente.bold)), rgb(book, fuente.colour_index), relleno,
                    al.hor_align, al.vert_align, int(bool(al.text_wrapped)), int(bool(al.shrink_to_fit)))))
        for (rlo, rhi, clo, chi) in sh.merged_cells:
            salida.append('combinada\t%d\t%s:%s' % (n, celda(rlo, clo), celda(rhi - 1, chi - 1)))
        for c, info in sorted(sh.colinfo_map.items()):
            salida.append('ancho\t%d\t%s\t%d' % (n, columna(c), info.width))
        for r, info in sorted(sh.rowinfo_map.items()):
            salida.append('alto\t%d\t%d\t%d\t%d' % (n, r + 1, info.height, info.height_mismatch))


def valores(ruta, salida):
    book = xlrd.open_workbook(ruta, on_demand=True)
    for n in range(book.nsheets):
        sh = book.sheet_by_index(n)
        salida.append('hoja\t%d\t%s' % (n + 1, escapar(sh.name)))
        for r in range(sh.nrows):
            for c in range(sh.ncols):
                cell = sh.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                tipo, texto = valor(cell)
                salida.append('valor\t%d\t%s\t%s\t%s' % (n + 1, celda(r, c), tipo, texto))
        book.unload_sheet(n)


def streams(ruta, salida):
    with open(ruta, 'rb') as f:
        datos = f.read()
    doc = compdoc.CompDoc(datos, logfile=sys.stderr)
    for d in doc.dirlist[1:]:
        if d.etype != 2:
            continue
        contenido = doc.get_named_stream(d.name)
        suma = 0
        for i, b in enumerate(contenido):
            suma = (suma + (i + 1) * b) % 4294967296
        salida.append('stream\t%s\t%d\t%d' % (escapar(d.name), len(contenido), suma))


def pagina(ruta, salida):
    ns = {'gnm': 'http://www.gnumeric.org/v10.dtd'}
    with gzip.open(ruta) as f:
        raiz = ET.parse(f).getroot()
    for n, hoja in enumerate(raiz.findall('gnm:Sheets/gnm:Sheet', ns), 1):
        info = hoja.find('gnm:PrintInformation', ns)

        def hallar(camino):
            return info.find(camino, ns) if info is not None else None

        def atributo(camino, nombre, defecto=''):
            e = hallar(camino)
            return e.get(nombre, defecto) if e is not None else defecto

        def texto(camino, defecto=''):
            e = hallar(camino)
            return e.text if e is not None and e.text else defecto

        # Rows repeated on each page: gnumeric keeps those of an .xls file as
        # the sheet's Print_Titles name.
        titulos = atributo('gnm:repeat_top', 'value', '-')
        for nombre in hoja.findall('gnm:Names/gnm:Name', ns):
            if nombre.findtext('gnm:name', namespaces=ns) == 'Print_Titles':
                titulos = nombre.findtext('gnm:value', namespaces=ns)
        margenes = [atributo('gnm:Margins/gnm:' + m, 'Points', '-')
                    for m in ('top', 'bottom', 'left', 'right', 'header', 'footer')]
        salida.append('\t'.join(['pagina', str(n), escapar(hoja.find('gnm:Name', ns).text),
                                  texto('gnm:orientation', 'portrait'),
                                  atributo('gnm:Scale', 'type'), atributo('gnm:Scale', 'cols', '-'),
                                  atributo('gnm:Scale', 'rows', '-'), atributo('gnm:Scale', 'percentage', '-')]
                                 + margenes
                                 + [atributo('gnm:hcenter', 'value', '0'), escapar(titulos),
                                    texto('gnm:paper', '-')]))


def main():
    args = sys.argv[1:]
    salida = []
    if args[0] == '--valores':
        valores(args[1], salida)
    elif args[0] == '--gnumeric':
        pagina(args[1], salida)
    elif args[0] == '--cfb':
        streams(args[1], salida)
    else:
        volcar(args[0], salida)
    sys.stdout.buffer.write(('\n'.join(salida) + '\n').encode('utf-8'))


if __name__ == '__main__':
    main()
