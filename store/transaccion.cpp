#include "store/transaccion.h"

#include "store/error_bd.h"
#include "store/funciones_sql.h"

#include <QSqlQuery>
#include <atomic>
#include <sqlite3.h>

namespace ovira {

namespace {
std::atomic<unsigned> g_contador{0};
}

TTransaccion::TTransaccion(QSqlDatabase db) : db_(std::move(db))
{
    nombre_ = QStringLiteral("ov_%1").arg(++g_contador);
    // The outermost savepoint is the transaction itself.
    sqlite3* h = ManejadorSqlite(db_);
    exterior_ = h && sqlite3_get_autocommit(h) != 0;
    QSqlQuery q(db_);
    // A writable file's transaction takes the write lock at its start, where
    // the busy wait applies: a deferred one that read first and then found
    // another writer would fail at once (SQLite never waits there, as the
    // wait could deadlock).
    if (exterior_ && sqlite3_db_readonly(h, "main") == 0) Ejecutar(q, QStringLiteral("BEGIN IMMEDIATE"));
    Ejecutar(q, QStringLiteral("SAVEPOINT %1").arg(nombre_));
    abierta_ = true;
}

TTransaccion::~TTransaccion()
{
    if (!abierta_) return;
    QSqlQuery q(db_);
    if (exterior_) {
        // Releasing a rolled-back outermost savepoint would commit an empty
        // write and bump the file's change counter: a refused operation
        // leaves the file byte for byte as it was.
        q.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    q.exec(QStringLiteral("ROLLBACK TO %1").arg(nombre_));
    q.exec(QStringLiteral("RELEASE %1").arg(nombre_));
}

void TTransaccion::Confirmar()
{
    QSqlQuery q(db_);
    Ejecutar(q, QStringLiteral("RELEASE %1").arg(nombre_));
    // Releasing the outermost savepoint inside BEGIN leaves the transaction
    // open: it ends here.
    sqlite3* h = ManejadorSqlite(db_);
    if (exterior_ && h && sqlite3_get_autocommit(h) == 0) Ejecutar(q, QStringLiteral("COMMIT"));
    abierta_ = false;
}

}  // namespace ovira
