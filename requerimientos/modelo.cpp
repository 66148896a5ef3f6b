#include "requerimientos/modelo.h"

#include "requerimientos/coeficientes.h"
#include "requerimientos/consumo.h"
#include "requerimientos/cuerpo.h"
#include "requerimientos/energia.h"
#include "requerimientos/estado.h"
#include "requerimientos/minerales.h"
#include "requerimientos/nombres.h"
#include "requerimientos/proteina.h"

#include <cmath>
#include <set>
#include <sstream>

namespace ovira::req {

const char* TituloArea(Area a)
{
    switch (a) {
    case Area::Consumo: return "Consumo de materia seca";
    case Area::Animal: return "Animal";
    case Area::Energia: return "Energía";
    case Area::Proteina: return "Proteína metabolizable";
    case Area::Minerales: return "Minerales";
    }
    return "";
}

const char* ClaveArea(Area a)
{
    switch (a) {
    case Area::Consumo: return "consumo";
    case Area::Animal: return "animal";
    case Area::Energia: return "energia";
    case Area::Proteina: return "proteina";
    case Area::Minerales: return "minerales";
    }
    return "";
}

std::optional<double> Resultado::Valor(std::string_view nombre) const
{
    for (const Cantidad& c : cantidades)
        if (c.nombre == nombre) return c.valor;
    return std::nullopt;
}

namespace {

// The inputs the model reads: label, unit and accepted range.
struct Regla {
    const char* nombre;
    const char* etiqueta;
    const char* unidad;
    double min, max;
    bool minAbierto;  // the minimum itself is out of range
};

const Regla kReglas[] = {
    {"An_BW", "peso vivo", "kg", 0, 2000, true},
    {"An_BW_mature", "peso adulto", "kg", 0, 2000, true},
    {"An_BCS", "condición corporal", "1-5", 1, 5, false},
    {"An_Parity_rl", "partos (0 novilla, 1 primípara, 2 multípara)", "", 0, 2, false},
    {"An_LactDay", "días en leche", "d", 0, 1000, false},
    {"An_GestDay", "días de preñez", "d", 0, 400, false},
    {"An_GestLength", "duración de la gestación", "d", 0, 400, true},
    {"An_AgeDay", "edad", "d", 0, 20000, false},
    {"Fet_BWbrth", "peso al nacer del ternero", "kg", 0, 150, true},
    {"Trg_MilkProd", "producción de leche", "kg/d", 0, 150, false},
    {"Trg_MilkFatp", "grasa de la leche", "%", 0, 10, false},
    {"Trg_MilkTPp", "proteína verdadera de la leche", "%", 0, 10, false},
    {"Trg_MilkLacp", "lactosa de la leche", "%", 0, 10, false},
    {"Trg_FrmGain", "ganancia de estructura", "kg/d", 0, 5, false},
    {"Trg_RsrvGain", "ganancia de reservas", "kg/d", -5, 5, false},
    {"Env_DistParlor", "distancia a la sala de ordeño", "m", 0, 50000, false},
    {"Env_TripsParlor", "viajes a la sala de ordeño", "viajes/d", 0, 50, false},
    {"Env_Topo", "desnivel subido", "m/d", 0, 10000, false},
    {"Trg_Dt_DMIn", "consumo de materia seca", "kg MS/d", 0, 100, true},
    {"An_DMIn", "consumo de materia seca", "kg MS/d", 0, 100, true},
    {"DMIn_eqn", "ecuación de consumo", "", 0, 17, false},
    {"Dt_NDF", "FDN de la dieta", "% de la MS", 0, 100, false},
    {"An_NDF", "FDN de la dieta", "% de la MS", 0, 100, false},
    {"Dt_ADF", "FDA de la dieta", "% de la MS", 0, 100, false},
    {"Dt_ForNDF", "FDN de forrajes", "% de la MS", 0, 100, false},
    {"Dt_ForDNDF48_ForNDF", "digestibilidad a 48 h de la FDN de forrajes", "% de la FDN", 0, 100, false},
    {"Dt_PastIn", "consumo de pasto", "kg MS/d", 0, 100, false},
    {"Dt_PastSupplIn", "consumo de suplemento", "kg MS/d", 0, 100, false},
    {"An_MEIn_approx", "consumo de energía metabolizable", "Mcal/d", 0, 1000, true},
    {"Mlk_NP_g", "proteína verdadera de la leche predicha", "g/d", 0, 10000, false},
    {"Mlk_Prod", "producción de leche predicha", "kg/d", 0, 150, false},
    {"MlkFat_Milk", "grasa de la leche predicha", "g/g", 0, 0.1, false},
    {"Dt_acCa", "coeficiente de absorción del Ca", "g/g", 0, 1, true},
    {"Dt_acP", "coeficiente de absorción del P", "g/g", 0, 1, true},
    {"Dt_acMg", "coeficiente de absorción del Mg", "g/g", 0, 1, true},
    {"Dt_acNa", "coeficiente de absorción del Na", "g/g", 0, 1, true},
    {"Dt_acCl", "coeficiente de absorción del Cl", "g/g", 0, 1, true},
    {"Dt_acK", "coeficiente de absorción del K", "g/g", 0, 1, true},
    {"Dt_K", "K de la dieta", "% de la MS", 0, 10, true},
    {"Dt_MgIn", "consumo de Mg", "g/d", 0, 1000, false},
    {"Dt_MgIn_min", "consumo de Mg de insumos minerales", "g/d", 0, 1000, false},
};

const Regla* BuscarRegla(std::string_view nombre)
{
    for (const Regla& r : kReglas)
        if (nombre == r.nombre) return &r;
    return nullptr;
}

std::string Numero(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Comillas(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string ConUnidad(double v, const char* unidad)
{
    std::string s = Numero(v);
    if (*unidad) s += std::string(" ") + unidad;
    return s;
}

void ComprobarRango(const Regla& r, double v)
{
    const bool bajo = r.minAbierto ? v <= r.min : v < r.min;
    if (!std::isfinite(v) || bajo || v > r.max) {
        std::string regla = r.minAbierto && r.min == 0
                                ? "debe ser mayor que 0" + std::string(*r.unidad ? " " : "") + r.unidad +
                                      " y no mayor que " + ConUnidad(r.max, r.unidad)
                                : "debe estar entre " + Numero(r.min) + " y " + ConUnidad(r.max, r.unidad);
        throw EEntrada(r.nombre, Comillas(r.nombre) + " (" + r.etiqueta + ") fuera de rango: " + Numero(v) +
                                         " (" + regla + ").");
    }
}

// Reads the entries, remembering which were used and which defaults applied.
class Lector {
public:
    Lector(const Entradas& e, Resultado& r) : e_(e), r_(r) {}

    std::optional<double> Num(const char* nombre)
    {
        usadas_.insert(nombre);
        const auto it = e_.find(nombre);
        if (it == e_.end()) return std::nullopt;
        return std::get<double>(it->second);
    }
    double Requerido(const char* nombre, const char* cuando = "")
    {
        if (auto v = Num(nombre)) return *v;
        const Regla* r = BuscarRegla(nombre);
        std::string m = "Falta el dato obligatorio " + Comillas(nombre);
        if (r) m += std::string(" (") + r->etiqueta + (*r->unidad ? std::string(", ") + r->unidad : "") + ")";
        throw EEntrada(nombre, m + cuando + ".");
    }
    double O(const char* nombre, double porOmision, const std::string& motivo)
    {
        if (auto v = Num(nombre)) return *v;
        r_.omisiones.push_back({nombre, porOmision, motivo});
        return porOmision;
    }
    double Silencioso(const char* nombre, double porOmision) { return Num(nombre).value_or(porOmision); }
    std::optional<std::string> Texto(const char* nombre)
    {
        usadas_.insert(nombre);
        const auto it = e_.find(nombre);
        if (it == e_.end()) return std::nullopt;
        return std::get<std::string>(it->second);
    }
    void AnotarSinUso()
    {
        for (const auto& [k, v] : e_)
            if (!usadas_.count(k)) r_.sinUso.push_back(k);
    }

private:
    const Entradas& e_;
    Resultado& r_;
    std::set<std::string, std::less<>> usadas_;
};

void Validar(const Entradas& e)
{
    for (const auto& [clave, valor] : e) {
        if (!EsNombreDelModelo(clave)) throw EEntrada(clave, "Clave desconocida: " + Comillas(clave) + ".");
        const bool texto = clave == "An_StatePhys" || clave == "An_Breed";
        if (texto && !std::holds_alternative<std::string>(valor))
            throw EEntrada(clave, Comillas(clave) + " debe ser un texto.");
        const Regla* r = BuscarRegla(clave);
        if (!r) continue;
        if (!std::holds_alternative<double>(valor)) throw EEntrada(clave, Comillas(clave) + " debe ser un número.");
        ComprobarRango(*r, std::get<double>(valor));
    }
    const auto estado = e.find("An_StatePhys");
    if (estado == e.end())
        throw EEntrada("An_StatePhys", "Falta el dato obligatorio \"An_StatePhys\" (estado fisiológico).");
    const std::string& s = std::get<std::string>(estado->second);
    if (!EsLactante(s) && !EsSeca(s) && !EsNovilla(s))
        throw EEntrada("An_StatePhys", "\"An_StatePhys\" no admitido: " + Comillas(s) +
                                               " (admitidos: \"Lactating Cow\", \"Dry Cow\", \"Heifer\").");
    if (auto it = e.find("DMIn_eqn"); it != e.end()) {
        const double v = std::get<double>(it->second);
        if (v != std::floor(v)) throw EEntrada("DMIn_eqn", "\"DMIn_eqn\" debe ser un número entero de 0 a 17.");
    }
}

}  // namespace

const std::vector<DescripcionEntrada>& EntradasDelModelo()
{
    static const std::vector<DescripcionEntrada> lista = [] {
        std::vector<DescripcionEntrada> v;
        for (const Regla& r : kReglas) v.push_back({r.nombre, r.etiqueta, r.unidad});
        return v;
    }();
    return lista;
}

Resultado Calcular(const Entradas& entradas)
{
    Validar(entradas);
    Resultado r;
    Lector in(entradas, r);
    auto P = [&r](Area a, const char* nombre, double valor, const char* unidad) {
        r.cantidades.push_back({nombre, valor, unidad, a});
    };
    const Area C = Area::Consumo, A = Area::Animal, E = Area::Energia, Pr = Area::Proteina, M = Area::Minerales;

    // The animal.
    const std::string st = *in.Texto("An_StatePhys");
    const std::string breed = in.Texto("An_Breed").value_or("Holstein");
    const bool lact = EsLactante(st), novilla = EsNovilla(st);
    const double BW = in.Requerido("An_BW");
    const double MatBW = in.Requerido("An_BW_mature");
    const double BCS = in.O("An_BCS", 3, "condición corporal media");
    const double parity = in.O("An_Parity_rl", novilla ? 0 : 2, novilla ? "novilla" : "vaca multípara");
    const double lactDay = lact ? in.Requerido("An_LactDay", " para una vaca en lactación") : in.Silencioso("An_LactDay", 0);
    const double gestLength = in.O("An_GestLength", 280, "gestación típica");
    const double gestDay = in.Silencioso("An_GestDay", 0);
    if (gestDay > gestLength)
        throw EEntrada("An_GestDay", "\"An_GestDay\" (días de preñez) fuera de rango: " + Numero(gestDay) +
                                             " (no puede superar la duración de la gestación, An_GestLength = " +
                                             Numero(gestLength) + " d).");
    const double ageDay = in.O("An_AgeDay", 730, "edad no dada: se supone mayor de 240 d");
    const bool prenada = gestDay > 0 && gestDay <= gestLength;
    const bool involucion = gestDay <= 0 && lactDay > 0 && lactDay < 100;
    const double fetBW = prenada || involucion
                             ? in.Requerido("Fet_BWbrth", prenada ? " para un animal preñado"
                                                                  : " para la involución del útero tras el parto")
                             : in.Silencioso("Fet_BWbrth", 0);
    double milk = 0, fatp = 0;
    std::optional<double> tpp, lacp;
    if (lact) {
        milk = in.Requerido("Trg_MilkProd", " para una vaca en lactación");
        fatp = in.Requerido("Trg_MilkFatp", " para una vaca en lactación");
        tpp = in.Requerido("Trg_MilkTPp", " para una vaca en lactación");
        lacp = in.Num("Trg_MilkLacp");
    } else {
        milk = in.Silencioso("Trg_MilkProd", 0);
        fatp = in.Silencioso("Trg_MilkFatp", 0);
        tpp = in.Silencioso("Trg_MilkTPp", 0);
        lacp = in.Silencioso("Trg_MilkLacp", 0);
    }
    const double frmGain = in.Silencioso("Trg_FrmGain", 0);
    const double rsrvGain = in.Silencioso("Trg_RsrvGain", 0);
    const double distParlor = in.Silencioso("Env_DistParlor", 0);
    const double tripsParlor = in.Silencioso("Env_TripsParlor", 0);
    const double topo = in.Silencioso("Env_Topo", 0);

    // Milk and the time to calving.
    const double mbw = An_MBW(BW);
    P(A, "An_MBW", mbw, "kg^0.75");
    const double neMilk = Trg_NEmilk_Milk(fatp, tpp, lacp);
    P(A, "Trg_NEmilk_Milk", neMilk, "Mcal/kg");
    const double neMilkOut = Trg_NEmilkOut(neMilk, milk);
    P(A, "Trg_MilkLac", Trg_MilkLac(lacp.value_or(0), milk), "kg/d");
    const double mlkFat = Trg_Mlk_Fat(milk, fatp);
    P(A, "Trg_Mlk_Fat", mlkFat, "kg/d");
    P(A, "Trg_Mlk_Fat_g", Trg_Mlk_Fat_g(mlkFat), "g/d");
    const double mlkNPg = Trg_Mlk_NP_g(milk, tpp.value_or(0));
    P(A, "Trg_Mlk_NP", Trg_Mlk_NP(mlkNPg), "kg/d");
    const double preDay = An_PrePartDay(gestDay, gestLength);
    const double preWk = An_PrePartWk(preDay);
    const double wkLim = An_PrePartWklim(preWk);
    const double durat = An_PrePartWkDurat(wkLim);
    P(A, "An_PrePartDay", preDay, "d");
    P(A, "An_PrePartWk", preWk, "sem");
    P(A, "An_PrePartWklim", wkLim, "sem");
    P(A, "An_PrePartWkDurat", durat, "sem");

    // Uterus, gravid uterus and body weights.
    const double uterPart = Uter_Wtpart(fetBW), grUterPart = GrUter_Wtpart(fetBW);
    P(A, "Uter_Wtpart", uterPart, "kg");
    P(A, "GrUter_Wtpart", grUterPart, "kg");
    const double uterWt = Uter_Wt(parity, ageDay, lactDay, gestDay, gestLength, uterPart);
    const double grUterWt = GrUter_Wt(gestDay, gestLength, uterWt, grUterPart);
    const double uterGain = Uter_BWgain(lactDay, gestDay, gestLength, uterWt);
    const double grUterGain = GrUter_BWgain(lactDay, gestDay, gestLength, grUterWt, uterGain);
    const double fetWt = Fet_Wt(gestDay, gestLength, fetBW);
    P(A, "Uter_Wt", uterWt, "kg");
    P(A, "GrUter_Wt", grUterWt, "kg");
    P(A, "Uter_BWgain", uterGain, "kg/d");
    P(A, "GrUter_BWgain", grUterGain, "kg/d");
    P(A, "Conc_BWgain", Conc_BWgain(grUterGain, uterGain), "kg/d");
    P(A, "Fet_Wt", fetWt, "kg");
    P(A, "Fet_BWgain", Fet_BWgain(gestDay, gestLength, fetWt), "kg/d");
    P(A, "An_Preg", An_Preg(gestDay, gestLength), "0/1");
    const double bwnp = An_BWnp(BW, grUterWt);
    P(A, "An_BWnp", bwnp, "kg");
    const double gutFill = An_GutFill_BW(BW, MatBW, st, parity, 0, 0);
    const double gutWt = An_GutFill_Wt(gutFill, bwnp);
    const double ebw = An_BW_empty(BW, gutWt), matEbw = An_BWmature_empty(MatBW);
    P(A, "An_GutFill_BW", gutFill, "kg/kg");
    P(A, "An_GutFill_Wt", gutWt, "kg");
    P(A, "An_BW_empty", ebw, "kg");
    P(A, "An_BWmature_empty", matEbw, "kg");

    // Composition of gain.
    const double frm = Frm_Gain(frmGain), rsrv = Rsrv_Gain(rsrvGain), body = Body_Gain(frm, rsrv);
    const double bwGain = Trg_BWgain(frmGain, rsrvGain);
    P(A, "Frm_Gain", frm, "kg/d");
    P(A, "Rsrv_Gain", rsrv, "kg/d");
    P(A, "Body_Gain", body, "kg/d");
    P(A, "Trg_BWgain", bwGain, "kg/d");
    P(A, "Trg_BWgain_g", Trg_BWgain_g(bwGain), "g/d");
    const double frmE = Frm_Gain_empty(frm, 0, 0, gutFill), rsrvE = Rsrv_Gain_empty(rsrv);
    const double bodyE = Body_Gain_empty(frmE, rsrvE);
    P(A, "Frm_Gain_empty", frmE, "kg/d");
    P(A, "Rsrv_Gain_empty", rsrvE, "kg/d");
    P(A, "Body_Gain_empty", bodyE, "kg/d");
    const double fatFrm = FatGain_FrmGain(st, 0, BW, MatBW);
    const double frmFat = Frm_Fatgain(fatFrm, frmE), rsrvFat = Rsrv_Fatgain(rsrvE);
    const double bodyFat = Body_Fatgain(frmFat, rsrvFat);
    P(A, "FatGain_FrmGain", fatFrm, "kg/kg");
    P(A, "Frm_Fatgain", frmFat, "kg/d");
    P(A, "Rsrv_Fatgain", rsrvFat, "kg/d");
    P(A, "Body_Fatgain", bodyFat, "kg/d");
    const double cpFrm = CPGain_FrmGain(BW, MatBW), npFrm = NPGain_FrmGain(cpFrm);
    const double frmNP = Frm_NPgain(st, npFrm, frmE, bodyE, 0), frmCP = Frm_CPgain(frmNP);
    const double npRsrv = NPGain_RsrvGain(), rsrvNP = Rsrv_NPgain(npRsrv, rsrvE), rsrvCP = Rsrv_CPgain(cpFrm, rsrvE);
    const double bodyNP = Body_NPgain(frmNP, rsrvNP), bodyCP = Body_CPgain(bodyNP);
    P(A, "CPGain_FrmGain", cpFrm, "kg/kg");
    P(A, "NPGain_FrmGain", npFrm, "kg/kg");
    P(A, "NPGain_RsrvGain", npRsrv, "kg/kg");
    P(A, "Frm_NPgain", frmNP, "kg/d");
    P(A, "Frm_CPgain", frmCP, "kg/d");
    P(A, "Rsrv_NPgain", rsrvNP, "kg/d");
    P(A, "Rsrv_CPgain", rsrvCP, "kg/d");
    P(A, "Body_NPgain", bodyNP, "kg/d");
    P(A, "Body_CPgain", bodyCP, "kg/d");
    P(A, "Body_CPgain_g", Body_CPgain_g(bodyCP), "g/d");
    const double frmNPg = Frm_NPgain_g(frmNP), rsrvNPg = Rsrv_NPgain_g(rsrvNP), bodyNPg = Body_NPgain_g(bodyNP);
    P(A, "Frm_NPgain_g", frmNPg, "g/d");
    P(A, "Rsrv_NPgain_g", rsrvNPg, "g/d");
    P(A, "Body_NPgain_g", bodyNPg, "g/d");

    // Intake: the state's predictions, then the intake the requirements use.
    const std::optional<double> dtNDF = in.Num("Dt_NDF"), anNDF = in.Num("An_NDF");
    double ndf = 0;
    if (dtNDF) ndf = *dtNDF;
    else if (anNDF) ndf = *anNDF;
    else {
        ndf = 30;
        r.omisiones.push_back({"Dt_NDF", ndf, "FDN de la dieta no dada"});
    }
    DatosConsumo dc;
    dc.An_BW = BW;
    dc.An_BW_mature = MatBW;
    dc.An_BCS = BCS;
    dc.An_LactDay = lactDay;
    dc.An_Parity_rl = parity;
    dc.An_GestDay = gestDay;
    dc.An_GestLength = gestLength;
    dc.Trg_MilkProd = milk;
    dc.Trg_NEmilkOut = neMilkOut;
    dc.An_PrePartWk = preWk;
    dc.An_PrePartWklim = wkLim;
    dc.An_PrePartWkDurat = durat;
    dc.Dt_NDF = ndf;
    const double kb = Kb_LateGest_DMIn(ndf);
    P(C, "Kb_LateGest_DMIn", kb, "% PV/sem");
    const double lgI = Dt_DMIn_BW_LateGest_i(wkLim, kb), lgP = Dt_DMIn_BW_LateGest_p(durat, kb);
    int ecuacion = 0;
    if (lact) {
        P(C, "Trg_NEmilkOut", neMilkOut, "Mcal/d");
        ecuacion = 8;
        const auto adf = in.Num("Dt_ADF"), forNDF = in.Num("Dt_ForNDF"), dndf = in.Num("Dt_ForDNDF48_ForNDF");
        if (adf && forNDF && dndf && ndf > 0) P(C, "Dt_DMIn_Lact2", Dt_DMIn_Lact2(*forNDF, *adf, ndf, *dndf, milk), "kg MS/d");
        P(C, "Dt_DMIn_Lact1", Dt_DMIn_Lact1(BW, BCS, lactDay, parity, neMilkOut), "kg MS/d");
    } else if (novilla) {
        ecuacion = 2;
        const double dev = Dt_NDFdev_DMI(BW, ndf);
        P(C, "Dt_DMIn_BW_LateGest_i", lgI, "% PV");
        P(C, "Dt_DMIn_BW_LateGest_p", lgP, "% PV");
        P(C, "Dt_DMIn_Heif_LateGestInd", Dt_DMIn_Heif_LateGestInd(BW, lgI), "kg MS/d");
        P(C, "Dt_DMIn_Heif_LateGestPen", Dt_DMIn_Heif_LateGestPen(BW, lgP), "kg MS/d");
        P(C, "Dt_NDFdev_DMI", dev, "% de la MS");
        P(C, "Dt_DMIn_Heif_NRCad", Dt_DMIn_Heif_NRCad(BW, MatBW, ndf), "kg MS/d");
        P(C, "Dt_DMIn_Heif_H1", Dt_DMIn_Heif_H1(BW), "kg MS/d");
        P(C, "Dt_DMIn_Heif_H2", Dt_DMIn_Heif_H2(BW, dev), "kg MS/d");
        P(C, "Dt_DMIn_Heif_HJ1", Dt_DMIn_Heif_HJ1(BW), "kg MS/d");
        P(C, "Dt_DMIn_Heif_HJ2", Dt_DMIn_Heif_HJ2(BW, dev), "kg MS/d");
        P(C, "Dt_DMIn_Heif_NRCa", Dt_DMIn_Heif_NRCa(BW, MatBW), "kg MS/d");
    } else {
        ecuacion = 10;
        const double adj = Dt_DMIn_DryCow_AdjGest(gestDay, gestLength, BW);
        P(C, "Dt_DMIn_BW_LateGest_i", lgI, "% PV");
        P(C, "Dt_DMIn_BW_LateGest_p", lgP, "% PV");
        P(C, "Dt_DMIn_DryCow1_FarOff", Dt_DMIn_DryCow1_FarOff(BW, lgI), "kg MS/d");
        P(C, "Dt_DMIn_DryCow1_Close", Dt_DMIn_DryCow1_Close(BW, lgP), "kg MS/d");
        P(C, "Dt_DMIn_DryCow_AdjGest", adj, "kg MS/d");
        P(C, "Dt_DMIn_DryCow2", Dt_DMIn_DryCow2(BW, adj), "kg MS/d");
    }
    // The state's own prediction: with the late-gestation rule the smaller
    // of two equations wins, and the prediction goes by the winner's name.
    r.consumoPredicho = Dt_DMIn(ecuacion, dc);
    const bool tardia = preWk > durat;
    if (lact) r.ecuacionConsumo = "Dt_DMIn_Lact1";
    else if (novilla)
        r.ecuacionConsumo = tardia && r.consumoPredicho < Dt_DMIn_Heif_NRCa(BW, MatBW) ? "Dt_DMIn_Heif_LateGestInd"
                                                                                       : "Dt_DMIn_Heif_NRCa";
    else
        r.ecuacionConsumo = tardia && r.consumoPredicho < Dt_DMIn_DryCow1_FarOff(BW, lgI) ? "Dt_DMIn_DryCow1_Close"
                                                                                          : "Dt_DMIn_DryCow1_FarOff";

    double dmi = 0;
    const auto trgDMI = in.Num("Trg_Dt_DMIn");
    const auto eqn = in.Num("DMIn_eqn");
    if (auto v = in.Num("An_DMIn")) {
        dmi = *v;
    } else if (eqn && *eqn != 0) {
        dc.Trg_Dt_DMIn = trgDMI.value_or(0);
        dc.Dt_ADF = in.Silencioso("Dt_ADF", 0);
        dc.Dt_ForNDF = in.Silencioso("Dt_ForNDF", 0);
        dc.Dt_ForDNDF48_ForNDF = in.Num("Dt_ForDNDF48_ForNDF");
        try {
            dmi = Dt_DMIn(static_cast<int>(*eqn), dc);
        } catch (const std::invalid_argument& e) {
            throw EEntrada("DMIn_eqn", e.what());
        }
        r.omisiones.push_back({"An_DMIn", dmi, "consumo predicho con DMIn_eqn = " + Numero(*eqn)});
    } else if (trgDMI) {
        dmi = *trgDMI;
    } else {
        dmi = r.consumoPredicho;
        r.omisiones.push_back({"An_DMIn", dmi, "consumo predicho (" + r.ecuacionConsumo + ")"});
    }
    r.consumo = dmi;
    P(C, "An_DMIn", dmi, "kg MS/d");
    P(C, "Dt_DMIn", dmi, "kg MS/d");
    P(C, "An_DMIn_BW", dmi / BW, "kg/kg");
    P(C, "Dt_DMIn_BW", dmi / BW, "kg/kg");
    P(C, "Dt_DMIn_MBW", dmi / mbw, "kg/kg^0.75");
    const double anNdf = anNDF.value_or(ndf);
    const double pastIn = in.Silencioso("Dt_PastIn", 0);
    const double pastSuppl = in.Silencioso("Dt_PastSupplIn", dmi - pastIn);
    P(C, "An_Grazing", An_Grazing(pastIn, dmi), "0/1");

    // Energy.
    const double nemNS = An_NEmUse_NS(st, BW, ebw, parity, 0);
    const double graze = An_NEm_Act_Graze(pastIn, dmi, pastSuppl, mbw);
    const double parlor = An_NEm_Act_Parlor(BW, distParlor, tripsParlor);
    const double topoNE = An_NEm_Act_Topo(BW, topo);
    const double act = An_NEmUse_Act(graze, parlor, topoNE);
    const double nem = An_NEmUse(nemNS, act);
    const double km = Km_ME_NE(st);
    const double mem = An_MEmUse(nem, km);
    P(E, "An_NEmUse_NS", nemNS, "Mcal/d");
    P(E, "An_NEm_Act_Graze", graze, "Mcal/d");
    P(E, "An_NEm_Act_Parlor", parlor, "Mcal/d");
    P(E, "An_NEm_Act_Topo", topoNE, "Mcal/d");
    P(E, "An_NEmUse_Act", act, "Mcal/d");
    P(E, "An_NEmUse_Env", An_NEmUse_Env, "Mcal/d");
    P(E, "An_NEmUse", nem, "Mcal/d");
    P(E, "Km_ME_NE", km, "Mcal/Mcal");
    P(E, "An_MEmUse_NS", An_MEmUse_NS(nemNS, km), "Mcal/d");
    P(E, "An_MEmUse_Act", An_MEmUse_Act(act, km), "Mcal/d");
    P(E, "An_MEmUse_Env", An_MEmUse_Env(km), "Mcal/d");
    P(E, "An_MEmUse", mem, "Mcal/d");
    const double mlkNE = Trg_Mlk_NEout(milk, neMilk), mlkME = Trg_Mlk_MEout(mlkNE);
    P(E, "Trg_Mlk_NEout", mlkNE, "Mcal/d");
    P(E, "Trg_Mlk_MEout", mlkME, "Mcal/d");
    const double gestRE = Gest_REgain(grUterGain), ky = Ky_ME_NE(gestRE), gestME = Gest_MEuse(gestRE, ky);
    P(E, "Gest_REgain", gestRE, "Mcal/d");
    P(E, "Ky_ME_NE", ky, "Mcal/Mcal");
    P(E, "Gest_MEuse", gestME, "Mcal/d");
    P(E, "Gest_NELuse", Gest_NELuse(gestME), "Mcal/d");
    const double frmNE = Frm_NEgain(frmFat, frmCP), rsrvNE = Rsrv_NEgain(rsrvFat, rsrvCP);
    const double re = An_REgain(bodyFat, bodyCP);
    const double kf = Kf_ME_RE(st, 0, 0, dmi), kr = Kr_ME_RE(milk, rsrvGain);
    const double frmME = Frm_MEgain(frmNE, kf), rsrvME = Rsrv_MEgain(rsrvNE, kr), meGain = An_MEgain(rsrvME, frmME);
    P(E, "Frm_NEgain", frmNE, "Mcal/d");
    P(E, "Rsrv_NEgain", rsrvNE, "Mcal/d");
    P(E, "An_REgain", re, "Mcal/d");
    P(E, "Kf_ME_RE", kf, "Mcal/Mcal");
    P(E, "Kr_ME_RE", kr, "Mcal/Mcal");
    P(E, "Frm_MEgain", frmME, "Mcal/d");
    P(E, "Rsrv_MEgain", rsrvME, "Mcal/d");
    P(E, "An_MEgain", meGain, "Mcal/d");
    P(E, "Frm_NELgain", Frm_NELgain(frmME), "Mcal/d");
    P(E, "Rsrv_NELgain", Rsrv_NELgain(rsrvME), "Mcal/d");
    P(E, "An_NELgain", An_NELgain(meGain), "Mcal/d");
    P(E, "Body_NEgain_BWgain", Body_NEgain_BWgain(re, body), "Mcal/kg");
    P(E, "An_ME_NEg", An_ME_NEg(re, meGain), "Mcal/Mcal");
    const double meUse = Trg_MEuse(mem, meGain, gestME, mlkME);
    P(E, "Trg_MEuse", meUse, "Mcal/d");
    P(E, "Trg_NELuse", Trg_NELuse(meUse), "Mcal/d");
    P(E, "Trg_NEuse", Trg_NEuse(nem, re, gestRE, mlkNE), "Mcal/d");

    // Predicted milk (the target unless the diet's prediction is given).
    const double mlkNPpred = in.O("Mlk_NP_g", lact ? mlkNPg : 0, "proteína de la leche objetivo");
    const double mlkProd = in.O("Mlk_Prod", milk, "producción de leche objetivo");
    const double npMilk = MlkNP_Milk(st, mlkNPpred, mlkProd);
    P(A, "Mlk_NP_g", mlkNPpred, "g/d");
    P(A, "Mlk_Prod", mlkProd, "kg/d");
    P(A, "MlkNP_Milk", npMilk, "g/g");
    if (auto fat = in.Num("MlkFat_Milk")) {
        const double ne = Mlk_NEout(MlkNE_Milk(*fat, npMilk, lacp.value_or(0)), mlkProd), me = Mlk_MEout(ne);
        const double anME = An_MEuse(mem, meGain, gestME, me);
        P(E, "Mlk_NEout", ne, "Mcal/d");
        P(E, "Mlk_MEout", me, "Mcal/d");
        P(E, "An_MEuse", anME, "Mcal/d");
        P(E, "An_NELuse", An_NELuse(anME), "Mcal/d");
        P(E, "An_NEuse", An_NEuse(nem, re, gestRE, ne), "Mcal/d");
    }

    // Metabolizable protein.
    const double kmMP = Km_MP_NP_Trg(st);
    const double scrfCP = Scrf_CP_g(st, BW), scrfNP = Scrf_NP_g(scrfCP);
    const double scrfMP = Scrf_MPUse_g_Trg(st, scrfCP, scrfNP, kmMP);
    const double urN = Ur_Nend_g(BW), urNP = Ur_NPend_g(st, BW, urN), urMP = Ur_MPendUse_g(urNP);
    const double feCPg = Fe_CPend_g(st, dmi, anNdf, dmi, 0, K_FeCPend_ClfLiq(0));
    const double feCP = Fe_CPend(feCPg), feNPg = Fe_NPend_g(Fe_NPend(feCP));
    const double feMP = Fe_MPendUse_g_Trg(st, feCPg, feNPg, kmMP);
    const double mpm = An_MPm_g_Trg(feMP, scrfMP, urMP);
    P(Pr, "Km_MP_NP_Trg", kmMP, "g/g");
    P(Pr, "Scrf_CP_g", scrfCP, "g/d");
    P(Pr, "Scrf_NP_g", scrfNP, "g/d");
    P(Pr, "Scrf_MPUse_g_Trg", scrfMP, "g/d");
    P(Pr, "Ur_Nend_g", urN, "g N/d");
    P(Pr, "Ur_NPend_g", urNP, "g/d");
    P(Pr, "Ur_MPendUse_g", urMP, "g/d");
    P(Pr, "An_NDF", anNdf, "% de la MS");
    P(Pr, "Fe_CPend_g", feCPg, "g/d");
    P(Pr, "Fe_CPend", feCP, "kg/d");
    P(Pr, "Fe_NPend_g", feNPg, "g/d");
    P(Pr, "Fe_MPendUse_g_Trg", feMP, "g/d");
    P(Pr, "An_MPm_g_Trg", mpm, "g/d");
    const double milkMP = Mlk_MPUse_g_Trg(mlkNPg);
    P(Pr, "Trg_Mlk_NP_g", mlkNPg, "g/d");
    P(Pr, "Mlk_MPUse_g_Trg", milkMP, "g/d");
    const double gestNCP = Gest_NCPgain_g(grUterGain), gestNP = Gest_NPgain_g(gestNCP), gestUse = Gest_NPuse_g(gestNP);
    const double gestMP = Gest_MPUse_g_Trg(gestUse);
    P(Pr, "Gest_NCPgain_g", gestNCP, "g/d");
    P(Pr, "Gest_NPgain_g", gestNP, "g/d");
    P(Pr, "Gest_NPuse_g", gestUse, "g/d");
    P(Pr, "Gest_CPuse_g", Gest_CPuse_g(gestUse), "g/d");
    P(Pr, "Gest_MPUse_g_Trg", gestMP, "g/d");
    const double kgIni = Kg_MP_NP_Trg_initial(st, parity, BW, ebw, MatBW, matEbw);
    const double bodyMPini = Body_MPUse_g_Trg_initial(bodyNPg, kgIni);
    const double mpIni = An_MPuse_g_Trg_initial(mpm, bodyMPini, gestMP, milkMP);
    const double meIn = in.O("An_MEIn_approx", meUse, "consumo de EM igual al requerimiento (Trg_MEuse)");
    const double minMP = Min_MPuse_g(st, mpIni, BW, MatBW, meIn), diff = Diff_MPuse_g(minMP, mpIni);
    const double frmMP = Frm_MPUse_g_Trg(st, frmNPg, kgIni, diff);
    const double kg = Kg_MP_NP_Trg_heifer_adjustment(st, diff, frmNPg, frmMP, kgIni);
    const double rsrvMP = Rsrv_MPUse_g_Trg(rsrvNPg, kg);
    const double bodyMP = Body_MPUse_g_Trg(st, diff, bodyNPg, bodyMPini, kg);
    P(Pr, "Kg_MP_NP_Trg_initial", kgIni, "g/g");
    P(Pr, "Body_MPUse_g_Trg_initial", bodyMPini, "g/d");
    P(Pr, "An_MPuse_g_Trg_initial", mpIni, "g/d");
    P(Pr, "An_MEIn_approx", meIn, "Mcal/d");
    P(Pr, "Min_MPuse_g", minMP, "g/d");
    P(Pr, "Diff_MPuse_g", diff, "g/d");
    P(Pr, "Frm_MPUse_g_Trg", frmMP, "g/d");
    P(Pr, "Kg_MP_NP_Trg", kg, "g/g");
    P(Pr, "Rsrv_MPUse_g_Trg", rsrvMP, "g/d");
    P(Pr, "Body_MPUse_g_Trg", bodyMP, "g/d");
    P(Pr, "An_MPuse_g_Trg", An_MPuse_g_Trg(mpm, frmMP, rsrvMP, gestMP, milkMP), "g/d");
    P(Pr, "Trg_MPIn_req", Trg_MPIn_req(feMP, scrfMP, urMP, bodyMP, gestMP, mlkNPg), "g/d");

    // Minerals.
    const double caMlk = Ca_Mlk(breed);
    const double feCa = Fe_Ca_m(dmi), caG = An_Ca_g(MatBW, BW, body), caY = An_Ca_y(gestDay, BW);
    const double caL = An_Ca_l(mlkNPpred, caMlk, milk, tpp.value_or(0));
    const double caReq = An_Ca_req(st, 0, 0, feCa, caG, caY, caL);
    P(M, "Ca_Mlk", caMlk, "g/kg");
    P(M, "Fe_Ca_m", feCa, "g/d");
    P(M, "An_Ca_g", caG, "g/d");
    P(M, "An_Ca_y", caY, "g/d");
    P(M, "An_Ca_l", caL, "g/d");
    P(M, "An_Ca_req", caReq, "g/d");
    const double urP = Ur_P_m(BW), feP = Fe_P_m(parity, dmi), pM = An_P_m(urP, feP);
    const double pG = An_P_g(MatBW, BW, body), pY = An_P_y(gestDay, BW), pL = An_P_l(milk, npMilk);
    const double pReq = An_P_req(st, 0, 0, pM, pG, pY, pL);
    P(M, "Ur_P_m", urP, "g/d");
    P(M, "Fe_P_m", feP, "g/d");
    P(M, "An_P_m", pM, "g/d");
    P(M, "An_P_g", pG, "g/d");
    P(M, "An_P_y", pY, "g/d");
    P(M, "An_P_l", pL, "g/d");
    P(M, "An_P_req", pReq, "g/d");
    const double urMg = Ur_Mg_m(BW), feMg = Fe_Mg_m(dmi), mgM = An_Mg_m(urMg, feMg);
    const double mgG = An_Mg_g(body), mgY = An_Mg_y(gestDay, BW), mgL = An_Mg_l(milk);
    const double mgReq = An_Mg_req(st, 0, 0, mgM, mgG, mgY, mgL);
    P(M, "Ur_Mg_m", urMg, "g/d");
    P(M, "Fe_Mg_m", feMg, "g/d");
    P(M, "An_Mg_m", mgM, "g/d");
    P(M, "An_Mg_g", mgG, "g/d");
    P(M, "An_Mg_y", mgY, "g/d");
    P(M, "An_Mg_l", mgL, "g/d");
    P(M, "An_Mg_req", mgReq, "g/d");
    const double feNa = Fe_Na_m(dmi), naG = An_Na_g(body), naY = An_Na_y(gestDay, BW), naL = An_Na_l(milk);
    const double naReq = An_Na_req(st, 0, 0, feNa, naG, naY, naL);
    P(M, "Fe_Na_m", feNa, "g/d");
    P(M, "An_Na_g", naG, "g/d");
    P(M, "An_Na_y", naY, "g/d");
    P(M, "An_Na_l", naL, "g/d");
    P(M, "An_Na_req", naReq, "g/d");
    const double feCl = Fe_Cl_m(dmi), clG = An_Cl_g(body), clY = An_Cl_y(gestDay, BW), clL = An_Cl_l(milk);
    const double clReq = An_Cl_req(st, 0, 0, feCl, clG, clY, clL);
    P(M, "Fe_Cl_m", feCl, "g/d");
    P(M, "An_Cl_g", clG, "g/d");
    P(M, "An_Cl_y", clY, "g/d");
    P(M, "An_Cl_l", clL, "g/d");
    P(M, "An_Cl_req", clReq, "g/d");
    const double urK = Ur_K_m(milk, BW), feK = Fe_K_m(dmi), kM = An_K_m(urK, feK);
    const double kG = An_K_g(body), kY = An_K_y(gestDay, BW), kL = An_K_l(milk);
    const double kReq = An_K_req(st, 0, 0, kM, kG, kY, kL);
    P(M, "Ur_K_m", urK, "g/d");
    P(M, "Fe_K_m", feK, "g/d");
    P(M, "An_K_m", kM, "g/d");
    P(M, "An_K_g", kG, "g/d");
    P(M, "An_K_y", kY, "g/d");
    P(M, "An_K_l", kL, "g/d");
    P(M, "An_K_req", kReq, "g/d");
    const double sReq = An_S_req(dmi);
    P(M, "An_S_req", sReq, "g/d");

    // Absorption coefficients of the diet: given, or typical of a mixed
    // dairy ration (Mg from dietary K when that is known).
    const std::string tipico = "coeficiente típico de una ración lechera mixta";
    const double acCa = in.O("Dt_acCa", 0.40, tipico);
    const double acP = in.O("Dt_acP", 0.73, tipico);
    const double acNa = in.O("Dt_acNa", 1.0, tipico);
    const double acCl = in.O("Dt_acCl", 0.92, tipico);
    const double acK = in.O("Dt_acK", 1.0, tipico);
    const auto dtK = in.Num("Dt_K"), mgIn = in.Num("Dt_MgIn"), mgInMin = in.Num("Dt_MgIn_min");
    double acMg = 0;
    if (auto v = in.Num("Dt_acMg")) {
        acMg = *v;
    } else if (dtK) {
        const double share = mgIn && *mgIn > 0 ? mgInMin.value_or(0) : 0;
        acMg = Dt_acMg(st, *dtK, share, mgIn && *mgIn > 0 ? *mgIn : 1);
        r.omisiones.push_back({"Dt_acMg", acMg, "calculado con el K de la dieta (Dt_K)"});
    } else {
        acMg = 0.27;
        r.omisiones.push_back({"Dt_acMg", acMg, tipico});
    }
    P(M, "Dt_acCa", acCa, "g/g");
    P(M, "Dt_acP", acP, "g/g");
    P(M, "Dt_acMg", acMg, "g/g");
    P(M, "Dt_acNa", acNa, "g/g");
    P(M, "Dt_acCl", acCl, "g/g");
    P(M, "Dt_acK", acK, "g/g");
    if (mgIn) P(M, "Abs_MgIn", Abs_MgIn(acMg, *mgIn), "g/d");
    P(M, "Dt_CaReq_DMI", Dt_XReq_DMI(caReq, acCa, dmi), "% de la MS");
    P(M, "Dt_PReq_DMI", Dt_XReq_DMI(pReq, acP, dmi), "% de la MS");
    P(M, "Dt_MgReq_DMI", Dt_XReq_DMI(mgReq, acMg, dmi), "% de la MS");
    P(M, "Dt_NaReq_DMI", Dt_XReq_DMI(naReq, acNa, dmi), "% de la MS");
    P(M, "Dt_ClReq_DMI", Dt_XReq_DMI(clReq, acCl, dmi), "% de la MS");
    P(M, "Dt_KReq_DMI", Dt_XReq_DMI(kReq, acK, dmi), "% de la MS");
    P(M, "Dt_SReq_DMI", Dt_SReq_DMI(sReq, dmi), "% de la MS");

    in.AnotarSinUso();
    return r;
}

}  // namespace ovira::req
