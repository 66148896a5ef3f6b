#pragma once
// Metabolizable protein requirements (g/d): scurf, endogenous urinary and
// metabolic fecal protein (maintenance), milk, gestation and gain, with the
// heifer floor from the MP:ME ratio, up to the total An_MPuse_g_Trg.

#include <string_view>

namespace ovira::req {

double Km_MP_NP_Trg(std::string_view An_StatePhys);
double Scrf_CP_g(std::string_view An_StatePhys, double An_BW);
double Scrf_NP_g(double Scrf_CP_g);
double Scrf_MPUse_g_Trg(std::string_view An_StatePhys, double Scrf_CP_g, double Scrf_NP_g, double Km_MP_NP_Trg);
double Ur_Nend_g(double An_BW);
double Ur_NPend_g(std::string_view An_StatePhys, double An_BW, double Ur_Nend_g);
double Ur_MPendUse_g(double Ur_NPend_g);
double K_FeCPend_ClfLiq(double NonMilkCP_ClfLiq);
// An_NDF in % of DM; intakes in kg DM/d.
double Fe_CPend_g(std::string_view An_StatePhys, double An_DMIn, double An_NDF, double Dt_DMIn,
                  double Dt_DMIn_ClfLiq, double K_FeCPend_ClfLiq);
double Fe_CPend(double Fe_CPend_g);
double Fe_NPend(double Fe_CPend);
double Fe_NPend_g(double Fe_NPend);
double Fe_MPendUse_g_Trg(std::string_view An_StatePhys, double Fe_CPend_g, double Fe_NPend_g, double Km_MP_NP_Trg);
double An_MPm_g_Trg(double Fe_MPendUse_g_Trg, double Scrf_MPUse_g_Trg, double Ur_MPendUse_g);

double Trg_Mlk_NP_g(double Trg_MilkProd, double Trg_MilkTPp);
double Mlk_MPUse_g_Trg(double Trg_Mlk_NP_g);
double Gest_NCPgain_g(double GrUter_BWgain);
double Gest_NPgain_g(double Gest_NCPgain_g);
double Gest_NPuse_g(double Gest_NPgain_g);
double Gest_CPuse_g(double Gest_NPuse_g);
double Gest_MPUse_g_Trg(double Gest_NPuse_g);

double Frm_NPgain_g(double Frm_NPgain);
double Rsrv_NPgain_g(double Rsrv_NPgain);
double Kg_MP_NP_Trg_initial(std::string_view An_StatePhys, double An_Parity_rl, double An_BW, double An_BW_empty,
                            double An_BW_mature, double An_BWmature_empty);
double Body_MPUse_g_Trg_initial(double Body_NPgain_g, double Kg_MP_NP_Trg_initial);
double An_MPuse_g_Trg_initial(double An_MPm_g_Trg, double Body_MPUse_g_Trg_initial, double Gest_MPUse_g_Trg,
                              double Mlk_MPUse_g_Trg);
double Min_MPuse_g(std::string_view An_StatePhys, double An_MPuse_g_Trg_initial, double An_BW, double An_BW_mature,
                   double An_MEIn_approx);
double Diff_MPuse_g(double Min_MPuse_g, double An_MPuse_g_Trg_initial);
double Frm_MPUse_g_Trg(std::string_view An_StatePhys, double Frm_NPgain_g, double Kg_MP_NP_Trg_initial,
                       double Diff_MPuse_g);
double Kg_MP_NP_Trg_heifer_adjustment(std::string_view An_StatePhys, double Diff_MPuse_g, double Frm_NPgain_g,
                                      double Frm_MPUse_g_Trg, double Kg_MP_NP_Trg_initial);
double Rsrv_MPUse_g_Trg(double Rsrv_NPgain_g, double Kg_MP_NP_Trg);
double Body_MPUse_g_Trg(std::string_view An_StatePhys, double Diff_MPuse_g, double Body_NPgain_g,
                        double Body_MPUse_g_Trg_initial, double Kg_MP_NP_Trg);
double An_MPuse_g_Trg(double An_MPm_g_Trg, double Frm_MPUse_g_Trg, double Rsrv_MPUse_g_Trg, double Gest_MPUse_g_Trg,
                      double Mlk_MPUse_g_Trg);
double Trg_MPIn_req(double Fe_MPendUse_g_Trg, double Scrf_MPUse_g_Trg, double Ur_MPendUse_g, double Body_MPUse_g_Trg,
                    double Gest_MPUse_g_Trg, double Trg_Mlk_NP_g);

}  // namespace ovira::req
