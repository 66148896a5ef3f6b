#include "store/importar_biblioteca.h"

#include "core/csv.h"
#include "store/calculados.h"
#include "store/transaccion.h"
#include "store/valores_sql.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <cmath>
#include <set>

namespace ovira {

EImportacion::EImportacion(int linea, int columna, const QString& texto)
    : std::runtime_error(
          (columna > 0 ? QCoreApplication::translate("BaseDatos", "Línea %1, columna %2: %3").arg(linea).arg(columna).arg(texto)
                       : QCoreApplication::translate("BaseDatos", "Línea %1: %2").arg(linea).arg(texto))
              .toStdString()),
      linea_(linea),
      columna_(columna)
{
}

namespace {

constexpr int kLargoNombre = 35;  // Ins.Nombre and Nut.Nombre
constexpr int kLargoUnidad = 12;  // Nut.Unidad

QString Texto(const std::string& s) { return QString::fromUtf8(s).trimmed(); }

void ComprobarLargo(const QString& s, int max, int linea, int col, const QString& que)
{
    if (s.size() > max)
        throw EImportacion(linea, col,
                           QCoreApplication::translate("BaseDatos", "%1 «%2» tiene más de %3 caracteres.").arg(que, s).arg(max));
}

// "Proteína cruda [%]" -> ("Proteína cruda", "%"); no brackets, no unit.
std::pair<QString, QString> NombreYUnidad(const QString& encabezado)
{
    static const QRegularExpression re(QStringLiteral(R"(^(.*?)\s*\[([^\]]*)\]$)"));
    const auto m = re.match(encabezado);
    if (!m.hasMatch()) return {encabezado, QString()};
    return {m.captured(1).trimmed(), m.captured(2).trimmed()};
}

// The item a heading names: the exact name first, else the one name that
// differs from it only in case or accents (the lowest id when several do).
int BuscarItem(TdmOVD& dm, const QString& nombre)
{
    if (const int id = dm.GetIdNutriente(nombre)) return id;
    const QString clave = NombrePlegado(nombre);
    QSqlQuery q = dm.Sql("SELECT Id, Nombre FROM Nut ORDER BY Id");
    while (q.next())
        if (NombrePlegado(q.value(1).toString()) == clave) return q.value(0).toInt();
    return 0;
}

int ItemDeColumna(TdmOVD& dm, const QString& nombre, const QString& unidad, TResumenImportacion& r)
{
    // The file's own dry-matter item, whatever its name there.
    int id = (NombrePlegado(nombre) == NombrePlegado(QStringLiteral("Materia Seca")) && dm.MS > 0) ? dm.MS : BuscarItem(dm, nombre);
    if (id) {
        // A new file's price item has no unit; the file's heading gives it one
        // (a unit the user already set is kept).
        if (!unidad.isEmpty()) dm.Sql("UPDATE Nut SET Unidad = ? WHERE Id = ? AND coalesce(Unidad, '') = ''", {unidad, id});
        return id;
    }
    int tipo = 0;
    if (nombre.compare(QLatin1String("Precio"), Qt::CaseInsensitive) == 0) tipo = 1;
    else if (nombre.compare(QLatin1String("Materia Seca"), Qt::CaseInsensitive) == 0) tipo = 2;
    ++r.itemsNuevos;
    id = dm.NuevoNutriente(nombre, unidad, tipo);
    if (tipo == 2) dm.SetMS();
    return id;
}

// A value no window could store: beyond ±1e9, where products of amounts,
// prices and contents would overflow the fixed-point arithmetic.
constexpr double kMagnitudMaxima = 1e9;

std::optional<Currency> LeerNumero(QString s, char separador)
{
    // With ';' between fields a decimal comma is the common form.
    if (separador == ';') s.replace(',', '.');
    return Currency::Parse(s.toStdString());
}

// The item of each value column of the heading, created when the library
// has none of that name.
std::vector<int> ItemsDelEncabezado(TdmOVD& dm, const TFilaCsv& cab, TResumenImportacion& r)
{
    std::vector<int> items;
    std::set<int> vistos;
    const TCalculos calculos = dm.LeerCalculos();
    for (size_t c = 2; c < cab.campos.size(); ++c) {
        const int col = static_cast<int>(c) + 1;
        const auto [nombre, unidad] = NombreYUnidad(Texto(cab.campos[c]));
        if (nombre.isEmpty())
            throw EImportacion(cab.linea, col, QCoreApplication::translate("BaseDatos", "la columna no tiene nombre."));
        ComprobarLargo(nombre, kLargoNombre, cab.linea, col, QCoreApplication::translate("BaseDatos", "El nombre"));
        ComprobarLargo(unidad, kLargoUnidad, cab.linea, col, QCoreApplication::translate("BaseDatos", "La unidad"));
        const int id = ItemDeColumna(dm, nombre, unidad, r);
        // Computed columns are left to their expressions, evaluated below.
        if (calculos.De(id))
            throw EImportacion(cab.linea, col,
                               QCoreApplication::translate("BaseDatos", "«%1» se calcula con su expresión: quite esa columna.")
                                   .arg(nombre));
        if (!vistos.insert(id).second)
            throw EImportacion(cab.linea, col, QCoreApplication::translate("BaseDatos", "«%1» está repetido.").arg(nombre));
        items.push_back(id);
    }
    return items;
}

}  // namespace

TResumenImportacion ImportarBiblioteca(TdmOVD& dm, std::string_view texto)
{
    TTablaCsv tabla;
    try {
        tabla = LeerCsv(texto);
    } catch (const ECsv& e) {
        throw EImportacion(e.Linea(), 0, QString::fromUtf8(e.what()) + '.');
    }
    if (tabla.filas.empty()) throw EImportacion(1, 0, QCoreApplication::translate("BaseDatos", "El archivo está vacío."));
    const TFilaCsv& cab = tabla.filas.front();
    if (cab.campos.size() < 2 || Texto(cab.campos[0]).compare(QLatin1String("Nombre"), Qt::CaseInsensitive) != 0 ||
        Texto(cab.campos[1]).compare(QLatin1String("Tipo"), Qt::CaseInsensitive) != 0)
        throw EImportacion(cab.linea, 0,
                           QCoreApplication::translate("BaseDatos", "El encabezado debe empezar con «Nombre» y «Tipo»."));

    TResumenImportacion r;
    auto deshacer = qScopeGuard([&dm] { dm.SetMS(); });  // a dry-matter item created by the import is gone again
    EnTransaccion(dm.Base(), [&] {
        const std::vector<int> items = ItemsDelEncabezado(dm, cab, r);

        for (size_t f = 1; f < tabla.filas.size(); ++f) {
            const TFilaCsv& fila = tabla.filas[f];
            if (fila.campos.size() == 1 && cab.campos.size() > 2) {
                // A row written with the other separator reads as one field.
                for (const char otro : {',', ';', '\t'})
                    if (otro != tabla.separador && fila.campos[0].find(otro) != std::string::npos)
                        throw EImportacion(
                            fila.linea, 1,
                            QCoreApplication::translate("BaseDatos", "la fila está separada con «%1» y el encabezado con «%2».")
                                .arg(otro == '\t' ? QCoreApplication::translate("BaseDatos", "tabulador")
                                                  : QString(QLatin1Char(otro)),
                                     QString(QLatin1Char(tabla.separador))));
            }
            const QString nombre = Texto(fila.campos[0]);
            if (nombre.isEmpty())
                throw EImportacion(fila.linea, 1, QCoreApplication::translate("BaseDatos", "falta el nombre del insumo."));
            ComprobarLargo(nombre, kLargoNombre, fila.linea, 1, QCoreApplication::translate("BaseDatos", "El nombre"));
            if (fila.campos.size() > cab.campos.size()) {
                for (size_t c = cab.campos.size(); c < fila.campos.size(); ++c)
                    if (!Texto(fila.campos[c]).isEmpty())
                        throw EImportacion(fila.linea, static_cast<int>(c) + 1,
                                           QCoreApplication::translate("BaseDatos", "hay más columnas que en el encabezado."));
            }
            const QString tipoTexto = fila.campos.size() > 1 ? Texto(fila.campos[1]) : QString();
            int tipo = -1;  // empty: a new ingredient is a concentrate, an existing one keeps its kind
            if (tipoTexto.compare(QLatin1String("Forraje"), Qt::CaseInsensitive) == 0) tipo = 1;
            else if (tipoTexto.compare(QLatin1String("Concentrado"), Qt::CaseInsensitive) == 0) tipo = 0;
            else if (!tipoTexto.isEmpty())
                throw EImportacion(
                    fila.linea, 2,
                    QCoreApplication::translate("BaseDatos", "tipo desconocido «%1» (se espera «Forraje» o «Concentrado»).")
                        .arg(tipoTexto));

            int ins = dm.GetIdInsumo(nombre);
            if (!ins) {
                ins = dm.NuevoInsumo(nombre);
                ++r.insumosNuevos;
            }
            if (tipo >= 0) dm.CambiarInsTipo(ins, tipo);
            ++r.insumos;

            for (size_t c = 2; c < fila.campos.size() && c < cab.campos.size(); ++c) {
                const QString celda = Texto(fila.campos[c]);
                if (celda.isEmpty()) continue;
                const auto valor = LeerNumero(celda, tabla.separador);
                const int col = static_cast<int>(c) + 1;
                if (!valor) {
                    // Parse fails also for numbers too large for fixed point.
                    bool esNumero = false;
                    QString(celda).replace(',', '.').toDouble(&esNumero);
                    if (esNumero)
                        throw EImportacion(
                            fila.linea, col,
                            QCoreApplication::translate("BaseDatos", "«%1» está fuera de rango (máximo 1e9 en valor absoluto).")
                                .arg(celda));
                    throw EImportacion(fila.linea, col,
                                       QCoreApplication::translate("BaseDatos", "«%1» no es un número.").arg(celda));
                }
                if (std::abs(valor->ToDouble()) > kMagnitudMaxima)
                    throw EImportacion(
                        fila.linea, col,
                        QCoreApplication::translate("BaseDatos", "«%1» está fuera de rango (máximo 1e9 en valor absoluto).")
                            .arg(celda));
                if (items[c - 2] == dm.MS && dm.MS > 0 && (*valor < Currency() || *valor > Currency::FromInt(100)))
                    throw EImportacion(
                        fila.linea, col,
                        QCoreApplication::translate("BaseDatos", "la materia seca «%1» debe estar entre 0 y 100.").arg(celda));
                dm.SqlGuardada("INSERT INTO Vals (IdI, IdN, Valor) VALUES (?, ?, ?) ON CONFLICT (IdI, IdN) DO UPDATE SET Valor = excluded.Valor",
                               {ins, items[c - 2], Moneda(*valor)});
                ++r.valores;
            }
        }
        dm.RecalcularNutrientes();
    });
    deshacer.dismiss();
    return r;
}

}  // namespace ovira
