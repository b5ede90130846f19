#pragma once

// Rounding of amounts to 2 or 3 decimals, halves away from zero. The rounding works on the
// value's decimal form (its 15 significant digits), so 0.125 gives 0.13 and 34.4088 gives 34.41
// even where the binary value lies a hair below the half.
double Yuvarla2(double value);
double Yuvarla3(double value);

// The same for any number of decimals from 0 to 6.
double OndalikYuvarla(double value, int decimals);
