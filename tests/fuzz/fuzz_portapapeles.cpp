// The clipboard's text format and paste readers on arbitrary text, under
// the English, Spanish and French locales (decimal point, decimal comma, and
// a comma with a narrow no-break space for thousands). Beyond not crashing:
// - the lines and fields account for the whole text, and fields quoted back
//   read the same;
// - a copied table (TextoTabla) reads back cell for cell, and copied name
//   and value lists paste back as the same names and values, for cells copy
//   can carry (no tab or line break, no leading double quote);
// - a number that reads is written by copy so that it reads back, exactly
//   while four decimals fit in fifteen digits, within rounding beyond.
// The first byte chooses UTF-8 or raw UTF-16 (lone surrogates included) for
// the rest; the first eight bytes also make a double for the number checks.
#include "ui/library/portapapeles.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace ovira;

namespace {

[[noreturn]] void Falla(const char* que, const QString& detalle = {})
{
    std::fprintf(stderr, "fuzz_portapapeles: %s [%s]\n", que, qPrintable(detalle.left(200)));
    std::abort();
}

const QList<QLocale>& Locales()
{
    static const QList<QLocale> l{QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Spanish, QLocale::Spain),
                                  QLocale(QLocale::French, QLocale::France)};
    return l;
}

// A field as a spreadsheet would quote it: read back by CamposLinea as is.
QString Citar(const QStringList& campos)
{
    QStringList c;
    for (QString f : campos) c << QLatin1Char('"') + f.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return c.join(QLatin1Char('\t'));
}

// A cell that copy can write and paste read back: no tab or line break
// (copy does not escape them) and no leading double quote (paste would read
// a quoted field).
QString Celda(QString c)
{
    c.remove(QLatin1Char('\t')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    while (c.startsWith(QLatin1Char('"'))) c.remove(0, 1);
    return c;
}

void Lineas(const QString& texto)
{
    const QStringList lineas = LineasTexto(texto);
    QString unidas;
    for (const QString& l : lineas) {
        if (l.contains(QLatin1Char('\r')) || l.contains(QLatin1Char('\n'))) Falla("salto dentro de una línea", l);
        unidas += l + QLatin1Char('\n');
    }
    QString normal = texto;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!normal.isEmpty() && !normal.endsWith(QLatin1Char('\n'))) normal += QLatin1Char('\n');
    if (unidas != normal) Falla("las líneas no rehacen el texto", texto);

    const QList<QStringList> tabla = LeerTabla(texto);
    if (tabla.size() != lineas.size()) Falla("LeerTabla cuenta otras líneas", texto);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QStringList& campos = tabla[i];
        if (campos != CamposLinea(lineas[i])) Falla("LeerTabla difiere de CamposLinea", lineas[i]);
        if (lineas[i].isEmpty() != campos.isEmpty()) Falla("línea vacía con campos o al revés", lineas[i]);
        if (campos.size() > lineas[i].count(QLatin1Char('\t')) + 1) Falla("más campos que tabuladores", lineas[i]);
        if (!lineas[i].isEmpty() && !lineas[i].contains(QLatin1Char('"')) && campos != lineas[i].split(QLatin1Char('\t')))
            Falla("campos sin comillas distintos de la línea partida", lineas[i]);
        if (!campos.isEmpty() && CamposLinea(Citar(campos)) != campos) Falla("los campos citados no se leen igual", lineas[i]);
    }
}

