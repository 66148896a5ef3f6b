#pragma once
// Database files for the store tests, written straight through SQLite.

#include "store/notificador.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>
#include <vector>

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ovira::test {

// Records what the store showed and asked of the main window.
class TNotificadorPrueba : public TNotificador {
public:
    void Informar(const QString& t) override { informes << t; }
    void Mensaje(const QString& titulo, const QString& t) override { mensajes << titulo + "|" + t; }
    void ArchivoAbierto() override { publicados << QStringLiteral("ArchivoAbierto"); }
    void MostrarGrupos() override { publicados << QStringLiteral("MostrarGrupos"); }
    QStringList informes, mensajes;
    QStringList publicados;  // the requests, in order
};

// Runs statements on a file through a connection of its own.
class TArchivoCrudo {
public:
    explicit TArchivoCrudo(const QString& ruta);
    ~TArchivoCrudo();
    void Sql(const QString& sql);
    QVariant Valor(const QString& sql);            // first column of the first row
    QList<QVariantList> Filas(const QString& sql);
    QSqlDatabase db() const;

private:
    QString conexion_;
};

// A file of the base edition: DEF Version below 201011, short names,
// bounded values, mixes without SumaMS/Costo, MIns with Red, RIns without AF.
void CrearArchivoBase(const QString& ruta, const QString& version = "200910");

// A dry-matter file of the given DMver, before Rels existed. With costo
// false its Mezclas lacks Costo, as files before 210308 did.
void CrearArchivoDM(const QString& ruta, const QString& dmver, bool costo);

}  // namespace ovira::test
