#pragma once
// What the server refuses to store from a client: a coupon whose texts (its
// customer's, its items' complements and codes, its equipment and digest)
// hold a control byte. Typed or pasted at a till, a line break or a
// tab in a name would reach the fiscal files and the printer's lines.

#include <string>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"

namespace canal {

// False when the call stores a coupon (GravaCupomFiscal,
// GravaListaCupomFiscal) with a control byte (0x00-0x1F, 0x7F) in one of
// those texts. Arguments it cannot read are left to the dispatch,
// which refuses them.
bool TextosGravaveis(EOperacaoAcesso operacao, const std::string& argumentos);

}  // namespace canal
