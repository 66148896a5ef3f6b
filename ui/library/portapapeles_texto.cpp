#include "ui/library/portapapeles.h"

#include <QCoreApplication>
#include <algorithm>

// The pure text half of the clipboard exchange: Qt Core only, so that the
// fuzz tree builds it without widgets.

namespace ovira {

// ---- Text format ----

QStringList LineasTexto(const QString& texto)
{
    QStringList lineas;
    QString actual;
    bool pendiente = false;  // text (or a break) since the last line ended
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lineas << actual;
            actual.clear();
            pendiente = false;
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto[i + 1] == QLatin1Char('\n')) ++i;
        } else {
            actual += c;
            pendiente = true;
        }
    }
    if (pendiente) lineas << actual;
    return lineas;
}

QStringList CamposLinea(const QString& linea)
{
    QStringList campos;
    if (linea.isEmpty()) return campos;
    qsizetype i = 0;
    const qsizetype n = linea.size();
    while (true) {
        QString campo;
        if (i < n && linea[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (linea[i] == QLatin1Char('"')) {
                    if (i + 1 < n && linea[i + 1] == QLatin1Char('"')) {
                        campo += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                campo += linea[i++];
            }
        }
        // Unquoted text, or what follows a closing quote, up to the tab.
        while (i < n && linea[i] != QLatin1Char('\t')) campo += linea[i++];
        campos << campo;
        if (i >= n) break;
        ++i;  // the tab: another field follows, maybe empty
    }
    return campos;
}

QList<QStringList> LeerTabla(const QString& texto)
{
    QList<QStringList> tabla;
    for (const QString& l : LineasTexto(texto)) tabla << CamposLinea(l);
    return tabla;
}

QString TextoNumero(double valor, const QLocale& locale)
{
    // Never an exponent, which the number reader refuses: fixed notation with
    // up to ten decimals, the trailing zeros left out.
    QString s = QString::number(valor, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    if (locale.decimalPoint() != QLatin1String(".")) s.replace(QLatin1Char('.'), locale.decimalPoint());
    return s;
}

QString TextoTabla(const QStringList& titulos, const QList<QStringList>& filas)
{
    static const QString fin = QStringLiteral("\r\n");
    QString s;
    for (const QString& t : titulos) s += t + QLatin1Char('\t');
    s += fin;
    for (const QStringList& f : filas) {
        for (const QString& c : f) s += c + QLatin1Char('\t');
        s += fin;
    }
    return s;
}

// ---- Readers ----

QString TituloPortapapeles(const char* texto) { return QCoreApplication::translate("Portapapeles", texto); }

bool EsTitulo(const QString& campo, const char* texto) { return campo == QString::fromUtf8(texto) || campo == TituloPortapapeles(texto); }

namespace {
// segundo: the second field's title; null for an empty one.
QList<TFilaNombre> LeerNombres(const QString& texto, const char* segundo)
{
    QList<TFilaNombre> filas;
    const QList<QStringList> tabla = LeerTabla(texto);
    for (int l = 0; l < tabla.size(); ++l) {
        const QStringList& c = tabla[l];
        if (c.size() < 2) continue;
        if (l == 0 && EsTitulo(c[0], kTituloNombre) && (segundo ? EsTitulo(c[1], segundo) : c[1].isEmpty())) continue;
        filas.push_back({l, c[0], c[1]});
    }
    return filas;
}
}  // namespace

QList<TFilaNombre> LeerNombresInsumos(const QString& texto)
{
    QList<TFilaNombre> filas = LeerNombres(texto, nullptr);
    for (TFilaNombre& f : filas) f.unidad.clear();
    return filas;
}

QList<TFilaNombre> LeerNombresNutrientes(const QString& texto) { return LeerNombres(texto, kTituloUnidad); }

std::optional<Currency> NumeroPegado(const QStringList& campos, int linea, int columna, const QLocale& locale,
                                     QList<TRechazo>* rechazos)
{
    const QString& campo = campos.at(columna);
    const TLecturaNumero n = LeerNumero(campo, locale);
    if (!n.valor && rechazos && std::any_of(campo.begin(), campo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        rechazos->push_back({linea, campos.value(0), n.motivo});
    return n.valor;
}

QList<TFilaValor> LeerValores(const QString& texto, const QLocale& locale, QList<TRechazo>* rechazos)
{
    QList<TFilaValor> filas;
    const QList<QStringList> tabla = LeerTabla(texto);
    for (int l = 0; l < tabla.size(); ++l) {
        const QStringList& c = tabla[l];
        if (c.size() < 2) continue;
        const std::optional<Currency> v = NumeroPegado(c, l, 1, locale, rechazos);
        if (v) filas.push_back({l, c[0], *v});
    }
    return filas;
}

// ---- Limit grids of the formula editor ----

namespace {
// segundo: the title of the column a copy as shown puts beside the name.
QList<TFilaLimite> LeerLimites(const QString& texto, const QLocale& locale, const char* titulo, const char* segundo,
                               bool maximoVacioEsCero, QList<TRechazo>* rechazos)
{
    QList<TFilaLimite> filas;
    const QList<QStringList> tabla = LeerTabla(texto);
    if (tabla.isEmpty()) return filas;
    int primera = 0;
    int colMin = 1;
    int colMax = 2;
    const QStringList& t = tabla[0];
    if (!t.isEmpty() && EsTitulo(t[0], titulo)) {
        primera = 1;
        // The price (ingredients) or the unit (nutrients) copied beside the name.
        if (t.size() > 1 && EsTitulo(t[1], segundo)) colMin = 2;
        colMax = colMin + 1;
        if (t.size() > colMin + 2 && EsTitulo(t[colMin + 2], kTituloMaximaResultado)) colMax = colMin + 2;
    }
    for (int l = primera; l < tabla.size(); ++l) {
        const QStringList& c = tabla[l];
        if (c.size() <= colMax) continue;
        const std::optional<Currency> mn = NumeroPegado(c, l, colMin, locale, rechazos);
        if (!mn) continue;
        std::optional<Currency> mx = NumeroPegado(c, l, colMax, locale, rechazos);
        if (!mx && maximoVacioEsCero && c[colMax].trimmed().isEmpty()) mx = Currency();
        if (!mx) continue;
        filas.push_back({l, c[0], *mn, *mx});
    }
    return filas;
}
}  // namespace

QList<TFilaLimite> LeerLimitesInsumos(const QString& texto, const QLocale& locale, QList<TRechazo>* rechazos)
{
    return LeerLimites(texto, locale, kTituloInsumo, kTituloPrecio, false, rechazos);
}

QList<TFilaLimite> LeerLimitesNutrientes(const QString& texto, const QLocale& locale, QList<TRechazo>* rechazos)
{
    return LeerLimites(texto, locale, kTituloNutriente, kTituloUnidad, true, rechazos);
}

}  // namespace ovira
