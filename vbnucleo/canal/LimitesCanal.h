#pragma once
// The bounds of the values a client sends, checked where the call enters,
// before any lock is taken or anything of it runs: every date of a filter, a
// parameter or a record written is 0 (none) or a calendar day the date
// window holds (JanelaDatas: the span the system's dates live in), a month
// likewise; a written key is 0 or a valid key of a day or month of that
// window; a count that comes beside one record counts that record at most.
// A search bounded so never walks past the window, and a written record
// never opens a period file no day of the shop can have.

#include <cstdint>
#include <string>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"

namespace canal {

// 0, or a yyyymmdd day of the calendar within the date window.
bool DataAceita(uint32_t data);
// 0, or a yyyymm month within the date window.
bool MesAceito(uint32_t mes);
// 0, or a composite key of a day or a month the window holds, with a
// position.
bool ChaveAceita(uint64_t chave);

// False when a date, month, key or count of the call's arguments is out of
// its bounds. Arguments it cannot read are left to the dispatch, which
// refuses them.
bool ValoresAceitos(EOperacaoAcesso operacao, const std::string& argumentos);

}  // namespace canal
