#include "tests/store/archivo_abierto.h"

#include <algorithm>

using namespace ovira;
using namespace ovira::test;

using FilasBiblioteca = ArchivoAbierto;

TEST_F(FilasBiblioteca, LibraryRowIsAddedChangedAndDeleted)
{
    const int id = dm.AgregarFila("Ins", {"Nombre", "IdT"}, {"Avena", 1});
    EXPECT_EQ(Filas("SELECT Nombre, Red, IdT FROM Ins WHERE Id = ?", {id}), (QList<QVariantList>{{"Avena", 0, 1}}))
        << "the field left out takes its default";
    dm.CambiarFila("Nut", 1, {"Nombre", "Unidad"}, {"Costo", "$/kg"});
    EXPECT_EQ(Filas("SELECT Nombre, Unidad FROM Nut WHERE Id = 1"), (QList<QVariantList>{{"Costo", "$/kg"}}));
    dm.EliminarFila("Ins", id);
    EXPECT_EQ(Entero("SELECT count(*) FROM Ins"), 0);
}

// Only the library tables and their own columns ever reach the SQL text.
TEST_F(FilasBiblioteca, UnknownTableOrFieldIsRefusedBeforeAnySql)
{
    LlenarBiblioteca();
    const QString antes = Volcado();
    struct Caso {
        QString tabla;
        QStringList campos;
    };
    const Caso casos[] = {
        {"Grupos", {"Nombre"}},
        {"Ins; DROP TABLE Nut", {"Nombre"}},
        {"", {"Nombre"}},
        {"Ins", {"Nombre = 'x', Red"}},
        {"Ins", {"Precio"}},
        {"Nut", {"Nombre) VALUES ('x'); DROP TABLE Ins; --"}},
    };
    for (const Caso& c : casos) {
        EXPECT_THROW(dm.AgregarFila(c.tabla, c.campos, {"x"}), EErrorBD) << c.tabla.toStdString();
        EXPECT_THROW(dm.CambiarFila(c.tabla, maiz, c.campos, {"x"}), EErrorBD) << c.tabla.toStdString();
    }
    EXPECT_THROW(dm.EliminarFila("Grupos", grupo), EErrorBD);
    EXPECT_THROW(dm.EliminarFila("Ins WHERE 1 OR Id", maiz), EErrorBD);
    EXPECT_EQ(Volcado(), antes);
}

TEST_F(FilasBiblioteca, RecordIsFoundByIdFirstThenByExactName)
{
    const int g = dm.NuevoGrupo("Vacas", 1);
    const int a = dm.NuevaFormula("Inicio", g);
    const int b = dm.NuevaFormula(QString::number(a), g);  // named as the other one's number
    const int c = dm.NuevaFormula("Doble", g), d = dm.NuevaFormula("Doble", g);
    const int m = dm.NuevaMezcla("Mezcla", g);
    using R = TdmOV4::TRegistro;
    struct Caso {
        R tipo;
        QString texto;
        QList<int> ids;
    };
    const Caso casos[] = {
        {R::Formula, QString::number(a), {a}},
        {R::Formula, "Inicio", {a}},
        {R::Formula, "Doble", {c, d}},
        {R::Formula, "inicio", {}},
        {R::Formula, "999", {}},
        {R::Formula, QString::number(b) + "x", {}},
        {R::Mezcla, QString::number(m), {m}},
        {R::Mezcla, "Mezcla", {m}},
        {R::Mezcla, "Inicio", {}},
        {R::Grupo, QString::number(g), {g}},
        {R::Grupo, "Vacas", {g}},
        {R::Grupo, "Doble", {}},
    };
    for (const Caso& k : casos) {
        QList<int> ids = dm.BuscarRegistro(k.tipo, k.texto);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, k.ids) << k.texto.toStdString();
    }
}
