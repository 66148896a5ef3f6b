// Every single-equation case of the reference vectors, run through the
// module's function for that equation (relative 1e-6, as the reference).

#include "tests/requerimientos/caso_json.h"

#include "requerimientos/consumo.h"
#include "requerimientos/cuerpo.h"
#include "requerimientos/energia.h"
#include "requerimientos/minerales.h"
#include "requerimientos/proteina.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using namespace ovira::req;
using ovira::test::Caso;
using Funcion = std::function<double(const Caso&)>;

double SumaPonderada(const Caso& c, const char* x)
{
    const std::vector<double> v = c.V(x), p = c.V("Fd_DMInp");
    double s = 0;
    for (size_t i = 0; i < v.size() && i < p.size(); ++i) s += v[i] * p[i];
    return s;
}

// The selector reads the diet's NDF, ADF and forage NDF as the inclusion-
// weighted sums of the feeds, as the formula does.
double Selector(const Caso& c)
{
    DatosConsumo d;
    d.Trg_Dt_DMIn = c.N("Trg_Dt_DMIn");
    d.An_BW = c.N("An_BW");
    d.An_BW_mature = c.N("An_BW_mature");
    d.An_BCS = c.N("An_BCS");
    d.An_LactDay = c.N("An_LactDay");
    d.An_Parity_rl = c.N("An_Parity_rl");
    d.An_GestDay = c.N("An_GestDay");
    d.An_GestLength = c.N("An_GestLength");
    d.Trg_MilkProd = c.N("Trg_MilkProd");
    d.Trg_NEmilkOut = c.N("Trg_NEmilkOut");
    d.An_PrePartWk = c.N("An_PrePartWk");
    d.An_PrePartWklim = c.N("An_PrePartWklim");
    d.An_PrePartWkDurat = c.N("An_PrePartWkDurat");
    d.Dt_NDF = SumaPonderada(c, "Fd_NDF");
    d.Dt_ADF = SumaPonderada(c, "Fd_ADF");
    d.Dt_ForNDF = SumaPonderada(c, "Fd_ForNDF");
    return Dt_DMIn(static_cast<int>(c.N("DMIn_eqn")), d);
}

#define F(nombre, expr) {"calculate_" #nombre, [](const Caso& c) -> double { return expr; }}

