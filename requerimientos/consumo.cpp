/*
 * Implements the dry-matter intake equations, one per function, and Dt_DMIn, which picks one by
 * code. Heifer codes 2-7 and 12-17 share one set of growth curves; the pen codes reach them by
 * subtracting 10. Late in gestation (An_PrePartWk above An_PrePartWkDurat), heifer and far-off
 * dry-cow intakes are capped by a late-gestation curve in % of BW. Codes 2-7 use the individual
 * curve at the clamped week, while 12-17 and 10 use its mean over the pen stay. Unknown codes, and
 * code 9 without forage NDF digestibility, throw std::invalid_argument.
 */
#include "requerimientos/consumo.h"

#include "requerimientos/coeficientes.h"
#include "requerimientos/texto.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ovira::req {

double Trg_NEmilkOut(double Trg_NEmilk_Milk, double Trg_MilkProd) { return Trg_NEmilk_Milk * Trg_MilkProd; }

double Dt_DMIn_Lact1(double An_BW, double An_BCS, double An_LactDay, double An_Parity_rl, double Trg_NEmilkOut)
{
    // p is 0 at first parity and 1 at parity 2, so the parity terms act only for older cows. The
    // last factor lowers early-lactation intake: at day 0 with p = 0 it is 1 - 0.212 = 0.788, and
    // it nears 1 as days pass.
    const double p = An_Parity_rl - 1;
    return (3.7 + 5.7 * p + 0.305 * Trg_NEmilkOut + 0.022 * An_BW + (-0.689 - 1.87 * p) * An_BCS) *
           (1 - (0.212 + 0.136 * p) * std::exp(-0.053 * An_LactDay));
}

double Dt_DMIn_Lact2(double Dt_ForNDF, double Dt_ADF, double Dt_NDF, double Dt_ForDNDF48_ForNDF,
                     double Trg_MilkProd)
{
    // r is ADF/NDF and g the forage NDF digestibility; the interaction terms are centred on r =
    // 0.602, g = 48.3 and 33.1 kg milk.
    const double r = Dt_ADF / Dt_NDF, g = Dt_ForDNDF48_ForNDF, my = Trg_MilkProd;
    return 12.0 - 0.107 * Dt_ForNDF + 8.17 * r + 0.0253 * g - 0.328 * (r - 0.602) * (g - 48.3) + 0.225 * my +
           0.00390 * (g - 48.3) * (my - 33.1);
}

double Dt_DMIn_Heif_NRCa(double An_BW, double An_BW_mature)
{
    // Intake approaches 2.2% of mature weight as BW nears it; e.g. mature 700 kg, BW 350 kg: 15.4
    // * (1 - exp(-0.77)) = about 8.27 kg.
    return 0.022 * An_BW_mature * (1 - std::exp(-1.54 * An_BW / An_BW_mature));
}

// The r^2 term stands outside the expected-NDF parentheses, as the model's
// values have it.
double Dt_DMIn_Heif_NRCad(double An_BW, double An_BW_mature, double Dt_NDF)
{
    const double r = An_BW / An_BW_mature;
    return 0.0226 * An_BW_mature * (1 - std::exp(-1.47 * r)) -
           0.082 * (Dt_NDF - (23.1 + 56 * r) - 30.6 * r * r);
}

double Dt_NDFdev_DMI(double An_BW, double Dt_NDF)
{
    // Deviation of diet NDF from the NDF expected at this BW; e.g. BW 400 expects about 44.98, so
    // NDF 50 gives +5.02 and H2/HJ2 subtract 0.082 * 5.02 = 0.41 kg.
    return Dt_NDF - (23.11 + 0.07968 * An_BW - 0.00006252 * An_BW * An_BW);
}

double Dt_DMIn_Heif_H1(double An_BW) { return 15.36 * (1 - std::exp(-0.0022 * An_BW)); }
double Dt_DMIn_Heif_H2(double An_BW, double dev) { return 15.79 * (1 - std::exp(-0.0021 * An_BW)) - 0.082 * dev; }
double Dt_DMIn_Heif_HJ1(double An_BW) { return 12.91 * (1 - std::exp(-0.00295 * An_BW)); }
double Dt_DMIn_Heif_HJ2(double An_BW, double dev) { return 13.48 * (1 - std::exp(-0.0027 * An_BW)) - 0.082 * dev; }

double An_PrePartDay(double An_GestDay, double An_GestLength) { return An_GestDay - An_GestLength; }
double An_PrePartWk(double An_PrePartDay) { return An_PrePartDay / 7; }
// Weeks before calving are negative; e.g. gestation day 266 of 280 is -14 d, or -2 wk. The limit
// keeps -3 to 0, and Durat doubles it to -4.
double An_PrePartWklim(double An_PrePartWk) { return std::clamp(An_PrePartWk, -3.0, 0.0); }
double An_PrePartWkDurat(double An_PrePartWklim) { return An_PrePartWklim * 2; }

// Diet NDF is clamped to 30-55, so NDF 40 gives Kb = -(0.365 - 0.112) = -0.253.
double Kb_LateGest_DMIn(double Dt_NDF) { return -(0.365 - 0.0028 * std::clamp(Dt_NDF, 30.0, 55.0)); }

double Dt_DMIn_BW_LateGest_i(double Wk, double Kb)
{
    // Intake as % of BW at week Wk; with Kb -0.253 and Wk -2: 1.47 + 0.506 - 0.14 = 1.836.
    return Ka_LateGest_DMIn + Kb * Wk + Kc_LateGest_DMIn * Wk * Wk;
}

