#include "requerimientos/nombres.h"

#include <algorithm>
#include <iterator>

namespace ovira::req {

namespace {
// Every variable of the model's reference (glossary and coefficients) and
// every input name of the reference scenarios, sorted: an animal file may
// carry any of them.
const char* const kNombres[] = {
    "Abs_CaIn", "Abs_ClIn", "Abs_KIn", "Abs_MgIn", "Abs_NaIn", "Abs_PIn", "An_305RHA_MlkTP", "An_AgeConcept1st", "An_AgeDay",
    "An_AgeDryFdStart", "An_BCS", "An_BW", "An_BW_empty", "An_BW_mature", "An_BWmature_empty", "An_BWnp",
    "An_Breed", "An_Ca_Clf", "An_Ca_g", "An_Ca_l", "An_Ca_req", "An_Ca_y", "An_Cl_Clf", "An_Cl_g", "An_Cl_l",
    "An_Cl_req", "An_Cl_y", "An_DEInp", "An_DENPNCPIn", "An_DMIn", "An_DMIn_BW", "An_DigTPaIn", "An_GasEOut",
    "An_GestDay", "An_GestLength", "An_Grazing", "An_GutFill_BW", "An_GutFill_BWmature", "An_GutFill_Wt",
    "An_K_Clf", "An_K_g", "An_K_l", "An_K_m", "An_K_req", "An_K_y", "An_LactDay", "An_MBW", "An_MEIn_approx",
    "An_ME_NEg", "An_MEgain", "An_MEmUse", "An_MEmUse_Act", "An_MEmUse_Env", "An_MEmUse_NS", "An_MEuse",
    "An_MPm_g_Trg", "An_MPuse_g_Trg", "An_MPuse_g_Trg_initial", "An_Mg_Clf", "An_Mg_g", "An_Mg_l", "An_Mg_m",
    "An_Mg_req", "An_Mg_y", "An_NDF", "An_NELgain", "An_NELuse", "An_NEmUse", "An_NEmUse_Act",
    "An_NEmUse_Env", "An_NEmUse_NS", "An_NEm_Act_Graze", "An_NEm_Act_Parlor", "An_NEm_Act_Topo", "An_NEuse",
    "An_Na_Clf", "An_Na_g", "An_Na_l", "An_Na_req", "An_Na_y", "An_P_Clf", "An_P_g", "An_P_l", "An_P_m",
    "An_P_req", "An_P_y", "An_Parity_rl", "An_PrePartDay", "An_PrePartWk", "An_PrePartWkDurat",
    "An_PrePartWklim", "An_Preg", "An_REgain", "An_REgain_Calf", "An_S_req", "An_StatePhys", "Body_CPgain",
    "Body_CPgain_g", "Body_Fatgain", "Body_Gain", "Body_Gain_empty", "Body_MPUse_g_Trg",
    "Body_MPUse_g_Trg_initial", "Body_NEgain_BWgain", "Body_NP_CP", "Body_NPgain", "Body_NPgain_g",
    "CPGain_FrmGain", "CPGain_RsrvGain", "CP_GrUtWt", "Ca_Mlk", "Conc_BWgain", "DMIn_eqn", "Diff_MPuse_g",
    "Dt_ADF", "Dt_CaIn", "Dt_CaReq_DMI", "Dt_ClIn", "Dt_ClReq_DMI", "Dt_DMIn", "Dt_DMIn_BW",
    "Dt_DMIn_BW_LateGest_i", "Dt_DMIn_BW_LateGest_p", "Dt_DMIn_ClfLiq", "Dt_DMIn_ClfStrt",
    "Dt_DMIn_DryCow1_Close", "Dt_DMIn_DryCow1_FarOff", "Dt_DMIn_DryCow2", "Dt_DMIn_DryCow_AdjGest",
    "Dt_DMIn_Heif_H1", "Dt_DMIn_Heif_H2", "Dt_DMIn_Heif_HJ1", "Dt_DMIn_Heif_HJ2", "Dt_DMIn_Heif_LateGestInd",
    "Dt_DMIn_Heif_LateGestPen", "Dt_DMIn_Heif_NRCa", "Dt_DMIn_Heif_NRCad", "Dt_DMIn_Lact1", "Dt_DMIn_Lact2",
    "Dt_DMIn_MBW", "Dt_ForDNDF48_ForNDF", "Dt_ForNDF", "Dt_K", "Dt_KIn", "Dt_KReq_DMI",
    "Dt_MgIn", "Dt_MgIn_min", "Dt_MgReq_DMI", "Dt_NDF", "Dt_NDFdev_DMI", "Dt_NaIn", "Dt_NaReq_DMI", "Dt_PIn",
    "Dt_PReq_DMI", "Dt_PastIn", "Dt_PastSupplIn", "Dt_SIn", "Dt_SReq_DMI", "Dt_acCa", "Dt_acCl", "Dt_acK",
    "Dt_acMg", "Dt_acMg_final", "Dt_acNa", "Dt_acP", "En_CP", "Env_DistParlor", "Env_TempCurr", "Env_Topo",
    "Env_TripsParlor", "FatGain_FrmGain", "FatGain_RsrvGain", "Fd_ADF", "Fd_Ash", "Fd_CP", "Fd_Category",
    "Fd_Conc", "Fd_DMInp", "Fd_DNDF48_input", "Fd_FA", "Fd_ForNDF", "Fd_MgIn_min", "Fd_NDF", "Fd_Pinorg_P",
    "Fd_Porg_P", "Fd_St", "Fd_absCaIn", "Fd_absClIn", "Fd_absKIn", "Fd_absNaIn", "Fd_absPIn", "Fd_acPtot",
    "Fe_CPend", "Fe_CPend_g", "Fe_Ca_m", "Fe_Cl_m", "Fe_K_m", "Fe_MPendUse_g_Trg", "Fe_Mg_m", "Fe_NPend",
    "Fe_NPend_g", "Fe_Na_m", "Fe_P_m", "Fet_BWbrth", "Fet_BWgain", "Fet_Ksyn", "Fet_KsynDecay", "Fet_Wt",
    "Frm_CPgain", "Frm_Fatgain", "Frm_Gain", "Frm_Gain_empty", "Frm_MEgain", "Frm_MPUse_g_Trg", "Frm_NELgain",
    "Frm_NEgain", "Frm_NPgain", "Frm_NPgain_g", "Gest_CPuse_g", "Gest_MEuse", "Gest_MPUse_g_Trg",
    "Gest_NCPgain_g", "Gest_NELuse", "Gest_NPgain_g", "Gest_NPother_g", "Gest_NPuse_g", "Gest_REgain",
    "GrUterWt_FetBWbrth", "GrUter_BWgain", "GrUter_Ksyn", "GrUter_KsynDecay", "GrUter_Wt", "GrUter_Wtpart",
    "K_FeCPend_ClfLiq", "Kb_LateGest_DMIn", "Kf_ME_RE", "Kf_ME_RE_ClfDry", "Kf_ME_RE_ClfLiq", "Kg_MP_NP_Trg",
    "Kg_MP_NP_Trg_initial", "Kl_ME_NE", "Kl_MP_NP_Trg", "Km_ME_NE", "Km_ME_NE_Clf", "Km_MP_NP_Trg",
    "Kr_ME_RE", "Kx_MP_NP_Trg", "Ky_ME_NE", "Ky_MP_NP_Trg", "Ky_NP_MP_Trg", "MiN_eqn", "Min_MPuse_g",
    "MlkFat_Milk", "MlkNE_Milk", "MlkNP_Milk", "Mlk_MEout", "Mlk_MPUse_g_Trg", "Mlk_NEout", "Mlk_NP_g",
    "Mlk_Prod", "Monensin_eqn", "NE_GrUtWt", "NPGain_FrmGain", "NPGain_RsrvGain", "NonMilkCP_ClfLiq",
    "Rsrv_CPgain", "Rsrv_Fatgain", "Rsrv_Gain", "Rsrv_Gain_empty", "Rsrv_MEgain", "Rsrv_MPUse_g_Trg",
    "Rsrv_NELgain", "Rsrv_NEgain", "Rsrv_NPgain", "Rsrv_NPgain_g", "RumDevDisc_Clf", "Scrf_CP_g",
    "Scrf_MPUse_g_Trg", "Scrf_NP_g", "Trg_BWgain", "Trg_BWgain_g", "Trg_Dt_DMIn", "Trg_Fd_DMIn",
    "Trg_FrmGain", "Trg_MEuse", "Trg_MPIn_req", "Trg_MP_NP", "Trg_MilkFatp", "Trg_MilkLac", "Trg_MilkLacp",
    "Trg_MilkProd", "Trg_MilkTPp", "Trg_Mlk_Fat", "Trg_Mlk_Fat_g", "Trg_Mlk_MEout", "Trg_Mlk_NEout",
    "Trg_Mlk_NP", "Trg_Mlk_NP_g", "Trg_NELuse", "Trg_NEmilkOut", "Trg_NEmilk_Milk", "Trg_NEuse",
    "Trg_RsrvGain", "Ur_K_m", "Ur_MPendUse_g", "Ur_Mg_m", "Ur_NPend_g", "Ur_Nend_g", "Ur_P_m", "Use_DNDF_IV",
    "UterWt_FetBWbrth", "Uter_BWgain", "Uter_Kdeg", "Uter_Ksyn", "Uter_KsynDecay", "Uter_Wt", "Uter_Wt_coeff",
    "Uter_Wtpart", "mFat_eqn", "mProd_eqn", "mPrt_eqn",
};
}  // namespace

bool EsNombreDelModelo(std::string_view nombre)
{
    return std::binary_search(std::begin(kNombres), std::end(kNombres), nombre,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

}  // namespace ovira::req