const std::map<std::string, Funcion>& Tabla()
{
    static const std::map<std::string, Funcion> t = {
        // a. intake
        F(Trg_NEmilkOut, Trg_NEmilkOut(c.N("Trg_NEmilk_Milk"), c.N("Trg_MilkProd"))),
        F(Dt_DMIn_Lact1, Dt_DMIn_Lact1(c.N("An_BW"), c.N("An_BCS"), c.N("An_LactDay"), c.N("An_Parity_rl"),
                                       c.N("Trg_NEmilkOut"))),
        F(Dt_DMIn_Lact2, Dt_DMIn_Lact2(c.N("Dt_ForNDF"), c.N("Dt_ADF"), c.N("Dt_NDF"), c.N("Dt_ForDNDF48_ForNDF"),
                                       c.N("Trg_MilkProd"))),
        F(Dt_DMIn_Heif_NRCa, Dt_DMIn_Heif_NRCa(c.N("An_BW"), c.N("An_BW_mature"))),
        F(Dt_DMIn_Heif_NRCad, Dt_DMIn_Heif_NRCad(c.N("An_BW"), c.N("An_BW_mature"), c.N("Dt_NDF"))),
        F(Dt_NDFdev_DMI, Dt_NDFdev_DMI(c.N("An_BW"), c.N("Dt_NDF"))),
        F(Dt_DMIn_Heif_H1, Dt_DMIn_Heif_H1(c.N("An_BW"))),
        F(Dt_DMIn_Heif_H2, Dt_DMIn_Heif_H2(c.N("An_BW"), c.N("Dt_NDFdev_DMI"))),
        F(Dt_DMIn_Heif_HJ1, Dt_DMIn_Heif_HJ1(c.N("An_BW"))),
        F(Dt_DMIn_Heif_HJ2, Dt_DMIn_Heif_HJ2(c.N("An_BW"), c.N("Dt_NDFdev_DMI"))),
        F(An_PrePartDay, An_PrePartDay(c.N("An_GestDay"), c.N("An_GestLength"))),
        F(An_PrePartWk, An_PrePartWk(c.N("An_PrePartDay"))),
        F(An_PrePartWklim, An_PrePartWklim(c.N("An_PrePartWk"))),
        F(An_PrePartWkDurat, An_PrePartWkDurat(c.N("An_PrePartWklim"))),
        F(Kb_LateGest_DMIn, Kb_LateGest_DMIn(c.N("Dt_NDF"))),
        F(Dt_DMIn_BW_LateGest_i, Dt_DMIn_BW_LateGest_i(c.N("An_PrePartWklim"), c.N("Kb_LateGest_DMIn"))),
        F(Dt_DMIn_BW_LateGest_p, Dt_DMIn_BW_LateGest_p(c.N("An_PrePartWkDurat"), c.N("Kb_LateGest_DMIn"))),
        F(Dt_DMIn_Heif_LateGestInd, Dt_DMIn_Heif_LateGestInd(c.N("An_BW"), c.N("Dt_DMIn_BW_LateGest_i"))),
        F(Dt_DMIn_Heif_LateGestPen, Dt_DMIn_Heif_LateGestPen(c.N("An_BW"), c.N("Dt_DMIn_BW_LateGest_p"))),
        F(Dt_DMIn_DryCow1_FarOff, Dt_DMIn_DryCow1_FarOff(c.N("An_BW"), c.N("Dt_DMIn_BW_LateGest_i"))),
        F(Dt_DMIn_DryCow1_Close, Dt_DMIn_DryCow1_Close(c.N("An_BW"), c.N("Dt_DMIn_BW_LateGest_p"))),
        F(Dt_DMIn_DryCow_AdjGest, Dt_DMIn_DryCow_AdjGest(c.N("An_GestDay"), c.N("An_GestLength"), c.N("An_BW"))),
        F(Dt_DMIn_DryCow2, Dt_DMIn_DryCow2(c.N("An_BW"), c.N("Dt_DMIn_DryCow_AdjGest"))),
        F(Dt_DMIn, Selector(c)),
        // b. energy
        F(An_NEmUse_NS, An_NEmUse_NS(c.S("An_StatePhys"), c.N("An_BW"), c.N("An_BW_empty"), c.N("An_Parity_rl"),
                                     c.N("Dt_DMIn_ClfLiq"))),
        F(An_NEm_Act_Graze, An_NEm_Act_Graze(c.N("Dt_PastIn"), c.N("Dt_DMIn"), c.N("Dt_PastSupplIn"), c.N("An_MBW"))),
        F(An_NEm_Act_Parlor, An_NEm_Act_Parlor(c.N("An_BW"), c.N("Env_DistParlor"), c.N("Env_TripsParlor"))),
        F(An_NEm_Act_Topo, An_NEm_Act_Topo(c.N("An_BW"), c.N("Env_Topo"))),
        F(An_NEmUse_Act, An_NEmUse_Act(c.N("An_NEm_Act_Graze"), c.N("An_NEm_Act_Parlor"), c.N("An_NEm_Act_Topo"))),
        F(An_NEmUse, An_NEmUse(c.N("An_NEmUse_NS"), c.N("An_NEmUse_Act"))),
        F(Km_ME_NE, Km_ME_NE(c.S("An_StatePhys"))),
        F(An_MEmUse, An_MEmUse(c.N("An_NEmUse"), c.N("Km_ME_NE"))),
        F(An_MEmUse_NS, An_MEmUse_NS(c.N("An_NEmUse_NS"), c.N("Km_ME_NE"))),
        F(An_MEmUse_Act, An_MEmUse_Act(c.N("An_NEmUse_Act"), c.N("Km_ME_NE"))),
        F(An_MEmUse_Env, An_MEmUse_Env(c.N("Km_ME_NE"))),
        F(Trg_Mlk_NEout, Trg_Mlk_NEout(c.N("Trg_MilkProd"), c.N("Trg_NEmilk_Milk"))),
        F(Trg_Mlk_MEout, Trg_Mlk_MEout(c.N("Trg_Mlk_NEout"))),
        F(MlkNE_Milk, MlkNE_Milk(c.N("MlkFat_Milk"), c.N("MlkNP_Milk"), c.N("Trg_MilkLacp"))),
        F(Mlk_NEout, Mlk_NEout(c.N("MlkNE_Milk"), c.N("Mlk_Prod"))),
        F(Mlk_MEout, Mlk_MEout(c.N("Mlk_NEout"))),
        F(Gest_REgain, Gest_REgain(c.N("GrUter_BWgain"))),
        F(Ky_ME_NE, Ky_ME_NE(c.N("Gest_REgain"))),
        F(Gest_MEuse, Gest_MEuse(c.N("Gest_REgain"), c.N("Ky_ME_NE"))),
        F(Gest_NELuse, Gest_NELuse(c.N("Gest_MEuse"))),
        F(Frm_NEgain, Frm_NEgain(c.N("Frm_Fatgain"), c.N("Frm_CPgain"))),
        F(Rsrv_NEgain, Rsrv_NEgain(c.N("Rsrv_Fatgain"), c.N("Rsrv_CPgain"))),
        F(An_REgain, An_REgain(c.N("Body_Fatgain"), c.N("Body_CPgain"))),
        F(Kf_ME_RE, Kf_ME_RE(c.S("An_StatePhys"), c.N("Kf_ME_RE_ClfDry"), c.N("Dt_DMIn_ClfLiq"), c.N("Dt_DMIn"))),
        F(Kr_ME_RE, Kr_ME_RE(c.N("Trg_MilkProd"), c.N("Trg_RsrvGain"))),
        F(Frm_MEgain, Frm_MEgain(c.N("Frm_NEgain"), c.N("Kf_ME_RE"))),
        F(Rsrv_MEgain, Rsrv_MEgain(c.N("Rsrv_NEgain"), c.N("Kr_ME_RE"))),
        F(An_MEgain, An_MEgain(c.N("Rsrv_MEgain"), c.N("Frm_MEgain"))),
        F(Frm_NELgain, Frm_NELgain(c.N("Frm_MEgain"))),
        F(Rsrv_NELgain, Rsrv_NELgain(c.N("Rsrv_MEgain"))),
        F(An_NELgain, An_NELgain(c.N("An_MEgain"))),
        F(Body_NEgain_BWgain, Body_NEgain_BWgain(c.N("An_REgain"), c.N("Body_Gain"))),
        F(An_ME_NEg, An_ME_NEg(c.N("An_REgain"), c.N("An_MEgain"))),
        F(Trg_MEuse, Trg_MEuse(c.N("An_MEmUse"), c.N("An_MEgain"), c.N("Gest_MEuse"), c.N("Trg_Mlk_MEout"))),
        F(Trg_NELuse, Trg_NELuse(c.N("Trg_MEuse"))),
        F(Trg_NEuse, Trg_NEuse(c.N("An_NEmUse"), c.N("An_REgain"), c.N("Gest_REgain"), c.N("Trg_Mlk_NEout"))),
        F(An_MEuse, An_MEuse(c.N("An_MEmUse"), c.N("An_MEgain"), c.N("Gest_MEuse"), c.N("Mlk_MEout"))),
        F(An_NELuse, An_NELuse(c.N("An_MEuse"))),
        F(An_NEuse, An_NEuse(c.N("An_NEmUse"), c.N("An_REgain"), c.N("Gest_REgain"), c.N("Mlk_NEout"))),
        // c. protein
        F(Km_MP_NP_Trg, Km_MP_NP_Trg(c.S("An_StatePhys"))),
        F(Scrf_CP_g, Scrf_CP_g(c.S("An_StatePhys"), c.N("An_BW"))),
        F(Scrf_NP_g, Scrf_NP_g(c.N("Scrf_CP_g"))),
        F(Scrf_MPUse_g_Trg, Scrf_MPUse_g_Trg(c.S("An_StatePhys"), c.N("Scrf_CP_g"), c.N("Scrf_NP_g"),
                                             c.N("Km_MP_NP_Trg"))),
        F(Ur_Nend_g, Ur_Nend_g(c.N("An_BW"))),
        F(Ur_NPend_g, Ur_NPend_g(c.S("An_StatePhys"), c.N("An_BW"), c.N("Ur_Nend_g"))),
        F(Ur_MPendUse_g, Ur_MPendUse_g(c.N("Ur_NPend_g"))),
        F(K_FeCPend_ClfLiq, K_FeCPend_ClfLiq(c.N("NonMilkCP_ClfLiq"))),
        F(Fe_CPend_g, Fe_CPend_g(c.S("An_StatePhys"), c.N("An_DMIn"), c.N("An_NDF"), c.N("Dt_DMIn"),
                                 c.N("Dt_DMIn_ClfLiq"), c.N("K_FeCPend_ClfLiq"))),
        F(Fe_CPend, Fe_CPend(c.N("Fe_CPend_g"))),
        F(Fe_NPend, Fe_NPend(c.N("Fe_CPend"))),
        F(Fe_NPend_g, Fe_NPend_g(c.N("Fe_NPend"))),
        F(Fe_MPendUse_g_Trg, Fe_MPendUse_g_Trg(c.S("An_StatePhys"), c.N("Fe_CPend_g"), c.N("Fe_NPend_g"),
                                               c.N("Km_MP_NP_Trg"))),
        F(An_MPm_g_Trg, An_MPm_g_Trg(c.N("Fe_MPendUse_g_Trg"), c.N("Scrf_MPUse_g_Trg"), c.N("Ur_MPendUse_g"))),
        F(Trg_Mlk_NP_g, Trg_Mlk_NP_g(c.N("Trg_MilkProd"), c.N("Trg_MilkTPp"))),
        F(Mlk_MPUse_g_Trg, Mlk_MPUse_g_Trg(c.N("Trg_Mlk_NP_g"))),
        F(Gest_NCPgain_g, Gest_NCPgain_g(c.N("GrUter_BWgain"))),
        F(Gest_NPgain_g, Gest_NPgain_g(c.N("Gest_NCPgain_g"))),
        F(Gest_NPuse_g, Gest_NPuse_g(c.N("Gest_NPgain_g"))),
        F(Gest_CPuse_g, Gest_CPuse_g(c.N("Gest_NPuse_g"))),
        F(Gest_MPUse_g_Trg, Gest_MPUse_g_Trg(c.N("Gest_NPuse_g"))),
        F(Frm_NPgain_g, Frm_NPgain_g(c.N("Frm_NPgain"))),
        F(Rsrv_NPgain_g, Rsrv_NPgain_g(c.N("Rsrv_NPgain"))),
        F(Kg_MP_NP_Trg_initial, Kg_MP_NP_Trg_initial(c.S("An_StatePhys"), c.N("An_Parity_rl"), c.N("An_BW"),
                                                     c.N("An_BW_empty"), c.N("An_BW_mature"),
                                                     c.N("An_BWmature_empty"))),
        F(Body_MPUse_g_Trg_initial, Body_MPUse_g_Trg_initial(c.N("Body_NPgain_g"), c.N("Kg_MP_NP_Trg_initial"))),
        F(An_MPuse_g_Trg_initial, An_MPuse_g_Trg_initial(c.N("An_MPm_g_Trg"), c.N("Body_MPUse_g_Trg_initial"),
                                                         c.N("Gest_MPUse_g_Trg"), c.N("Mlk_MPUse_g_Trg"))),
        F(An_MEIn_approx, An_MEIn_approx(c.N("An_DEInp"), c.N("An_DENPNCPIn"), c.N("An_DigTPaIn"),
                                         c.N("Body_NPgain"), c.N("An_GasEOut"))),
        F(Min_MPuse_g, Min_MPuse_g(c.S("An_StatePhys"), c.N("An_MPuse_g_Trg_initial"), c.N("An_BW"),
                                   c.N("An_BW_mature"), c.N("An_MEIn_approx"))),
        F(Diff_MPuse_g, Diff_MPuse_g(c.N("Min_MPuse_g"), c.N("An_MPuse_g_Trg_initial"))),
        F(Frm_MPUse_g_Trg, Frm_MPUse_g_Trg(c.S("An_StatePhys"), c.N("Frm_NPgain_g"), c.N("Kg_MP_NP_Trg_initial"),
                                           c.N("Diff_MPuse_g"))),
        F(Kg_MP_NP_Trg_heifer_adjustment,
          Kg_MP_NP_Trg_heifer_adjustment(c.S("An_StatePhys"), c.N("Diff_MPuse_g"), c.N("Frm_NPgain_g"),
                                         c.N("Frm_MPUse_g_Trg"), c.N("Kg_MP_NP_Trg_initial"))),
        F(Rsrv_MPUse_g_Trg, Rsrv_MPUse_g_Trg(c.N("Rsrv_NPgain_g"), c.N("Kg_MP_NP_Trg"))),
        F(Body_MPUse_g_Trg, Body_MPUse_g_Trg(c.S("An_StatePhys"), c.N("Diff_MPuse_g"), c.N("Body_NPgain_g"),
                                             c.N("Body_MPUse_g_Trg_initial"), c.N("Kg_MP_NP_Trg"))),
        F(An_MPuse_g_Trg, An_MPuse_g_Trg(c.N("An_MPm_g_Trg"), c.N("Frm_MPUse_g_Trg"), c.N("Rsrv_MPUse_g_Trg"),
                                         c.N("Gest_MPUse_g_Trg"), c.N("Mlk_MPUse_g_Trg"))),
        F(Trg_MPIn_req, Trg_MPIn_req(c.N("Fe_MPendUse_g_Trg"), c.N("Scrf_MPUse_g_Trg"), c.N("Ur_MPendUse_g"),
                                     c.N("Body_MPUse_g_Trg"), c.N("Gest_MPUse_g_Trg"), c.N("Trg_Mlk_NP_g"))),
        // d. minerals
        F(Ca_Mlk, Ca_Mlk(c.S("An_Breed"))),
        F(Fe_Ca_m, Fe_Ca_m(c.N("An_DMIn"))),
        F(An_Ca_g, An_Ca_g(c.N("An_BW_mature"), c.N("An_BW"), c.N("Body_Gain"))),
        F(An_Ca_y, An_Ca_y(c.N("An_GestDay"), c.N("An_BW"))),
        F(An_Ca_l, An_Ca_l(c.Opt("Mlk_NP_g"), c.N("Ca_Mlk"), c.N("Trg_MilkProd"), c.N("Trg_MilkTPp"))),
        F(An_Ca_Clf, An_Ca_Clf(c.N("An_BW_empty"), c.N("Body_Gain_empty"))),
        F(An_Ca_req, An_Ca_req(c.S("An_StatePhys"), c.N("Dt_DMIn_ClfLiq"), c.N("An_Ca_Clf"), c.N("Fe_Ca_m"),
                               c.N("An_Ca_g"), c.N("An_Ca_y"), c.N("An_Ca_l"))),
        F(Ur_P_m, Ur_P_m(c.N("An_BW"))),
        F(Fe_P_m, Fe_P_m(c.N("An_Parity_rl"), c.N("An_DMIn"))),
        F(An_P_m, An_P_m(c.N("Ur_P_m"), c.N("Fe_P_m"))),
        F(An_P_g, An_P_g(c.N("An_BW_mature"), c.N("An_BW"), c.N("Body_Gain"))),
        F(An_P_y, An_P_y(c.N("An_GestDay"), c.N("An_BW"))),
        F(An_P_l, An_P_l(c.Opt("Trg_MilkProd"), c.N("MlkNP_Milk"))),
        F(An_P_Clf, An_P_Clf(c.N("An_BW_empty"), c.N("Body_Gain_empty"))),
        F(An_P_req, An_P_req(c.S("An_StatePhys"), c.N("Dt_DMIn_ClfLiq"), c.N("An_P_Clf"), c.N("An_P_m"),
                             c.N("An_P_g"), c.N("An_P_y"), c.N("An_P_l"))),
        F(Ur_Mg_m, Ur_Mg_m(c.N("An_BW"))),
        F(Fe_Mg_m, Fe_Mg_m(c.N("An_DMIn"))),
        F(An_Mg_m, An_Mg_m(c.N("Ur_Mg_m"), c.N("Fe_Mg_m"))),
        F(An_Mg_g, An_Mg_g(c.N("Body_Gain"))),
        F(An_Mg_y, An_Mg_y(c.N("An_GestDay"), c.N("An_BW"))),
        F(An_Mg_l, An_Mg_l(c.Opt("Trg_MilkProd"))),
        F(An_Mg_Clf, An_Mg_Clf(c.N("An_BW_empty"), c.N("Body_Gain_empty"))),
        F(An_Mg_req, An_Mg_req(c.S("An_StatePhys"), c.N("Dt_DMIn_ClfLiq"), c.N("An_Mg_Clf"), c.N("An_Mg_m"),
                               c.N("An_Mg_g"), c.N("An_Mg_y"), c.N("An_Mg_l"))),
        F(Fe_Na_m, Fe_Na_m(c.N("An_DMIn"))),
        F(An_Na_g, An_Na_g(c.N("Body_Gain"))),
        F(An_Na_y, An_Na_y(c.N("An_GestDay"), c.N("An_BW"))),
        F(An_Na_l, An_Na_l(c.Opt("Trg_MilkProd"))),
        F(An_Na_Clf, An_Na_Clf(c.N("An_BW_empty"), c.N("Body_Gain_empty"))),
        F(An_Na_req, An_Na_req(c.S("An_StatePhys"), c.N("Dt_DMIn_ClfLiq"), c.N("An_Na_Clf"), c.N("Fe_Na_m"),
                               c.N("An_Na_g"), c.N("An_Na_y"), c.N("An_Na_l"))),
        F(Fe_Cl_m, Fe_Cl_m(c.N("An_DMIn"))),
        F(An_Cl_g, An_Cl_g(c.N("Body_Gain"))),
        F(An_Cl_y, An_Cl_y(c.N("An_GestDay"), c.N("An_BW"))),
        F(An_Cl_l, An_Cl_l(c.Opt("Trg_MilkProd"))),
        F(An_Cl_Clf, An_Cl_Clf(c.N("An_BW_empty"), c.N("Body_Gain_empty"))),
        F(An_Cl_req, An_Cl_req(c.S("An_StatePhys"), c.N("Dt_DMIn_ClfLiq"), c.N("An_Cl_Clf"), c.N("Fe_Cl_m"),
                               c.N("An_Cl_g"), c.N("An_Cl_y"), c.N("An_Cl_l"))),
        F(Ur_K_m, Ur_K_m(c.N("Trg_MilkProd"), c.N("An_BW"))),
        F(Fe_K_m, Fe_K_m(c.N("An_DMIn"))),
        F(An_K_m, An_K_m(c.N("Ur_K_m"), c.N("Fe_K_m"))),
        F(An_K_g, An_K_g(c.N("Body_Gain"))),
        F(An_K_y, An_K_y(c.N("An_GestDay"), c.N("An_BW"))),
        F(An_K_l, An_K_l(c.Opt("Trg_MilkProd"))),
        F(An_K_Clf, An_K_Clf(c.N("An_BW_empty"), c.N("Body_Gain_empty"))),
        F(An_K_req, An_K_req(c.S("An_StatePhys"), c.N("Dt_DMIn_ClfLiq"), c.N("An_K_Clf"), c.N("An_K_m"),
                             c.N("An_K_g"), c.N("An_K_y"), c.N("An_K_l"))),
        F(An_S_req, An_S_req(c.N("An_DMIn"))),
        F(Abs_CaIn, SumaPorInsumo(c.V("Fd_absCaIn"))),
        F(Abs_PIn, SumaPorInsumo(c.V("Fd_absPIn"))),
        F(Abs_NaIn, SumaPorInsumo(c.V("Fd_absNaIn"))),
        F(Abs_KIn, SumaPorInsumo(c.V("Fd_absKIn"))),
        F(Abs_ClIn, SumaPorInsumo(c.V("Fd_absClIn"))),
        F(Dt_MgIn_min, SumaPorInsumo(c.V("Fd_MgIn_min"))),
        F(Dt_acMg, Dt_acMg(c.S("An_StatePhys"), c.N("Dt_K"), c.N("Dt_MgIn_min"), c.N("Dt_MgIn"))),
        F(Abs_MgIn, Abs_MgIn(c.N("Dt_acMg"), c.N("Dt_MgIn"))),
        F(Dt_acCa, CoeficienteAbsorcion(c.N("Abs_CaIn"), c.N("Dt_CaIn"))),
        F(Dt_acP, CoeficienteAbsorcion(c.N("Abs_PIn"), c.N("Dt_PIn"))),
        F(Dt_acNa, CoeficienteAbsorcion(c.N("Abs_NaIn"), c.N("Dt_NaIn"))),
        F(Dt_acMg_final, CoeficienteAbsorcion(c.N("Abs_MgIn"), c.N("Dt_MgIn"))),
        F(Dt_acK, CoeficienteAbsorcion(c.N("Abs_KIn"), c.N("Dt_KIn"))),
        F(Dt_acCl, CoeficienteAbsorcion(c.N("Abs_ClIn"), c.N("Dt_ClIn"))),
        F(Dt_CaReq_DMI, Dt_XReq_DMI(c.N("An_Ca_req"), c.N("Dt_acCa"), c.N("An_DMIn"))),
        F(Dt_PReq_DMI, Dt_XReq_DMI(c.N("An_P_req"), c.N("Dt_acP"), c.N("An_DMIn"))),
        F(Dt_MgReq_DMI, Dt_XReq_DMI(c.N("An_Mg_req"), c.N("Dt_acMg"), c.N("An_DMIn"))),
        F(Dt_KReq_DMI, Dt_XReq_DMI(c.N("An_K_req"), c.N("Dt_acK"), c.N("An_DMIn"))),
        F(Dt_NaReq_DMI, Dt_XReq_DMI(c.N("An_Na_req"), c.N("Dt_acNa"), c.N("An_DMIn"))),
        F(Dt_ClReq_DMI, Dt_XReq_DMI(c.N("An_Cl_req"), c.N("Dt_acCl"), c.N("An_DMIn"))),
        F(Dt_SReq_DMI, Dt_SReq_DMI(c.N("An_S_req"), c.N("An_DMIn"))),
        // e. upstream
        F(An_MBW, An_MBW(c.N("An_BW"))),
        F(Trg_NEmilk_Milk, Trg_NEmilk_Milk(c.N("Trg_MilkFatp"), c.Opt("Trg_MilkTPp"), c.Opt("Trg_MilkLacp"))),
        F(Trg_MilkLac, Trg_MilkLac(c.N("Trg_MilkLacp"), c.N("Trg_MilkProd"))),
        F(Trg_Mlk_Fat, Trg_Mlk_Fat(c.N("Trg_MilkProd"), c.N("Trg_MilkFatp"))),
        F(Trg_Mlk_Fat_g, Trg_Mlk_Fat_g(c.N("Trg_Mlk_Fat"))),
        F(Trg_Mlk_NP, Trg_Mlk_NP(c.N("Trg_Mlk_NP_g"))),
        F(MlkNP_Milk, MlkNP_Milk(c.S("An_StatePhys"), c.N("Mlk_NP_g"), c.N("Mlk_Prod"))),
        F(Uter_Wtpart, Uter_Wtpart(c.N("Fet_BWbrth"))),
        F(GrUter_Wtpart, GrUter_Wtpart(c.N("Fet_BWbrth"))),
        F(Uter_Wt, Uter_Wt(c.N("An_Parity_rl"), c.N("An_AgeDay"), c.N("An_LactDay"), c.N("An_GestDay"),
                           c.N("An_GestLength"), c.N("Uter_Wtpart"))),
        F(GrUter_Wt, GrUter_Wt(c.N("An_GestDay"), c.N("An_GestLength"), c.N("Uter_Wt"), c.N("GrUter_Wtpart"))),
        F(Uter_BWgain, Uter_BWgain(c.N("An_LactDay"), c.N("An_GestDay"), c.N("An_GestLength"), c.N("Uter_Wt"))),
        F(GrUter_BWgain, GrUter_BWgain(c.N("An_LactDay"), c.N("An_GestDay"), c.N("An_GestLength"),
                                       c.N("GrUter_Wt"), c.N("Uter_BWgain"))),
        F(Fet_Wt, Fet_Wt(c.N("An_GestDay"), c.N("An_GestLength"), c.N("Fet_BWbrth"))),
        F(Fet_BWgain, Fet_BWgain(c.N("An_GestDay"), c.N("An_GestLength"), c.N("Fet_Wt"))),
        F(An_Preg, An_Preg(c.N("An_GestDay"), c.N("An_GestLength"))),
        F(Conc_BWgain, Conc_BWgain(c.N("GrUter_BWgain"), c.N("Uter_BWgain"))),
        F(An_BWnp, An_BWnp(c.N("An_BW"), c.N("GrUter_Wt"))),
        F(An_GutFill_BW, An_GutFill_BW(c.N("An_BW"), c.N("An_BW_mature"), c.S("An_StatePhys"), c.N("An_Parity_rl"),
                                       c.N("Dt_DMIn_ClfLiq"), c.N("Dt_DMIn_ClfStrt"))),
        F(An_GutFill_Wt, An_GutFill_Wt(c.N("An_GutFill_BW"), c.N("An_BWnp"))),
        F(An_BW_empty, An_BW_empty(c.N("An_BW"), c.N("An_GutFill_Wt"))),
        F(An_BWmature_empty, An_BWmature_empty(c.N("An_BW_mature"))),
        F(Frm_Gain, Frm_Gain(c.N("Trg_FrmGain"))),
        F(Rsrv_Gain, Rsrv_Gain(c.N("Trg_RsrvGain"))),
        F(Body_Gain, Body_Gain(c.N("Frm_Gain"), c.N("Rsrv_Gain"))),
        F(Trg_BWgain, Trg_BWgain(c.N("Trg_FrmGain"), c.N("Trg_RsrvGain"))),
        F(Trg_BWgain_g, Trg_BWgain_g(c.N("Trg_BWgain"))),
        F(Frm_Gain_empty, Frm_Gain_empty(c.N("Frm_Gain"), c.N("Dt_DMIn_ClfLiq"), c.N("Dt_DMIn_ClfStrt"),
                                         c.N("An_GutFill_BW"))),
        F(Rsrv_Gain_empty, Rsrv_Gain_empty(c.N("Rsrv_Gain"))),
        F(Body_Gain_empty, Body_Gain_empty(c.N("Frm_Gain_empty"), c.N("Rsrv_Gain_empty"))),
        F(FatGain_FrmGain, FatGain_FrmGain(c.S("An_StatePhys"), c.N("An_REgain_Calf"), c.N("An_BW"),
                                           c.N("An_BW_mature"))),
        F(Frm_Fatgain, Frm_Fatgain(c.N("FatGain_FrmGain"), c.N("Frm_Gain_empty"))),
        F(Rsrv_Fatgain, Rsrv_Fatgain(c.N("Rsrv_Gain_empty"))),
        F(Body_Fatgain, Body_Fatgain(c.N("Frm_Fatgain"), c.N("Rsrv_Fatgain"))),
        F(CPGain_FrmGain, CPGain_FrmGain(c.N("An_BW"), c.N("An_BW_mature"))),
        F(NPGain_FrmGain, NPGain_FrmGain(c.N("CPGain_FrmGain"))),
        F(Frm_NPgain, Frm_NPgain(c.S("An_StatePhys"), c.N("NPGain_FrmGain"), c.N("Frm_Gain_empty"),
                                 c.N("Body_Gain_empty"), c.N("An_REgain_Calf"))),
        F(Frm_CPgain, Frm_CPgain(c.N("Frm_NPgain"))),
        F(NPGain_RsrvGain, NPGain_RsrvGain()),
        F(Rsrv_NPgain, Rsrv_NPgain(c.N("NPGain_RsrvGain"), c.N("Rsrv_Gain_empty"))),
        F(Rsrv_CPgain, Rsrv_CPgain(c.N("CPGain_FrmGain"), c.N("Rsrv_Gain_empty"))),
        F(Body_NPgain, Body_NPgain(c.N("Frm_NPgain"), c.N("Rsrv_NPgain"))),
        F(Body_CPgain, Body_CPgain(c.N("Body_NPgain"))),
        F(Body_NPgain_g, Body_NPgain_g(c.N("Body_NPgain"))),
        F(Body_CPgain_g, Body_CPgain_g(c.N("Body_CPgain"))),
        F(An_Grazing, An_Grazing(c.N("Dt_PastIn"), c.N("Dt_DMIn"))),
    };
    return t;
}

