#pragma once
// The layout tables, one function per file of systems/layouts (internal to systems/). A file holds the
// systems whose list text begins with its letter; a vendor with many entries has a file of its own
// (<letter>_<vendor>.cpp), and the letter's file then leaves that vendor out.
#include <span>

#include "systems/layout.h"

namespace zentio {

std::span<const Layout* const> LayoutsA();               // a.cpp
std::span<const Layout* const> LayoutsAAdp();            // a_adp.cpp
std::span<const Layout* const> LayoutsAAloha();          // a_aloha.cpp
std::span<const Layout* const> LayoutsB();               // b.cpp
std::span<const Layout* const> LayoutsC();               // c.cpp
std::span<const Layout* const> LayoutsD();               // d.cpp
std::span<const Layout* const> LayoutsE();               // e.cpp
std::span<const Layout* const> LayoutsF();               // f.cpp
std::span<const Layout* const> LayoutsG();               // g.cpp
std::span<const Layout* const> LayoutsH();               // h.cpp
std::span<const Layout* const> LayoutsI();               // i.cpp
std::span<const Layout* const> LayoutsJ();               // j.cpp
std::span<const Layout* const> LayoutsK();               // k.cpp
std::span<const Layout* const> LayoutsKKronos();         // k_kronos.cpp
std::span<const Layout* const> LayoutsL();               // l.cpp
std::span<const Layout* const> LayoutsM();               // m.cpp
std::span<const Layout* const> LayoutsN();               // n.cpp
std::span<const Layout* const> LayoutsO();               // o.cpp
std::span<const Layout* const> LayoutsP();               // p.cpp
std::span<const Layout* const> LayoutsQ();               // q.cpp
std::span<const Layout* const> LayoutsR();               // r.cpp
std::span<const Layout* const> LayoutsS();               // s.cpp
std::span<const Layout* const> LayoutsT();               // t.cpp
std::span<const Layout* const> LayoutsTTimeManager();    // t_time_manager.cpp
std::span<const Layout* const> LayoutsTTimeclockPlus();  // t_timeclock_plus.cpp
std::span<const Layout* const> LayoutsV();               // v.cpp
std::span<const Layout* const> LayoutsW();               // w.cpp
std::span<const Layout* const> LayoutsY();               // y.cpp
std::span<const Layout* const> LayoutsZ();               // z.cpp

// Every table above, in file order.
using LayoutTable = std::span<const Layout* const> (*)();
inline constexpr LayoutTable kLayoutTables[] = {LayoutsA,
                                                LayoutsAAdp,
                                                LayoutsAAloha,
                                                LayoutsB,
                                                LayoutsC,
                                                LayoutsD,
                                                LayoutsE,
                                                LayoutsF,
                                                LayoutsG,
                                                LayoutsH,
                                                LayoutsI,
                                                LayoutsJ,
                                                LayoutsK,
                                                LayoutsKKronos,
                                                LayoutsL,
                                                LayoutsM,
                                                LayoutsN,
                                                LayoutsO,
                                                LayoutsP,
                                                LayoutsQ,
                                                LayoutsR,
                                                LayoutsS,
                                                LayoutsT,
                                                LayoutsTTimeManager,
                                                LayoutsTTimeclockPlus,
                                                LayoutsV,
                                                LayoutsW,
                                                LayoutsY,
                                                LayoutsZ};

}  // namespace zentio