// Mean of the individual curve over the pen's stay; a stay of length zero
// (at calving) is the curve's value there.
double Dt_DMIn_BW_LateGest_p(double D, double Kb)
{
    if (D == 0) return Ka_LateGest_DMIn;
    // The curve's integral from 0 to D divided by D; D = -4 with Kb -0.253 gives about 1.79.
    return (Ka_LateGest_DMIn * D + Kb / 2 * D * D + Kc_LateGest_DMIn / 3 * D * D * D) / D;
}

// Heifer late-gestation intake takes 88% of the % BW curve.
double Dt_DMIn_Heif_LateGestInd(double An_BW, double i) { return 0.88 * An_BW * i / 100; }
double Dt_DMIn_Heif_LateGestPen(double An_BW, double p) { return 0.88 * An_BW * p / 100; }
double Dt_DMIn_DryCow1_FarOff(double An_BW, double i) { return An_BW * i / 100; }
double Dt_DMIn_DryCow1_Close(double An_BW, double p) { return An_BW * p / 100; }

double Dt_DMIn_DryCow_AdjGest(double An_GestDay, double An_GestLength, double An_BW)
{
    const double dias = An_GestDay - An_GestLength;
    // More than three weeks before calving no cut applies; from -21 d the cut grows to 0.756% of
    // BW at calving, e.g. 4.54 kg for a 600 kg cow.
    if (dias < -21) return 0;
    return An_BW * (-0.756 * std::exp(0.154 * dias)) / 100;
}

double Dt_DMIn_DryCow2(double An_BW, double adj) { return An_BW * 1.979 / 100 + adj; }

double Dt_DMIn(int eqn, const DatosConsumo& d)
{
    // The caps apply only under this test; the three week values arrive in d ready-made.
    const bool tardia = d.An_PrePartWk > d.An_PrePartWkDurat;
    const double kb = Kb_LateGest_DMIn(d.Dt_NDF);
    // Code 7 takes the default branch; callers pass only 2 to 7, so nothing else reaches it.
    auto novilla = [&](int cual) {
        const double dev = Dt_NDFdev_DMI(d.An_BW, d.Dt_NDF);
        switch (cual) {
        case 2: return Dt_DMIn_Heif_NRCa(d.An_BW, d.An_BW_mature);
        case 3: return Dt_DMIn_Heif_NRCad(d.An_BW, d.An_BW_mature, d.Dt_NDF);
        case 4: return Dt_DMIn_Heif_H1(d.An_BW);
        case 5: return Dt_DMIn_Heif_H2(d.An_BW, dev);
        case 6: return Dt_DMIn_Heif_HJ1(d.An_BW);
        default: return Dt_DMIn_Heif_HJ2(d.An_BW, dev);
        }
    };
    if (eqn >= 2 && eqn <= 7) {
        const double v = novilla(eqn);
        if (!tardia) return v;
        return std::min(v, Dt_DMIn_Heif_LateGestInd(d.An_BW, Dt_DMIn_BW_LateGest_i(d.An_PrePartWklim, kb)));
    }
    if (eqn >= 12 && eqn <= 17) {
        // Pen codes map onto the same heifer curves, 12 to 2 through 17 to 7, but cap with the
        // pen-mean curve.
        const double v = novilla(eqn - 10);
        if (!tardia) return v;
        return std::min(v, Dt_DMIn_Heif_LateGestPen(d.An_BW, Dt_DMIn_BW_LateGest_p(d.An_PrePartWkDurat, kb)));
    }
    switch (eqn) {
    case 0: return d.Trg_Dt_DMIn;
    case 8: return Dt_DMIn_Lact1(d.An_BW, d.An_BCS, d.An_LactDay, d.An_Parity_rl, d.Trg_NEmilkOut);
    case 9:
        if (!d.Dt_ForDNDF48_ForNDF)
            throw std::invalid_argument(Tr(QT_TRANSLATE_NOOP(
                "Requerimientos",
                "La ecuación 9 de consumo necesita la digestibilidad de la FDN del forraje (Dt_ForDNDF48_ForNDF).")));
        return Dt_DMIn_Lact2(d.Dt_ForNDF, d.Dt_ADF, d.Dt_NDF, *d.Dt_ForDNDF48_ForNDF, d.Trg_MilkProd);
    case 10: {
        // Far-off dry cows use the individual curve; late in gestation the lower of it and the
        // pen-mean curve is taken.
        const double lejos = Dt_DMIn_DryCow1_FarOff(d.An_BW, Dt_DMIn_BW_LateGest_i(d.An_PrePartWklim, kb));
        if (!tardia) return lejos;
        return std::min(lejos, Dt_DMIn_DryCow1_Close(d.An_BW, Dt_DMIn_BW_LateGest_p(d.An_PrePartWkDurat, kb)));
    }
    case 11:
        return Dt_DMIn_DryCow2(d.An_BW, Dt_DMIn_DryCow_AdjGest(d.An_GestDay, d.An_GestLength, d.An_BW));
    case 1:
        throw std::invalid_argument(
            Tr(QT_TRANSLATE_NOOP("Requerimientos", "La ecuación 1 de consumo (terneros) no está disponible.")));
    default:
        throw std::invalid_argument(ConArgumentos(
            Tr(QT_TRANSLATE_NOOP("Requerimientos", "Valor no válido para DMIn_eqn: %1. Debe estar entre 0 y 17.")),
            {std::to_string(eqn)}));
    }
}

}  // namespace ovira::req