#undef F

// Cases the module does not take: the calf liquid-feed intake (calves are not
// offered) and the selector's equation 9, whose forage NDF digestibility the
// formula must supply from the feeds.
const std::map<std::string, std::string> kFuera = {
    {"DMI_equations_test#31", "consumo de terneros: no se ofrece"},
    {"DMI_equations_test#45", "la ecuación 9 necesita Dt_ForDNDF48_ForNDF, que la prueba no trae"},
};

bool Cerca(double valor, double esperado, double rel, double abs)
{
    return std::fabs(valor - esperado) <= std::max(rel * std::fabs(esperado), abs);
}

TEST(VectoresRequerimientos, CadaCasoDaElValorDeReferencia)
{
    const QJsonObject raiz = ovira::test::LeerReferencia("vectors.json");
    const QJsonArray vectores = raiz.value("vectors").toArray();
    ASSERT_EQ(vectores.size(), raiz.value("meta").toObject().value("count").toInt());
    int comprobados = 0;
    for (const QJsonValue& v : vectores) {
        const QJsonObject caso = v.toObject();
        const std::string id = caso.value("id").toString().toStdString();
        const std::string funcion = caso.value("function").toString().toStdString();
        SCOPED_TRACE(id + " " + funcion);
        if (kFuera.count(id)) continue;
        const auto it = Tabla().find(funcion);
        ASSERT_NE(it, Tabla().end()) << "sin función para " << funcion;
        const Caso c(caso.value("inputs").toObject());
        const QJsonObject esperado = caso.value("expected").toObject();
        if (esperado.contains("error")) {
            EXPECT_THROW(it->second(c), std::invalid_argument);
        } else {
            const QJsonObject tol = caso.value("tolerance").toObject();
            const double valor = it->second(c), e = esperado.value("value").toDouble();
            EXPECT_TRUE(Cerca(valor, e, tol.value("rel").toDouble(1e-6), tol.value("abs").toDouble(1e-12)))
                << "valor " << valor << ", esperado " << e;
        }
        ++comprobados;
    }
    EXPECT_EQ(comprobados + static_cast<int>(kFuera.size()), vectores.size());
}

