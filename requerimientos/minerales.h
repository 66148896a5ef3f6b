#pragma once
// Macro-mineral requirements (g/d): absorbed Ca, P, Mg, Na, Cl and K by
// maintenance, growth, gestation and lactation; dietary S; and the dietary
// concentrations (% of DM) through the diet's absorption coefficients.
// A missing milk yield (std::nullopt) means no lactation requirement.

#include <optional>
#include <string_view>
#include <vector>

namespace ovira::req {

double Ca_Mlk(std::string_view An_Breed);
double Fe_Ca_m(double An_DMIn);
double An_Ca_g(double An_BW_mature, double An_BW, double Body_Gain);
double An_Ca_y(double An_GestDay, double An_BW);
double An_Ca_l(std::optional<double> Mlk_NP_g, double Ca_Mlk, double Trg_MilkProd, double Trg_MilkTPp);
double An_Ca_Clf(double An_BW_empty, double Body_Gain_empty);
double An_Ca_req(std::string_view An_StatePhys, double Dt_DMIn_ClfLiq, double An_Ca_Clf, double Fe_Ca_m,
                 double An_Ca_g, double An_Ca_y, double An_Ca_l);

double Ur_P_m(double An_BW);
double Fe_P_m(double An_Parity_rl, double An_DMIn);
double An_P_m(double Ur_P_m, double Fe_P_m);
double An_P_g(double An_BW_mature, double An_BW, double Body_Gain);
double An_P_y(double An_GestDay, double An_BW);
double An_P_l(std::optional<double> Trg_MilkProd, double MlkNP_Milk);
double An_P_Clf(double An_BW_empty, double Body_Gain_empty);
double An_P_req(std::string_view An_StatePhys, double Dt_DMIn_ClfLiq, double An_P_Clf, double An_P_m,
                double An_P_g, double An_P_y, double An_P_l);

double Ur_Mg_m(double An_BW);
double Fe_Mg_m(double An_DMIn);
double An_Mg_m(double Ur_Mg_m, double Fe_Mg_m);
double An_Mg_g(double Body_Gain);
double An_Mg_y(double An_GestDay, double An_BW);
double An_Mg_l(std::optional<double> Trg_MilkProd);
double An_Mg_Clf(double An_BW_empty, double Body_Gain_empty);
double An_Mg_req(std::string_view An_StatePhys, double Dt_DMIn_ClfLiq, double An_Mg_Clf, double An_Mg_m,
                 double An_Mg_g, double An_Mg_y, double An_Mg_l);

double Fe_Na_m(double An_DMIn);
double An_Na_g(double Body_Gain);
double An_Na_y(double An_GestDay, double An_BW);
double An_Na_l(std::optional<double> Trg_MilkProd);
double An_Na_Clf(double An_BW_empty, double Body_Gain_empty);
double An_Na_req(std::string_view An_StatePhys, double Dt_DMIn_ClfLiq, double An_Na_Clf, double Fe_Na_m,
                 double An_Na_g, double An_Na_y, double An_Na_l);

double Fe_Cl_m(double An_DMIn);
double An_Cl_g(double Body_Gain);
double An_Cl_y(double An_GestDay, double An_BW);
double An_Cl_l(std::optional<double> Trg_MilkProd);
double An_Cl_Clf(double An_BW_empty, double Body_Gain_empty);
double An_Cl_req(std::string_view An_StatePhys, double Dt_DMIn_ClfLiq, double An_Cl_Clf, double Fe_Cl_m,
                 double An_Cl_g, double An_Cl_y, double An_Cl_l);

double Ur_K_m(double Trg_MilkProd, double An_BW);
double Fe_K_m(double An_DMIn);
double An_K_m(double Ur_K_m, double Fe_K_m);
double An_K_g(double Body_Gain);
double An_K_y(double An_GestDay, double An_BW);
double An_K_l(std::optional<double> Trg_MilkProd);
double An_K_Clf(double An_BW_empty, double Body_Gain_empty);
double An_K_req(std::string_view An_StatePhys, double Dt_DMIn_ClfLiq, double An_K_Clf, double An_K_m,
                double An_K_g, double An_K_y, double An_K_l);

double An_S_req(double An_DMIn);

// Diet side: sums of per-feed absorbed amounts, Mg absorption from dietary K
// (% of DM) and the share of Mg from mineral feeds, and coefficients.
double SumaPorInsumo(const std::vector<double>& porInsumo);
double Dt_acMg(std::string_view An_StatePhys, double Dt_K, double Dt_MgIn_min, double Dt_MgIn);
double Abs_MgIn(double Dt_acMg, double Dt_MgIn);
double CoeficienteAbsorcion(double absorbido, double ingerido);  // Dt_acX = Abs_XIn / Dt_XIn

// Dietary concentration (% of DM) of an absorbed requirement; S has no coefficient.
double Dt_XReq_DMI(double An_X_req, double Dt_acX, double An_DMIn);
double Dt_SReq_DMI(double An_S_req, double An_DMIn);

}  // namespace ovira::req
