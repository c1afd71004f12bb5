#pragma once
// Lengths on the report's pages are in millimetres; screens and printers count in inches.

inline constexpr double MmPerInch = 25.4;