// Copy's table and the three name and value lists, built from the input's
// own fields, read back.
void IdaYVuelta(const QString& texto)
{
    QList<QStringList> filas;
    QStringList titulos;
    for (const QStringList& f : LeerTabla(texto)) {
        QStringList celdas;
        for (const QString& c : f) celdas << Celda(c);
        if (titulos.isEmpty() && filas.isEmpty()) titulos = celdas;
        else filas << celdas;
    }
    const QList<QStringList> leida = LeerTabla(TextoTabla(titulos, filas));
    if (leida.size() != filas.size() + 1) Falla("TextoTabla: otro número de líneas", texto);
    for (qsizetype i = 0; i < leida.size(); ++i) {
        QStringList esperada = i == 0 ? titulos : filas[i - 1];
        if (!esperada.isEmpty()) esperada << QString();  // every field ends with a tab
        if (leida[i] != esperada) Falla("TextoTabla no se lee igual", texto);
    }

    // Names and units from field 0 and 1 of each row (empty when missing).
    QList<QStringList> insumos, nutrientes;
    for (const QStringList& f : filas) {
        insumos << QStringList{f.value(0)};
        nutrientes << QStringList{f.value(0), f.value(1)};
    }
    const QList<TFilaNombre> ins = LeerNombresInsumos(TextoTabla({QStringLiteral("Nombre")}, insumos));
    const QList<TFilaNombre> nut = LeerNombresNutrientes(TextoTabla({QStringLiteral("Nombre"), QStringLiteral("Unidad")}, nutrientes));
    if (ins.size() != filas.size() || nut.size() != filas.size()) Falla("nombres copiados que no se pegan", texto);
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const TFilaNombre ei{int(i + 1), insumos[i][0], QString()};
        const TFilaNombre en{int(i + 1), nutrientes[i][0], nutrientes[i][1]};
        if (ins[i] != ei || nut[i] != en) Falla("nombre pegado distinto del copiado", texto);
    }

    // Values: every field that reads under the locale, copied with its name.
    for (const QLocale& loc : Locales()) {
        QList<QStringList> valores;
        QList<TFilaValor> esperados;
        for (const QStringList& f : filas)
            for (const QString& c : f)
                if (const std::optional<Currency> v = LeerNumero(c, loc).valor; v && std::abs(v->ToDouble()) < 1e11) {
                    valores << QStringList{f.value(0), TextoNumero(v->ToDouble(), loc)};
                    esperados.push_back({int(valores.size()), f.value(0), *v});
                }
        const QList<TFilaValor> leidos = LeerValores(TextoTabla({QStringLiteral("Nutrientes"), QStringLiteral("Valor")}, valores), loc);
        if (leidos != esperados) Falla("valores copiados que no se pegan igual", texto);
    }
}

// Every reader's lines exist, rise, and name their line's field 0.
void Lectores(const QString& texto)
{
    const QList<QStringList> tabla = LeerTabla(texto);
    auto revisar = [&](const auto& filas, const char* quien) {
        int anterior = -1;
        for (const auto& f : filas) {
            if (f.linea <= anterior || f.linea >= tabla.size()) Falla(quien, texto);
            anterior = f.linea;
            const QStringList& c = tabla[f.linea];
            if (c.size() < 2 || c[0] != f.nombre) Falla(quien, texto);
        }
    };
    const QList<TFilaNombre> ins = LeerNombresInsumos(texto);
    const QList<TFilaNombre> nut = LeerNombresNutrientes(texto);
    revisar(ins, "LeerNombresInsumos");
    revisar(nut, "LeerNombresNutrientes");
    for (const TFilaNombre& f : ins)
        if (!f.unidad.isEmpty()) Falla("un insumo con unidad", texto);
    for (const TFilaNombre& f : nut)
        if (f.unidad != tabla[f.linea][1]) Falla("unidad distinta del campo 1", texto);
    // Only line 0 may be left out as a title.
    qsizetype conDos = 0;
    for (qsizetype l = 1; l < tabla.size(); ++l) conDos += tabla[l].size() >= 2;
    if (ins.size() < conDos || nut.size() < conDos) Falla("un lector dejó fuera una línea que no es título", texto);
    for (const QLocale& loc : Locales()) {
        const QList<TFilaValor> v = LeerValores(texto, loc);
        revisar(v, "LeerValores");
        for (const TFilaValor& f : v)
            if (LeerNumero(tabla[f.linea][1], loc).valor != f.valor) Falla("valor distinto de la lectura del campo 1", texto);
        // Limits: the minimum is field 1 as read; only the nutrients' empty
        // maximum reads as 0.
        const QList<TFilaLimite> li = LeerLimitesInsumos(texto, loc);
        const QList<TFilaLimite> ln = LeerLimitesNutrientes(texto, loc);
        for (const auto* lista : {&li, &ln}) {
            revisar(*lista, "LeerLimites");
            for (const TFilaLimite& f : *lista)
                if (LeerNumero(tabla[f.linea][1], loc).valor != f.minimo) Falla("mínimo distinto del campo 1", texto);
        }
    }
}

