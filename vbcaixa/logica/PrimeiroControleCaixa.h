#pragma once
// The first control record of a printer new to the company, made by the
// till through its printer access as the installation of a printer makes it.

class CQHAcessoECF;

// True when the printer's last control record names it already or the first
// one was written: after an X reading when the printer has printed nothing
// yet (no operation logs COO 0), the record of that reading with the
// printer's counters as installed. The reason of a failure is in the
// access's last error.
bool PrimeiroControleImpressora(CQHAcessoECF& acesso);
