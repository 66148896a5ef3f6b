#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <stdexcept>

namespace ovira {

// An error of the SQL engine, carried to the action that started the work.
class EErrorBD : public std::runtime_error {
public:
    explicit EErrorBD(const QString& texto) : std::runtime_error(texto.toStdString()) {}
    QString Texto() const { return QString::fromStdString(what()); }
};

// Texts shown for what SQLite reports (the Spanish sources: shown through
// TextoBD, which translates them).
inline constexpr const char* kTextoEnUso =
    QT_TRANSLATE_NOOP("BaseDatos", "La base de datos está en uso por otro programa. Intente de nuevo.");
inline constexpr const char* kTextoNoEsBase =
    QT_TRANSLATE_NOOP("BaseDatos", "El archivo no es una base de datos de Ovira DM o está dañado.");
// What our own SQL functions report when a result overflows the fixed-point
// range; SQLite hands it back as the statement's error.
inline constexpr const char* kTextoPuntoFijo = QT_TRANSLATE_NOOP("BaseDatos", "El resultado no cabe en un número de punto fijo");

// One of the texts above (or another marked in context "BaseDatos") in the
// user's language.
QString TextoBD(const char* texto);

// The Spanish text of an engine error: SQLite's own (English) words never
// reach the user. A failed CHECK names the field and its bound.
// sql, the failed statement, tells the table when SQLite names only a column.
QString TextoErrorBD(const QSqlError& e, const QString& sql = {});

// Runs a prepared (or plain) query and throws EErrorBD when it fails.
void Ejecutar(QSqlQuery& q);
void Ejecutar(QSqlQuery& q, const QString& sql);
// Prepares a query and throws EErrorBD when it fails.
void Preparar(QSqlQuery& q, const QString& sql);
// Throws EErrorBD with the text of the query's last error.
[[noreturn]] void LanzarErrorBD(const QSqlError& e, const QString& sql = {});

}  // namespace ovira
