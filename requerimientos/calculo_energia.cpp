/*
 * Works out energy use from earlier results. Energia builds maintenance net energy from the
 * non-activity part and grazing, parlor and topography activity, and converts it to metabolizable
 * energy. It then adds target milk, gestation from grUterGain, and gain from the kept fat and
 * protein gains, summing them in Trg_MEuse. It must follow Utero, Ganancia and ConsumoUsado, whose
 * members it reads. LechePredicha records predicted milk protein and yield, defaulting to the
 * targets. When milk fat is given, it also recomputes total energy use with the predicted milk.
 */
#include "requerimientos/calculo.h"

#include "requerimientos/coeficientes.h"
#include "requerimientos/cuerpo.h"
#include "requerimientos/energia.h"

namespace ovira::req {

namespace {
constexpr Area A = Area::Animal;
constexpr Area E = Area::Energia;
}  // namespace

// Energy.
void Calculo::Energia()
{
    const double nemNS = An_NEmUse_NS(st, BW, ebw, parity, 0);
    const double graze = An_NEm_Act_Graze(pastIn, dmi, pastSuppl, mbw);
    const double parlor = An_NEm_Act_Parlor(BW, distParlor, tripsParlor);
    const double topoNE = An_NEm_Act_Topo(BW, topo);
    const double act = An_NEmUse_Act(graze, parlor, topoNE);
    nem = An_NEmUse(nemNS, act);
    const double km = Km_ME_NE(st);
    mem = An_MEmUse(nem, km);
    P(E, "An_NEmUse_NS", nemNS, "Mcal/d");
    P(E, "An_NEm_Act_Graze", graze, "Mcal/d");
    P(E, "An_NEm_Act_Parlor", parlor, "Mcal/d");
    P(E, "An_NEm_Act_Topo", topoNE, "Mcal/d");
    P(E, "An_NEmUse_Act", act, "Mcal/d");
    // An_NEmUse_Env is recorded as a value, while its ME counterpart is computed from km.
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
    gestRE = Gest_REgain(grUterGain);
    const double ky = Ky_ME_NE(gestRE);
    gestME = Gest_MEuse(gestRE, ky);
    P(E, "Gest_REgain", gestRE, "Mcal/d");
    P(E, "Ky_ME_NE", ky, "Mcal/Mcal");
    P(E, "Gest_MEuse", gestME, "Mcal/d");
    P(E, "Gest_NELuse", Gest_NELuse(gestME), "Mcal/d");
    const double frmNE = Frm_NEgain(frmFat, frmCP), rsrvNE = Rsrv_NEgain(rsrvFat, rsrvCP);
    re = An_REgain(bodyFat, bodyCP);
    // kf depends on the state and the intake used, and kr on milk yield and reserve gain.
    const double kf = Kf_ME_RE(st, 0, 0, dmi), kr = Kr_ME_RE(milk, rsrvGain);
    const double frmME = Frm_MEgain(frmNE, kf), rsrvME = Rsrv_MEgain(rsrvNE, kr);
    meGain = An_MEgain(rsrvME, frmME);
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
    // Total ME use sums maintenance, gain, gestation and target milk. The NE line below sums the
    // matching net-energy terms.
    meUse = Trg_MEuse(mem, meGain, gestME, mlkME);
    P(E, "Trg_MEuse", meUse, "Mcal/d");
    P(E, "Trg_NELuse", Trg_NELuse(meUse), "Mcal/d");
    P(E, "Trg_NEuse", Trg_NEuse(nem, re, gestRE, mlkNE), "Mcal/d");
}

// Predicted milk (the target unless the diet's prediction is given).
void Calculo::LechePredicha()
{
    // A lactating animal defaults to the target milk protein. Any other animal defaults to 0.
    mlkNPpred = in.O("Mlk_NP_g", lact ? mlkNPg : 0, QT_TRANSLATE_NOOP("Requerimientos", "proteína de la leche objetivo"));
    const double mlkProd = in.O("Mlk_Prod", milk, QT_TRANSLATE_NOOP("Requerimientos", "producción de leche objetivo"));
    npMilk = MlkNP_Milk(st, mlkNPpred, mlkProd);
    P(A, "Mlk_NP_g", mlkNPpred, "g/d");
    P(A, "Mlk_Prod", mlkProd, "kg/d");
    P(A, "MlkNP_Milk", npMilk, "g/g");
    // Only with milk fat given does the predicted milk energy replace the target's in the totals
    // recorded under the An_ names.
    if (auto fat = in.Num("MlkFat_Milk")) {
        const double ne = Mlk_NEout(MlkNE_Milk(*fat, npMilk, lacp.value_or(0)), mlkProd), me = Mlk_MEout(ne);
        const double anME = An_MEuse(mem, meGain, gestME, me);
        P(E, "Mlk_NEout", ne, "Mcal/d");
        P(E, "Mlk_MEout", me, "Mcal/d");
        P(E, "An_MEuse", anME, "Mcal/d");
        P(E, "An_NELuse", An_NELuse(anME), "Mcal/d");
        P(E, "An_NEuse", An_NEuse(nem, re, gestRE, ne), "Mcal/d");
    }
}

}  // namespace ovira::req
