#include "store/funciones_sql.h"

#include "core/currency.h"
#include "core/numeric.h"
#include "store/error_bd.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace ovira {

namespace {

bool AlgunNulo(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

double Valor(sqlite3_value* v) { return sqlite3_value_double(v) / Currency::kEscala; }

void Resultado(sqlite3_context* ctx, double valor)
{
    if (auto raw = RedondearDiezmilesimos(valor))
        sqlite3_result_int64(ctx, *raw);
    else
        sqlite3_result_error(ctx, "El resultado no cabe en un número de punto fijo", -1);
}

void Cur(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgunNulo(argc, argv)) return sqlite3_result_null(ctx);
    Resultado(ctx, sqlite3_value_double(argv[0]));
}

void CurReal(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgunNulo(argc, argv)) return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, Valor(argv[0]));
}

void CurMul(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgunNulo(argc, argv)) return sqlite3_result_null(ctx);
    Resultado(ctx, Valor(argv[0]) * Valor(argv[1]));
}

void CurDiv(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgunNulo(argc, argv)) return sqlite3_result_null(ctx);
    Resultado(ctx, DivSegura(Valor(argv[0]), Valor(argv[1])));
}

}  // namespace

sqlite3* ManejadorSqlite(QSqlDatabase db)
{
    if (!db.isValid() || !db.driver()) return nullptr;
    const QVariant h = db.driver()->handle();
    return (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
}

void RegistrarFuncionesMoneda(QSqlDatabase db)
{
    sqlite3* handle = ManejadorSqlite(db);
    if (!handle) throw EErrorBD(QStringLiteral("La conexión no es SQLite"));
    struct F { const char* nombre; int n; void (*fn)(sqlite3_context*, int, sqlite3_value**); };
    const F funciones[] = {{"cur", 1, Cur}, {"cur_real", 1, CurReal}, {"cur_mul", 2, CurMul}, {"cur_div", 2, CurDiv}};
    for (const F& f : funciones) {
        if (sqlite3_create_function_v2(handle, f.nombre, f.n, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            throw EErrorBD(QStringLiteral("No se pudo registrar la función %1").arg(QString::fromLatin1(f.nombre)));
    }
}

}  // namespace ovira