TEST(VectoresRequerimientos, ElSelectorRechazaLasEcuacionesQueNoOfrece)
{
    DatosConsumo d;
    d.An_BW = 650;
    d.An_BW_mature = 700;
    EXPECT_THROW(Dt_DMIn(1, d), std::invalid_argument);    // calves
    EXPECT_THROW(Dt_DMIn(9, d), std::invalid_argument);    // no forage NDF digestibility
    EXPECT_THROW(Dt_DMIn(18, d), std::invalid_argument);
    EXPECT_THROW(Dt_DMIn(-1, d), std::invalid_argument);
    d.Dt_ForDNDF48_ForNDF = 53.6;
    d.Dt_ForNDF = 33.2;
    d.Dt_ADF = 23.5;
    d.Dt_NDF = 47.7;
    d.Trg_MilkProd = 32;
    EXPECT_NEAR(Dt_DMIn(9, d), 21.196067766457023, 1e-9);
}

TEST(VectoresRequerimientos, LaMediaDelCorralAlPartoEsElValorDeLaCurva)
{
    // A close-up stay of length zero has no mean to take: the curve's value at calving.
    EXPECT_DOUBLE_EQ(Dt_DMIn_BW_LateGest_p(0, -0.3), 1.47);
    EXPECT_DOUBLE_EQ(Dt_DMIn_BW_LateGest_i(0, -0.3), 1.47);
}

}  // namespace
