#pragma once
// Predicted dry-matter intake (kg DM/d): lactating cows, heifers and dry cows,
// with the late-gestation rules, and the model's equation selector.

#include <optional>
#include <string>

namespace ovira::req {

double Trg_NEmilkOut(double Trg_NEmilk_Milk, double Trg_MilkProd);
double Dt_DMIn_Lact1(double An_BW, double An_BCS, double An_LactDay, double An_Parity_rl,
                     double Trg_NEmilkOut);
// Diet NDF, ADF and forage NDF in % of DM; g in % of forage NDF.
double Dt_DMIn_Lact2(double Dt_ForNDF, double Dt_ADF, double Dt_NDF, double Dt_ForDNDF48_ForNDF,
                     double Trg_MilkProd);

double Dt_DMIn_Heif_NRCa(double An_BW, double An_BW_mature);
double Dt_DMIn_Heif_NRCad(double An_BW, double An_BW_mature, double Dt_NDF);
double Dt_NDFdev_DMI(double An_BW, double Dt_NDF);
double Dt_DMIn_Heif_H1(double An_BW);
double Dt_DMIn_Heif_H2(double An_BW, double Dt_NDFdev_DMI);
double Dt_DMIn_Heif_HJ1(double An_BW);
double Dt_DMIn_Heif_HJ2(double An_BW, double Dt_NDFdev_DMI);

double An_PrePartDay(double An_GestDay, double An_GestLength);
double An_PrePartWk(double An_PrePartDay);
double An_PrePartWklim(double An_PrePartWk);
double An_PrePartWkDurat(double An_PrePartWklim);
double Kb_LateGest_DMIn(double Dt_NDF);
double Dt_DMIn_BW_LateGest_i(double An_PrePartWklim, double Kb_LateGest_DMIn);
double Dt_DMIn_BW_LateGest_p(double An_PrePartWkDurat, double Kb_LateGest_DMIn);
double Dt_DMIn_Heif_LateGestInd(double An_BW, double Dt_DMIn_BW_LateGest_i);
double Dt_DMIn_Heif_LateGestPen(double An_BW, double Dt_DMIn_BW_LateGest_p);
double Dt_DMIn_DryCow1_FarOff(double An_BW, double Dt_DMIn_BW_LateGest_i);
double Dt_DMIn_DryCow1_Close(double An_BW, double Dt_DMIn_BW_LateGest_p);
double Dt_DMIn_DryCow_AdjGest(double An_GestDay, double An_GestLength, double An_BW);
double Dt_DMIn_DryCow2(double An_BW, double Dt_DMIn_DryCow_AdjGest);

// What the selector reads. The late-gestation rules apply when
// An_PrePartWk > An_PrePartWkDurat; the three are taken as given.
struct DatosConsumo {
    double Trg_Dt_DMIn = 0;
    double An_BW = 0, An_BW_mature = 0, An_BCS = 3, An_LactDay = 0, An_Parity_rl = 0;
    double An_GestDay = 0, An_GestLength = 280;
    double Trg_MilkProd = 0, Trg_NEmilkOut = 0;
    double An_PrePartWk = 0, An_PrePartWklim = 0, An_PrePartWkDurat = 0;
    double Dt_NDF = 0, Dt_ADF = 0, Dt_ForNDF = 0;
    std::optional<double> Dt_ForDNDF48_ForNDF;
};

// DMIn_eqn: 0 entered intake; 2-7 heifer equations (individual), 12-17 the same
// for pens; 8 and 9 lactating cows; 10 and 11 dry cows. Calves (1) are not
// offered. Throws std::invalid_argument for any other code, or for 9 without
// the forage NDF digestibility.
double Dt_DMIn(int DMIn_eqn, const DatosConsumo& d);

}  // namespace ovira::req
