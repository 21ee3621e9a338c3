#pragma once
// Family-internal: the reader branches of the small A systems that importers/comma/abra_access.cpp registers
// together ("ABRA", "Access", "AccroPrint v2.0" live in that file; the ADI and ADP fixed-record and AS400
// systems in importers/fixed/adi.cpp and importers/adp/adp_extpaydt.cpp).

namespace zentio {

struct RunContext;

namespace abra_family {

void BranchADI(RunContext& ctx);            // "ADI"
void BranchADI941(RunContext& ctx);         // "ADI v9.4.1"
void BranchADPExtPayData(RunContext& ctx);  // "ADP (extpaydt)"
void BranchADPas400(RunContext& ctx);       // "ADP-AS400"

}  // namespace abra_family
}  // namespace zentio