// A number as read, written by copy and as a price, and read again; a
// refusal always says why, an empty text never.
void Numero(const QString& campo)
{
    for (const QLocale& loc : Locales()) {
        const TLecturaNumero n = LeerNumero(campo, loc);
        if (n.valor && !n.motivo.isEmpty()) Falla("un número con motivo de rechazo", campo);
        if (!n.valor && n.motivo.isEmpty() != campo.trimmed().isEmpty()) Falla("un rechazo sin motivo, o un vacío con él", campo);
        if (!n.valor) continue;
        const std::optional<Currency> v = n.valor;
        // Digits, a sign and the two marks only.
        for (const QChar c : campo.trimmed())
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('-') && c != QLatin1Char('+') &&
                c != QLatin1Char('.') && c != QLatin1Char(',') && QString(c) != loc.groupSeparator() && QString(c) != loc.negativeSign())
                Falla("la lectura aceptó otro carácter", campo);
        for (const bool miles : {false, true})
            if (LeerNumero(TextoPrecio(*v, loc, miles), loc).valor != v) Falla("el precio mostrado no se relee", campo);
        const QString escrito = TextoNumero(v->ToDouble(), loc);
        if (escrito.contains(loc.groupSeparator()) && !loc.groupSeparator().isEmpty()) Falla("copia agrupó miles", escrito);
        const std::optional<Currency> otra = LeerNumero(escrito, loc).valor;
        if (std::abs(v->ToDouble()) < 1e11) {
            if (otra != v) Falla("el número copiado no se relee exacto", campo + QStringLiteral(" -> ") + escrito);
        } else if (otra && std::abs(otra->ToDouble() - v->ToDouble()) > 1e-14 * std::abs(v->ToDouble()) + 1e-4) {
            Falla("el número copiado se relee con otro valor", campo + QStringLiteral(" -> ") + escrito);
        }
    }
}

// A double written by copy and read under each locale: the value rounded to
// four decimals, give or take the one ten-thousandth of rounding twice.
void Doble(double d)
{
    if (!std::isfinite(d) || std::abs(d) >= 1e11) return;
    const std::optional<Currency> directo = Currency::TryFromDouble(d);
    for (const QLocale& loc : Locales()) {
        const QString escrito = TextoNumero(d, loc);
        const std::optional<Currency> leido = LeerNumero(escrito, loc).valor;
        if (!leido || !directo || std::llabs(leido->Raw() - directo->Raw()) > 1)
            Falla("un doble copiado no se relee", escrito);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    Locales();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    if (largo == 0) return 0;
    const char* resto = reinterpret_cast<const char*>(datos + 1);
    const qsizetype n = qsizetype(largo - 1);
    QString texto;
    if (datos[0] & 1) {
        texto.resize(n / 2);
        std::memcpy(texto.data(), resto, size_t(n / 2) * 2);
    } else {
        texto = QString::fromUtf8(resto, n);
    }
    Lineas(texto);
    Lectores(texto);
    IdaYVuelta(texto);
    Numero(texto);
    for (const QStringList& f : LeerTabla(texto))
        for (const QString& c : f) Numero(c);
    if (largo >= 8) {
        double d;
        std::memcpy(&d, datos, sizeof d);
        Doble(d);
    }
    return 0;
}
