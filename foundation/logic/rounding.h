#pragma once

// Rounding of money and tax amounts to a number of decimal digits (negative
// digits round to tens, hundreds, ...). A value that is exact in decimal rounds as
// decimal arithmetic would: binary representation noise is removed first.
double roundUp(double value, int digits);       // away from zero
double roundHalfAway(double value, int digits); // half away from zero
double roundDown(double value, int digits);     // toward zero
