#include "engine/bd/contenidos_bd.h"

#include "store/funciones_sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace ovira {

namespace {
bool EnUso(const QSqlRecord& r, const char* columna) { return r.value(QLatin1String(columna)).toInt() > 0; }
std::string Texto(const QVariant& v) { return v.toString().toStdString(); }
// A stored currency count as the number it stands for.
double Numero(const QVariant& v) { return static_cast<double>(v.toLongLong()) / Currency::kEscala; }
}  // namespace

TContF::TContF(const TConsultasFormula& consultas) : q_(consultas)
{
    for (QSqlRecord& r : q_.qRI())
        if (EnUso(r, "USAR")) ins_.push_back(std::move(r));
    for (QSqlRecord& r : q_.qRN())
        if (EnUso(r, "Usar")) nut_.push_back(std::move(r));
    Ys = static_cast<int>(ins_.size());
    Xs = static_cast<int>(nut_.size());
}

void TContF::CargarDatos()
{
    for (int i = 1; i <= Ys; ++i) {
        const QSqlRecord& r = ins_[static_cast<std::size_t>(i - 1)];
        CI[i] = r.value(QStringLiteral("IdI")).toInt();
        NI[static_cast<std::size_t>(i)] = Texto(r.value(QStringLiteral("NOMBRE")));
    }
    for (int n = 1; n <= Xs; ++n) {
        const QSqlRecord& r = nut_[static_cast<std::size_t>(n - 1)];
        CN[n] = r.value(QStringLiteral("IdN")).toInt();
        NN[static_cast<std::size_t>(n)] = Texto(r.value(QStringLiteral("Nombre")));
        NU[static_cast<std::size_t>(n)] = Texto(r.value(QStringLiteral("Unidad")));
    }
    if (Ys == 0) return;
    // One pass over the values of the used ingredients in the working
    // copy's nutrients; nutrients of the list that are not in use land in
    // the sink row 0.
    QSqlQuery q = q_.dm().Sql(
        "SELECT V.IdI, V.IdN, V.Valor FROM Vals V JOIN TRN R ON V.IdN = R.IdN "
        "WHERE R.IdF = ? AND V.IdI IN (SELECT IdI FROM TRI WHERE IdF = ? AND Usar > 0)",
        {q_.tIdM(), q_.tIdM()});
    while (q.next()) {
        const int i = GetInsItem(q.value(0).toInt());
        if (i > 0) M(GetNutItem(q.value(1).toInt()), i) = Numero(q.value(2));
    }
}

TCNFromSol::TCNFromSol(TdmOVD& dm, const TInsCol& InsC, int Grupo) : dm_(dm), iGrupo(Grupo), IC(InsC)
{
    Xs = dm_.Escalar("SELECT count(IdN) FROM EN WHERE IdG = ?", {Grupo}).toInt();
    ContarColumnas();
}

void TCNFromSol::ContarColumnas()
{
    Ys = 0;
    for (const TInsumo& x : IC)
        if (IsSelected(x)) ++Ys;
}

void TCNFromSol::CargarDatos()
{
    QSqlQuery n = dm_.Sql(OrdenEspanol(QStringLiteral("SELECT N.Id, N.Nombre, N.Unidad FROM Nut N JOIN EN ON EN.IdN = N.Id "
                                                     "WHERE EN.IdG = ? ORDER BY N.Nombre, N.Id")),
                          {iGrupo});
    for (int k = 1; k <= Xs && n.next(); ++k) {
        CN[k] = n.value(0).toInt();
        NN[static_cast<std::size_t>(k)] = Texto(n.value(1));
        NU[static_cast<std::size_t>(k)] = Texto(n.value(2));
    }
    int i = 0;
    for (const TInsumo& x : IC) {
        if (!IsSelected(x) || i >= Ys) continue;
        ++i;
        CI[i] = x.Codigo;
        NI[static_cast<std::size_t>(i)] = x.Nombre.str();
        VI[i] = x.Solucion;  // the ration as reported
    }
    for (int c = 1; c <= Ys; ++c) {
        QSqlQuery& v = dm_.SqlGuardada("SELECT V.IdN, V.Valor FROM Vals V JOIN EN ON V.IdN = EN.IdN AND EN.IdG = ? WHERE V.IdI = ?",
                                      {iGrupo, CI[c]});
        while (v.next()) M(GetNutItem(v.value(0).toInt()), c) = Numero(v.value(1));
    }
}

TCNFromSolDM::TCNFromSolDM(TdmOVD& dm, const TInsCol& InsC, int Grupo, int Comp) : TCNFromSol(dm, InsC, Grupo), kTipo(Comp)
{
    // The base class counted with its own selection; count again with the kind.
    ContarColumnas();
    double base = 0.0;
    for (const TInsumo& x : IC)
        if (IsSelected(x)) base += x.Solucion.ToDouble();
    Base = static_cast<float>(base);
}

bool TCNFromSolDM::IsSelected(const TInsumo& item) const { return (kTipo == 0 || item.Tipo == kTipo) && item.Solucion > Currency(); }

}  // namespace ovira
