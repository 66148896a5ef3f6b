#include "ui/library/portapapeles.h"

#include "ui/library/grid.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>
#include <algorithm>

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

std::optional<Currency> LecturaSimple(const QString& texto, const QLocale& locale)
{
    const QString t = texto.trimmed();
    const QString sep = locale.decimalPoint();
    // Only ASCII digits, one sign in front and the locale's separator once.
    QString normal;
    bool separador = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            normal += c;
        } else if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            normal += c;
        } else if (!separador && t.mid(i, sep.size()) == sep) {
            separador = true;
            normal += QLatin1Char('.');
            i += sep.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    return Currency::Parse(normal.toStdString());
}

std::optional<Currency> LecturaLocal(const QString& texto, const QLocale& locale)
{
    bool ok = false;
    const double v = locale.toDouble(texto.trimmed(), &ok);
    if (ok) return Currency::TryFromDouble(v);
    return LecturaSimple(texto, locale);
}

QString TextoNumero(double valor, const QLocale& locale)
{
    QString s = QString::number(valor, 'g', 15);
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

namespace {
QList<TFilaNombre> LeerNombres(const QString& texto, const QStringList& titulo)
{
    QList<TFilaNombre> filas;
    const QList<QStringList> tabla = LeerTabla(texto);
    for (int l = 0; l < tabla.size(); ++l) {
        const QStringList& c = tabla[l];
        if (c.size() < 2) continue;
        if (l == 0 && c.mid(0, titulo.size()) == titulo) continue;
        filas.push_back({l, c[0], c[1]});
    }
    return filas;
}
}  // namespace

QList<TFilaNombre> LeerNombresInsumos(const QString& texto)
{
    QList<TFilaNombre> filas = LeerNombres(texto, {QStringLiteral("Nombre"), QString()});
    for (TFilaNombre& f : filas) f.unidad.clear();
    return filas;
}

QList<TFilaNombre> LeerNombresNutrientes(const QString& texto)
{
    return LeerNombres(texto, {QStringLiteral("Nombre"), QStringLiteral("Unidad")});
}

QList<TFilaValor> LeerValores(const QString& texto, const QLocale& locale)
{
    QList<TFilaValor> filas;
    const QList<QStringList> tabla = LeerTabla(texto);
    for (int l = 0; l < tabla.size(); ++l) {
        const QStringList& c = tabla[l];
        if (c.size() < 2) continue;
        const std::optional<Currency> v = LecturaLocal(c[1], locale);
        if (v) filas.push_back({l, c[0], *v});
    }
    return filas;
}

namespace {
QList<TFilaLimite> LeerLimites(const QString& texto, const QLocale& locale, const QString& titulo, bool maximoVacioEsCero)
{
    QList<TFilaLimite> filas;
    const QList<QStringList> tabla = LeerTabla(texto);
    if (tabla.isEmpty()) return filas;
    int primera = 0;
    int colMax = 2;
    const QStringList& t = tabla[0];
    if (!t.isEmpty() && t[0] == titulo) {
        primera = 1;
        if (t.size() > 3 && t[3] == QStringLiteral("R. Máxima")) colMax = 3;
    }
    for (int l = primera; l < tabla.size(); ++l) {
        const QStringList& c = tabla[l];
        if (c.size() <= colMax) continue;
        const std::optional<Currency> mn = LecturaSimple(c[1], locale);
        std::optional<Currency> mx = LecturaSimple(c[colMax], locale);
        if (!mx && maximoVacioEsCero && c[colMax].trimmed().isEmpty()) mx = Currency();
        if (!mn || !mx) continue;
        filas.push_back({l, c[0], *mn, *mx});
    }
    return filas;
}
}  // namespace

QList<TFilaLimite> LeerLimitesInsumos(const QString& texto, const QLocale& locale)
{
    return LeerLimites(texto, locale, QStringLiteral("Insumo"), false);
}

QList<TFilaLimite> LeerLimitesNutrientes(const QString& texto, const QLocale& locale)
{
    return LeerLimites(texto, locale, QStringLiteral("Nutriente"), true);
}

// ---- Widget glue ----

namespace {
void LeerTodo(QAbstractItemModel& m)
{
    while (m.canFetchMore({})) m.fetchMore({});
}

QString TextoCelda(const QModelIndex& i)
{
    const QVariant copia = i.data(kRolCopia);
    if (copia.isValid()) return copia.toString();
    const QVariant v = i.data(Qt::DisplayRole);
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return TextoNumero(v.toDouble(), QLocale());
    case QMetaType::Bool: return {};
    default: return v.toString();
    }
}

// Suspends a TGridOV's screen updates for the life of the object.
struct Suspension {
    explicit Suspension(QTableView& g) : grid(qobject_cast<TGridOV*>(&g)) { if (grid) grid->Suspender(); }
    ~Suspension() { if (grid) grid->Reanudar(); }
    TGridOV* grid;
};
}  // namespace

QString TextoGrid(QTableView& g)
{
    QAbstractItemModel* m = g.model();
    if (!m) return {};
    Suspension s(g);
    LeerTodo(*m);
    QList<int> columnas;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!g.isColumnHidden(c)) columnas << c;
    QStringList titulos;
    for (int c : columnas) titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();

    QSet<int> marcadas;
    if (g.selectionModel())
        for (const QModelIndex& i : g.selectionModel()->selectedIndexes()) marcadas.insert(i.row());
    QList<int> orden(marcadas.begin(), marcadas.end());
    std::sort(orden.begin(), orden.end());
    QList<QStringList> filas;
    for (int f : orden) {
        QStringList campos;
        for (int c : columnas) campos << TextoCelda(m->index(f, c));
        filas << campos;
    }
    return TextoTabla(titulos, filas);
}

void CopyGridToClip(QTableView& g)
{
    if (!g.model()) return;
    const QString texto = TextoGrid(g);
    QGuiApplication::clipboard()->setText(texto);
}

void SelectAllGrid(QTableView& g)
{
    QAbstractItemModel* m = g.model();
    if (!m || !g.selectionModel()) return;
    Suspension s(g);
    LeerTodo(*m);
    const QModelIndex actual = g.currentIndex();
    g.selectionModel()->clearSelection();
    if (m->rowCount() > 0 && m->columnCount() > 0)
        g.selectionModel()->select(QItemSelection(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1)),
                                   QItemSelectionModel::Select);
    if (actual.isValid()) g.selectionModel()->setCurrentIndex(actual, QItemSelectionModel::NoUpdate);
}

QString TextoPortapapeles() { return QGuiApplication::clipboard()->text(); }

}  // namespace ovira
